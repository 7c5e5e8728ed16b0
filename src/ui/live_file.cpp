#include "ui/live_file.h"

#include "session/edit_session.h"
#include "ui/form_versions.h"
#include "ui/unit_watcher.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>

TLiveFile::TLiveFile(TEditSession& session, QWidget& window, QPushButton& button)
    : QObject(&window), session(session), window(window) {
    button.setAccessibleName(QStringLiteral("Earlier versions"));
    button.setToolTip(QStringLiteral("Show the earlier versions kept of this file"));
    connect(&button, &QPushButton::clicked, this, &TLiveFile::bEarlierVersionsClick);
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
    // Keys typed in the dialog go to it, not into an action.
    TCaptureState& capture = session.Capture();
    const bool passing = capture.KeysPassThrough;
    capture.KeysPassThrough = true;
    TFormVersions dialog(*session.Document(), session.Document()->File().FullPath(), &window);
    const bool restore = dialog.exec() == QDialog::Accepted;
    capture.KeysPassThrough = passing;
    if (restore) {
        session.RestoreVersion(dialog.RestoredActions());
    }
}
