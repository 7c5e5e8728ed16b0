/*
 * Turns changes in the session into sentences for a screen reader. Follow asks the narrator what
 * is new and queues it, and a zero-length timer lets Tell speak the queue once control is back in
 * the event loop. The narrator keeps the state last told, so it is brought up to date without
 * speaking when assistive technology becomes active.
 */
#include "ui/window/edit_announcements.h"

#include "session/edit_session.h"
#include "support/qt_text.h"
#include "support/user_dialog.h"
#include "ui/i18n/input_names.h"
#include "ui/widgets/announcer.h"
#include "ui/window/edit_way_out.h"

#include <QPushButton>
#include <algorithm>
#include <utility>

TEditAnnouncements::TEditAnnouncements(const TEditSession& session,
                                       const TEditingPanel::TEditControls& controls,
                                       const TEditWayOut& wayOut, TAnnouncer& announcer)
    : QObject(&announcer), session(session), controls(controls), wayOut(wayOut),
      announcer(announcer) {
    tellTimer.setSingleShot(true);
    tellTimer.setInterval(0);
    connect(&tellTimer, &QTimer::timeout, this, &TEditAnnouncements::Tell);
    // A tapped Escape is a step, told once it is known not to be held.
    connect(&wayOut, &TEditWayOut::EscapeTapped, this, &TEditAnnouncements::Follow);
    // The accessibility system keeps a plain pointer to this object, so the destructor has to take
    // it back.
    QAccessible::installActivationObserver(this);
}

TEditAnnouncements::~TEditAnnouncements() {
    QAccessible::removeActivationObserver(this);
}

void TEditAnnouncements::accessibilityActiveChanged(bool active) {
    if (active) {
        // What the window shows then is where the telling starts from.
        narrator.Follow(session);
    }
}

void TEditAnnouncements::Follow() {
    // An Escape that may yet be held is no step to tell: held, it is taken back.
    if (!QAccessible::isActive() || wayOut.EscapePending()) {
        // The narrator is not asked either, so the steps of this moment are not lost: the next
        // Follow, such as the one on EscapeTapped, compares with the state before them.
        return;
    }
    const std::vector<TNarration> told = narrator.Follow(session);
    if (!told.empty()) {
        pending.insert(pending.end(), told.begin(), told.end());
        // Starting a running timer restarts it, so several refreshes in a row end in one Tell.
        tellTimer.start();
    }
}

void TEditAnnouncements::Tell() {
    using TKind = TNarration::TKind;
    // Looks through the whole batch first, because the mode change may stand after the Emptied it
    // makes needless.
    const bool modeChanged = std::any_of(pending.begin(), pending.end(), [](const TNarration& one) {
        return one.Kind == TKind::ModeChanged;
    });
    // Empties pending before anything is announced, so that news arriving meanwhile waits for the
    // next Tell and is not said twice.
    for (const TNarration& narration : std::exchange(pending, {})) {
        // A new mode begins with no step: the mode says it.
        if (narration.Kind == TKind::Emptied && modeChanged) {
            continue;
        }
        announcer.Announce(Said(narration));
    }
}

QString TEditAnnouncements::ModeName(bool macro) const {
    return MessageDisplayText((macro ? controls.multiple : controls.single)->text());
}

QString TEditAnnouncements::Said(const TNarration& narration) const {
    using TKind = TNarration::TKind;
    const QString text = FromCore(narration.Text);
    // Used where an input is named with its action: one left without any is told as "Left pedal:
    // no action".
    const QString action = text.isEmpty() ? tr("no action") : text;
    switch (narration.Kind) {
    case TKind::EditStarted:
        return tr("Editing %1, %2.")
                   .arg(InputNameInSentence(narration.Input), ModeName(narration.Macro)) +
               QLatin1Char(' ') + TEditWayOut::WayOutDescription();
    case TKind::ModeChanged:
        return ModeName(narration.Macro);
    case TKind::StepsAdded:
    case TKind::ActionNow:
        return text;
    case TKind::StepsTakenBack:
        return tr("Taken back: %1").arg(text);
    case TKind::Emptied:
        return tr("No step left");
    case TKind::EditEnded:
        // Cancelling or finishing without a change still tells the action, as in "Left pedal
        // unchanged: ctrl+c".
        return narration.Changed ? tr("%1: %2").arg(InputName(narration.Input), action)
                                 : tr("%1 unchanged: %2").arg(InputName(narration.Input), action);
    case TKind::ActionChanged:
        return tr("%1: %2").arg(InputName(narration.Input), action);
    }
    return {};
}
