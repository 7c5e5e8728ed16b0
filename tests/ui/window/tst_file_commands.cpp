// Moving the actions between the configuration file and the main window: open at start, a new
// file, open another file, save, save as, the file dialogs and what the user is told.
#include "file_dialog_helper.h"
#include "file_size_limit.h"
#include "keys/key_service.h"
#include "modal_helper.h"
#include "platform_skips.h"
#include "session/edit_session.h"
#include "support/dialog_pictures.h"
#include "ui/widgets/action_box.h"
#include "ui/window/form_keypress.h"
#include "unreadable_file.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// The key codes the tests hand to AddKeyToAction; in the files they save, 65 comes out as [a], 66
// as [b], 67 as [c] and 116 as [F5].
constexpr std::uint16_t kA = 65;
constexpr std::uint16_t kB = 66;
constexpr std::uint16_t kC = 67;
constexpr std::uint16_t kF5 = 116;

// Compared as a whole with the message after a completed save, so the blank line between its two
// sentences counts too.
const QString kSaveDone =
    QStringLiteral("SAVE DONE.\n\nNOW CHANGE YOUR VM2 TO 'PLAY MODE' TO IMPLEMENT CHANGES.");

// What a file dialog was set up to do, taken while it was open.
struct TSeenFileDialog {
    QString name;
    QStringList filters;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    // The inverse of the dialog's DontConfirmOverwrite option: true means that an existing file is
    // asked about before it is replaced.
    bool confirmsOverwrite = false;
    QString folder;
    QString defaultSuffix;
    // The text of the file name box; selected holds the highlighted part of it. When the two are
    // equal, the first key typed replaces the whole name.
    QString proposed;
    QString selected;
};

// Wraps another answer: it copies the dialog's settings into seen and then hands the dialog to
// then, so looking and choosing fit in one answer, as in Inspect(dialog,
// ChooseInFileDialog(path)). The closure keeps its own copy of then but a reference to seen, so
// seen must outlive the answer made from it.
TModalAnswer::Action Inspect(TSeenFileDialog& seen, TModalAnswer::Action then) {
    return [&seen, then](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // When this check fails it returns from the lambda alone, and the failure names the window
        // that came up in place of a file dialog.
        QVERIFY2(dialog != nullptr, qPrintable(DescribeWindow(modal)));
        // A dialog may be on screen before its folder is listed. The folder and the proposed name
        // are read once it shows its folder, with events running during the wait.
        QVERIFY(QTest::qWaitFor([dialog] { return ShowsItsFolder(dialog); }, kFileDialogPatience));
        seen.name = dialog->objectName();
        seen.filters = dialog->nameFilters();
        seen.fileMode = dialog->fileMode();
        seen.acceptMode = dialog->acceptMode();
        seen.confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        seen.folder = dialog->directory().absolutePath();
        seen.defaultSuffix = dialog->defaultSuffix();
        seen.proposed = FileNameBox(dialog)->text();
        seen.selected = FileNameBox(dialog)->selectedText();
        // This comes last because it may close the dialog, and the fields above describe the
        // dialog while it is open.
        then(modal);
    };
}

// Whether a completion list of any line edit is still on screen.
bool CompletionListShown() {
    // A completer shows its list as a popup, which Qt reports here while it is the active one. The
    // loop below also finds a list view left visible as a window of its own.
    if (QApplication::activePopupWidget() != nullptr) {
        return true;
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QAbstractItemView*>(widget) != nullptr && widget->isVisible()) {
            return true;
        }
    }
    return false;
}

} // namespace

// The tests click the window's buttons and compare three things that can drift apart: the file on
// disk, what the window shows and what the session holds. A modal dialog runs inside the click
// that opens it, so its answer must be set up before the click. Where several dialogs follow one
// click, the answers are declared in the order in which the dialogs appear, inside a block that
// ends before the next step.
class TestFileCommands : public QObject {
    Q_OBJECT

private:
    // One fixture serves the whole class. Its drive is reset before a test and its window finished
    // after it, also when a check has failed, so a test can stop at any check without cleaning up
    // itself.
    TWindowFixture window;

    TFormKeyPress* Form() { return window.Form(); }

    // Gives the input a new single action with Done.
    void SetAction(int input, std::uint16_t key) {
        // Configure begins the edit, the key goes straight to the session without a key event, and
        // Done turns the edit into an unsaved change. No dialog is answered here, so a file must
        // already be in use: without one, Configure asks a question.
        window.Configure(input);
        Form()->Session().AddKeyToAction(key, "");
        window.Click("bDone");
    }

    // Clicks Save and answers "SAVE DONE." with OK; returns what it said.
    TSeenMessage SaveAndConfirm() {
        TSeenMessage done;
        // Set up before the click, because Save does not return until its message has been closed.
        TModalAnswer answer(Note(done, QStringLiteral("OK")));
        window.Click("bSave");
        // QVERIFY returns without a value when it fails, which a method with a result cannot do.
        // The failure is recorded directly instead, and the caller gets the fields as they are,
        // unfilled.
        if (!answer.Answered()) {
            QTest::qFail("Save said nothing", __FILE__, __LINE__);
        }
        return done;
    }

private slots:
    // Starting the window is left to the tests, since some must first remove the pedals file,
    // write other files or make a file unreadable.
    void init() { window.ResetDrive(); }
    void cleanup() { window.Finish(); }

    // Follows a new file from the question at start to its first save, after which it must behave
    // like a file that was opened.
    void missingFileAnsweredYesStartsANewFile() {
        QFile::remove(window.Pedals());
        TSeenMessage asked;
        {
            TModalAnswer answer(Note(asked, QStringLiteral("Yes")));
            window.Start();
            QVERIFY(answer.Answered());
        }
        QCOMPARE(asked.caption, QStringLiteral("File"));
        QCOMPARE(asked.picture, DialogPictureWarning);
        QCOMPARE(asked.buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
        QCOMPARE(window.FileNameLabel(), QStringLiteral("[New file]"));
        // The mark of a file that has no path of its own yet; after the first save below it must
        // be gone.
        QVERIFY(Form()->Session().Document()->File().IsNew);
        QVERIFY(!Form()->Session().Editing());

        // Configure works at once; the first save asks for a path and proposes pedals.txt.
        window.Configure(1);
        QVERIFY(Form()->Session().Editing());
        Form()->Session().AddKeyToAction(kA, "");
        window.Click("bDone");
        QVERIFY(window.Button("bSave")->isEnabled());

        TSeenFileDialog dialog;
        TSeenMessage done;
        {
            // One click brings two dialogs, the file dialog and then the message about the save.
            // The second answer is enough to check, because that message follows the choice of a
            // path, and a file dialog that was not inspected would fail the comparison of its name
            // below.
            TModalAnswer save(Inspect(dialog, ChooseInFileDialog(window.Pedals())));
            TModalAnswer doneAnswer(Note(done, QStringLiteral("OK")));
            window.Click("bSave");
            QVERIFY(doneAnswer.Answered());
        }
        QCOMPARE(dialog.name, QStringLiteral("pedalSaveDialog"));
        QCOMPARE(dialog.proposed, QStringLiteral("pedals.txt"));
        QCOMPARE(done.caption, QStringLiteral("Save"));
        QCOMPARE(done.message, kSaveDone);
        QCOMPARE(done.picture, DialogPictureQuestion);
        QCOMPARE(done.buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(window.FileNameLabel(), Native(window.Pedals()));
        // A new file gets a line for all seven inputs, empty ones included, in this fixed order
        // and with CR LF after the last line too.
        QCOMPARE(ReadFile(window.Pedals()),
                 QByteArray("[lpedal]>[a]\r\n[mpedal]>\r\n[rpedal]>\r\n"
                            "[jack1]>\r\n[jack2]>\r\n[jack3]>\r\n[jack4]>\r\n"));
        QVERIFY(!window.Button("bSave")->isEnabled());
        QVERIFY(window.Mark(1)->isHidden());
        QVERIFY(!Form()->Session().Document()->File().IsNew);
    }

    void missingFileAnsweredNoAsksAgainAtConfigure() {
        QFile::remove(window.Pedals());
        window.Start(QStringLiteral("No"));
        // Answering No leaves the window open without a file, so there is no name to show.
        QCOMPARE(window.FileNameLabel(), QString());
        TSeenMessage asked;
        {
            TModalAnswer again(Note(asked, QStringLiteral("No")));
            // An edit needs a file to belong to, so Configure puts the question from the start
            // again, and a second No stops the edit before it begins.
            window.Configure(2);
            QVERIFY(again.Answered());
        }
        QCOMPARE(asked.caption, QStringLiteral("File"));
        QCOMPARE(asked.message,
                 QStringLiteral("Cannot open pedals.txt configuration file.\nCreate a new file?"));
        QCOMPARE(asked.picture, DialogPictureWarning);
        QVERIFY(!Form()->Session().Editing());
        // The button can be checked, so a click alone could leave it pressed; a refused edit must
        // leave it released.
        QVERIFY(!window.Button("bMiddle")->isChecked());
    }

    void saveWritesChangedInputsAndKeepsUntouchedLines() {
        // The line has mixed letter case, an unknown key, and spaces between and after its keys. A
        // line rebuilt from the keys that were read could not match it byte for byte, so finding
        // it again in the saved file shows that the text itself was carried over.
        const QByteArray untouched = "{MPedal}>{-LCTRL}{c}{+lctrl}{nosuchkey} {b}  ";
        TSeenMessage warned;
        {
            // A line that could not be read whole is told when the file opens.
            TModalAnswer warning(Note(warned, QStringLiteral("OK")));
            // The line ends are mixed here: the note ends in a lone LF, the others in CR LF. In
            // the saved file all of them are CR LF, so "as it is" holds for a line's text and not
            // for its line end.
            window.StartWith("[lpedal]>[a]\r\n" + untouched + "\r\nnote: keep\nJACK1 stays\r\n");
            QVERIFY(warning.Answered());
        }
        QCOMPARE(warned.caption, QStringLiteral("Load file"));
        QCOMPARE(warned.message,
                 QStringLiteral("These inputs' lines could not be read whole: Middle pedal. Each "
                                "line stays in the file as it is unless you change its input."));
        QCOMPARE(warned.picture, DialogPictureWarning);
        window.Configure(1);
        // The mode is switched before the key is added, so the action is stored as a macro and its
        // input is written in braces instead of square brackets.
        window.Click("bMultipleKeys");
        Form()->Session().AddKeyToAction(kC, "C");
        window.Click("bDone");

        const TSeenMessage done = SaveAndConfirm();
        QCOMPARE(done.caption, QStringLiteral("Save"));
        QCOMPARE(done.message, kSaveDone);
        QCOMPARE(done.picture, DialogPictureQuestion);
        // The action given as kC with "C" is written as ctrl pressed, c, ctrl released. The other
        // three lines keep their places around the changed one.
        const QByteArray saved =
            "{lpedal}>{-ctrl}{c}{+ctrl}\r\n" + untouched + "\r\nnote: keep\r\nJACK1 stays\r\n";
        QCOMPARE(ReadFile(window.Pedals()), saved);
        QVERIFY(window.Mark(1)->isHidden());
        QVERIFY(!window.Button("bSave")->isEnabled());

        // Looking at the middle pedal without changing it leaves its line as it is, also when
        // another input's change is saved again.
        window.Configure(2);
        window.Click("bCancel");
        // The new edit replaces the macro instead of adding to it and is a single action again, so
        // the line goes from {lpedal}>{-ctrl}{c}{+ctrl} to [lpedal]>[F5].
        SetAction(1, kF5);
        SaveAndConfirm();
        QCOMPARE(ReadFile(window.Pedals()),
                 "[lpedal]>[F5]\r\n" + untouched + "\r\nnote: keep\r\nJACK1 stays\r\n");
        // Two pedal lines and two lines of other text. Both saves replaced the left pedal's line
        // in place, and the line end after the last line does not count as a fifth, empty line.
        QCOMPARE(Form()->Session().Document()->File().Lines.size(), 4u);
    }

    // Each save is compared with what the file held after the save before: an action changed
    // and then changed back is written back.
    void aSecondSaveComparesWithTheFirst() {
        window.StartWith("[lpedal]>[a]\r\n[mpedal]>[c]\r\n");
        SetAction(1, kB);
        SaveAndConfirm();
        QCOMPARE(ReadFile(window.Pedals()), QByteArray("[lpedal]>[b]\r\n[mpedal]>[c]\r\n"));
        // The action is now equal to the one first loaded. Compared with that, it would pass for
        // unchanged and the file would keep [b].
        SetAction(1, kA);
        SaveAndConfirm();
        QCOMPARE(ReadFile(window.Pedals()), QByteArray("[lpedal]>[a]\r\n[mpedal]>[c]\r\n"));
    }

    void saveDuringAnEditAsksFirst_data() {
        // The left pedal's change is finished with Done before the save, while the middle pedal is
        // still being edited. Yes writes both, [b] and [c]; No writes just the finished one, [b]
        // and [a]; Cancel writes neither, so both lines stay [a].
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("Yes saves the edit")
            << QStringLiteral("Yes") << QByteArray("[lpedal]>[b]\r\n[mpedal]>[c]\r\n");
        QTest::newRow("No saves the action as it was")
            << QStringLiteral("No") << QByteArray("[lpedal]>[b]\r\n[mpedal]>[a]\r\n");
        QTest::newRow("Cancel saves nothing")
            << QStringLiteral("Cancel") << QByteArray("[lpedal]>[a]\r\n[mpedal]>[a]\r\n");
    }
    void saveDuringAnEditAsksFirst() {
        QFETCH(QString, answer);
        QFETCH(QByteArray, written);
        window.StartWith("[lpedal]>[a]\r\n[mpedal]>[a]\r\n");
        SetAction(1, kB);
        window.Configure(2);
        Form()->Session().AddKeyToAction(kC, "");
        {
            TModalAnswer question(ClickButton(answer));
            // After Cancel nothing is saved and no message comes, so a second answer would wait in
            // vain. The pointer lets it be made on a condition and still live through the click.
            std::unique_ptr<TModalAnswer> done;
            if (answer != QStringLiteral("Cancel")) {
                done = std::make_unique<TModalAnswer>(ClickButton(QStringLiteral("OK")));
            }
            window.Click("bSave");
            QVERIFY(question.Answered());
            if (done) {
                QVERIFY(done->Answered());
            }
        }
        QCOMPARE(ReadFile(window.Pedals()), written);
        // Yes and No both end the edit and leave nothing to save. After Cancel the edit goes on,
        // and Save stays enabled for the left pedal's finished change.
        QCOMPARE(Form()->Session().Editing(), answer == QStringLiteral("Cancel"));
        QCOMPARE(window.Button("bSave")->isEnabled(), answer == QStringLiteral("Cancel"));
    }

    void saveAsWritesANewFileAndMakesItCurrent() {
        window.StartWith("[lpedal]>[a]\r\nnote\r\n");
        const QString other = window.Active() + QStringLiteral("/other.txt");
        SetAction(2, kB);
        {
            // The path is chosen first and the save reported after it, so the answers stand in
            // that order.
            TModalAnswer choose(ChooseInFileDialog(other));
            TModalAnswer done(ClickButton(QStringLiteral("OK")));
            window.Click("bSaveAs");
            QVERIFY(choose.Answered());
            QVERIFY(done.Answered());
        }
        // The middle pedal has no line in this file: its action gets one after the last line.
        QCOMPARE(ReadFile(other), QByteArray("[lpedal]>[a]\r\nnote\r\n[mpedal]>[b]\r\n"));
        // The file that was open before keeps its old text: the change goes to the new path alone.
        QCOMPARE(ReadFile(window.Pedals()), QByteArray("[lpedal]>[a]\r\nnote\r\n"));
        QCOMPARE(window.FileNameLabel(), Native(other));
        // The label and the path held by the document are set apart from each other, as the next
        // test shows, so both are compared.
        QCOMPARE(QString::fromStdString(Form()->Session().Document()->File().FullPath()),
                 Native(other));
        // The file dialog lets keys through while it is open. This must be off again afterwards,
        // or the window would no longer take keys for an edit.
        QVERIFY(!Form()->Session().Capture().KeysPassThrough);
        QVERIFY(!window.Button("bSave")->isEnabled());
    }

    // Once Save as has accepted a path it is the file in use, even when the save then stops or
    // fails; the file name shown changes only with a save that was done.
    void saveAsPathIsTheFileInUseEvenWhenTheSaveStops_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("the edit question cancelled") << false;
        QTest::newRow("the save failed") << true;
    }
    void saveAsPathIsTheFileInUseEvenWhenTheSaveStops() {
        QFETCH(bool, fails);
        // The row with the cancelled question needs no limit on file sizes, so it runs on all
        // platforms.
        if (fails && !kHasFileSizeLimit) {
            QSKIP(kSkipNoFileSizeLimit);
        }
        window.StartWith("[lpedal]>[a]\r\n");
        const QString other = window.Active() + QStringLiteral("/other.txt");
        if (fails) {
            window.Configure(1);
            window.Click("bMultipleKeys");
            // Written as {F5}, 300 keys take 1200 bytes, more than the 1024 allowed below, so
            // writing the file must fail.
            for (int i = 0; i < 300; ++i) {
                Form()->Session().AddKeyToAction(kF5, "");
            }
            window.Click("bDone");
        } else {
            // The edit is left open, without Done, so that Save as has something to ask about once
            // the path has been accepted.
            window.Configure(1);
            Form()->Session().AddKeyToAction(kB, "");
        }
        TSeenMessage said;
        QString boxText;
        {
            // Must exist before the click and last through it; in the row without a failure it
            // stays null and nothing is limited.
            const std::unique_ptr<FileSizeLimit> limit =
                fails ? std::make_unique<FileSizeLimit>(1024) : nullptr;
            TModalAnswer choose(ChooseInFileDialog(other));
            // A failed save shows two windows in turn, an error box and then the message with the
            // caption Save. The cancelled save shows just the question about the edit, so here box
            // is null and its check below is passed over.
            const std::unique_ptr<TModalAnswer> box =
                fails ? std::make_unique<TModalAnswer>(NoteErrorBox(boxText)) : nullptr;
            TModalAnswer next(fails ? Note(said, QStringLiteral("OK"))
                                    : Note(said, QStringLiteral("Cancel")));
            window.Click("bSaveAs");
            QVERIFY(choose.Answered());
            QVERIFY(!box || box->Answered());
            QVERIFY(next.Answered());
        }
        if (fails) {
            // The reason after the comma is left out of the comparison; the path before it must
            // already be the new one.
            QVERIFY2(boxText.startsWith(QStringLiteral("Error saving file: ") + Native(other) +
                                        QStringLiteral(", ")),
                     qPrintable(boxText));
            QCOMPARE(said.caption, QStringLiteral("Save"));
            QVERIFY2(said.message.startsWith(QStringLiteral("Error saving configuration file: ")),
                     qPrintable(said.message));
        } else {
            QCOMPARE(said.caption, QStringLiteral("Apply changes"));
            QVERIFY(Form()->Session().Editing());
        }
        // Nothing may be left at the new path in either row. The document has that path all the
        // same, while the label still names the file that was opened.
        QVERIFY(!QFile::exists(other));
        QCOMPARE(QString::fromStdString(Form()->Session().Document()->File().FullPath()),
                 Native(other));
        QCOMPARE(window.FileNameLabel(), Native(window.Pedals()));
        QVERIFY(!Form()->Session().Capture().KeysPassThrough);
    }

    void keysPassThroughOnlyWhileAFileDialogIsOpen() {
        window.StartWith("");
        // An edit is under way, so the test also shows that a cancelled file dialog does not end
        // it.
        window.Configure(1);
        bool passing = false;
        {
            // The flag is read from within the answer, the one moment when the dialog is known to
            // be open; after the click it is off again.
            TModalAnswer look([&](QWidget* modal) {
                passing = Form()->Session().Capture().KeysPassThrough;
                CancelFileDialog()(modal);
            });
            window.Click("bOpenFile");
            QVERIFY(look.Answered());
        }
        QVERIFY(passing);
        QVERIFY(!Form()->Session().Capture().KeysPassThrough);
        QVERIFY(Form()->Session().Editing());

        // Cleared so that the value left by the Open dialog cannot let the check for Save as pass.
        passing = false;
        {
            // One answer is enough although an edit is under way: cancelling the choice of a path
            // stops Save as before it asks about the edit.
            TModalAnswer look([&](QWidget* modal) {
                passing = Form()->Session().Capture().KeysPassThrough;
                CancelFileDialog()(modal);
            });
            window.Click("bSaveAs");
            QVERIFY(look.Answered());
        }
        QVERIFY(passing);
        QVERIFY(!Form()->Session().Capture().KeysPassThrough);
    }

    void failedSaveKeepsTheChangesUnsaved() {
        if (!kHasFileSizeLimit) {
            QSKIP(kSkipNoFileSizeLimit);
        }
        window.StartWith("[lpedal]>[a]\r\n");
        // The macro must make the new file longer than the limit below, or the save would succeed
        // and the error answers would wait in vain.
        window.GiveLongMacro(1);
        QString boxText;
        TSeenMessage failed;
        {
            const FileSizeLimit limit(1024); // room for a log, not for the new file
            // The error box comes first, then the message, which repeats the text of the box after
            // a beginning of its own.
            TModalAnswer box(NoteErrorBox(boxText));
            TModalAnswer answer(Note(failed, QStringLiteral("OK")));
            window.Click("bSave");
            QVERIFY(box.Answered());
            QVERIFY(answer.Answered());
        }
        QCOMPARE(
            boxText,
            QStringLiteral("Error saving file: %1, File too large").arg(Native(window.Pedals())));
        QCOMPARE(failed.caption, QStringLiteral("Save"));
        QCOMPARE(failed.message, QStringLiteral("Error saving configuration file: Error saving "
                                                "file: %1, File too large")
                                     .arg(Native(window.Pedals())));
        QCOMPARE(failed.picture, DialogPictureError);
        QCOMPARE(failed.buttons, QStringList{QStringLiteral("OK")});
        // The old text is still whole: a save that fails must not leave a file that is cut short
        // or empty.
        QCOMPARE(ReadFile(window.Pedals()), QByteArray("[lpedal]>[a]\r\n"));
        QVERIFY(window.Button("bSave")->isEnabled());
        QVERIFY(window.Mark(1)->isVisible());
        QCOMPARE(window.FileNameLabel(), Native(window.Pedals()));
        // The failed save leaves exactly one log file, which is why the size limit above must
        // leave room for it.
        QCOMPARE(QDir(window.Logs()).entryList(QDir::Files).size(), 1);
    }

    void saveOfAVanishedFileSaysItIsNotValid() {
        window.StartWith("[lpedal]>[a]\r\n");
        SetAction(1, kB);
        // The file disappears while the window holds an unsaved change for it. Save must then
        // neither create it again at the old path nor drop the change, so the button stays
        // enabled.
        QFile::remove(window.Pedals());
        TSeenMessage said;
        {
            TModalAnswer answer(Note(said, QStringLiteral("OK")));
            window.Click("bSave");
            QVERIFY(answer.Answered());
        }
        QCOMPARE(said.caption, QStringLiteral("Error"));
        QCOMPARE(said.message, QStringLiteral("File is not valid: ") + Native(window.Pedals()));
        QCOMPARE(said.picture, DialogPictureError);
        QCOMPARE(said.buttons, QStringList{QStringLiteral("OK")});
        QVERIFY(window.Button("bSave")->isEnabled());
        QVERIFY(!QFile::exists(window.Pedals()));
    }

    void openAnotherFileWithUnsavedChanges_data() {
        // The column answer is the reply to the question about unsaved changes, and choose tells
        // whether the file dialog after it is given a file. The first row shows that No alone
        // discards nothing: with the file dialog cancelled, [b] is still there and unsaved. It is
        // gone once another file has really been opened.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("choose");
        QTest::addColumn<QByteArray>("pedalsAfter");
        QTest::addColumn<QString>("leftShown");
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("No, then cancel: the changes stay, still unsaved")
            << QStringLiteral("No") << false << QByteArray("[lpedal]>[a]\r\n")
            << QStringLiteral("[b]") << true;
        QTest::newRow("Yes saves, then the other file opens")
            << QStringLiteral("Yes") << true << QByteArray("[lpedal]>[b]\r\n")
            << QStringLiteral("[F5]") << false;
        QTest::newRow("No, then the other file opens")
            << QStringLiteral("No") << true << QByteArray("[lpedal]>[a]\r\n")
            << QStringLiteral("[F5]") << false;
    }
    void openAnotherFileWithUnsavedChanges() {
        QFETCH(QString, answer);
        QFETCH(bool, choose);
        QFETCH(QByteArray, pedalsAfter);
        QFETCH(QString, leftShown);
        QFETCH(bool, unsaved);
        const QString other = window.Active() + QStringLiteral("/other.txt");
        WriteFile(other, "[lpedal]>[F5]\r\n");
        window.StartWith("[lpedal]>[a]\r\n");
        SetAction(1, kB);
        TSeenMessage asked;
        {
            TModalAnswer question(Note(asked, answer));
            std::unique_ptr<TModalAnswer> done;
            // Just the answer Yes leads to a save, so the message about it comes between the
            // question and the file dialog in that row alone.
            if (answer == QStringLiteral("Yes")) {
                done = std::make_unique<TModalAnswer>(ClickButton(QStringLiteral("OK")));
            }
            TModalAnswer dialog(choose ? ChooseInFileDialog(other) : CancelFileDialog());
            window.Click("bOpenFile");
            QVERIFY(question.Answered());
            QVERIFY(dialog.Answered());
        }
        QCOMPARE(asked.caption, QStringLiteral("Save"));
        QCOMPARE(asked.picture, DialogPictureQuestion);
        QCOMPARE(ReadFile(window.Pedals()), pedalsAfter);
        QCOMPARE(window.Box(1)->toPlainText(), leftShown);
        QCOMPARE(window.Mark(1)->isVisible(), unsaved);
        QCOMPARE(window.Button("bSave")->isEnabled(), unsaved);
        // The state is 1 while a finished change waits to be saved and 0 when there is none; the
        // mark and the Save button must agree with it.
        QCOMPARE(Form()->Session().ChangeState(), unsaved ? 1 : 0);
        QCOMPARE(window.FileNameLabel(), Native(choose ? other : window.Pedals()));
    }

    // After Yes, a save that does not complete keeps the changes: no file dialog, no other
    // file, the changes still unsaved, marked and undoable.
    void openAnotherFileAfterASaveThatFailedKeepsTheChanges() {
        if (!kHasFileSizeLimit) {
            QSKIP(kSkipNoFileSizeLimit);
        }
        window.StartWith("[lpedal]>[a]\r\n");
        window.GiveLongMacro(1);
        QString boxText;
        TSeenMessage failed;
        {
            const FileSizeLimit limit(1024); // room for a log, not for the new file
            // The question, the error box and the message come in this order, all within the click
            // on Open. No answer is set up for a file dialog, because the failed save must end the
            // command before one opens.
            TModalAnswer question(ClickButton(QStringLiteral("Yes")));
            TModalAnswer box(NoteErrorBox(boxText));
            TModalAnswer error(Note(failed, QStringLiteral("OK")));
            window.Click("bOpenFile");
            QVERIFY(question.Answered());
            QVERIFY(box.Answered());
            QVERIFY(error.Answered());
        }
        QCOMPARE(
            boxText,
            QStringLiteral("Error saving file: %1, File too large").arg(Native(window.Pedals())));
        QVERIFY2(failed.message.startsWith(QStringLiteral("Error saving configuration file: ")),
                 qPrintable(failed.message));
        // Shows that no dialog is left open behind the answered ones, a file dialog above all.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(ReadFile(window.Pedals()), QByteArray("[lpedal]>[a]\r\n"));
        // The change is still counted as unsaved. Had the failed save cleared it, the macro would
        // be lost the next time a file is opened.
        QCOMPARE(Form()->Session().ChangeState(), 1);
        QVERIFY(window.Mark(1)->isVisible());
        QVERIFY(window.Button("bSave")->isEnabled());
        QVERIFY(window.Button("bUndo")->isEnabled());
        QCOMPARE(window.FileNameLabel(), Native(window.Pedals()));
    }

    // Opening another file ends an edit in progress without a question; the edited input shows
    // what the new file gives it.
    void openAnotherFileEndsAnEdit() {
        const QString other = window.Active() + QStringLiteral("/other.txt");
        WriteFile(other, "[lpedal]>[F5]\r\n");
        window.StartWith("[lpedal]>[a]\r\n");
        window.Configure(1);
        // Without Done this is an edit and not yet an unsaved change, so the file dialog is the
        // one window that needs an answer.
        Form()->Session().AddKeyToAction(kB, "");
        {
            TModalAnswer dialog(ChooseInFileDialog(other));
            window.Click("bOpenFile");
            QVERIFY(dialog.Answered());
        }
        QVERIFY(!Form()->Session().Editing());
        // Inputs are numbered from 1, and 0 says that none is being edited.
        QCOMPARE(Form()->Session().KeyService()->CurrentInput, 0);
        QVERIFY(!window.Button("bLeft")->isChecked());
        QVERIFY(!window.Button("bDone")->isEnabled());
        QCOMPARE(window.EditingArea()->toPlainText(), QString());
        QCOMPARE(window.Box(1)->toPlainText(), QStringLiteral("[F5]"));
        // The text is built again from the stored keys and compared as well: the box could show
        // the new file while the keys still held the abandoned [b].
        QCOMPARE(QString::fromStdString(
                     Form()->Session().KeyService()->KeysToText(&window.Keys(1)).Text),
                 QStringLiteral("[F5]"));
        QVERIFY(window.Mark(1)->isHidden());
        QVERIFY(!window.Button("bSave")->isEnabled());
    }

    void openingAFileThatFailsToLoad() {
        window.StartWith("[lpedal]>[a]\r\n");
        // An existing file whose reading fails.
        const QString broken = window.Active() + QStringLiteral("/broken.txt");
#ifdef _WIN32
        // Windows has no /proc: a file that another program holds open and shares with no one.
        const TUnreadableFile held(QFile::encodeName(broken).toStdString());
        // The object lives to the end of the test, so the file is still held when the window tries
        // to read it.
        QVERIFY(held.Made());
#else
        // A symbolic link to a file that can be opened but gives an error when read from its
        // start. The dialog accepts it as an existing file, so the failure comes from loading it.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), broken));
#endif
        SetAction(1, kB);
        QString boxText;
        TSeenMessage failed;
        {
            // No lets Open go on without a save. The file dialog, the error box and the message
            // then follow in the order declared.
            TModalAnswer question(ClickButton(QStringLiteral("No")));
            TModalAnswer dialog(ChooseInFileDialog(broken));
            TModalAnswer box(NoteErrorBox(boxText));
            TModalAnswer error(Note(failed, QStringLiteral("OK")));
            window.Click("bOpenFile");
            QVERIFY(box.Answered());
            QVERIFY(error.Answered());
        }
        QCOMPARE(failed.caption, QStringLiteral("Load file"));
        QVERIFY2(failed.message.startsWith(QStringLiteral("Error loading file: ") + Native(broken) +
                                           QStringLiteral(", ")),
                 qPrintable(failed.message));
        QCOMPARE(boxText, failed.message);
        QCOMPARE(failed.picture, DialogPictureError);
        QCOMPARE(failed.buttons, QStringList{QStringLiteral("OK")});
        // After the failed load no file is in use, so the label is empty. The left box still shows
        // [b], as no new actions came to replace it, but [b] no longer counts as a change: the
        // mark is hidden and Save is disabled.
        QCOMPARE(window.FileNameLabel(), QString());
        QCOMPARE(window.Box(1)->toPlainText(), QStringLiteral("[b]"));
        QVERIFY(window.Mark(1)->isHidden());
        QVERIFY(!window.Button("bSave")->isEnabled());
        QCOMPARE(QDir(window.Logs()).entryList(QDir::Files).size(), 1);
    }

    // A pedals.txt that exists but cannot be read is not saved over: the load fails at start and
    // again at each Configure, so no edit begins; Save as still works, and its path is then the
    // file in use.
    void aFileThatCannotBeReadIsNotSavedOver() {
        // Put in place of the pedals file before the window starts, and kept to the end of the
        // test because the last checks look for it there.
        const TUnreadableFile unreadable(QFile::encodeName(window.Pedals()).toStdString());
        QVERIFY(unreadable.Made());
        QString boxAtStart;
        TSeenMessage atStart;
        {
            TModalAnswer box(NoteErrorBox(boxAtStart));
            TModalAnswer error(Note(atStart, QStringLiteral("OK")));
            // Called without an answer, since the two above take both windows. The next test lets
            // Start answer the message itself.
            window.Start();
            QVERIFY(box.Answered());
            QVERIFY(error.Answered());
        }
        QCOMPARE(atStart.caption, QStringLiteral("Load file"));
        QVERIFY2(atStart.message.startsWith(QStringLiteral("Error loading file: ") +
                                            Native(window.Pedals()) + QStringLiteral(", ")),
                 qPrintable(atStart.message));
        QCOMPARE(boxAtStart, atStart.message);
        QCOMPARE(window.FileNameLabel(), QString());
        QVERIFY(!window.Button("bSave")->isEnabled());

        QString boxAgain;
        TSeenMessage again;
        {
            TModalAnswer box(NoteErrorBox(boxAgain));
            TModalAnswer error(Note(again, QStringLiteral("OK")));
            // With no file loaded, Configure tries the load again and fails in the same way, so
            // the same two windows need answers a second time.
            window.Configure(1);
            QVERIFY(box.Answered());
            QVERIFY(error.Answered());
        }
        QCOMPARE(again.caption, QStringLiteral("Load file"));
        QCOMPARE(boxAgain, again.message);
        QVERIFY(!Form()->Session().Editing());
        QVERIFY(!window.Button("bLeft")->isChecked());

        const QString other = window.Active() + QStringLiteral("/other.txt");
        {
            TModalAnswer choose(ChooseInFileDialog(other));
            TModalAnswer done(ClickButton(QStringLiteral("OK")));
            window.Click("bSaveAs");
            QVERIFY(done.Answered());
        }
        // No actions have been loaded, so all seven inputs are written empty, as in the first save
        // of a new file.
        QCOMPARE(ReadFile(other), QByteArray("[lpedal]>\r\n[mpedal]>\r\n[rpedal]>\r\n[jack1]>\r\n"
                                             "[jack2]>\r\n[jack3]>\r\n[jack4]>\r\n"));
        QCOMPARE(window.FileNameLabel(), Native(other));
        // Nothing was saved over it: it is still there, and on POSIX systems still the FIFO.
        QVERIFY(QFileInfo::exists(window.Pedals()));
#ifndef _WIN32
        // An ordinary file at this path would mean that a save had replaced what could not be
        // read.
        QVERIFY(!QFileInfo(window.Pedals()).isFile());
#endif

        // The edits now go to the file saved.
        SetAction(1, kB);
        // Save now goes straight to the message without asking for a path, which shows that the
        // file written by Save as is the one in use.
        SaveAndConfirm();
        QVERIFY(ReadFile(other).startsWith("[lpedal]>[b]\r\n[mpedal]>\r\n"));
    }

    // Once the file can be read, Configure's retry loads it and the edit begins.
    void configureRetriesAFailedLoad() {
        TUnreadableFile unreadable(QFile::encodeName(window.Pedals()).toStdString());
        QVERIFY(unreadable.Made());
        {
            // The error box comes first, then the message that Start answers.
            QString boxText;
            TModalAnswer box(NoteErrorBox(boxText));
            window.Start(QStringLiteral("OK"));
            QVERIFY(box.Answered());
        }
        // Must come before the write, which puts an ordinary, readable file at the same path.
        unreadable.Release();
        WriteFile(window.Pedals(), "[lpedal]>[F5]\r\n");
        window.Configure(2);
        QVERIFY(Form()->Session().Editing());
        QCOMPARE(Form()->Session().KeyService()->CurrentInput, 2);
        // The middle pedal is the one being edited, so [F5] in the left box can have come from the
        // load alone.
        QCOMPARE(window.Box(1)->toPlainText(), QStringLiteral("[F5]"));
        QCOMPARE(window.FileNameLabel(), Native(window.Pedals()));
        QVERIFY(Form()->Session().Document()->File().IsValid());
    }

    void fileNameIsShownAsPlainText() {
#ifdef _WIN32
        // Windows allows no "<" or ">" in a name: markup written with entities instead.
        const QString odd = window.Active() + QStringLiteral("/&lt;b&gt;bold&lt;i&gt; & co.txt");
#else
        const QString odd = window.Active() + QStringLiteral("/<b>bold<i> & co.txt");
#endif
        // Written before the window opens the dialog, because Open accepts just a file that
        // exists.
        WriteFile(odd, "[lpedal]>[a]\r\n");
        window.StartWith("");
        {
            TModalAnswer dialog(ChooseInFileDialog(odd));
            window.Click("bOpenFile");
            QVERIFY(dialog.Answered());
        }
        auto* label = window.Find<QLabel>("lblFileName");
        QCOMPARE(label->text(), Native(odd));
        // Comparing the text is not enough: a QLabel returns its text as it was set, markup
        // included, whatever it draws. The format makes it draw the name letter for letter.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // The two dialogs: one filter, an existing file only for Open, the overwrite question and
    // the proposed name for Save as, both starting in the active folder.
    void fileDialogsAreSetUpForTheirUse() {
        window.StartWith("");
        TSeenFileDialog open;
        {
            // Looks at the dialog and then cancels it, so the file in use stays the same for the
            // second dialog below.
            TModalAnswer answer(Inspect(open, CancelFileDialog()));
            window.Click("bOpenFile");
            QVERIFY(answer.Answered());
        }
        QCOMPARE(open.name, QStringLiteral("pedalOpenDialog"));
        QCOMPARE(open.filters, QStringList{QStringLiteral("Text files (*.txt)")});
        QCOMPARE(open.fileMode, QFileDialog::ExistingFile);
        QCOMPARE(open.acceptMode, QFileDialog::AcceptOpen);
        QCOMPARE(open.folder, window.Active());

        TSeenFileDialog save;
        {
            TModalAnswer answer(Inspect(save, CancelFileDialog()));
            window.Click("bSaveAs");
            QVERIFY(answer.Answered());
        }
        QCOMPARE(save.name, QStringLiteral("pedalSaveDialog"));
        QCOMPARE(save.filters, QStringList{QStringLiteral("Text files (*.txt)")});
        QCOMPARE(save.fileMode, QFileDialog::AnyFile);
        QCOMPARE(save.acceptMode, QFileDialog::AcceptSave);
        QVERIFY(save.confirmsOverwrite);
        QCOMPARE(save.folder, window.Active());
        // The name of the file in use is proposed, and the default suffix below completes a name
        // typed without an extension.
        QCOMPARE(save.proposed, QStringLiteral("pedals.txt"));
        QCOMPARE(save.defaultSuffix, QStringLiteral("txt"));
    }

    // Without an active folder at start the dialogs start where the platform puts them.
    void withoutAnActiveFolderTheDialogsStartElsewhere() {
        // The folder must be missing at the moment the window starts; with it the pedals file goes
        // too, so the start asks its question and gets No.
        QDir(window.Active()).removeRecursively();
        window.Start(QStringLiteral("No"));
        // The folder is back before the dialog opens. It still must not be used, which shows that
        // the start settles the folder and not the opening of the dialog.
        QVERIFY(QDir(window.Drive()).mkdir(QStringLiteral("active")));
        TSeenFileDialog open;
        {
            TModalAnswer answer(Inspect(open, CancelFileDialog()));
            window.Click("bOpenFile");
            QVERIFY(answer.Answered());
        }
        // Where the dialog does start differs between platforms, so the test rules out the active
        // folder and asks for no particular other one.
        QVERIFY2(open.folder != window.Active(), qPrintable(open.folder));
    }

    // Open lets only an existing file be chosen: its button stays disabled for a name that is
    // not there, and Enter leaves the dialog open.
    void openTakesOnlyAnExistingFile() {
        window.StartWith("[lpedal]>[a]\r\n");
        // Both values begin as the ones that fail the checks below, so an answer that did not run
        // cannot pass for a good result.
        bool acceptEnabled = true;
        bool stillOpen = false;
        {
            TModalAnswer answer([&](QWidget* modal) {
                QLineEdit* name = TypeIntoFileDialog(modal, QStringLiteral("missing.txt"));
                QVERIFY(name != nullptr);
                acceptEnabled = AcceptButton(qobject_cast<QFileDialog*>(modal))->isEnabled();
                {
                    // Enter may bring up a message that the file was not found. This closes it if
                    // it comes, and whether it came is not checked.
                    TModalAnswer notFound(ClickButton(QStringLiteral("OK")));
                    // Sent to the dialog's window instead of the name box, so the key reaches
                    // whatever has the focus, as a real key press does.
                    QTest::keyClick(modal->windowHandle(), Qt::Key_Return);
                }
                // Read before the dialog is cancelled on the next line, which closes it in any
                // case.
                stillOpen = modal->isVisible();
                CancelFileDialog()(modal);
            });
            window.Click("bOpenFile");
            QVERIFY(answer.Answered());
        }
        QVERIFY(!acceptEnabled);
        QVERIFY(stillOpen);
        QCOMPARE(window.FileNameLabel(), Native(window.Pedals()));
    }

    // Save as onto an existing file asks first; No leaves the dialog open and the file as it
    // was, Yes writes it.
    void saveAsOverAnExistingFileAsksFirst_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("No keeps the file")
            << QStringLiteral("No") << QByteArray("[lpedal]>[F5]\r\n");
        QTest::newRow("Yes replaces it") << QStringLiteral("Yes") << QByteArray("[lpedal]>[b]\r\n");
    }
    void saveAsOverAnExistingFileAsksFirst() {
        QFETCH(QString, answer);
        QFETCH(QByteArray, written);
        const QString other = window.Active() + QStringLiteral("/other.txt");
        WriteFile(other, "[lpedal]>[F5]\r\n");
        window.StartWith("[lpedal]>[a]\r\n");
        SetAction(1, kB);
        bool asked = false;
        bool dialogOpenAfter = false;
        {
            TModalAnswer dialog([&](QWidget* modal) {
                // The question about overwriting is answered while this call is still running.
                // Afterwards the dialog is closed after Yes and still open after No, and in that
                // case it must be cancelled here, or the click on Save as would not return.
                ChooseInFileDialog(other)(modal);
                dialogOpenAfter = modal->isVisible();
                if (dialogOpenAfter) {
                    CancelFileDialog()(modal);
                }
            });
            TModalAnswer overwrite([&](QWidget* modal) {
                // Tells the question from other windows by its type, a message box; a wrong window
                // leaves asked false and fails the check below.
                asked = qobject_cast<QMessageBox*>(modal) != nullptr;
                ClickButtonIn(modal, answer);
            });
            std::unique_ptr<TModalAnswer> done;
            // After No the file dialog is cancelled and nothing is saved, so the message about the
            // save is expected for Yes alone.
            if (answer == QStringLiteral("Yes")) {
                done = std::make_unique<TModalAnswer>(ClickButton(QStringLiteral("OK")));
            }
            window.Click("bSaveAs");
            QVERIFY(overwrite.Answered());
            if (done) {
                QVERIFY(done->Answered());
            }
        }
        QVERIFY(asked);
        QCOMPARE(dialogOpenAfter, answer == QStringLiteral("No"));
        QCOMPARE(ReadFile(other), written);
        // In both rows the file opened at the start keeps [a], since the change was meant for the
        // other path.
        QCOMPARE(ReadFile(window.Pedals()), QByteArray("[lpedal]>[a]\r\n"));
    }

    // A name typed without an extension is saved with ".txt".
    void saveAsAddsTheExtension_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        // The three names cover the rule for the suffix: mine becomes mine.txt, mine.txt does not
        // become mine.txt.txt, and mine.cfg keeps the extension it was given.
        QTest::newRow("no extension") << QStringLiteral("mine") << QStringLiteral("mine.txt");
        QTest::newRow("with .txt") << QStringLiteral("mine.txt") << QStringLiteral("mine.txt");
        QTest::newRow("another extension")
            << QStringLiteral("mine.cfg") << QStringLiteral("mine.cfg");
    }
    void saveAsAddsTheExtension() {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        window.StartWith("[lpedal]>[a]\r\n");
        {
            // A bare name without a folder, so the file lands in the folder the dialog starts in,
            // the active one.
            TModalAnswer choose(ChooseInFileDialog(typed));
            TModalAnswer done(ClickButton(QStringLiteral("OK")));
            window.Click("bSaveAs");
            QVERIFY(done.Answered());
        }
        const QString path = window.Active() + QLatin1Char('/') + saved;
        QCOMPARE(ReadFile(path), QByteArray("[lpedal]>[a]\r\n"));
        QCOMPARE(window.FileNameLabel(), Native(path));
        // Two files, the pedals file and the one just saved. A file named mine left beside
        // mine.txt would make three.
        QCOMPARE(QDir(window.Active()).entryList(QDir::Files).size(), 2);
    }

    // A file chosen by typing its name and Enter leaves no completion list on screen, where it
    // would take the next click.
    void aNameTypedWithEnterLeavesNoCompletionList_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Open another file") << QStringLiteral("bOpenFile");
        QTest::newRow("Save as") << QStringLiteral("bSaveAs");
    }
    void aNameTypedWithEnterLeavesNoCompletionList() {
        QFETCH(QString, button);
        WriteFile(window.Active() + QStringLiteral("/other.txt"), "[lpedal]>[F5]\r\n");
        window.StartWith("[lpedal]>[a]\r\n");
        const bool save = button == QStringLiteral("bSaveAs");
        {
            TModalAnswer dialog(TypeInFileDialogAndEnter(QStringLiteral("other.txt")));
            std::unique_ptr<TModalAnswer> overwrite;
            std::unique_ptr<TModalAnswer> done;
            // The file other.txt exists already, so Save as asks about overwriting it and then
            // reports the save. Open shows neither window, and answers for them would wait in
            // vain.
            if (save) {
                overwrite = std::make_unique<TModalAnswer>(ClickButton(QStringLiteral("Yes")));
                done = std::make_unique<TModalAnswer>(ClickButton(QStringLiteral("OK")));
            }
            window.Click(qPrintable(button));
            QVERIFY(dialog.Answered());
            if (done) {
                QVERIFY(done->Answered());
            }
        }
        QCOMPARE(window.FileNameLabel(), Native(window.Active() + QStringLiteral("/other.txt")));
        QVERIFY(!CompletionListShown());
        // The next click reaches the window.
        window.Configure(3);
        // A list left on screen would have taken the click, and no edit would have begun.
        QVERIFY(Form()->Session().Editing());
    }

    // When a dialog opens, the name it proposes or remembers is selected: typing replaces it.
    void theNameInADialogIsSelected() {
        WriteFile(window.Active() + QStringLiteral("/other.txt"), "[lpedal]>[F5]\r\n");
        window.StartWith("[lpedal]>[a]\r\n");
        TSeenFileDialog first;
        {
            // Opens other.txt so that the next dialog has a name to remember; what this first
            // dialog shows is not compared.
            TModalAnswer dialog(Inspect(first, ChooseInFileDialog(QStringLiteral("other.txt"))));
            window.Click("bOpenFile");
            QVERIFY(dialog.Answered());
        }
        TSeenFileDialog again;
        {
            // Goes back to pedals.txt. The check below that Save as proposes this name shows that
            // it follows the file in use and not the file opened before it.
            TModalAnswer dialog(Inspect(again, ChooseInFileDialog(QStringLiteral("pedals.txt"))));
            window.Click("bOpenFile");
            QVERIFY(dialog.Answered());
        }
        QCOMPARE(again.proposed, QStringLiteral("other.txt"));
        // The selected text is the whole proposed name, extension included, so typing a new name
        // leaves nothing of the old one behind.
        QCOMPARE(again.selected, QStringLiteral("other.txt"));
        QCOMPARE(window.FileNameLabel(), Native(window.Pedals()));

        TSeenFileDialog save;
        {
            TModalAnswer dialog(Inspect(save, CancelFileDialog()));
            window.Click("bSaveAs");
            QVERIFY(dialog.Answered());
        }
        QCOMPARE(save.proposed, QStringLiteral("pedals.txt"));
        QCOMPARE(save.selected, QStringLiteral("pedals.txt"));
    }
};

// Makes the main function, with the QApplication the widgets need. The .moc file is included after
// it because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestFileCommands)
#include "tst_file_commands.moc"
