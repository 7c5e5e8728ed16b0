/*
 * Puts the session's questions and notices to the user and turns the button pressed into a plain
 * answer. Two-way questions go through one helper that counts only a Yes as consent; three-way
 * ones fall back to Cancel. Each call returns once the user has answered, so the session can act
 * on the result at once. The only state kept between calls is the window, parent of the dialogs
 * made here, and the two file dialogs, which are reused.
 */
#include "ui/window/session_dialogs.h"

#include "support/error_box.h"
#include "support/qt_text.h"
#include "support/user_dialog.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/form_unit_choice.h"
#include "ui/dialogs/form_units_written.h"
#include "ui/i18n/input_names.h"

#include <QDateTime>
#include <QFileDialog>
#include <QLocale>

namespace {

// Paths and system messages in a message: shown as they stand, "&" included.
QString ShownAsIs(const std::string& text) {
    // A single "&" would be taken as the mark of a shortcut key. Only the inserted text is
    // escaped, before it goes into the translated sentence.
    return EscapeAmpersands(FromCore(text));
}

// Whatever is not drYes gives false, so a question must be worded so that No is the harmless
// answer.
bool Yes(const QString& caption, const QString& message, TDialogKind kind = dkQuestion) {
    return ShowUserDialog(caption, message, kind, dbYes | dbNo) == drYes;
}

} // namespace

// Keeps a reference, so the window must outlive this object.
TSessionDialogs::TSessionDialogs(QWidget& window) : window(window) {}

TEditAnswer TSessionDialogs::AskApplyEdit() {
    switch (ShowUserDialog(tr("Apply changes"), tr("Key modification in progress, apply changes?"),
                           dkQuestion, dbYes | dbNo | dbCancel)) {
    case drYes:
        return TEditAnswer::Apply;
    case drNo:
        return TEditAnswer::Drop;
    default:
        // An answer that is neither Yes nor No must not apply or drop the keys entered so far.
        return TEditAnswer::Cancel;
    }
}

TSaveAnswer TSessionDialogs::AskSaveChanges() {
    // Escape and the close box answer Cancel: nothing is lost by a key pressed in passing.
    switch (ShowUserDialog(tr("Save"),
                           tr("Do you want to save changes to the pedal configuration file?"),
                           dkQuestion, dbYes | dbNo | dbCancel)) {
    case drYes:
        return TSaveAnswer::Save;
    case drNo:
        return TSaveAnswer::Discard;
    default:
        return TSaveAnswer::Cancel;
    }
}

bool TSessionDialogs::AskCreateFile() {
    return Yes(tr("File"), tr("Cannot open pedals.txt configuration file.\nCreate a new file?"),
               dkWarning);
}

bool TSessionDialogs::AskSaveOverOutsideChange(const std::string& path) {
    return Yes(tr("Save"),
               tr("%1 was changed outside the editor since it was loaded. Save over it?")
                   .arg(ShownAsIs(path)));
}

bool TSessionDialogs::AskSwitchMode() {
    return Yes(tr("Switch mode"), tr("Switching the mode empties the action. Switch?"));
}

bool TSessionDialogs::AskRestoreJournal(const std::string& path, std::int64_t writtenMs) {
    // The time is in milliseconds since the start of 1970 in UTC; it is shown in local time, in
    // the short form of the user's locale.
    const QString when =
        QLocale().toString(QDateTime::fromMSecsSinceEpoch(writtenMs), QLocale::ShortFormat);
    // Both values go in with one arg call: with two calls in a row, a "%2" inside the path would
    // be replaced by the time.
    return Yes(
        tr("Unsaved changes"),
        tr("Unsaved changes to %1 from %2 were found. Restore them?").arg(ShownAsIs(path), when));
}

std::string TSessionDialogs::ChooseFile(TFileChoice choice, const std::string& startFolder) {
    const bool save = choice == TFileChoice::SaveAs;
    // A reference to the member pointer, so the dialog made below is kept for the next call. Every
    // choice but SaveAs uses the open dialog.
    QFileDialog*& dialog = save ? saveDialog : openDialog;
    if (dialog == nullptr) {
        // Made when first needed: building the two dialogs took a third of the start-up.
        dialog = MakeFileDialog(&window, save ? TFileDialogKind::Save : TFileDialogKind::Open,
                                FromCore(startFolder));
    }
    // The start folder counts only when a dialog is made; a later call runs the same dialog again
    // without passing it.
    return ToCore(RunFileDialog(dialog));
}

// Gives -1 when the dialog is left without accepting, so the caller must test for that before
// using the number.
int TSessionDialogs::ChooseUnit(const std::vector<TUnitDrive>& units) {
    TFormUnitChoice dialog(units, &window);
    return dialog.exec() == QDialog::Accepted ? dialog.Chosen() : -1;
}

void TSessionDialogs::ReportUnitsWritten(const std::vector<TUnitWritten>& written) {
    // The temporary dialog lives until exec returns, and the list is needed no longer than that.
    TFormUnitsWritten(written, &window).exec();
}

// Shows the box for an empty list too, so that check belongs to the caller.
void TSessionDialogs::TellLinesNotReadWhole(const std::vector<int>& inputs) {
    QStringList names;
    for (const int input : inputs) {
        names << InputName(input);
    }
    // The locale joins the names, with its own separators and its own word before the last one.
    ShowUserDialog(tr("Load file"),
                   tr("These inputs' lines could not be read whole: %1. Each line stays in the "
                      "file as it is unless you change its input.")
                       .arg(QLocale().createSeparatedList(names)),
                   dkWarning, dbOK);
}

// What the text holds depends on the notice: a system message for a failure, a path for a missing
// file or a removed unit. The notices about a finished save, no file in use and no unit ignore it.
void TSessionDialogs::Tell(TNotice notice, const std::string& text) {
    // There is no default, so a new notice without a case here would show nothing.
    switch (notice) {
    case TNotice::LoadFailed:
        // This box gets the text unchanged; the dialog after it gets the escaped form.
        ShowStandardErrorBox(text);
        ShowUserDialog(tr("Load file"), ShownAsIs(text), dkError, dbOK);
        break;
    case TNotice::SaveFailed:
        ShowStandardErrorBox(text);
        ShowUserDialog(tr("Save"), tr("Error saving configuration file: %1").arg(ShownAsIs(text)),
                       dkError, dbOK);
        break;
    case TNotice::NotValid:
        ShowUserDialog(tr("Error"), tr("File is not valid: %1").arg(ShownAsIs(text)), dkError,
                       dbOK);
        break;
    case TNotice::FileMissing:
        ShowUserDialog(tr("Save"), tr("File does not exist: %1").arg(ShownAsIs(text)), dkError,
                       dbOK);
        break;
    case TNotice::UnitRemoved:
        ShowUserDialog(tr("Save"),
                       tr("%1 cannot be saved: its unit is not plugged in. Plug the unit in "
                          "again, then save.")
                           .arg(ShownAsIs(text)),
                       dkError, dbOK);
        break;
    case TNotice::Saved:
        ShowUserDialog(tr("Save"),
                       tr("SAVE DONE.\n\nNOW CHANGE YOUR VM2 TO 'PLAY MODE' TO "
                          "IMPLEMENT CHANGES."),
                       dkQuestion, dbOK);
        break;
    // Here and for no unit nothing has failed, there was just nothing to act on, so the kind is
    // information and not error.
    case TNotice::NoFileInUse:
        ShowUserDialog(tr("Earlier versions"),
                       tr("No file is in use: there are no earlier versions to show."),
                       dkInformation, dbOK);
        break;
    case TNotice::NoUnit:
        ShowUserDialog(tr("Write to every unit"),
                       tr("No unit is plugged in: there is nothing to write to."), dkInformation,
                       dbOK);
        break;
    }
}
