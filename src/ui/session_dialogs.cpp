/*
 * Puts a session's questions and notices to the user and hands the answers back as plain values: a
 * bool, a TEditAnswer, a path or a unit number. The yes/no questions all go through Yes, so they
 * share one rule for what counts as consent. Strings arrive as std::string and are converted on
 * the way in, with paths and system messages passing through ShownAsIs before they enter a
 * message. The two file dialogs are built on demand and used again, while the unit dialogs live
 * for a single call.
 */
#include "ui/session_dialogs.h"

#include "support/error_box.h"
#include "support/qt_text.h"
#include "support/user_dialog.h"
#include "ui/file_dialogs.h"
#include "ui/form_unit_choice.h"
#include "ui/form_units_written.h"

#include <QDateTime>
#include <QFileDialog>
#include <QLocale>

namespace {

// Paths and system messages in a message: shown as they stand, "&" included.
QString ShownAsIs(const std::string& text) {
    return EscapeAmpersands(FromCore(text));
}

// Only drYes counts as consent: any other result gives false, so a caller goes ahead on an
// explicit yes alone.
bool Yes(const QString& caption, const QString& message, TDialogKind kind = dkQuestion) {
    return ShowUserDialog(caption, message, kind, dbYes | dbNo) == drYes;
}

} // namespace

// Keeps a reference, not a copy: the window must outlive this object, as the file and unit dialogs
// take it as their parent.
TSessionDialogs::TSessionDialogs(QWidget& window) : window(window) {}

TEditAnswer TSessionDialogs::AskApplyEdit() {
    switch (ShowUserDialog(QStringLiteral("Apply changes"),
                           QStringLiteral("Key modification in progress, apply changes?"),
                           dkQuestion, dbYes | dbNo | dbCancel)) {
    case drYes:
        return TEditAnswer::Apply;
    case drNo:
        return TEditAnswer::Drop;
    // Takes drCancel and any other result, so an unexpected answer neither applies nor drops the
    // edit.
    default:
        return TEditAnswer::Cancel;
    }
}

bool TSessionDialogs::AskSaveChanges() {
    return Yes(QStringLiteral("Save"),
               QStringLiteral("Do you want to save changes to the pedal configuration file?"));
}

bool TSessionDialogs::AskCreateFile() {
    return Yes(QStringLiteral("File"),
               QStringLiteral("Cannot open pedals.txt configuration file.\nCreate a new file?"),
               dkWarning);
}

bool TSessionDialogs::AskSaveOverOutsideChange(const std::string& path) {
    return Yes(QStringLiteral("Save"),
               ShownAsIs(path) + QStringLiteral(" was changed outside the editor since "
                                                "it was loaded. Save over it?"));
}

bool TSessionDialogs::AskSwitchMode() {
    return Yes(QStringLiteral("Switch mode"),
               QStringLiteral("Switching the mode empties the action. Switch?"));
}

bool TSessionDialogs::AskRestoreJournal(const std::string& path, std::int64_t writtenMs) {
    const QString when =
        QLocale().toString(QDateTime::fromMSecsSinceEpoch(writtenMs), QLocale::ShortFormat);
    // Both values go into one arg call, which fills the markers in a single pass. With chained
    // calls a path such as "a%2.txt" would have its own "%2" replaced by the date.
    return Yes(QStringLiteral("Unsaved changes"),
               QStringLiteral("Unsaved changes to %1 from %2 were found. Restore them?")
                   .arg(ShownAsIs(path), when));
}

// startFolder counts only on the first call for each of the two dialogs; later calls reuse the
// dialog and ignore it.
std::string TSessionDialogs::ChooseFile(TFileChoice choice, const std::string& startFolder) {
    const bool save = choice == TFileChoice::SaveAs;
    // A reference to the member pointer, so that the dialog made below is stored for the next
    // call.
    QFileDialog*& dialog = save ? saveDialog : openDialog;
    if (dialog == nullptr) {
        // Made when first needed: building the two dialogs took a third of the start-up.
        dialog = MakeFileDialog(&window, save ? TFileDialogKind::Save : TFileDialogKind::Open,
                                FromCore(startFolder));
    }
    return ToCore(RunFileDialog(dialog));
}

int TSessionDialogs::ChooseUnit(const std::vector<TUnitDrive>& units) {
    TFormUnitChoice dialog(units, &window);
    // -1 means that nothing was chosen; Chosen is asked only after the dialog was accepted.
    return dialog.exec() == QDialog::Accepted ? dialog.Chosen() : -1;
}

void TSessionDialogs::ReportUnitsWritten(const std::vector<TUnitWritten>& written) {
    TFormUnitsWritten(written, &window).exec();
}

// The text is used by the first four notices; the others have fixed messages and ignore it. There
// is no default branch, so a notice added without its own case shows nothing.
void TSessionDialogs::Tell(TNotice notice, const std::string& text) {
    switch (notice) {
    case TNotice::LoadFailed:
        ShowStandardErrorBox(text);
        ShowUserDialog(QStringLiteral("Load file"), ShownAsIs(text), dkError, dbOK);
        break;
    case TNotice::SaveFailed:
        ShowStandardErrorBox(text);
        ShowUserDialog(QStringLiteral("Save"),
                       QStringLiteral("Error saving configuration file: ") + ShownAsIs(text),
                       dkError, dbOK);
        break;
    case TNotice::NotValid:
        ShowUserDialog(QStringLiteral("Error"),
                       QStringLiteral("File is not valid: ") + ShownAsIs(text), dkError, dbOK);
        break;
    case TNotice::FileMissing:
        ShowUserDialog(QStringLiteral("Save"),
                       QStringLiteral("File does not exist: ") + ShownAsIs(text), dkError, dbOK);
        break;
    case TNotice::Saved:
        ShowUserDialog(QStringLiteral("Save"),
                       QStringLiteral("SAVE DONE.\n\nNOW CHANGE YOUR VM2 TO 'PLAY MODE' TO "
                                      "IMPLEMENT CHANGES."),
                       dkQuestion, dbOK);
        break;
    case TNotice::NoFileInUse:
        ShowUserDialog(QStringLiteral("Earlier versions"),
                       QStringLiteral("No file is in use: there are no earlier versions to show."),
                       dkInformation, dbOK);
        break;
    case TNotice::NoUnit:
        ShowUserDialog(QStringLiteral("Write to every unit"),
                       QStringLiteral("No unit is plugged in: there is nothing to write to."),
                       dkInformation, dbOK);
        break;
    }
}
