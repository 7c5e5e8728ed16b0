/*
 * Runs the editor's main window on a temporary folder that plays the unit's drive, and checks its
 * widgets, its services and the bytes it writes. A typical test writes pedals.txt, starts the
 * window, picks an input with Configure, feeds it keys through AddKeyToAction, and ends with Done,
 * Cancel, Save or closing. Modal windows are answered by TModalAnswer objects, which are set up
 * before the step that opens the window. The tests share the folder, its paths and the form
 * pointer; init empties the active folder, and cleanup closes a window still there and fails the
 * test if other windows are left open.
 */
#include "config/paths.h"
#include "file_size_limit.h"
#include "keys/key_service.h"
#include "modal_helper.h"
#include "recording_opener.h"
#include "support/form_about.h"
#include "support/user_dialog.h"
#include "ui/action_box.h"
#include "ui/form_keypress.h"
#include "window_check.h"

#include <QAbstractTextDocumentLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <memory>

namespace {

// Codes as the key table has them: a letter has the character code of its capital, and the
// function keys count on from F1 at 112, so F5 is 112 + 4 = 116.
constexpr std::uint16_t kA = 65;
constexpr std::uint16_t kB = 66;
constexpr std::uint16_t kC = 67;
constexpr std::uint16_t kF5 = 116;
constexpr std::uint16_t kSpace = 32;

// The four arrays of names are indexed by input number, 1 to 7, in the same order: three pedals,
// then four jacks. Index 0 is a filler, because input 0 means that nothing is being edited. A
// change of order in one array has to be made in all four, and the loops up to 7 depend on their
// length.
const char* const kConfigureNames[] = {"",       "bLeft",  "bMiddle", "bRight",
                                       "bJack1", "bJack2", "bJack3",  "bJack4"};
const char* const kMarkNames[] = {"",
                                  "lblLeftModified",
                                  "lblMiddleModified",
                                  "lblRightModified",
                                  "lblJack1Modified",
                                  "lblJack2Modified",
                                  "lblJack3Modified",
                                  "lblJack4Modified"};
const char* const kBoxNames[] = {"",          "memoLeft",  "memoMiddle", "memoRight",
                                 "memoJack1", "memoJack2", "memoJack3",  "memoJack4"};
const char* const kMoreNames[] = {"",           "bMoreLeft",  "bMoreMiddle", "bMoreRight",
                                  "bMoreJack1", "bMoreJack2", "bMoreJack3",  "bMoreJack4"};
// The buttons that work only during an edit. ExpectIdle wants all of them disabled and
// ExpectEditing all of them enabled.
const char* const kEditingControls[] = {"bBackspace",     "bClear",     "bCancel",      "bDone",
                                        "bSpecialAction", "bSingleKey", "bMultipleKeys"};

// A file that cannot be opened yields a marker instead of empty bytes, so that it cannot pass for
// a file that is there but empty.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Opened without the text flag, as in ReadFile, so the bytes and their line ends reach the disk
// just as a test spells them. The file is closed when the function returns, before a window reads
// it.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Types the path into a Qt file dialog's name box and clicks its Save or Open button, as a user
// would. (Enter in the name box may go to the box's completion list first.)
TModalAnswer::Action ChooseInFileDialog(const QString& path) {
    // The path is copied into the action, which runs later, when the dialog is up and this
    // function has long returned.
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY2(dialog != nullptr, "the modal window is not a file dialog");
        // The object names fileNameEdit and buttonBox belong to the dialog that Qt draws itself; a
        // dialog of the desktop would have no such children.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        // The dialog fills in its proposed name once it has read its folder, which may come
        // after the dialog is shown: let it, then type over it.
        QTest::qWait(300);
        // Replaces the whole proposal. The tests give absolute paths, so the folder that the
        // dialog happens to show does not matter.
        name->setText(path);
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QVERIFY(buttons != nullptr);
        // A button box returns null for a standard button it does not have, so trying Save and
        // then Open lets one helper serve both kinds of dialog.
        QAbstractButton* accept = buttons->button(QDialogButtonBox::Save);
        if (accept == nullptr) {
            accept = buttons->button(QDialogButtonBox::Open);
        }
        // A click on a disabled button would have no effect and leave the modal dialog standing.
        QVERIFY(accept != nullptr && accept->isEnabled());
        QTest::mouseClick(accept, Qt::LeftButton);
    };
}

TModalAnswer::Action CancelFileDialog() {
    return [](QWidget* modal) { ClickButtonIn(modal, QStringLiteral("Cancel")); };
}

// Records a modal message: its caption and text, then clicks the button.
struct SeenDialog {
    QString caption;
    QString message;
};

// The result is written through a reference when the modal window appears, so the SeenDialog must
// outlive the answer object; the tests declare it first. The button's name is copied.
TModalAnswer::Action Note(SeenDialog& seen, const QString& button) {
    return [&seen, button](QWidget* modal) {
        seen.caption = modal->windowTitle();
        QString text;
        // A message box can hold several labels, for instance one for its icon. The longest text
        // is taken as the message, and without any label text the message stays empty.
        for (const QLabel* label : modal->findChildren<QLabel*>()) {
            if (label->text().size() > text.size()) {
                text = label->text();
            }
        }
        seen.message = text;
        ClickButtonIn(modal, button);
    };
}

} // namespace

class TestFormKeyPress : public QObject {
    Q_OBJECT

private:
    // Declared before the form, so it is destroyed after it: the folder still exists while a
    // window is being torn down.
    QTemporaryDir drive;
    QString active;
    QString pedals;
    std::unique_ptr<TFormKeyPress> form;

    // A name that is missing, or that belongs to a widget of another class, ends the whole test
    // program. Callers can therefore use the result without a null check. The form must exist by
    // then.
    template <typename T> T* Find(const char* name) {
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr) {
            qFatal("no widget %s", name);
        }
        return widget;
    }
    QPushButton* Button(const char* name) { return Find<QPushButton>(name); }
    TActionBox* Box(int input) { return Find<TActionBox>(kBoxNames[input]); }
    QLabel* Mark(int input) { return Find<QLabel>(kMarkNames[input]); }
    QString FileNameLabel() { return Find<QLabel>("lblFileName")->text(); }
    // The check comes first so that a button that is unexpectedly disabled is reported by its
    // name, rather than showing up later as a click without effect.
    void Click(const char* name) {
        QPushButton* button = Button(name);
        QVERIFY2(button->isEnabled(), name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Refers to the list inside the running window's key service, so it shows changes at once. It
    // must not be used after the window is closed, when KeyService() returns null.
    TKeyList& Keys(int input) { return form->KeyService()->InputKeys[input]; }

    // Starts the window on the drive; a missing pedals.txt is answered with the given button.
    void Start(const QString& answerToFileQuestion = QString()) {
        // The answer has to be in place before the window is made, because the question about the
        // missing file is already settled when show() returns. Without an answer text no question
        // is expected.
        std::unique_ptr<TModalAnswer> answer;
        if (!answerToFileQuestion.isEmpty()) {
            answer = std::make_unique<TModalAnswer>(ClickButton(answerToFileQuestion));
        }
        form = std::make_unique<TFormKeyPress>();
        form->show();
        if (answer) {
            QVERIFY(answer->Answered());
        }
    }

    // The file comes first, since the window loads it while starting. Even empty bytes make a file
    // that exists, so no question about a missing one comes up.
    void StartWith(const QByteArray& bytes) {
        WriteFile(pedals, bytes);
        Start();
    }

    void Configure(int input) { Click(kConfigureNames[input]); }

    // Closes the window; unsaved changes are answered with the given button.
    void CloseForm(const QString& answer = QString()) {
        std::unique_ptr<TModalAnswer> modal;
        if (!answer.isEmpty()) {
            modal = std::make_unique<TModalAnswer>(ClickButton(answer));
        }
        form->close();
        form.reset();
        if (modal) {
            QVERIFY(modal->Answered());
        }
    }

    // Expects the state between edits: no current input, no Configure button held down, and an
    // editing area that is white and empty.
    void ExpectIdle() {
        QVERIFY(!form->Editing());
        QCOMPARE(form->KeyService()->CurrentInput, 0);
        for (const char* name : kEditingControls) {
            QVERIFY2(!Button(name)->isEnabled(), name);
        }
        for (int n = 1; n <= 7; ++n) {
            QVERIFY(!Button(kConfigureNames[n])->isChecked());
        }
        QCOMPARE(Find<QLabel>("lblPedal")->text(), QString());
        QCOMPARE(Find<TActionBox>("memoConfig")->Background(), QColor(255, 255, 255));
        QCOMPARE(Find<TActionBox>("memoConfig")->toPlainText(), QString());
    }

    void ExpectEditing(int input, const QString& name) {
        QVERIFY(form->Editing());
        QCOMPARE(form->KeyService()->CurrentInput, input);
        for (const char* control : kEditingControls) {
            QVERIFY2(Button(control)->isEnabled(), control);
        }
        // Comparing with n == input checks both sides: the button of the edited input is down and
        // the six others are up.
        for (int n = 1; n <= 7; ++n) {
            QCOMPARE(Button(kConfigureNames[n])->isChecked(), n == input);
        }
        QCOMPARE(Find<QLabel>("lblPedal")->text(), name);
        QCOMPARE(Find<TActionBox>("memoConfig")->Background(), QColor(255, 255, 0));
    }

private slots:
    void initTestCase() {
        QVERIFY(drive.isValid());
        active = drive.path() + QStringLiteral("/active");
        pedals = active + QStringLiteral("/pedals.txt");
        // The program is placed directly in the drive's root, so that the active folder lies
        // beside it. These paths hold for the whole process, so a test that sets others has to put
        // these back.
        SetAppPaths(MakeAppPaths((drive.path() + QStringLiteral("/editor")).toStdString()));
    }

    void init() {
        // QTest calls init before every test and every data row. Files of the test before, such as
        // other.txt, go with the folder, so pedals.txt exists only if the test writes it. Files
        // outside the active folder are not covered and are removed by the tests that make them.
        QDir(active).removeRecursively();
        QVERIFY(QDir(drive.path()).mkpath(QStringLiteral("active")));
    }

    void cleanup() {
        if (form) {
            // A test that failed half-way may leave changes unsaved: do not save them.
            std::unique_ptr<TModalAnswer> discard;
            // State 1 means unsaved changes, and closing then asks about them. Tests that pass can
            // end this way too, for example the one that answers Yes to a second Configure.
            // Without the prepared No, the question would wait for a user.
            if (form->ChangeState() == 1) {
                discard = std::make_unique<TModalAnswer>(ClickButton(QStringLiteral("No")));
            }
            form->close();
            form.reset();
        }
        // The test of a failed save counts the files in this folder and expects one, so logs of
        // earlier tests must not stay.
        QDir(drive.path() + QStringLiteral("/Logs")).removeRecursively();
        // A forgotten window is charged to the test that left it, instead of getting in the way of
        // the next one.
        const QStringList left = TakeLeftoverWindows();
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(", "))));
    }

    void clientSizeFollowsTheScreen_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("client");
        QTest::newRow("large") << QSize(1920, 1080) << QSize(1106, 675);
        // A side that fits exactly counts as fitting: 1106 stays 1106 and does not lose the 20
        // that a smaller screen costs.
        QTest::newRow("exactly wide and high enough") << QSize(1106, 675) << QSize(1106, 675);
        // Width and height are judged separately. The width 1100 is below 1106 and becomes 1100 -
        // 20 = 1080, while 768 leaves room for the full 675. In the next row only the height gives
        // way: 600 - 20 = 580.
        QTest::newRow("narrow") << QSize(1100, 768) << QSize(1080, 675);
        QTest::newRow("low") << QSize(1280, 600) << QSize(1106, 580);
    }
    void clientSizeFollowsTheScreen() {
        QFETCH(QSize, screen);
        QFETCH(QSize, client);
        QCOMPARE(TFormKeyPress::ClientSizeFor(screen), client);
    }

    void startsIdleWithTheFilesActions() {
        // The second line holds three kinds of content: ctrl down, c and ctrl up fold into the one
        // key {ctrl+c}, the space is a named key in the file but a real space in the box, and x is
        // plain. The line "note" assigns nothing and shows nowhere.
        StartWith("[lpedal]>[F5]\r\n{mpedal}>{-ctrl}{c}{+ctrl}{space}{x}\r\nnote\r\n");
        QCOMPARE(form->windowTitle(), QStringLiteral("Velmora Setwright App"));
        ExpectIdle();
        QVERIFY(Button("bSingleKey")->isChecked());
        QVERIFY(!Button("bSave")->isEnabled());
        QCOMPARE(form->ChangeState(), 0);
        QCOMPARE(FileNameLabel(), pedals);
        QCOMPARE(Box(1)->toPlainText(), QStringLiteral("[F5]"));
        QCOMPARE(Box(2)->toPlainText(), QStringLiteral("{ctrl+c} x"));
        QCOMPARE(Box(3)->toPlainText(), QString());
        for (int n = 1; n <= 7; ++n) {
            QVERIFY(Mark(n)->isHidden());
            QCOMPARE(Box(n)->height(), 43);
        }
        // Named keys are red, plain characters are not; the boxes keep their spaces.
        QCOMPARE(Box(1)->ColorAt(0), QColor(255, 0, 0));
        // The text "{ctrl+c} x" has its closing brace at position 7, the space at 8 and the x at
        // 9, so the colour has to change between 7 and 8.
        QCOMPARE(Box(2)->ColorAt(7), QColor(255, 0, 0));
        QVERIFY(Box(2)->ColorAt(8) != QColor(255, 0, 0));
        QVERIFY(Box(2)->ColorAt(9) != QColor(255, 0, 0));
    }

    void aFileGivenAtStartIsOpenedInsteadOfTheUnits() {
        WriteFile(pedals, "[lpedal]>[a]\r\n");
        const QString other = drive.path() + QStringLiteral("/elsewhere.txt");
        WriteFile(other, "[lpedal]>[F5]\r\n");
        // Start is not used here, because it passes no path. The window is not even shown: the
        // constructor alone loads the file and fills the boxes.
        form = std::make_unique<TFormKeyPress>(other.toStdString());
        QCOMPARE(FileNameLabel(), other);
        QCOMPARE(Box(1)->toPlainText(), QStringLiteral("[F5]"));
        // This file lies outside the active folder, so init would not remove it.
        QFile::remove(other);
    }

    void missingFileAnsweredYesStartsANewFile() {
        QFile::remove(pedals);
        Start(QStringLiteral("Yes"));
        // Answering Yes creates nothing on disk yet. The file exists in the window only, under a
        // label instead of a path, until the first save.
        QCOMPARE(FileNameLabel(), QStringLiteral("[New file]"));
        QVERIFY(form->FileService()->IsNew);
        ExpectIdle();

        // Configure works at once; the first save asks for a path and proposes pedals.txt.
        Configure(1);
        ExpectEditing(1, QStringLiteral("Left pedal"));
        form->AddKeyToAction(kA, "");
        Click("bDone");
        QVERIFY(Button("bSave")->isEnabled());

        QString proposed;
        // The proposed name has to be read before ChooseInFileDialog types the real path over it.
        TModalAnswer save([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog != nullptr);
            proposed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            ChooseInFileDialog(pedals)(modal);
        });
        SeenDialog done;
        TModalAnswer doneAnswer(Note(done, QStringLiteral("OK")));
        Click("bSave");
        QCOMPARE(proposed, QStringLiteral("pedals.txt"));
        QCOMPARE(done.caption, QStringLiteral("Save"));
        QVERIFY(done.message.startsWith(QStringLiteral("SAVE DONE.")));
        QCOMPARE(FileNameLabel(), pedals);
        // A new file gets a line for each of the seven inputs, including the six without an
        // action, which are written as single actions with nothing after the sign.
        QCOMPARE(ReadFile(pedals), QByteArray("[lpedal]>[a]\r\n[mpedal]>\r\n[rpedal]>\r\n"
                                              "[jack1]>\r\n[jack2]>\r\n[jack3]>\r\n[jack4]>\r\n"));
        QVERIFY(!Button("bSave")->isEnabled());
        QVERIFY(Mark(1)->isHidden());
    }

    void missingFileAnsweredNoAsksAgainAtConfigure() {
        QFile::remove(pedals);
        // After No the window still opens, but without a current file. Configure then repeats the
        // question instead of starting an edit, and a second No leaves the window idle.
        Start(QStringLiteral("No"));
        QCOMPARE(FileNameLabel(), QString());
        SeenDialog asked;
        {
            TModalAnswer again(Note(asked, QStringLiteral("No")));
            Configure(2);
            QVERIFY(again.Answered());
        }
        QCOMPARE(asked.caption, QStringLiteral("File"));
        QCOMPARE(asked.message,
                 QStringLiteral("Cannot open pedals.txt configuration file.\nCreate a new file?"));
        ExpectIdle();
    }

    void doneMarksOnlyChangedInputs_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("input");
        QTest::addColumn<bool>("marked");
        // Done compares the result with the action as loaded, and its kind counts as well as its
        // keys. In the last row both sides have no keys, but {jack2} was a macro and the result is
        // a single action, so the input is marked.
        QTest::newRow("non-empty action emptied") << QByteArray("[rpedal]>[a]") << 3 << true;
        QTest::newRow("empty single action stays empty") << QByteArray("note") << 3 << false;
        QTest::newRow("empty macro becomes an empty single action")
            << QByteArray("{jack2}>") << 5 << true;
    }
    void doneMarksOnlyChangedInputs() {
        QFETCH(QByteArray, file);
        QFETCH(int, input);
        QFETCH(bool, marked);
        StartWith(file);
        Configure(input);
        // Configure itself empties the action and sets it to a single one, so pressing Done
        // straight away stores an empty single action.
        QVERIFY(Keys(input).Count() == 0);
        Click("bDone");
        ExpectIdle();
        QCOMPARE(Mark(input)->isVisible(), marked);
        QCOMPARE(Button("bSave")->isEnabled(), marked);
        QCOMPARE(form->ChangeState(), marked ? 1 : 0);
        QCOMPARE(Keys(input).Count(), 0);
        QVERIFY(!Keys(input).IsMacro);
    }

    void editingBuildsTheActionAndDoneShowsIt() {
        StartWith("");
        Configure(7);
        ExpectEditing(7, QStringLiteral("Jack 4"));
        QVERIFY(Button("bSingleKey")->isChecked());
        auto* memo = Find<TActionBox>("memoConfig");

        // A single action keeps only the last key, without modifiers.
        form->AddKeyToAction(kA, "");
        // The second key replaces the first, and its Shift is dropped: the result is [b], neither
        // [a] nor a capital.
        form->AddKeyToAction(kB, "S");
        QCOMPARE(memo->toPlainText(), QStringLiteral("[b]"));

        Click("bMultipleKeys");
        QVERIFY(Button("bMultipleKeys")->isChecked());
        QVERIFY(!Button("bSingleKey")->isChecked());
        // Switching from single to macro has thrown the b away, so the macro below starts from
        // nothing.
        QCOMPARE(Keys(7).Count(), 0);
        form->AddKeyToAction(kC, "C");
        form->AddKeyToAction(kSpace, "");
        form->AddKeyToAction(kA, "S");
        form->AddKeyToAction(12, ""); // not in the key table: ignored
        // Spaces show as the open-box sign in the editing area only.
        QCOMPARE(memo->toPlainText(), QStringLiteral("{ctrl+c}\u2423A"));
        QCOMPARE(memo->ColorAt(0), QColor(255, 0, 0));
        QVERIFY(memo->ColorAt(8) != QColor(255, 0, 0));

        // Backspace removes the last key as a whole, here the A together with its Shift, and
        // leaves the space before it.
        Click("bBackspace");
        QCOMPARE(memo->toPlainText(), QStringLiteral("{ctrl+c}\u2423"));
        Click("bDone");
        ExpectIdle();
        // Outside the editing area the same space is shown as a real one.
        QCOMPARE(Box(7)->toPlainText(), QStringLiteral("{ctrl+c} "));
        QVERIFY(Mark(7)->isVisible());
        QVERIFY(Button("bSave")->isEnabled());
    }

    void modeSwitchEmptiesAndTheSameModeKeeps() {
        StartWith("");
        Configure(1);
        form->AddKeyToAction(kA, "");
        // Single is already the mode here, so the click must leave the key alone; the click on the
        // other mode below empties the list.
        Click("bSingleKey");
        QCOMPARE(Keys(1).Count(), 1);
        Click("bMultipleKeys");
        QCOMPARE(Keys(1).Count(), 0);
        QCOMPARE(Find<TActionBox>("memoConfig")->toPlainText(), QString());
        form->AddKeyToAction(kA, "");
        form->AddKeyToAction(kB, "");
        Click("bMultipleKeys");
        QCOMPARE(Keys(1).Count(), 2);
        QVERIFY(Keys(1).IsMacro);
    }

    void clearEmptiesAndBackspaceOnEmptyDoesNothing() {
        StartWith("");
        Configure(1);
        Click("bMultipleKeys");
        form->AddKeyToAction(kA, "");
        // Puts Shift, code 16 in the key table, among the held keys, so that Clear has a modifier
        // to drop as well as the typed key.
        form->KeyService()->PressModifier(16);
        Click("bClear");
        QCOMPARE(Keys(1).Count(), 0);
        // Clear empties the macro but does not fall back to a single action, unlike a new
        // Configure.
        QVERIFY(Keys(1).IsMacro);
        QCOMPARE(form->KeyService()->HeldKeys.Count(), 0);
        QCOMPARE(Find<TActionBox>("memoConfig")->toPlainText(), QString());
        Click("bBackspace");
        QCOMPARE(Keys(1).Count(), 0);
        QVERIFY(form->Editing());
    }

    void cancelBringsBackTheMacro() {
        StartWith("{lpedal}>{-ctrl}{c}{+ctrl}\r\n");
        Configure(1);
        // The edit starts as an empty single action although the input holds a macro. The old
        // action is kept aside, and Cancel must bring back its kind as well as its keys.
        QVERIFY(!Keys(1).IsMacro);
        QCOMPARE(Keys(1).Count(), 0);
        form->AddKeyToAction(kF5, "");
        Click("bCancel");
        ExpectIdle();
        QVERIFY(Keys(1).IsMacro);
        // The three entries in the file make one key: c with the modifier string "C" for ctrl.
        QCOMPARE(Keys(1).Count(), 1);
        QCOMPARE(Keys(1).Items(0)->Modifiers, std::string("C"));
        QVERIFY(Mark(1)->isHidden());
        QVERIFY(!Button("bSave")->isEnabled());
    }

    void secondConfigureAsksWhatToDoWithTheEdit_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("editedAfter");
        QTest::addColumn<int>("leftKeys");
        QTest::addColumn<bool>("leftMarked");
        // The file gives the left pedal two keys and the edit gives it one. Yes therefore leaves 1
        // key and a mark, and No brings back 2 without a mark. Cancel leaves the 1 key of the
        // running edit, unmarked because the edit has not been applied.
        QTest::newRow("Yes applies and edits the other input")
            << QStringLiteral("Yes") << 2 << 2 << 1 << true;
        QTest::newRow("No restores and edits the other input")
            << QStringLiteral("No") << 2 << 2 << 2 << false;
        QTest::newRow("Cancel keeps the edit going")
            << QStringLiteral("Cancel") << 2 << 1 << 1 << false;
        // The edit is applied first, which sets the mark, and then the same input is opened again,
        // which empties it: 0 keys, yet marked.
        QTest::newRow("Yes on the same input starts afresh")
            << QStringLiteral("Yes") << 1 << 1 << 0 << true;
        QTest::newRow("close box keeps the edit going") << QString() << 2 << 1 << 1 << false;
    }
    void secondConfigureAsksWhatToDoWithTheEdit() {
        QFETCH(QString, answer);
        QFETCH(int, second);
        QFETCH(int, editedAfter);
        QFETCH(int, leftKeys);
        QFETCH(bool, leftMarked);
        StartWith("{lpedal}>{a}{b}\r\n");
        Configure(1);
        Click("bMultipleKeys");
        form->AddKeyToAction(kC, "");

        SeenDialog asked;
        {
            // The close box has no button to name, so this action notes the caption itself. It
            // leaves the message empty, which is why the message is compared only for the rows
            // with an answer. The outcome has to be the same as for Cancel.
            TModalAnswer question(answer.isEmpty() ? TModalAnswer::Action([&](QWidget* modal) {
                asked.caption = modal->windowTitle();
                CloseWindowByCloseBox(modal);
            })
                                                   : Note(asked, answer));
            Configure(second);
            QVERIFY(question.Answered());
        }
        QCOMPARE(asked.caption, QStringLiteral("Apply changes"));
        if (!answer.isEmpty()) {
            QCOMPARE(asked.message, QStringLiteral("Key modification in progress, apply changes?"));
        }
        QVERIFY(form->Editing());
        QCOMPARE(form->KeyService()->CurrentInput, editedAfter);
        for (int n = 1; n <= 7; ++n) {
            QCOMPARE(Button(kConfigureNames[n])->isChecked(), n == editedAfter);
        }
        QCOMPARE(Keys(1).Count(), leftKeys);
        QCOMPARE(Mark(1)->isVisible(), leftMarked);
        if (editedAfter == 1 && answer == QStringLiteral("Cancel")) {
            QCOMPARE(Find<TActionBox>("memoConfig")->toPlainText(), QStringLiteral("c"));
        }
    }

    void showMoreExpandsOneBoxAtATime() {
        StartWith("");
        // A macro of letters wraps anywhere; grow it until the box shows the wanted lines.
        const auto fill = [this](int input, int lines) {
            // The list is filled directly, without an edit, so the boxes do not follow by
            // themselves: ShowActions has to run after each added key, or the line count would not
            // move and the loop would not end.
            TKeyList& list = Keys(input);
            list.Clear();
            list.IsMacro = true;
            while (Box(input)->ShownLineCount() < lines) {
                list.Add(form->KeyService()->FindByCode(kA)->Clone());
                form->ShowActions(false);
            }
            // Catches a box that jumps past the wanted number of lines, since the loop stops at
            // that number or at a higher one.
            QCOMPARE(Box(input)->ShownLineCount(), lines);
        };
        fill(1, 1);
        fill(2, 2);
        fill(3, 5);
        // The lines counted are the lines the document lays out.
        const QTextDocument* doc = Box(3)->document();
        // The document's height includes a margin at the top and one at the bottom. Without them,
        // the height divided by the line spacing must come to five lines.
        const qreal textHeight =
            doc->documentLayout()->documentSize().height() - 2 * doc->documentMargin();
        QCOMPARE(qRound(textHeight / QFontMetricsF(doc->defaultFont()).lineSpacing()), 5);

        // One line already fits the normal height of 43, so the button changes neither size nor
        // colour.
        Click(kMoreNames[1]);
        QCOMPARE(Box(1)->height(), 43);
        QCOMPARE(Box(1)->Background(), QApplication::palette().color(QPalette::Base));

        Click(kMoreNames[2]);
        // An expanded box takes 25 for each line: 2 x 25 = 50 here and 5 x 25 = 125 for the third
        // box.
        QCOMPARE(Box(2)->height(), 50);
        QCOMPARE(Box(2)->Background(), QColor(255, 255, 200));

        // Opening the third box has to fold the second one back to its normal height and colour.
        Click(kMoreNames[3]);
        QCOMPARE(Box(3)->height(), 125);
        QCOMPARE(Box(3)->Background(), QColor(255, 255, 200));
        QCOMPARE(Box(2)->height(), 43);
        QCOMPARE(Box(2)->Background(), QApplication::palette().color(QPalette::Base));

        // A second click on the button of the expanded box folds it again.
        Click(kMoreNames[3]);
        QCOMPARE(Box(3)->height(), 43);
        QCOMPARE(Box(3)->Background(), QApplication::palette().color(QPalette::Base));
    }

    void saveWritesChangedInputsAndKeepsUntouchedLines() {
        // The capitals, the unknown key name, the blank between the keys and the trailing blanks
        // would not survive being written anew from the parsed keys. Finding the line unchanged
        // after a save shows that the original text was kept.
        const QByteArray untouched = "{MPedal}>{-LCTRL}{c}{+lctrl}{nosuchkey} {b}  ";
        StartWith("[lpedal]>[a]\r\n" + untouched + "\r\nnote: keep\nJACK1 stays\r\n");
        Configure(1);
        Click("bMultipleKeys");
        form->AddKeyToAction(kC, "C");
        Click("bDone");

        SeenDialog done;
        {
            TModalAnswer answer(Note(done, QStringLiteral("OK")));
            Click("bSave");
            QVERIFY(answer.Answered());
        }
        QCOMPARE(done.caption, QStringLiteral("Save"));
        QCOMPARE(done.message,
                 QStringLiteral(
                     "SAVE DONE.\n\nNOW CHANGE YOUR VM2 TO 'PLAY MODE' TO IMPLEMENT CHANGES."));
        // The left pedal's line changes from square to curly brackets because its action is now a
        // macro. The bare line feed after "note: keep" becomes a full \r\n, so a save makes the
        // line ends uniform even where the text is kept.
        QCOMPARE(ReadFile(pedals), "{lpedal}>{-ctrl}{c}{+ctrl}\r\n" + untouched +
                                       "\r\nnote: keep\r\nJACK1 stays\r\n");
        QVERIFY(Mark(1)->isHidden());
        QVERIFY(!Button("bSave")->isEnabled());

        // The saved actions are the new point of comparison: an edit that gives the middle
        // pedal the same keys as before leaves its line alone, a real change rewrites it.
        Configure(3);
        form->AddKeyToAction(kB, "");
        Click("bDone");
        {
            TModalAnswer answer(ClickButton(QStringLiteral("OK")));
            Click("bSave");
        }
        QCOMPARE(ReadFile(pedals), "{lpedal}>{-ctrl}{c}{+ctrl}\r\n" + untouched +
                                       "\r\nnote: keep\r\nJACK1 stays\r\n[rpedal]>[b]\r\n");
        // Input 3, the right pedal, had no line, so its action was added at the end: four lines
        // became five.
        QCOMPARE(form->FileService()->Lines.size(), 5u);
    }

    void saveDuringAnEditAsksFirst_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("written");
        // The left pedal's b was finished with Done before, so both answers that save write it.
        // The question concerns the middle pedal alone: its c is written after Yes, its old a
        // after No. Cancel writes neither, and even the b stays out of the file.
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
        StartWith("[lpedal]>[a]\r\n[mpedal]>[a]\r\n");
        Configure(1);
        form->AddKeyToAction(kB, "");
        Click("bDone");
        Configure(2);
        form->AddKeyToAction(kC, "");
        {
            TModalAnswer question(ClickButton(answer));
            std::unique_ptr<TModalAnswer> done;
            // After Cancel nothing is saved and no SAVE DONE message appears, so no answer is
            // prepared for one.
            if (answer != QStringLiteral("Cancel")) {
                done = std::make_unique<TModalAnswer>(ClickButton(QStringLiteral("OK")));
            }
            Click("bSave");
            QVERIFY(question.Answered());
        }
        QCOMPARE(ReadFile(pedals), written);
        // Cancel leaves the edit running; the other two answers end it, one by applying and one by
        // restoring.
        QCOMPARE(form->Editing(), answer == QStringLiteral("Cancel"));
    }

    void saveAsWritesANewFileAndMakesItCurrent() {
        StartWith("[lpedal]>[a]\r\nnote\r\n");
        const QString other = active + QStringLiteral("/other.txt");
        Configure(2);
        form->AddKeyToAction(kB, "");
        Click("bDone");
        {
            TModalAnswer choose(ChooseInFileDialog(other));
            TModalAnswer done(ClickButton(QStringLiteral("OK")));
            Click("bSaveAs");
            QVERIFY(choose.Answered());
            QVERIFY(done.Answered());
        }
        // The middle pedal has no line in this file: its action gets one after the last line.
        QCOMPARE(ReadFile(other), QByteArray("[lpedal]>[a]\r\nnote\r\n[mpedal]>[b]\r\n"));
        // The changes go to the chosen file alone; the one that was open before keeps its content.
        QCOMPARE(ReadFile(pedals), QByteArray("[lpedal]>[a]\r\nnote\r\n"));
        QCOMPARE(FileNameLabel(), other);
        QVERIFY(!form->Capture().KeysPassThrough);
        QVERIFY(!Button("bSave")->isEnabled());
    }

    void keysPassThroughOnlyWhileAFileDialogIsOpen() {
        StartWith("");
        Configure(1);
        bool passing = false;
        {
            // The flag has to be read while the dialog is up. When the click returns, it has
            // already been set back, as the check after the block shows.
            TModalAnswer look([&](QWidget* modal) {
                passing = form->Capture().KeysPassThrough;
                CancelFileDialog()(modal);
            });
            Click("bOpenFile");
            QVERIFY(look.Answered());
        }
        QVERIFY(passing);
        QVERIFY(!form->Capture().KeysPassThrough);
        // Cancelling the dialog must not end the edit that was going on.
        QVERIFY(form->Editing());

        // Reset, so that the second check cannot pass on the value left by the first dialog.
        passing = false;
        {
            TModalAnswer look([&](QWidget* modal) {
                passing = form->Capture().KeysPassThrough;
                CancelFileDialog()(modal);
            });
            Click("bSaveAs");
        }
        QVERIFY(passing);
        QVERIFY(!form->Capture().KeysPassThrough);
    }

    void failedSaveKeepsTheChangesUnsaved() {
        StartWith("[lpedal]>[a]\r\n");
        Configure(1);
        Click("bMultipleKeys");
        // Written out as {F5}, each key takes 4 bytes, so 300 of them need 1200, more than the
        // limit of 1024 set below.
        for (int i = 0; i < 300; ++i) {
            form->AddKeyToAction(kF5, "");
        }
        Click("bDone");
        SeenDialog failed;
        {
            const FileSizeLimit limit(1024); // room for a log, not for the new file
            TModalAnswer answer(Note(failed, QStringLiteral("OK")));
            Click("bSave");
            QVERIFY(answer.Answered());
        }
        QCOMPARE(failed.caption, QStringLiteral("Save"));
        QCOMPARE(failed.message, QStringLiteral("Error saving configuration file: Error saving "
                                                "file: %1, File too large")
                                     .arg(pedals));
        // The failed write has to leave the old file whole. The mark and the Save button stay, so
        // the same changes can be saved again.
        QCOMPARE(ReadFile(pedals), QByteArray("[lpedal]>[a]\r\n"));
        QVERIFY(Button("bSave")->isEnabled());
        QVERIFY(Mark(1)->isVisible());
        // The failure leaves one log file behind. The number is reliable because cleanup removes
        // the folder after every test.
        QCOMPARE(QDir(drive.path() + QStringLiteral("/Logs")).entryList(QDir::Files).size(), 1);
    }

    void saveOfAVanishedFileSaysItIsNotValid() {
        StartWith("[lpedal]>[a]\r\n");
        Configure(1);
        form->AddKeyToAction(kB, "");
        Click("bDone");
        // The file disappears while the window still has it as its current one. Save then reports
        // the path, and the changes still count as unsaved.
        QFile::remove(pedals);
        SeenDialog said;
        {
            TModalAnswer answer(Note(said, QStringLiteral("OK")));
            Click("bSave");
        }
        QCOMPARE(said.caption, QStringLiteral("Error"));
        QCOMPARE(said.message, QStringLiteral("File is not valid: ") + pedals);
        QVERIFY(Button("bSave")->isEnabled());
    }

    void openAnotherFileWithUnsavedChanges_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("choose");
        QTest::addColumn<QByteArray>("pedalsAfter");
        QTest::addColumn<QString>("leftShown");
        // Answering No gives up the changes before the file dialog comes. If that is then
        // cancelled, the box still shows [b], but the mark and the Save button are off and the
        // file keeps its [a].
        QTest::newRow("No, then cancel: changes stay shown, unmarked")
            << QStringLiteral("No") << false << QByteArray("[lpedal]>[a]\r\n")
            << QStringLiteral("[b]");
        QTest::newRow("Yes saves, then the other file opens")
            << QStringLiteral("Yes") << true << QByteArray("[lpedal]>[b]\r\n")
            << QStringLiteral("[F5]");
        QTest::newRow("No, then the other file opens")
            << QStringLiteral("No") << true << QByteArray("[lpedal]>[a]\r\n")
            << QStringLiteral("[F5]");
    }
    void openAnotherFileWithUnsavedChanges() {
        QFETCH(QString, answer);
        QFETCH(bool, choose);
        QFETCH(QByteArray, pedalsAfter);
        QFETCH(QString, leftShown);
        const QString other = active + QStringLiteral("/other.txt");
        WriteFile(other, "[lpedal]>[F5]\r\n");
        StartWith("[lpedal]>[a]\r\n");
        Configure(1);
        form->AddKeyToAction(kB, "");
        Click("bDone");
        {
            // The answers are set up in the order in which the windows appear: the question, the
            // SAVE DONE message if the answer was Yes, and then the file dialog.
            TModalAnswer question(ClickButton(answer));
            std::unique_ptr<TModalAnswer> done;
            if (answer == QStringLiteral("Yes")) {
                done = std::make_unique<TModalAnswer>(ClickButton(QStringLiteral("OK")));
            }
            TModalAnswer dialog(choose ? ChooseInFileDialog(other) : CancelFileDialog());
            Click("bOpenFile");
            QVERIFY(dialog.Answered());
        }
        QCOMPARE(ReadFile(pedals), pedalsAfter);
        QCOMPARE(Box(1)->toPlainText(), leftShown);
        QVERIFY(Mark(1)->isHidden());
        QVERIFY(!Button("bSave")->isEnabled());
        QCOMPARE(FileNameLabel(), choose ? other : pedals);
    }

    void openingAFileThatFailsToLoad() {
        StartWith("[lpedal]>[a]\r\n");
        // An existing file whose reading fails.
        const QString broken = active + QStringLiteral("/broken.txt");
        // On Linux this file exists and can be opened by its own process, but reading from its
        // start fails, because nothing is mapped at address zero. Loading thus gets past the
        // opening and breaks off in the reading.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), broken));
        Configure(1);
        form->AddKeyToAction(kB, "");
        Click("bDone");
        SeenDialog failed;
        {
            TModalAnswer question(ClickButton(QStringLiteral("No")));
            TModalAnswer dialog(ChooseInFileDialog(broken));
            TModalAnswer error(Note(failed, QStringLiteral("OK")));
            Click("bOpenFile");
            QVERIFY(error.Answered());
        }
        QCOMPARE(failed.caption, QStringLiteral("Load file"));
        QVERIFY2(failed.message.startsWith(QStringLiteral("Error loading file: ") + broken +
                                           QStringLiteral(", ")),
                 qPrintable(failed.message));
        // After the failed load no file is current, while the actions shown before stay in the
        // boxes. They are unmarked, since No had given them up.
        QCOMPARE(FileNameLabel(), QString());
        QCOMPARE(Box(1)->toPlainText(), QStringLiteral("[b]"));
        QVERIFY(Mark(1)->isHidden());
        QVERIFY(!Button("bSave")->isEnabled());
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
        StartWith("[lpedal]>[a]\r\n");
        Configure(1);
        form->AddKeyToAction(kB, "");
        Click("bDone");
        int questions = 0;
        {
            TModalAnswer question([&](QWidget* modal) {
                // Counts the questions, because closing through the Exit button must not bring up
                // the same one again.
                ++questions;
                ClickButtonIn(modal, answer);
            });
            std::unique_ptr<TModalAnswer> done;
            if (answer == QStringLiteral("Yes")) {
                done = std::make_unique<TModalAnswer>(ClickButton(QStringLiteral("OK")));
            }
            Click("bExit");
            QVERIFY(question.Answered());
        }
        QCOMPARE(questions, 1);
        QVERIFY(!form->isVisible());
        // Closing releases both services although the window object still exists, so nothing may
        // reach for the keys or the file from here on.
        QVERIFY(form->KeyService() == nullptr);
        QVERIFY(form->FileService() == nullptr);
        QCOMPARE(ReadFile(pedals), written);
        // With the pointer empty, cleanup skips its closing part, which would otherwise ask the
        // closed window for its change state.
        form.reset();
    }

    void closingANewFileWithChangesOffersSaveAs() {
        QFile::remove(pedals);
        Start(QStringLiteral("Yes"));
        Configure(1);
        form->AddKeyToAction(kB, "");
        Click("bDone");
        bool dialogShown = false;
        {
            TModalAnswer question(ClickButton(QStringLiteral("Yes")));
            // A new file has no path to write to, so Yes leads to a file dialog instead of a save.
            // Cancelling that must leave no pedals.txt behind.
            TModalAnswer dialog([&](QWidget* modal) {
                dialogShown = qobject_cast<QFileDialog*>(modal) != nullptr;
                CancelFileDialog()(modal);
            });
            form->close();
        }
        QVERIFY(dialogShown);
        QVERIFY(!QFile::exists(pedals));
        form.reset();
    }

    void helpOpensTheFirstDocumentBesideTheProgram_data() {
        QTest::addColumn<QStringList>("documents");
        QTest::addColumn<QString>("opened");
        const QString config = QStringLiteral("VM2 Config App Help.pdf");
        const QString setwright = QStringLiteral("VM2 Setwright App Help.pdf");
        // With both documents present the first name wins. In the last row the document lies in
        // the active folder, which is not searched; the empty string stands for the message that
        // no help was found.
        QTest::newRow("both") << QStringList{config, setwright} << config;
        QTest::newRow("second only") << QStringList{setwright} << setwright;
        QTest::newRow("only inside active")
            << QStringList{QStringLiteral("active/") + setwright} << QString();
    }
    void helpOpensTheFirstDocumentBesideTheProgram() {
        QFETCH(QStringList, documents);
        QFETCH(QString, opened);
        for (const QString& document : documents) {
            WriteFile(drive.path() + QLatin1Char('/') + document, "%PDF");
        }
        StartWith("");
        TRecordingOpener opener;
        SeenDialog said;
        {
            std::unique_ptr<TModalAnswer> notFound;
            if (opened.isEmpty()) {
                notFound = std::make_unique<TModalAnswer>(Note(said, QStringLiteral("OK")));
            }
            Find<QMenu>("pmHelp")->findChild<QAction*>(QStringLiteral("miHelp"))->trigger();
        }
        // The documents lie in the drive's root, which init does not empty, and would be found by
        // the next row. They are removed before the checks, because a failed check leaves the
        // function at once.
        for (const QString& document : documents) {
            QFile::remove(drive.path() + QLatin1Char('/') + document);
        }
        if (opened.isEmpty()) {
            QVERIFY(opener.Calls().isEmpty());
            QCOMPARE(said.caption, QStringLiteral("Help"));
            QCOMPARE(said.message, QStringLiteral("Help file not found!"));
        } else {
            QCOMPARE(opener.Calls().size(), 1);
            QCOMPARE(opener.Calls()[0].kind, TOpenTarget::File);
            QCOMPARE(opener.Calls()[0].target, drive.path() + QLatin1Char('/') + opened);
        }
    }

    void helpOfAnInstalledProgramIsInItsDataFolder() {
        // The program in drive/bin, its data in drive/share, as an installation lays them out.
        TAppPaths installed =
            MakeAppPaths((drive.path() + QStringLiteral("/editor")).toStdString());
        // Only the program's folder is moved. The other paths still lead to the drive, so
        // StartWith works as usual, and the data folder is expected at ../share beside bin.
        installed.AppFolder = (drive.path() + QStringLiteral("/bin/")).toStdString();
        SetAppPaths(installed);
        const QString data = drive.path() + QStringLiteral("/share/velmora-setwright");
        QVERIFY(QDir().mkpath(data));
        WriteFile(data + QStringLiteral("/VM2 Setwright App Help.pdf"), "%PDF");
        StartWith("");
        TRecordingOpener opener;
        Find<QMenu>("pmHelp")->findChild<QAction*>(QStringLiteral("miHelp"))->trigger();
        // The usual paths are restored before the checks: a failing comparison would return at
        // once and leave the later tests with the installed layout.
        SetAppPaths(MakeAppPaths((drive.path() + QStringLiteral("/editor")).toStdString()));
        QDir(drive.path() + QStringLiteral("/share")).removeRecursively();
        QCOMPARE(opener.Calls().size(), 1);
        QCOMPARE(opener.Calls()[0].target, data + QStringLiteral("/VM2 Setwright App Help.pdf"));
    }

    void helpButtonShowsTheMenuAtTheButton() {
        StartWith("");
        auto* menu = Find<QMenu>("pmHelp");
        // Queued before the click, so that it runs as soon as events are handled again, whether or
        // not the menu holds up the click until it is closed. The wait after the click covers both
        // cases.
        QTimer::singleShot(0, menu, [menu] {
            QVERIFY(menu->isVisible());
            menu->close();
        });
        Click("bHelp");
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions()[0]->text(), QStringLiteral("Help"));
        QCOMPARE(menu->actions()[1]->text(), QStringLiteral("About"));
    }

    void aboutOpensAFreshBoxEachTime() {
        StartWith("");
        QAction* about = Find<QMenu>("pmHelp")->findChild<QAction*>(QStringLiteral("miAbout"));
        QStringList shown;
        for (int i = 0; i < 2; ++i) {
            TModalAnswer close([&](QWidget* modal) {
                shown << QString::fromLatin1(modal->metaObject()->className());
                CloseWindowByCloseBox(modal);
            });
            about->trigger();
            QVERIFY(close.Answered());
            // Each box is gone once closed; the next one is made anew.
            QVERIFY(
                form->findChildren<TFormAbout*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
        }
        // Two names show that the second trigger brought up a box as well.
        QCOMPARE(shown, (QStringList{QStringLiteral("TFormAbout"), QStringLiteral("TFormAbout")}));
    }

    void fileNameIsShownAsPlainText() {
        // Read as rich text, the tags in this name would disappear from the display.
        const QString odd = active + QStringLiteral("/<b>bold<i> & co.txt");
        WriteFile(odd, "[lpedal]>[a]\r\n");
        StartWith("");
        {
            TModalAnswer dialog(ChooseInFileDialog(odd));
            Click("bOpenFile");
        }
        auto* label = Find<QLabel>("lblFileName");
        QCOMPARE(label->text(), odd);
        // The label returns its raw text in either format, so the comparison above would pass for
        // rich text too; the format has to be checked by itself.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
};

QTEST_MAIN(TestFormKeyPress)
#include "tst_form_keypress.moc"
