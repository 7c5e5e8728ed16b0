// The main window as a whole: its start, size and place, the Help and About commands and the
// ways it closes.
#include "config/paths.h"
#include "file_size_limit.h"
#include "keys/key_service.h"
#include "modal_helper.h"
#include "platform_skips.h"
#include "recording_opener.h"
#include "session/edit_session.h"
#include "support/dialog_pictures.h"
#include "support/form_about.h"
#include "support/form_font.h"
#include "support/user_dialog.h"
#include "ui/widgets/action_box.h"
#include "ui/widgets/window_look.h"
#include "ui/window/form_keypress.h"
#include "unreadable_file.h"
#include "window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QTest>
#include <QWindow>
#include <memory>

namespace {

// The code handed to the session's AddKeyToAction in the edit tests; the key it adds shows as [b]
// in the editing area and is saved as [lpedal]>[b].
constexpr std::uint16_t kB = 66;

// The action is looked up by object name among the children of the pmHelp menu, so the tests can
// trigger a command without opening the menu. A name that matches nothing gives null, and the
// callers use the result unchecked, so a renamed action has to be renamed here too.
QAction* MenuItem(TWindowFixture& window, const char* name) {
    return window.Find<QMenu>("pmHelp")->findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// of the same name. A dialog holds up the call that opens it, so a test first creates the
// TModalAnswer objects that will answer, then triggers the command, then checks that each was
// used. Keep that order: with the trigger first, nothing would be there to close the dialog.
class TestFormKeyPress : public QObject {
    Q_OBJECT

private:
    // One fixture serves the whole run, so whatever a test changes in it, on its drive or in
    // global handlers has to be undone before the next test.
    TWindowFixture window;

    TFormKeyPress* Form() { return window.Form(); }

private slots:
    // Qt Test calls init and cleanup around each data row, not just around each test function, so
    // each row begins with a reset drive.
    void init() { window.ResetDrive(); }
    void cleanup() { window.Finish(); }

    // Cancel and Done show the style's own cancel and OK pictures, and every control the face
    // that the form's font resolves to.
    void doneAndCancelShowTheStylesPicturesInTheFormsFace_data() {
        QTest::addColumn<QString>("button");
        // The enum value travels as a plain int, which QTest can store without further
        // registration, and is cast back to QStyle::StandardPixmap in the test.
        QTest::addColumn<int>("picture");
        QTest::newRow("Cancel") << "bCancel" << int(QStyle::SP_DialogCancelButton);
        QTest::newRow("Done") << "bDone" << int(QStyle::SP_DialogOkButton);
    }
    void doneAndCancelShowTheStylesPicturesInTheFormsFace() {
        QFETCH(QString, button);
        QFETCH(int, picture);
        window.StartWith("[lpedal]>[a]\r\n");
        const QPushButton* shown = window.Button(button.toLatin1().constData());
        // The expected picture comes from the form's own style, so the test holds under whatever
        // style the platform picks.
        const QIcon expected = Form()->style()->standardIcon(QStyle::StandardPixmap(picture));
        // Without this check two empty icons would compare equal below and the test would pass
        // with no picture on the button.
        QVERIFY(!shown->icon().isNull());
        // An icon can hold a separate picture for each size, so two sizes are compared. The
        // pixmaps are turned into images because QImage compares by content.
        for (const int size : {16, 32}) {
            QCOMPARE(shown->icon().pixmap(size).toImage(), expected.pixmap(size).toImage());
        }
        // The face is resolved in the same way as for the form, so a machine without Segoe UI
        // compares against its substitute.
        const QString face = ResolveFontFamily(QStringLiteral("Segoe UI"));
        for (const QWidget* control : Form()->findChildren<QWidget*>()) {
            // Menus are windows of their own, in the platform's menu font.
            if (control->window() == Form()) {
                QCOMPARE(control->font().family(), face);
            }
        }
    }

    void clientSizeFollowsTheScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("client");
        QTest::newRow("large") << QSize(1920, 1080) << QSize(1106, 675);
        // The boundary case: a screen of exactly 1106 by 675 still gets the full size, so the size
        // may shrink only when the screen is strictly smaller.
        QTest::newRow("exactly wide and high enough") << QSize(1106, 675) << QSize(1106, 675);
        // Width and height are treated separately. 1100 is less than 1106, so the width becomes
        // 1100 - 20 = 1080, while 768 is enough to leave the height at 675.
        QTest::newRow("narrow") << QSize(1100, 768) << QSize(1080, 675);
        // The same rule for the height: 600 is less than 675, which gives 600 - 20 = 580, and the
        // width keeps its 1106.
        QTest::newRow("low") << QSize(1280, 600) << QSize(1106, 580);
    }
    void clientSizeFollowsTheScreen() {
        QFETCH(QSize, screen);
        QFETCH(QSize, client);
        // ClientSizeFor is static and works from the screen size alone, so these cases need
        // neither a window nor a screen of that size.
        QCOMPARE(TFormKeyPress::ClientSizeFor(screen), client);
    }

    // The window's creation gives it that size on the screen it starts on, in the middle.
    void createdWindowIsSizedForItsScreenAndCentred() {
        window.StartWith("");
        const QScreen* screen = Form()->screen();
        // The size is worked out from the whole screen, whereas the centre below is that of the
        // available area, which leaves out task bars and the like. QWidget::size does not include
        // the frame.
        QCOMPARE(Form()->size(), TFormKeyPress::ClientSizeFor(screen->size()));
        // The window as the user sees it: with the frame that the system draws around it.
        const QPoint offCentre =
            Form()->frameGeometry().center() - screen->availableGeometry().center();
        // QRect::center rounds to whole pixels for both rectangles, so a window up to two pixels
        // off on either axis still counts as centred.
        QVERIFY2(qAbs(offCentre.x()) <= 2 && qAbs(offCentre.y()) <= 2,
                 qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    }

    void startsIdleWithTheFilesActions() {
        // The first two lines are actions for boxes 1 and 2, the third is text that is no action.
        // Nothing is given for the third pedal, so box 3 must stay empty.
        window.StartWith("[lpedal]>[F5]\r\n{mpedal}>{-ctrl}{c}{+ctrl}{space}{x}\r\nnote\r\n");
        QCOMPARE(Form()->windowTitle(), QStringLiteral("Velmora Setwright App"));
        window.ExpectIdle();
        QVERIFY(window.Button("bSingleKey")->isChecked());
        QVERIFY(!window.Button("bSave")->isEnabled());
        // 0 means that nothing is unsaved, which goes with the disabled Save button; the tests
        // with an unsaved change expect 1.
        QCOMPARE(Form()->Session().ChangeState(), 0);
        QCOMPARE(window.FileNameLabel(), Native(window.Pedals()));
        QCOMPARE(window.Box(1)->toPlainText(), QStringLiteral("[F5]"));
        // The ctrl release and press around c in the file are folded into a single {ctrl+c}, and
        // {space} is shown as a real blank.
        QCOMPARE(window.Box(2)->toPlainText(), QStringLiteral("{ctrl+c} x"));
        QCOMPARE(window.Box(3)->toPlainText(), QString());
        // Boxes and marks are numbered from 1 to 7, not from 0.
        for (int n = 1; n <= 7; ++n) {
            QVERIFY(window.Mark(n)->isHidden());
            QCOMPARE(window.Box(n)->height(), 43);
        }
        // Named keys are red, plain characters are not; the boxes keep their spaces.
        const QColor red = look::RangeColour(window.Box(1)->Background());
        QCOMPARE(window.Box(1)->ColorAt(0), red);
        // In "{ctrl+c} x" the named key takes up positions 0 to 7, so 7 is its closing brace and
        // still red, 8 is the blank and 9 is the x.
        QCOMPARE(window.Box(2)->ColorAt(7), red);
        QVERIFY(window.Box(2)->ColorAt(8) != red);
        QVERIFY(window.Box(2)->ColorAt(9) != red);
    }

    void aFileGivenAtStartIsOpenedInsteadOfTheUnits() {
        // The unit's own file holds a different action, so [F5] in box 1 can only have come from
        // the file given at the start.
        WriteFile(window.Pedals(), "[lpedal]>[a]\r\n");
        const QString other = window.Drive() + QStringLiteral("/elsewhere.txt");
        WriteFile(other, "[lpedal]>[F5]\r\n");
        // As the command line gives it: in the system's form.
        window.Start(QString(), Native(other).toStdString());
        QCOMPARE(window.FileNameLabel(), Native(other));
        QCOMPARE(window.Box(1)->toPlainText(), QStringLiteral("[F5]"));
        // The label could be right while the session still held the unit's file, and a save would
        // then go to the wrong place, so the document's own path is compared as well.
        QCOMPARE(QString::fromStdString(Form()->Session().Document()->File().FullPath()),
                 Native(other));
        QFile::remove(other);
    }

    void helpOpensTheFirstDocumentBesideTheProgram_data() {
        QTest::addColumn<QStringList>("documents");
        QTest::addColumn<QString>("opened");
        const QString config = QStringLiteral("VM2 Config App Help.pdf");
        const QString setwright = QStringLiteral("VM2 Setwright App Help.pdf");
        // With both documents present the Config one is opened, so the order of the search matters
        // and not just whether a file exists.
        QTest::newRow("both") << QStringList{config, setwright} << config;
        QTest::newRow("second only") << QStringList{setwright} << setwright;
        // An empty expected name means that no document is found: the search covers the folder
        // beside the program but not its active subfolder.
        QTest::newRow("only inside active")
            << QStringList{QStringLiteral("active/") + setwright} << QString();
    }
    void helpOpensTheFirstDocumentBesideTheProgram() {
        QFETCH(QStringList, documents);
        QFETCH(QString, opened);
        for (const QString& document : documents) {
            WriteFile(window.Drive() + QLatin1Char('/') + document, "%PDF");
        }
        window.StartWith("");
        // While this object lives, requests to open something are recorded in Calls instead of
        // starting a viewer.
        TRecordingOpener opener;
        TSeenMessage said;
        {
            std::unique_ptr<TModalAnswer> notFound;
            // An answer is set up only for the row that expects the warning. In the other rows no
            // dialog should appear, and the recorded call shows that the document was opened
            // instead.
            if (opened.isEmpty()) {
                notFound = std::make_unique<TModalAnswer>(Note(said, QStringLiteral("OK")));
            }
            MenuItem(window, "miHelp")->trigger();
            if (notFound) {
                QVERIFY(notFound->Answered());
            }
        }
        // The documents are removed ahead of the comparisons, because a failing QCOMPARE leaves
        // the function at once and would skip the removal.
        for (const QString& document : documents) {
            QFile::remove(window.Drive() + QLatin1Char('/') + document);
        }
        if (opened.isEmpty()) {
            QVERIFY(opener.Calls().isEmpty());
            QCOMPARE(said.caption, QStringLiteral("Help"));
            QCOMPARE(said.message, QStringLiteral("Help file not found!"));
            QCOMPARE(said.picture, DialogPictureWarning);
            QCOMPARE(said.buttons, QStringList{QStringLiteral("OK")});
        } else {
            QCOMPARE(opener.Calls().size(), 1);
            QCOMPARE(opener.Calls()[0].kind, TOpenTarget::File);
            QCOMPARE(opener.Calls()[0].target, Native(window.Drive() + QLatin1Char('/') + opened));
        }
    }

    void helpOfAnInstalledProgramIsInItsDataFolder() {
        // The program in drive/bin, its data in drive/share, as an installation lays them out.
        TAppPaths installed =
            MakeAppPaths(Native(window.Drive() + QStringLiteral("/editor")).toStdString());
        // Only the program folder is moved to bin; the rest stays as made for drive/editor. The
        // data folder is therefore expected at ../share/velmora-setwright, seen from the program.
        installed.AppFolder = Native(window.Drive() + QStringLiteral("/bin/")).toStdString();
        // The paths are global, so they are set before the window starts and hold for the lookup
        // when Help is triggered.
        SetAppPaths(installed);
        const QString data = window.Drive() + QStringLiteral("/share/velmora-setwright");
        QVERIFY(QDir().mkpath(data));
        WriteFile(data + QStringLiteral("/VM2 Setwright App Help.pdf"), "%PDF");
        window.StartWith("");
        TRecordingOpener opener;
        MenuItem(window, "miHelp")->trigger();
        // The fixture's paths are put back and the share folder is removed before the comparisons,
        // so that a failing one cannot skip these two steps.
        window.SetPaths();
        QDir(window.Drive() + QStringLiteral("/share")).removeRecursively();
        QCOMPARE(opener.Calls().size(), 1);
        QCOMPARE(opener.Calls()[0].target,
                 Native(data + QStringLiteral("/VM2 Setwright App Help.pdf")));
    }

    // Last come the system's data folders, where an installation for every user puts it.
    void helpInTheSystemsDataFolderIsFound() {
        // This is the writable one among the generic data locations, so the test can put a
        // document there without special rights.
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
            QStringLiteral("/velmora-setwright");
        QVERIFY(QDir().mkpath(folder));
        const QString document = folder + QStringLiteral("/VM2 Setwright App Help.pdf");
        WriteFile(document, "%PDF");
        // This folder lies outside the fixture's drive, which is why a scope guard removes the
        // document however the test ends, including by a failing check. The folder itself stays.
        const auto removeDocument = qScopeGuard([&document] { QFile::remove(document); });
        window.StartWith("");
        TRecordingOpener opener;
        MenuItem(window, "miHelp")->trigger();
        QCOMPARE(opener.Calls().size(), 1);
        QCOMPARE(opener.Calls()[0].target, Native(document));
    }

    // A document that the system cannot open is reported with its path.
    void helpThatNoViewerOpensIsReported() {
        const QString document = window.Drive() + QStringLiteral("/VM2 Config App Help.pdf");
        WriteFile(document, "%PDF");
        window.StartWith("");
        const SystemOpenHandler previous =
            SetSystemOpenHandler([](TOpenTarget, const QString&) { return false; });
        TSeenMessage said;
        {
            TModalAnswer answer(Note(said, QStringLiteral("OK")));
            MenuItem(window, "miHelp")->trigger();
            QVERIFY(answer.Answered());
        }
        SetSystemOpenHandler(previous);
        QFile::remove(document);
        QCOMPARE(said.caption, QStringLiteral("Help"));
        QCOMPARE(said.message,
                 QStringLiteral("The help file could not be opened: ") + Native(document));
        QCOMPARE(said.picture, DialogPictureWarning);
        QCOMPARE(said.buttons, QStringList{QStringLiteral("OK")});
    }

    // The Help button opens its menu with the menu's top-left corner at the button's.
    void helpButtonShowsTheMenuAtTheButton() {
        window.StartWith("");
        QPushButton* help = window.Button("bHelp");
        const QPoint corner = window.PlaceNearScreenCorner(help);
        // Makes sure the button really sits at the returned point, since the menu's position is
        // compared with that same point.
        QCOMPARE(help->mapToGlobal(QPoint(0, 0)), corner);
        auto* menu = window.Find<QMenu>("pmHelp");
        window.Click("bHelp");
        // The menu may become visible only after further events, so the check is repeated until it
        // holds or times out.
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->geometry().topLeft(), corner);
        QStringList items;
        for (const QAction* item : menu->actions()) {
            items << item->text();
        }
        QCOMPARE(items, (QStringList{QStringLiteral("Help"), QStringLiteral("About")}));
        // An open popup would keep taking the mouse and keyboard input, so it is closed, and seen
        // to be closed, before the test ends.
        menu->close();
        QTRY_VERIFY(!menu->isVisible());
    }

    void aboutOpensAFreshBoxEachTime() {
        window.StartWith("");
        QStringList shown;
        for (int i = 0; i < 2; ++i) {
            // The class name is noted while the box is open, because the box no longer exists once
            // the trigger returns.
            TModalAnswer close([&](QWidget* modal) {
                shown << QString::fromLatin1(modal->metaObject()->className());
                CloseWindowByCloseBox(modal);
            });
            MenuItem(window, "miAbout")->trigger();
            QVERIFY(close.Answered());
            // Each box is gone once closed; the next one is made anew.
            QVERIFY(
                Form()->findChildren<TFormAbout*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
        }
        QCOMPARE(shown, (QStringList{QStringLiteral("TFormAbout"), QStringLiteral("TFormAbout")}));
    }

    // A version.txt that cannot be read stops the About box: the standard error box says why.
    void aboutThatCannotBeMadeShowsTheErrorBox() {
        // The window starts before version.txt is made unreadable, so only the About command can
        // run into it.
        window.StartWith("");
        const QString version = window.Active() + QStringLiteral("/version.txt");
#ifdef _WIN32
        // Windows has no /proc: a file that another program holds open and shares with no one,
        // which cannot even be opened.
        const TUnreadableFile held(QFile::encodeName(version).toStdString());
        QVERIFY(held.Made());
        const QString cannot = QStringLiteral("Cannot open ");
#else
        // /proc/self/mem can be opened, but reading it from the start fails because nothing is
        // mapped at address zero. That reaches the read error, while the Windows branch stops at
        // opening, hence the two different wordings.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), version));
        const QString cannot = QStringLiteral("Cannot read ");
#endif
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        {
            TModalAnswer answer([&](QWidget* modal) {
                // OK is clicked whatever the dialog turns out to be, so an unexpected one is still
                // closed. The icon then stays NoIcon and the comparison below fails instead of the
                // test hanging.
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    title = box->windowTitle();
                    text = box->text();
                    icon = box->icon();
                }
                ClickButtonIn(modal, QStringLiteral("OK"));
            });
            MenuItem(window, "miAbout")->trigger();
            QVERIFY(answer.Answered());
        }
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(title, QApplication::applicationName());
        // Only the beginning is compared, because the reason after the colon comes from the system
        // and varies.
        QVERIFY2(text.startsWith(cannot + Native(version) + QStringLiteral(": ")),
                 qPrintable(text));
        // The box that could not be completed must not linger as a child of the form.
        QVERIFY(Form()->findChildren<TFormAbout*>().isEmpty());
        QVERIFY(Form()->isVisible());
    }

    void closingAsksOnceAboutUnsavedChanges_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("Yes saves") << QStringLiteral("Yes") << QByteArray("[lpedal]>[b]\r\n");
        QTest::newRow("No closes without saving")
            << QStringLiteral("No") << QByteArray("[lpedal]>[a]\r\n");
    }
    void closingAsksOnceAboutUnsavedChanges() {
        QFETCH(QString, answer);
        QFETCH(QByteArray, written);
        window.StartWith("[lpedal]>[a]\r\n");
        window.Configure(1);
        Form()->Session().AddKeyToAction(kB, "");
        // Done ends the edit and leaves only an unsaved change, so closing asks the save question
        // and not the one about applying the edit.
        window.Click("bDone");
        int questions = 0;
        TSeenMessage asked;
        {
            TModalAnswer question([&](QWidget* modal) {
                ++questions;
                // Note returns a function that records the dialog and gives the answer. It is
                // called here at once, so that the counter can be wrapped around it.
                Note(asked, answer)(modal);
            });
            // Only Yes leads to a second dialog, the message after the save, which is closed with
            // OK. The answers are created in the order in which their dialogs appear.
            std::unique_ptr<TModalAnswer> done;
            if (answer == QStringLiteral("Yes")) {
                done = std::make_unique<TModalAnswer>(ClickButton(QStringLiteral("OK")));
            }
            window.Click("bExit");
            QVERIFY(question.Answered());
            if (done) {
                QVERIFY(done->Answered());
            }
        }
        QCOMPARE(questions, 1);
        QCOMPARE(asked.caption, QStringLiteral("Save"));
        QCOMPARE(asked.message,
                 QStringLiteral("Do you want to save changes to the pedal configuration file?"));
        QCOMPARE(asked.picture, DialogPictureQuestion);
        QCOMPARE(asked.buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No"),
                                             QStringLiteral("Cancel")}));
        QVERIFY(!Form()->isVisible());
        // A completed close leaves the session with neither key service nor document; a stopped
        // close keeps the service, which is how the later tests tell the two apart.
        QVERIFY(Form()->Session().KeyService() == nullptr);
        QVERIFY(Form()->Session().Document() == nullptr);
        QCOMPARE(ReadFile(window.Pedals()), written);
        window.CloseAndRelease();
    }

    // After Yes, a save that does not complete keeps the window open and the changes unsaved
    // and marked: the file gone, a write the system refuses, a new file's Save as cancelled.
    // The next close asks again.
    void closingStopsWhenTheSaveDoesNotComplete_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("the file is gone") << QStringLiteral("gone");
        QTest::newRow("the write is refused") << QStringLiteral("refused");
        QTest::newRow("a new file's Save as is cancelled") << QStringLiteral("cancelled");
    }
    void closingStopsWhenTheSaveDoesNotComplete() {
        QFETCH(QString, how);
        // The refused write is produced by limiting the size of files, so this row is skipped
        // where the platform offers no such limit.
        if (how == QStringLiteral("refused") && !kHasFileSizeLimit) {
            QSKIP(kSkipNoFileSizeLimit);
        }
        if (how == QStringLiteral("cancelled")) {
            // With the unit's file absent the window starts on a new document, and saving that one
            // has to go through the Save as dialog.
            QFile::remove(window.Pedals());
            window.Start(QStringLiteral("Yes"));
        } else {
            window.StartWith("[lpedal]>[a]\r\n");
        }
        // Box 1 gets 300 times {F5}, which is 1200 characters and so more than the 1024 bytes
        // allowed in the refused case. A short macro would fit under the limit and be saved.
        window.GiveLongMacro(1);
        bool saveDialogShown = false;
        QString boxText;
        {
            // The limit is held by this object and ends with the block, so the checks and the
            // second close afterwards run without it.
            std::unique_ptr<FileSizeLimit> limit;
            if (how == QStringLiteral("gone")) {
                // The file is removed only after the window has loaded it, so the save finds its
                // target missing.
                QFile::remove(window.Pedals());
            } else if (how == QStringLiteral("refused")) {
                limit = std::make_unique<FileSizeLimit>(1024); // room for a log only
            }
            TModalAnswer question(ClickButton(QStringLiteral("Yes")));
            // A write that fails is told in the error box first.
            std::unique_ptr<TModalAnswer> box;
            if (how == QStringLiteral("refused")) {
                box = std::make_unique<TModalAnswer>(NoteErrorBox(boxText));
            }
            // This answers the last dialog of each case: the Save as dialog, known by its object
            // name, is cancelled, and any other one is a message closed with OK.
            TModalAnswer failed([&](QWidget* modal) {
                saveDialogShown = modal->objectName() == QStringLiteral("pedalSaveDialog");
                ClickButtonIn(modal,
                              saveDialogShown ? QStringLiteral("Cancel") : QStringLiteral("OK"));
            });
            window.Click("bExit");
            QVERIFY(question.Answered());
            QVERIFY(!box || box->Answered());
            QVERIFY(failed.Answered());
        }
        QCOMPARE(saveDialogShown, how == QStringLiteral("cancelled"));
        if (how == QStringLiteral("refused")) {
            QCOMPARE(boxText, QStringLiteral("Error saving file: %1, File too large")
                                  .arg(Native(window.Pedals())));
        }
        QVERIFY(Form()->isVisible());
        QVERIFY(Form()->Session().KeyService() != nullptr);
        // The change must still count as unsaved, otherwise the next close would drop the macro
        // without asking.
        QCOMPARE(Form()->Session().ChangeState(), 1);
        QVERIFY(window.Mark(1)->isVisible());
        QVERIFY(window.Button("bSave")->isEnabled());
        QCOMPARE(window.Box(1)->toPlainText().count(QStringLiteral("{F5}")), 300);
        if (how == QStringLiteral("refused")) {
            // A refused write has to leave the previous content whole, neither emptied nor cut off
            // at the limit.
            QCOMPARE(ReadFile(window.Pedals()), QByteArray("[lpedal]>[a]\r\n"));
        } else {
            // In the other two cases there was no file when the save began, and the failed save
            // must not leave one behind.
            QVERIFY(!QFile::exists(window.Pedals()));
        }
        {
            // The question comes again because the change is still unsaved. No then closes without
            // another attempt to save, so this one answer is enough.
            TModalAnswer again(ClickButton(QStringLiteral("No")));
            window.Click("bExit");
            QVERIFY(again.Answered());
        }
        QVERIFY(!Form()->isVisible());
        window.CloseAndRelease();
    }

    // However the window is closed during an edit, the edit is settled first: Yes applies it
    // (and the save question follows), No drops it, Cancel keeps the window and the edit.
    void closingDuringAnEditAsksAboutTheEdit_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QByteArray>("written");
        // Three ways of closing times four answers gives twelve rows, so each way has to pass
        // through the same questions.
        for (const QString& how : {QStringLiteral("Exit program"), QStringLiteral("close box"),
                                   QStringLiteral("all windows")}) {
            QTest::addRow("%s, Yes applies and saves", qPrintable(how))
                << how << QStringLiteral("Yes") << true << QByteArray("[lpedal]>[b]\r\n");
            QTest::addRow("%s, No drops the edit", qPrintable(how))
                << how << QStringLiteral("No") << true << QByteArray("[lpedal]>[a]\r\n");
            QTest::addRow("%s, Cancel keeps the edit", qPrintable(how))
                << how << QStringLiteral("Cancel") << false << QByteArray("[lpedal]>[a]\r\n");
            // Here the question is dismissed without choosing a button, which must count as
            // Cancel: the window stays and the file is untouched.
            QTest::addRow("%s, the question closed keeps the edit", qPrintable(how))
                << how << QString() << false << QByteArray("[lpedal]>[a]\r\n");
        }
    }
    void closingDuringAnEditAsksAboutTheEdit() {
        QFETCH(QString, how);
        QFETCH(QString, answer);
        QFETCH(bool, closed);
        QFETCH(QByteArray, written);
        window.StartWith("[lpedal]>[a]\r\n");
        window.Configure(1);
        // There is no click on Done here, so the edit is still open when the window is asked to
        // close.
        Form()->Session().AddKeyToAction(kB, "");
        TSeenMessage asked;
        {
            TModalAnswer question(Note(asked, answer));
            std::unique_ptr<TModalAnswer> save;
            std::unique_ptr<TModalAnswer> done;
            // Yes brings three dialogs in turn: apply the edit, save the file, and the message
            // after the save. No brings only the first, since dropping the edit leaves nothing to
            // save.
            if (answer == QStringLiteral("Yes")) {
                save = std::make_unique<TModalAnswer>(ClickButton(QStringLiteral("Yes")));
                done = std::make_unique<TModalAnswer>(ClickButton(QStringLiteral("OK")));
            }
            if (how == QStringLiteral("Exit program")) {
                window.Click("bExit");
            } else if (how == QStringLiteral("close box")) {
                CloseWindowByCloseBox(Form());
            } else {
                QApplication::closeAllWindows();
            }
            QVERIFY(question.Answered());
            if (done) {
                QVERIFY(save->Answered());
                QVERIFY(done->Answered());
            }
        }
        QCOMPARE(asked.caption, QStringLiteral("Apply changes"));
        QCOMPARE(asked.message, QStringLiteral("Key modification in progress, apply changes?"));
        QCOMPARE(asked.picture, DialogPictureQuestion);
        QCOMPARE(asked.buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No"),
                                             QStringLiteral("Cancel")}));
        QCOMPARE(ReadFile(window.Pedals()), written);
        QCOMPARE(Form()->isVisible(), !closed);
        // Visibility and session must agree: the key service is gone exactly when the window has
        // closed.
        QCOMPARE(Form()->Session().KeyService() == nullptr, closed);
        if (closed) {
            window.CloseAndRelease();
            return;
        }
        // After Cancel the edit must be just as it was: still on input 1, with the added key in
        // the editing area and the left pedal's button checked.
        QVERIFY(Form()->Session().Editing());
        QCOMPARE(Form()->Session().KeyService()->CurrentInput, 1);
        QCOMPARE(window.EditingArea()->toPlainText(), QStringLiteral("[b]"));
        QVERIFY(window.Button("bLeft")->isChecked());
        // The window goes on as before: the edit can still be finished and saved.
        window.Click("bDone");
        // The mark shows that the kept edit could be applied to input 1 after the stopped close.
        QVERIFY(window.Mark(1)->isVisible());
    }
};

// The macro supplies main with a QApplication, which the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFormKeyPress)
#include "tst_form_keypress.moc"
