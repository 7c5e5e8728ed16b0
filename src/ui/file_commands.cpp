// Moving the actions between the configuration file and the window: open at start, open
// another file, save, save as, and the question before unsaved changes could be lost.
#include "config/file_service.h"
#include "support/error_box.h"
#include "support/user_dialog.h"
#include "ui/file_dialogs.h"
#include "ui/form_keypress.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Paths and system messages in a message: shown as they stand, "&" included.
QString ShownAsIs(const std::string& text) {
    return EscapeAmpersands(QString::fromStdString(text));
}

} // namespace

bool TFormKeyPress::OpenConfigFile(const std::string& path) {
    lblFileName->clear();
    if (TFileService::IsExistingFile(path)) {
        std::string error;
        if (document->Load(path, error) != TLoadResult::Loaded) {
            ShowStandardErrorBox(error);
            ShowUserDialog(QStringLiteral("Load file"), ShownAsIs(error), dkError, dbOK);
            return false;
        }
        lblFileName->setText(QString::fromStdString(fileService->FullPath()));
        ShowActions(false);
        return true;
    }
    if (ShowUserDialog(QStringLiteral("File"),
                       QStringLiteral("Cannot open pedals.txt configuration file.\nCreate a new "
                                      "file?"),
                       dkWarning, dbYes | dbNo) == drYes) {
        fileService->IsNew = true;
        lblFileName->setText(QStringLiteral("[New file]"));
        return true;
    }
    return false;
}

QString TFormKeyPress::ChooseFile(QFileDialog* dialog) {
    // While a file dialog is open, typed keys go to it, not into the action being edited.
    const bool passing = capture.KeysPassThrough;
    capture.KeysPassThrough = true;
    const QString chosen = RunFileDialog(dialog);
    capture.KeysPassThrough = passing;
    return chosen;
}

void TFormKeyPress::bOpenFileClick() {
    // Changes whose save did not complete are not replaced by another file.
    if (!AskSaveChanges()) {
        return;
    }
    const QString chosen = ChooseFile(FileDialog(false));
    if (chosen.isEmpty()) {
        // Changes the user chose not to save are still the window's, and still unsaved.
        ShowMarksAgainstFile();
        return;
    }
    OpenConfigFile(chosen.toStdString());
    SetChangeState(0);
}

bool TFormKeyPress::AskSaveChanges() {
    if (changeState != 1) {
        return true;
    }
    if (ShowUserDialog(QStringLiteral("Save"),
                       QStringLiteral("Do you want to save changes to the pedal configuration "
                                      "file?"),
                       dkQuestion, dbYes | dbNo) == drYes) {
        return bSaveClick();
    }
    SetChangeState(0);
    return true;
}

bool TFormKeyPress::bSaveClick() {
    if (fileService->IsValid()) {
        return fileService->IsNew ? SaveConfigFileAs() : SaveConfigFile();
    }
    ShowUserDialog(QStringLiteral("Error"),
                   QStringLiteral("File is not valid: ") + ShownAsIs(fileService->FullPath()),
                   dkError, dbOK);
    return false;
}

void TFormKeyPress::bSaveAsClick() {
    SaveConfigFileAs();
}

bool TFormKeyPress::SaveConfigFileAs() {
    capture.KeysPassThrough = true;
    const QString chosen = ChooseFile(FileDialog(true));
    const bool saved =
        !chosen.isEmpty() && fileService->SetPath(chosen.toStdString()) && SaveConfigFile();
    capture.KeysPassThrough = false;
    return saved;
}

bool TFormKeyPress::SaveConfigFile() {
    if (!fileService->IsValid()) {
        ShowUserDialog(QStringLiteral("Save"),
                       QStringLiteral("File does not exist: ") + ShownAsIs(fileService->FullPath()),
                       dkError, dbOK);
        return false;
    }
    if (!AskApplyChanges(true) || !ConfirmSaveOverOutsideChange()) {
        return false;
    }
    std::string error;
    if (!document->Save(error)) {
        ShowStandardErrorBox(error);
        ShowUserDialog(QStringLiteral("Save"),
                       QStringLiteral("Error saving configuration file: ") + ShownAsIs(error),
                       dkError, dbOK);
        return false;
    }
    ShowUserDialog(QStringLiteral("Save"),
                   QStringLiteral("SAVE DONE.\n\nNOW CHANGE YOUR VM2 TO 'PLAY MODE' TO IMPLEMENT "
                                  "CHANGES."),
                   dkQuestion, dbOK);
    lblFileName->setText(QString::fromStdString(fileService->FullPath()));
    SetChangeState(0);
    return true;
}
