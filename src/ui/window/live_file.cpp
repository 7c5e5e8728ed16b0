#include "ui/window/live_file.h"

#include "capture/keys_to_dialogs.h"
#include "session/edit_session.h"
#include "ui/dialogs/form_versions.h"
#include "ui/window/unit_watcher.h"
#include "ui/window/window_actions.h"

#include <QAction>
#include <QApplication>
#include <QEvent>

TLiveFile::TLiveFile(TEditSession& session, QWidget& window, TWindowActions& actions)
    : QObject(&window), session(session), window(window) {
    connect(&actions.Action(TCommand::EarlierVersions), &QAction::triggered, this,
            &TLiveFile::bEarlierVersionsClick);
    connect(&actions.Action(TCommand::WriteToEveryUnit), &QAction::triggered, this,
            &TLiveFile::bWriteToUnitsClick);
    window.installEventFilter(this);
    unitWatcher = new TUnitWatcher(this);
    connect(unitWatcher, &TUnitWatcher::Looked, this, &TLiveFile::UnitDrivesLooked);
}

bool TLiveFile::eventFilter(QObject* watched, QEvent* event) {
    // Nothing is read again under a question or a file dialog.
    if (watched == &window && event->type() == QEvent::WindowActivate &&
        QApplication::activeModalWidget() == nullptr) {
        session.WindowActivated();
    }
    return QObject::eventFilter(watched, event);
}

void TLiveFile::UnitDrivesLooked(const std::vector<std::string>& drives) {
    // Nothing changes under a question or a file dialog.
    if (QApplication::activeModalWidget() == nullptr) {
        session.UnitDrivesLooked(drives);
    }
}

void TLiveFile::bEarlierVersionsClick() {
    if (!session.CanShowEarlierVersions()) {
        return;
    }
    TFormVersions dialog(*session.Document(), session.Document()->File().FullPath(), &window);
    bool restore = false;
    {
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
