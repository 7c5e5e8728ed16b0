#include "ui/window/edit_way_out.h"

#include "capture/keys_to_dialogs.h"
#include "keys/key_codes.h"
#include "keys/key_service.h"
#include "session/edit_session.h"
#include "ui/keyboard/escape_hold.h"
#include "ui/widgets/action_box.h"
#include "ui/widgets/announcer.h"

#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {

// Milliseconds from the edit's commands opening to their first being chosen.
constexpr int kFirstCommandDelay = 150;

} // namespace

TEditWayOut::TEditWayOut(TEditSession& session, const TEditingPanel::TEditControls& controls,
                         QWidget& window, TAnnouncer& announcer)
    : QObject(&window), session(session), controls(controls), window(window), announcer(announcer),
      escapeHold(new TEscapeHold(this)) {
    connect(escapeHold, &TEscapeHold::Held, this, &TEditWayOut::EscapeHeld);
    connect(escapeHold, &TEscapeHold::Tapped, this, &TEditWayOut::EscapeTapped);
    // The special actions opened from their button: the keys that work a menu reach it, the
    // others are still steps. Opened from the edit's commands, all the keys go to the menus.
    TCaptureState& capture = session.Capture();
    connect(controls.specialMenu, &QMenu::aboutToShow, this,
            [&capture] { capture.KeysToMenu = true; });
    connect(controls.specialMenu, &QMenu::aboutToHide, this,
            [&capture] { capture.KeysToMenu = false; });
    controls.area->setAccessibleDescription(WayOutDescription());
}

QString TEditWayOut::WayOutDescription() {
    return tr("While an input is edited every key is a step of its action; hold Escape for a "
              "second for Done, Cancel and the other commands of the edit.");
}

bool TEditWayOut::EscapePending() const {
    return escapeHold->Pending();
}

bool TEditWayOut::Editing() const {
    return session.Editing();
}

TKeyService* TEditWayOut::KeyService() const {
    return session.KeyService();
}

void TEditWayOut::AddKeyToAction(std::uint16_t code, const std::string& modifiers) {
    const TKeyService* keys = session.KeyService();
    const TKeyList* edited = keys != nullptr && session.Editing() ? keys->CurrentKeys() : nullptr;
    if (code == KeyCode::Escape && modifiers.empty() && edited != nullptr) {
        beforeEscape = *edited;
        insertPointBeforeEscape = keys->InsertPoint();
        escapeHold->Pressed();
    } else {
        escapeHold->Cancel();
    }
    session.AddKeyToAction(code, modifiers);
}

void TEditWayOut::SetActionMode(bool macro) {
    session.SetActionMode(macro);
}

void TEditWayOut::ShowEditedAction() {
    session.ShowEditedAction();
}

void TEditWayOut::ShowEditState() {
    escapeHold->Cancel();
}

void TEditWayOut::EscapeHeld() {
    TKeyService* keys = session.KeyService();
    TKeyList* edited = keys != nullptr && session.Editing() ? keys->CurrentKeys() : nullptr;
    if (edited == nullptr) {
        return;
    }
    // The hold was no step: the action is as it was before Escape went down.
    *edited = beforeEscape;
    keys->SetInsertPoint(insertPointBeforeEscape);
    // The key's release comes while the commands are open, where the capture does not see it.
    session.Capture().LastKeyDown = 0;
    session.Capture().PreviousKey = 0;
    session.ShowEditedAction();
    ShowEditCommands();
}

void TEditWayOut::ShowEditCommands() {
    if (!session.Editing()) {
        return;
    }
    QMenu menu(&window);
    menu.setObjectName(QStringLiteral("pmEditCommands"));
    menu.setAccessibleName(tr("Commands of the edit"));
    auto add = [&menu](QPushButton* control) {
        QAction* action = menu.addAction(control->text());
        action->setCheckable(control->isCheckable());
        action->setChecked(control->isChecked());
        action->setEnabled(control->isEnabled());
        connect(action, &QAction::triggered, control, &QPushButton::click);
    };
    add(controls.done);
    add(controls.cancel);
    menu.addSeparator();
    add(controls.single);
    add(controls.multiple);
    // The special actions as a submenu, so that the keys reach them as well.
    QAction* special = menu.addMenu(controls.specialMenu);
    special->setText(controls.special->text());
    menu.addAction(controls.delay);
    menu.addSeparator();
    add(controls.backspace);
    add(controls.clear);
    add(controls.recordPauses);
    const TKeysToDialogs keysToMenu(session.Capture());
    // Opened from the keyboard, the menu says its name and begins at its first command, which
    // is then read out: a menu with nothing chosen says nothing. The command is chosen once the
    // window system has made the window under the menu active again, which a screen reader
    // would read over it.
    announcer.Announce(menu.accessibleName());
    QTimer::singleShot(kFirstCommandDelay, &menu, [&menu] {
        if (menu.activeAction() != nullptr) {
            return; // the user chose one already
        }
        const QList<QAction*> commands = menu.actions();
        const auto first = std::find_if(commands.begin(), commands.end(), [](QAction* command) {
            return command->isEnabled() && !command->isSeparator();
        });
        if (first != commands.end()) {
            menu.setActiveAction(*first);
        }
    });
    menu.exec(controls.area->mapToGlobal(QPoint(0, controls.area->height())));
}
