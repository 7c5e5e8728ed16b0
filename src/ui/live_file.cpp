// The file in use and the unit as they change outside the editor: a save over a file changed
// since it was read, the file read again when the window comes back, the unit plugged in or
// pulled out, and the earlier versions kept of the file.
#include "config/file_service.h"
#include "config/paths.h"
#include "config/unit_drive.h"
#include "support/user_dialog.h"
#include "ui/form_keypress.h"
#include "ui/form_versions.h"
#include "ui/unit_watcher.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <set>
#include <system_error>

namespace {

// Calls back each time the watched window becomes the active one.
class TActivationWatch : public QObject {
public:
    TActivationWatch(std::function<void()> onActivated, QObject* parent)
        : QObject(parent), onActivated(std::move(onActivated)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            onActivated();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onActivated;
};

bool FolderExists(const std::string& folder) {
    std::error_code ec;
    return !folder.empty() && std::filesystem::is_directory(ToFsPath(folder), ec);
}

} // namespace

void TFormKeyPress::StartWatchingUnit() {
    bEarlierVersions->setAccessibleName(QStringLiteral("Earlier versions"));
    bEarlierVersions->setToolTip(QStringLiteral("Show the earlier versions kept of this file"));
    connect(bEarlierVersions, &QPushButton::clicked, this, &TFormKeyPress::bEarlierVersionsClick);
    installEventFilter(new TActivationWatch([this] { WindowActivated(); }, this));
    unitWatcher = new TUnitWatcher(this);
    connect(unitWatcher, &TUnitWatcher::Looked, this, &TFormKeyPress::UnitDrivesLooked);
}

void TFormKeyPress::UnitDrivesLooked(const std::vector<std::string>& drives) {
    // Nothing changes under a question, a file dialog or an edit in progress.
    if (closed || editing || QApplication::activeModalWidget() != nullptr) {
        return;
    }
    const std::string path = fileService->FullPath();
    const bool inUse = !fileService->IsNew && !fileService->FileName.empty();
    if (inUse && !FolderExists(fileService->Folder)) {
        if (removedUnitFile != path) {
            removedUnitFile = path;
            lblFileName->setText(QString::fromStdString(path) + QStringLiteral(" (unit removed)"));
        }
    } else {
        // The label keeps saying so until a file is opened or saved.
        removedUnitFile.clear();
    }
    // Without a usable file and with nothing unsaved, a unit that is plugged in is opened as at
    // start. With several, which one is meant is the user's choice (Open another file).
    if (fileService->IsValid() || fileService->IsNew || changeState != 0 || drives.size() != 1) {
        return;
    }
    const TAppPaths unit = MakeAppPaths(drives.front() + "program");
    SetAppPaths({AppFolder(), unit.ActiveFolder, unit.PedalsFile, unit.VersionFile});
    dialogFolder = QString::fromStdString(unit.ActiveFolder);
    removedUnitFile.clear();
    OpenConfigFile(PedalsFile());
    SetChangeState(0);
}

void TFormKeyPress::WindowActivated() {
    // With unsaved changes nothing is read: the question comes at the next save.
    if (closed || editing || changeState != 0 || fileService->IsNew ||
        QApplication::activeModalWidget() != nullptr ||
        document->ChangeOnDisk() != TDiskChange::Changed) {
        return;
    }
    OpenConfigFile(fileService->FullPath());
    SetChangeState(0);
}

bool TFormKeyPress::ConfirmSaveOverOutsideChange() {
    if (document->ChangeOnDisk() != TDiskChange::Changed) {
        return true;
    }
    return ShowUserDialog(QStringLiteral("Save"),
                          EscapeAmpersands(QString::fromStdString(fileService->FullPath())) +
                              QStringLiteral(" was changed outside the editor since it was "
                                             "loaded. Save over it?"),
                          dkQuestion, dbYes | dbNo) == drYes;
}

void TFormKeyPress::bEarlierVersionsClick() {
    if (!AskApplyChanges(true)) {
        return;
    }
    if (fileService->FileName.empty()) {
        ShowUserDialog(QStringLiteral("Earlier versions"),
                       QStringLiteral("No file is in use: there are no earlier versions to show."),
                       dkInformation, dbOK);
        return;
    }
    // Keys typed in the dialog go to it, not into an action.
    const bool passing = capture.KeysPassThrough;
    capture.KeysPassThrough = true;
    TFormVersions dialog(*document, fileService->FullPath(), this);
    const bool restore = dialog.exec() == QDialog::Accepted;
    capture.KeysPassThrough = passing;
    if (!restore) {
        return;
    }
    std::set<int> differing;
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        if (dialog.Differs(n)) {
            differing.insert(n);
        }
    }
    if (document->ApplyStep(dialog.RestoredActions())) {
        for (const int n : differing) {
            rows[n].modified->show();
        }
        SetChangeState(1);
    }
    ShowActions(false);
}
