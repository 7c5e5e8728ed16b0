/*
 * Passes what happens around the open file on to the edit session: the window's activation, the
 * drives the watcher finds, and clicks on two buttons. The event filter and the watcher's signal
 * do nothing while a modal widget is up. The clicks go the other way about: one opens a dialog of
 * its own and restores what was chosen in it, the other looks for the drives afresh and writes to
 * them.
 */
#include "ui/live_file.h"

#include "session/edit_session.h"
#include "ui/form_versions.h"
#include "ui/keys_to_dialogs.h"
#include "ui/unit_watcher.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

TLiveFile::TLiveFile(TEditSession& session, QWidget& window, QPushButton& versionsButton,
                     QPushButton& unitsButton)
    : QObject(&window), session(session), window(window) {
    versionsButton.setAccessibleName(QStringLiteral("Earlier versions"));
    versionsButton.setToolTip(QStringLiteral("Show the earlier versions kept of this file"));
    connect(&versionsButton, &QPushButton::clicked, this, &TLiveFile::bEarlierVersionsClick);
    const QKeySequence unitsKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_U);
    unitsButton.setAccessibleName(QStringLiteral("Write to every unit"));
    unitsButton.setToolTip(
        QStringLiteral("Write the current actions to the pedals.txt of every unit plugged in (%1)")
            .arg(unitsKeys.toString(QKeySequence::NativeText)));
    connect(&unitsButton, &QPushButton::clicked, this, &TLiveFile::bWriteToUnitsClick);
    writeToUnitsShortcut = new QShortcut(unitsKeys, &window);
    connect(writeToUnitsShortcut, &QShortcut::activated, this, &TLiveFile::bWriteToUnitsClick);
    window.installEventFilter(this);
    // A child of this object, which is itself the window's child, so Qt deletes both along with
    // the window.
    unitWatcher = new TUnitWatcher(this);
    connect(unitWatcher, &TUnitWatcher::Looked, this, &TLiveFile::UnitDrivesLooked);
}

void TLiveFile::ShowCommands() {
    writeToUnitsShortcut->setEnabled(!session.Editing());
}

bool TLiveFile::eventFilter(QObject* watched, QEvent* event) {
    // Nothing is read again under a question or a file dialog.
    if (watched == &window && event->type() == QEvent::WindowActivate &&
        QApplication::activeModalWidget() == nullptr) {
        session.WindowActivated();
    }
    // The event is only watched: the base class returns false, and the window still gets its
    // activation.
    return QObject::eventFilter(watched, event);
}

void TLiveFile::UnitDrivesLooked(const std::vector<std::string>& drives) {
    // Nothing changes under a question or a file dialog.
    if (QApplication::activeModalWidget() == nullptr) {
        // Drives reported under a modal widget are dropped here, not kept for later.
        session.UnitDrivesLooked(drives);
    }
}

void TLiveFile::bEarlierVersionsClick() {
    // Has to come before the dialog is built, which dereferences the session's document.
    if (!session.CanShowEarlierVersions()) {
        return;
    }
    // Stands outside the block below, since the chosen actions are read from it after it has
    // closed.
    TFormVersions dialog(*session.Document(), session.Document()->File().FullPath(), &window);
    bool restore = false;
    {
        // Lives just as long as the dialog runs. The answer is carried out in a flag, so that the
        // version is restored only after this object is gone.
        const TKeysToDialogs keys(session.Capture());
        restore = dialog.exec() == QDialog::Accepted;
    }
    if (restore) {
        session.RestoreVersion(dialog.RestoredActions());
    }
}

void TLiveFile::bWriteToUnitsClick() {
    // Where the units are now, not at the last look: one may have been plugged in since.
    session.WriteToEveryUnit(unitWatcher->FindDrives());
}
