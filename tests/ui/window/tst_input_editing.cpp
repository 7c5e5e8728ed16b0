// Editing one input's action in the main window: Configure, the two modes, Backspace, Clear,
// Done and Cancel, the "*Modified" marks and Save's enabling, the seven boxes and Show more.
#include "keys/key_service.h"
#include "modal_helper.h"
#include "session/edit_session.h"
#include "support/dialog_pictures.h"
#include "ui/widgets/action_box.h"
#include "ui/widgets/window_look.h"
#include "ui/window/form_keypress.h"
#include "window_fixture.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <cstdint>

namespace {

// Drives the main window through a fixture, clicking its buttons and giving it keys either
// straight through the session or as Qt key events, then checks the session's key lists against
// what the editing area, boxes, marks and Save show. A test goes in a fixed order: StartWith loads
// a file, Configure opens the edit of one input, a mode and keys follow, and Done or Cancel ends
// it. The order matters because added keys go to the input being edited. One fixture serves all
// the tests, so init resets it and cleanup finishes it around each data row.
constexpr std::uint16_t kA = 65;
constexpr std::uint16_t kB = 66;
constexpr std::uint16_t kC = 67;
constexpr std::uint16_t kF5 = 116;
constexpr std::uint16_t kSpace = 32;

} // namespace

class TestInputEditing : public QObject {
    Q_OBJECT

private:
    // Qt Test runs all the slots on one object, so this fixture outlives each test; only init and
    // cleanup keep one row's state from reaching the next.
    TWindowFixture window;

    // A key pressed and released as the window system delivers it, both events stamped with the
    // time given (ms of the system's clock), handed over at once whatever that time.
    void TypeAt(Qt::Key key, const QString& text, quint64 time) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        press.setTimestamp(time);
        // sendEvent delivers before it returns and does not take the event over, which is why both
        // events can live on the stack.
        QApplication::sendEvent(Form(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        // The release stays ahead of the next press even for the closest pair used here: a press
        // at 100'600 is released at 100'620, and the next press is at 100'630.
        release.setTimestamp(time + 20);
        QApplication::sendEvent(Form(), &release);
    }
    QPushButton* RecordPauses() { return window.Button("bRecordPauses"); }

    TFormKeyPress* Form() { return window.Form(); }
    TKeyList& Keys(int input) { return window.Keys(input); }

    // A failed check returns from this helper only. The test that called it carries on, with the
    // failure already recorded.
    void ExpectEditing(int input, const QString& name) {
        QVERIFY(Form()->Session().Editing());
        QCOMPARE(Form()->Session().KeyService()->CurrentInput, input);
        for (const char* control : kEditingControls) {
            // The control's name is the failure message, since the loop would otherwise not tell
            // which button was disabled.
            QVERIFY2(window.Button(control)->isEnabled(), control);
        }
        // Goes through all seven buttons, not just the one expected, so that a button left checked
        // from an earlier edit is caught as well.
        for (int n = 1; n <= 7; ++n) {
            QCOMPARE(window.Button(kConfigureNames[n])->isChecked(), n == input);
        }
        QCOMPARE(window.Find<QLabel>("lblPedal")->text(), name);
        QCOMPARE(window.EditingArea()->Background(), QColor(255, 255, 0));
    }

private slots:
    // Runs before every data row, not once per function, so each row starts from a reset drive.
    void init() { window.ResetDrive(); }
    // Qt Test calls this after a failed row too, so a check that returns early still gets its
    // window finished.
    void cleanup() { window.Finish(); }

    void configureStartsAnEditOfEachInput_data() {
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("name");
        // The empty first entry makes the index equal the input's number, which counts from 1.
        const char* const names[] = {"",       "Left pedal", "Middle pedal", "Right pedal",
                                     "Jack 1", "Jack 2",     "Jack 3",       "Jack 4"};
        for (int n = 1; n <= 7; ++n) {
            QTest::newRow(names[n]) << n << QString::fromLatin1(names[n]);
        }
    }
    void configureStartsAnEditOfEachInput() {
        QFETCH(int, input);
        QFETCH(QString, name);
        // Each input gets exactly one key, so a count of 0 can only come from Configure and a
        // count of 1 shows an input left alone.
        window.StartWith("[lpedal]>[a]\r\n[mpedal]>[a]\r\n[rpedal]>[a]\r\n[jack1]>[a]\r\n"
                         "[jack2]>[a]\r\n[jack3]>[a]\r\n[jack4]>[a]\r\n");
        window.Configure(input);
        ExpectEditing(input, name);
        // An edit starts from an empty list, not from the action the input had; that action must
        // still be kept somewhere for Cancel, as the last check shows.
        QCOMPARE(Keys(input).Count(), 0);
        for (int n = 1; n <= 7; ++n) {
            QCOMPARE(Keys(n).Count(), n == input ? 0 : 1);
        }
        window.Click("bCancel");
        window.ExpectIdle();
        QCOMPARE(Keys(input).Count(), 1);
    }

    void doneMarksOnlyChangedInputs_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("input");
        QTest::addColumn<bool>("marked");
        QTest::newRow("non-empty action emptied") << QByteArray("[rpedal]>[a]") << 3 << true;
        QTest::newRow("empty single action stays empty") << QByteArray("note") << 3 << false;
        // The count is 0 before and after, yet this is a change: the file gives input 5 a macro,
        // and the edit leaves a single action. Comparing the keys alone would miss it.
        QTest::newRow("empty macro becomes an empty single action")
            << QByteArray("{jack2}>") << 5 << true;
    }
    void doneMarksOnlyChangedInputs() {
        QFETCH(QByteArray, file);
        QFETCH(int, input);
        QFETCH(bool, marked);
        window.StartWith(file);
        window.Configure(input);
        // Configure has emptied the list in every row, so Done applies the same empty single
        // action each time. Only what the input held before the edit decides whether that counts
        // as a change.
        QVERIFY(Keys(input).Count() == 0);
        window.Click("bDone");
        window.ExpectIdle();
        QCOMPARE(window.Mark(input)->isVisible(), marked);
        QCOMPARE(window.Button("bSave")->isEnabled(), marked);
        QCOMPARE(Form()->Session().ChangeState(), marked ? 1 : 0);
        QCOMPARE(Keys(input).Count(), 0);
        QVERIFY(!Keys(input).IsMacro);
    }

    // A mark once shown stays until the changes are saved or dropped: a later Cancel, or a Done
    // that changes nothing, on the same input does not hide it.
    void aShownMarkStaysShown_data() {
        QTest::addColumn<QString>("then");
        QTest::newRow("Cancel") << QStringLiteral("bCancel");
        QTest::newRow("Done without a change") << QStringLiteral("bDone");
    }
    void aShownMarkStaysShown() {
        QFETCH(QString, then);
        window.StartWith("[lpedal]>[a]\r\n");
        window.Configure(1);
        window.Click("bDone"); // emptied: a change
        QVERIFY(window.Mark(1)->isVisible());
        window.Configure(1);
        window.Click(qPrintable(then)); // still empty: no change either way
        window.ExpectIdle();
        QVERIFY(window.Mark(1)->isVisible());
        QVERIFY(window.Button("bSave")->isEnabled());
        // The state of 1 comes from the first Done. The second edit adds nothing to it, but must
        // not set it back to 0 either.
        QCOMPARE(Form()->Session().ChangeState(), 1);
        QCOMPARE(Keys(1).Count(), 0);
    }

    void editingBuildsTheActionAndDoneShowsIt() {
        window.StartWith("");
        window.Configure(7);
        ExpectEditing(7, QStringLiteral("Jack 4"));
        // An edit opens in single-key mode; a macro always needs a click on bMultipleKeys first.
        QVERIFY(window.Button("bSingleKey")->isChecked());
        TActionBox* memo = window.EditingArea();

        // A single action keeps only the last key.
        Form()->Session().AddKeyToAction(kA, "");
        Form()->Session().AddKeyToAction(kB, "");
        QCOMPARE(memo->toPlainText(), QStringLiteral("[b]"));

        window.Click("bMultipleKeys");
        QVERIFY(window.Button("bMultipleKeys")->isChecked());
        QVERIFY(!window.Button("bSingleKey")->isChecked());
        // The switch of mode drops the [b] typed so far, so the macro below starts empty.
        QCOMPARE(Keys(7).Count(), 0);
        // The second argument holds the modifiers that go with the key: "C" turns c into {ctrl+c},
        // and "S" turns the later a into a capital A.
        Form()->Session().AddKeyToAction(kC, "C");
        Form()->Session().AddKeyToAction(kSpace, "");
        Form()->Session().AddKeyToAction(kA, "S");
        Form()->Session().AddKeyToAction(12, ""); // not in the key table: ignored
        // Spaces show as the open-box sign in the editing area only.
        QCOMPARE(memo->toPlainText(), QStringLiteral("{ctrl+c}\u2423A"));
        // "{ctrl+c}" takes positions 0 to 7, so position 0 lies in the coloured range and position
        // 8 is the space's sign just after it, which must not share that colour.
        QCOMPARE(memo->ColorAt(0), look::RangeColour(memo->Background()));
        QVERIFY(memo->ColorAt(8) != look::RangeColour(memo->Background()));

        // Takes off the last key only, the shifted a. A combination counts as one key, though it
        // shows as several characters.
        window.Click("bBackspace");
        QCOMPARE(memo->toPlainText(), QStringLiteral("{ctrl+c}\u2423"));
        window.Click("bDone");
        window.ExpectIdle();
        // The box shows a plain space where the editing area had the open-box sign, so the two
        // texts differ for the same keys.
        QCOMPARE(window.Box(7)->toPlainText(), QStringLiteral("{ctrl+c} "));
        QVERIFY(window.Mark(7)->isVisible());
        QVERIFY(window.Button("bSave")->isEnabled());
    }

    void modeSwitchEmptiesAndTheSameModeKeeps() {
        window.StartWith("");
        window.Configure(1);
        Form()->Session().AddKeyToAction(kA, "");
        // Single-key mode is already on, so this click must leave the key in place.
        window.Click("bSingleKey");
        QCOMPARE(Keys(1).Count(), 1);
        // A real change of mode, unlike the click before it, empties the list.
        window.Click("bMultipleKeys");
        QCOMPARE(Keys(1).Count(), 0);
        QCOMPARE(window.EditingArea()->toPlainText(), QString());
        Form()->Session().AddKeyToAction(kA, "");
        Form()->Session().AddKeyToAction(kB, "");
        // The same rule in the other mode: clicking the mode in force keeps both keys.
        window.Click("bMultipleKeys");
        QCOMPARE(Keys(1).Count(), 2);
        QVERIFY(Keys(1).IsMacro);
    }

    void clearEmptiesAndBackspaceOnEmptyDoesNothing() {
        window.StartWith("");
        window.Configure(1);
        window.Click("bMultipleKeys");
        Form()->Session().AddKeyToAction(kA, "");
        // A modifier is down when Clear is clicked; the check on HeldKeys below requires Clear to
        // let go of it together with the keys.
        Form()->Session().KeyService()->PressModifier(16);
        window.Click("bClear");
        QCOMPARE(Keys(1).Count(), 0);
        // Clear empties the action but keeps the mode: the edit goes on as a macro.
        QVERIFY(Keys(1).IsMacro);
        QCOMPARE(Form()->Session().KeyService()->HeldKeys.Count(), 0);
        QCOMPARE(window.EditingArea()->toPlainText(), QString());
        window.Click("bBackspace");
        QCOMPARE(Keys(1).Count(), 0);
        // Backspace with nothing to remove neither fails nor ends the edit.
        QVERIFY(Form()->Session().Editing());
    }

    void cancelBringsBackTheMacro() {
        // The three codes make one key, c with the modifier "C", which is why the count after
        // Cancel is 1 and not 3.
        window.StartWith("{lpedal}>{-ctrl}{c}{+ctrl}\r\n");
        window.Configure(1);
        QVERIFY(!Keys(1).IsMacro);
        QCOMPARE(Keys(1).Count(), 0);
        // Gives Cancel something to throw away: the edit now holds a single F5, which differs from
        // the macro in both mode and keys.
        Form()->Session().AddKeyToAction(kF5, "");
        window.Click("bCancel");
        window.ExpectIdle();
        QVERIFY(Keys(1).IsMacro);
        QCOMPARE(Keys(1).Count(), 1);
        QCOMPARE(Keys(1).Items(0)->Modifiers, std::string("C"));
        QVERIFY(window.Mark(1)->isHidden());
        QVERIFY(!window.Button("bSave")->isEnabled());
    }

    void secondConfigureAsksWhatToDoWithTheEdit_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("editedAfter");
        // How many keys input 1 holds after the answer. The file gives it two, a and b, and the
        // edit one, c, so 2 means restored, 1 means the edit's key, and 0 a fresh edit.
        QTest::addColumn<int>("leftKeys");
        QTest::addColumn<bool>("leftMarked");
        QTest::newRow("Yes applies and edits the other input")
            << QStringLiteral("Yes") << 2 << 2 << 1 << true;
        QTest::newRow("No restores and edits the other input")
            << QStringLiteral("No") << 2 << 2 << 2 << false;
        QTest::newRow("Cancel keeps the edit going")
            << QStringLiteral("Cancel") << 2 << 1 << 1 << false;
        // Input 1 is marked because Yes applied the c, yet its list is empty because Configure
        // then opened a new edit of the same input.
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
        window.StartWith("{lpedal}>{a}{b}\r\n");
        window.Configure(1);
        window.Click("bMultipleKeys");
        Form()->Session().AddKeyToAction(kC, "");

        TSeenMessage asked;
        {
            // Must exist before Configure is clicked: the question is modal and comes up inside
            // that click, so nothing after it runs until an answer is given.
            TModalAnswer question(Note(asked, answer));
            window.Configure(second);
            QVERIFY(question.Answered());
        }
        QCOMPARE(asked.caption, QStringLiteral("Apply changes"));
        QCOMPARE(asked.message, QStringLiteral("Key modification in progress, apply changes?"));
        QCOMPARE(asked.picture, DialogPictureQuestion);
        QCOMPARE(asked.buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No"),
                                             QStringLiteral("Cancel")}));
        QVERIFY(Form()->Session().Editing());
        QCOMPARE(Form()->Session().KeyService()->CurrentInput, editedAfter);
        for (int n = 1; n <= 7; ++n) {
            QCOMPARE(window.Button(kConfigureNames[n])->isChecked(), n == editedAfter);
        }
        QCOMPARE(Keys(1).Count(), leftKeys);
        QCOMPARE(window.Mark(1)->isVisible(), leftMarked);
        // Looks at the text only where the first edit goes on. Yes on the same input also ends
        // with input 1 being edited, but in a new and empty edit.
        if (editedAfter == 1 && answer != QStringLiteral("Yes")) {
            QCOMPARE(window.EditingArea()->toPlainText(), QStringLiteral("c"));
        }
    }

    // Record pauses: off at start, on for the next edits once pressed; while on, the gap between
    // two keys of a macro, as the keys' own times tell it, is a pause before the second.
    void recordPausesTurnsGapsIntoPauses() {
        if (QGuiApplication::platformName() == QLatin1String("windows")) {
            // Skipped and not failed, as TypeAt can only send Qt's events.
            QSKIP("on Windows the capture is a keyboard hook, which Qt's key events never reach");
        }
        window.StartWith("[lpedal]>\r\n[mpedal]>\r\n");
        QVERIFY(!RecordPauses()->isChecked());
        QVERIFY(!RecordPauses()->isEnabled()); // with the other controls of an edit
        QVERIFY(RecordPauses()->toolTip().contains(QStringLiteral("10 s")));
        window.Configure(1);
        window.Click("bMultipleKeys");
        window.Click("bRecordPauses");
        QVERIFY(RecordPauses()->isChecked());
        // 600 ms is 0.625 s; 30 ms is none; 12 s is 10 s, the most.
        TypeAt(Qt::Key_A, QStringLiteral("a"), 100'000);
        TypeAt(Qt::Key_B, QStringLiteral("b"), 100'600);
        TypeAt(Qt::Key_C, QStringLiteral("c"), 100'630);
        // The gap from the press at 100'630 is 12'000 ms, over the limit, so it goes in as 10 s
        // and not as 12.
        TypeAt(Qt::Key_A, QStringLiteral("a"), 112'630);
        QCOMPARE(window.EditingArea()->toPlainText(),
                 QStringLiteral("a{pause\u20050.625\u2005s}bc{pause\u200510\u2005s}a"));
        // Backspace takes the key, then the whole pause before it.
        window.Click("bBackspace");
        window.Click("bBackspace");
        QCOMPARE(window.EditingArea()->toPlainText(),
                 QStringLiteral("a{pause\u20050.625\u2005s}bc"));
        window.Click("bDone");
        QCOMPARE(window.Box(1)->toPlainText(), QStringLiteral("a{pause\u20050.625\u2005s}bc"));
        // The pause shown as one 0.625 s is written as two delays, 500 + 125 = 625 ms. The 10 s
        // pause is gone from here too, as Backspace removed it.
        QCOMPARE(window.Form()->Session().CopyText(1), std::string("{a}{d500}{d125}{b}{c}"));

        // Remembered for the next edit; pressed again, it is off.
        window.Configure(2);
        QVERIFY(RecordPauses()->isChecked());
        // The mode, unlike the recording of pauses, is not carried over: Configure has gone back
        // to single-key.
        window.Click("bMultipleKeys");
        TypeAt(Qt::Key_A, QStringLiteral("a"), 200'000);
        // 250 ms after the a, which is written as two delays of 125 ms.
        TypeAt(Qt::Key_B, QStringLiteral("b"), 200'250);
        window.Click("bRecordPauses");
        QVERIFY(!RecordPauses()->isChecked());
        // The gap is 750 ms, but recording went off before this key, so no delay stands before
        // {c}.
        TypeAt(Qt::Key_C, QStringLiteral("c"), 201'000);
        window.Click("bDone");
        QCOMPARE(window.Form()->Session().CopyText(2), std::string("{a}{d125}{d125}{b}{c}"));
    }

    // Recorded in a single action, a gap adds nothing: a single action is one key.
    void recordPausesLeavesASingleActionAlone() {
        if (QGuiApplication::platformName() == QLatin1String("windows")) {
            QSKIP("on Windows the capture is a keyboard hook, which Qt's key events never reach");
        }
        window.StartWith("[lpedal]>\r\n");
        window.Configure(1);
        window.Click("bRecordPauses");
        TypeAt(Qt::Key_A, QStringLiteral("a"), 1000);
        // Two seconds after the a: long enough to be a pause in a macro. Here the b simply
        // replaces the a.
        TypeAt(Qt::Key_B, QStringLiteral("b"), 3000);
        window.Click("bDone");
        QCOMPARE(window.Form()->Session().CopyText(1), std::string("[b]"));
    }

    void showMoreExpandsOneBoxAtATime() {
        window.StartWith("");
        // A macro of letters wraps anywhere; grow it until the box shows the wanted lines.
        const auto fill = [this](int input, int lines) {
            // Holds one change, for one input. The same list is kept through the loop and grows by
            // a key each time.
            TActionChanges change(1);
            change[0].Input = input;
            TKeyList& list = change[0].List;
            list.IsMacro = true;
            while (window.Box(input)->ShownLineCount() < lines) {
                // The list gets a copy of its own, so the key the service found is not shared
                // between the list's many entries.
                list.Add(Form()->Session().KeyService()->FindByCode(kA)->Clone());
                // Applied after every single key, because the loop's condition reads the line
                // count from the box, which shows only what the session has been given.
                Form()->Session().ApplyActions(change);
            }
            // Fails if the last key took the box past the wanted number of lines.
            QCOMPARE(window.Box(input)->ShownLineCount(), lines);
        };
        fill(1, 1);
        fill(2, 2);
        fill(3, 5);
        // The lines counted are the lines the document lays out.
        const QTextDocument* doc = window.Box(3)->document();
        // The document's size includes its margin at the top and at the bottom, so both come off
        // before dividing by the height of a line; qRound takes up the fractions.
        const qreal textHeight =
            doc->documentLayout()->documentSize().height() - 2 * doc->documentMargin();
        QCOMPARE(qRound(textHeight / QFontMetricsF(doc->defaultFont()).lineSpacing()), 5);

        const QColor normal = QApplication::palette().color(QPalette::Base);
        // One line has nothing more to show, so the click changes neither height nor colour.
        window.Click(kMoreNames[1]);
        QCOMPARE(window.Box(1)->height(), 43);
        QCOMPARE(window.Box(1)->Background(), normal);

        window.Click(kMoreNames[2]);
        // An expanded box is 25 high per line: 2 lines give 50, and the 5 lines of box 3 give 125.
        // The closed height is 43.
        QCOMPARE(window.Box(2)->height(), 50);
        QCOMPARE(window.Box(2)->Background(), QColor(255, 255, 200));

        window.Click(kMoreNames[3]);
        QCOMPARE(window.Box(3)->height(), 125);
        QCOMPARE(window.Box(3)->Background(), QColor(255, 255, 200));
        // Expanding box 3 has closed box 2 without a click on box 2's own button.
        QCOMPARE(window.Box(2)->height(), 43);
        QCOMPARE(window.Box(2)->Background(), normal);

        // The second click on the same button closes the box again, leaving none expanded.
        window.Click(kMoreNames[3]);
        QCOMPARE(window.Box(3)->height(), 43);
        QCOMPARE(window.Box(3)->Background(), normal);
    }
};

// Supplies main with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestInputEditing)
#include "tst_input_editing.moc"
