#include "key_typing.h"
#include "keys/key_service.h"
#include "session/edit_session.h"
#include "ui/keyboard/escape_hold.h"
#include "ui/tester/pedal_tester.h"
#include "ui/widgets/action_box.h"
#include "ui/widgets/window_look.h"
#include "ui/window/form_keypress.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// Long enough for a hold of Escape on a busy machine.
constexpr int kHoldPatience = 5000;
// No repeats of a held key.
constexpr int kNoRepeats = -1;

// A key typed into a window: modifiers go down before it and up after it, as a keyboard's do.
struct Keystroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

} // namespace

Q_DECLARE_METATYPE(QList<Keystroke>)

class TestPedalTester : public QObject {
    Q_OBJECT

private:
    TWindowFixture window;

    TFormKeyPress* Form() { return window.Form(); }

    // Opens the tester with its command and gives it the focus, as the click does.
    TPedalTester* Open() {
        window.Click("bTestPedals");
        auto* tester = Form()->findChild<TPedalTester*>();
        // The platform reports the window active before the application has made it so.
        if (tester == nullptr || !QTest::qWaitFor([tester] { return tester->isActiveWindow(); })) {
            return nullptr;
        }
        return tester;
    }
    static void Type(QWidget* target, const Keystroke& stroke) {
        TypeKey(target, stroke.key, stroke.modifiers);
    }
    // The steps and input of each row, without its time.
    static QStringList Rows(const TPedalTester* tester) {
        QStringList rows;
        for (const QString& row : tester->RowTexts()) {
            rows << row.section(QLatin1Char('\t'), 1);
        }
        return rows;
    }
    static QTableWidget* Table(TPedalTester* tester) {
        return tester->findChild<QTableWidget*>(QStringLiteral("tblTesterRows"));
    }
    static QPushButton* Button(TPedalTester* tester, const char* name) {
        return tester->findChild<QPushButton*>(QLatin1String(name));
    }
    static QString KeysNote(TPedalTester* tester) {
        return tester->findChild<QLabel*>(QStringLiteral("lblTesterKeys"))->text();
    }
    // Holds Escape down until the keys reach the buttons, then lets go of it. From repeatsAfter
    // milliseconds on the keyboard repeats the key as X11 reports it: a release and a press,
    // both marked as repeats, every 40 ms (X11 begins after 660 ms; a burst ends after 300).
    static void HoldEscape(TPedalTester* tester, int repeatsAfter) {
        HoldDownKey(tester, Qt::Key_Escape);
        QElapsedTimer held;
        held.start();
        QTimer repeats;
        repeats.setInterval(40);
        QObject::connect(&repeats, &QTimer::timeout, tester, [&] {
            if (held.elapsed() < repeatsAfter) {
                return;
            }
            QWidget* focused = QApplication::focusWidget();
            for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
                QKeyEvent repeat(type, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"),
                                 true);
                QApplication::sendEvent(focused != nullptr ? focused : tester, &repeat);
            }
        });
        if (repeatsAfter != kNoRepeats) {
            repeats.start();
        }
        QPushButton* close = Button(tester, "bTesterClose");
        QTRY_VERIFY_WITH_TIMEOUT(close->hasFocus(), kHoldPatience);
        repeats.stop();
        LetGoOfKey(tester, Qt::Key_Escape);
        // The next key comes a moment later, as from a hand.
        QTest::qWait(50);
    }

private slots:
    void init() {
        window.ResetDrive();
        window.StartWith("[lpedal]>[a]\r\n"
                         "{mpedal}>{-ctrl}{c}{+ctrl}\r\n"
                         "{rpedal}>{tab}{d125}{enter}{speed5}{escape}\r\n"
                         "{jack1}>{-shift}{h}{i}{+shift}\r\n"
                         "{jack2}>{shift}\r\n"
                         "[jack3]>[rmouse]\r\n"
                         "{jack4}>{lmouse}{d125}{lmouse}\r\n");
    }

    void cleanup() { window.Finish(); }

    void opensBesideTheEditorWithItsLineAndNames() {
        TPedalTester* tester = Open();
        QVERIFY(tester != nullptr);
        QVERIFY(!tester->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(tester->findChild<QLabel*>(QStringLiteral("lblTesterInfo"))->text(),
                 QStringLiteral("Switch the unit to play mode and press a pedal."));
        // The buttons' tips say how the keys reach them.
        QVERIFY(tester->findChild<QPushButton*>(QStringLiteral("bTesterClose"))
                    ->toolTip()
                    .contains(QStringLiteral("Hold Escape")));
        // Every control can be told apart by a screen reader.
        const QList<QWidget*> controls =
            tester->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* control : controls) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible != nullptr);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(control->objectName()));
        }
        // A second click brings back the same window.
        window.Click("bTestPedals");
        QCOMPARE(Form()->findChildren<TPedalTester*>().size(), 1);
        // The editor stays usable while the tester is open.
        window.Configure(2);
        QVERIFY(Form()->Session().Editing());
        window.Click("bCancel");
    }

    void eachBurstIsOneRowNamingItsInput_data() {
        QTest::addColumn<QList<Keystroke>>("keys");
        QTest::addColumn<QString>("row");
        QTest::newRow("single key")
            << QList<Keystroke>{{Qt::Key_A, Qt::NoModifier}} << QStringLiteral("a\tLeft Pedal");
        QTest::newRow("ctrl combination") << QList<Keystroke>{{Qt::Key_C, Qt::ControlModifier}}
                                          << QStringLiteral("{ctrl+c}\tMiddle Pedal");
        QTest::newRow("tab, enter and escape with delays and speed left out")
            << QList<Keystroke>{{Qt::Key_Tab, Qt::NoModifier},
                                {Qt::Key_Return, Qt::NoModifier},
                                {Qt::Key_Escape, Qt::NoModifier}}
            << QStringLiteral("{tab}{enter}{escape}\tRight Pedal");
        QTest::newRow("shifted letters")
            << QList<Keystroke>{{Qt::Key_H, Qt::ShiftModifier}, {Qt::Key_I, Qt::ShiftModifier}}
            << QStringLiteral("HI\tJack 1");
        QTest::newRow("a lone modifier") << QList<Keystroke>{{Qt::Key_Shift, Qt::NoModifier}}
                                         << QStringLiteral("{shift}\tJack 2");
        QTest::newRow("no input") << QList<Keystroke>{{Qt::Key_A, Qt::NoModifier},
                                                      {Qt::Key_B, Qt::NoModifier}}
                                  << QStringLiteral("ab\t") + TPedalTester::NoInputText();
    }

    void eachBurstIsOneRowNamingItsInput() {
        QFETCH(QList<Keystroke>, keys);
        QFETCH(QString, row);
        TPedalTester* tester = Open();
        QVERIFY(tester != nullptr);
        for (const Keystroke& stroke : keys) {
            Type(tester, stroke);
        }
        QTRY_COMPARE(Rows(tester), QStringList{row});
        // The keys were the tester's alone: the window stays, nothing was edited.
        QVERIFY(tester->isVisible());
        QVERIFY(!Form()->Session().Editing());
        QCOMPARE(window.Keys(1).Count(), 1);
    }

    void namedKeysAreRed() {
        TPedalTester* tester = Open();
        QVERIFY(tester != nullptr);
        Type(tester, {Qt::Key_Tab, Qt::NoModifier});
        Type(tester, {Qt::Key_B, Qt::NoModifier});
        QTRY_COMPARE(Rows(tester).size(), 1);
        auto* steps = qobject_cast<QLabel*>(Table(tester)->cellWidget(0, 1));
        QVERIFY(steps != nullptr);
        const QColor red = look::RangeColour(Table(tester)->palette().color(QPalette::Base));
        QCOMPARE(steps->text().count(QStringLiteral("color:") + red.name()), 1);
        QVERIFY(steps->text().contains(QStringLiteral("{tab}</span>b")));
    }

    void rowsAreReadableByAssistiveTech() {
        TPedalTester* tester = Open();
        QVERIFY(tester != nullptr);
        Type(tester, {Qt::Key_C, Qt::ControlModifier});
        QTRY_COMPARE(Rows(tester).size(), 1);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Table(tester));
        QVERIFY(table != nullptr && table->tableInterface() != nullptr);
        QCOMPARE(table->tableInterface()->rowCount(), 1);
        const QString time = tester->RowTexts().first().section(QLatin1Char('\t'), 0, 0);
        const QStringList expected{time, QStringLiteral("{ctrl+c}"),
                                   QStringLiteral("Middle Pedal")};
        for (int column = 0; column < expected.size(); ++column) {
            QAccessibleInterface* cell = table->tableInterface()->cellAt(0, column);
            QVERIFY(cell != nullptr);
            QCOMPARE(cell->text(QAccessible::Name), expected[column]);
        }
    }

    void burstsApartAreRowsApart() {
        TPedalTester* tester = Open();
        QVERIFY(tester != nullptr);
        Type(tester, {Qt::Key_A, Qt::NoModifier});
        QTRY_COMPARE(Rows(tester).size(), 1);
        Type(tester, {Qt::Key_C, Qt::ControlModifier});
        QTRY_COMPARE(Rows(tester), (QStringList{QStringLiteral("a\tLeft Pedal"),
                                                QStringLiteral("{ctrl+c}\tMiddle Pedal")}));
        // Clear, by mouse, empties the list; Close hides the window.
        QTest::mouseClick(tester->findChild<QPushButton*>(QStringLiteral("bTesterClear")),
                          Qt::LeftButton);
        QCOMPARE(Rows(tester), QStringList());
        QTest::mouseClick(tester->findChild<QPushButton*>(QStringLiteral("bTesterClose")),
                          Qt::LeftButton);
        QVERIFY(!tester->isVisible());
    }

    void clicksInTheListAreMouseSteps() {
        TPedalTester* tester = Open();
        QVERIFY(tester != nullptr);
        QWidget* area = Table(tester)->viewport();
        QTest::mouseClick(area, Qt::RightButton);
        QTRY_COMPARE(Rows(tester), QStringList{QStringLiteral("{rmouse}\tJack 3")});
        QTest::mouseClick(area, Qt::LeftButton);
        QTest::mouseClick(area, Qt::LeftButton);
        QTRY_COMPARE(Rows(tester).size(), 2);
        QCOMPARE(Rows(tester).last(), QStringLiteral("{lmouse}{lmouse}\tJack 4"));
    }

    void takesNoKeysWhileAnInputIsEdited() {
        TPedalTester* tester = Open();
        QVERIFY(tester != nullptr);
        window.Configure(1);
        tester->activateWindow();
        QTRY_VERIFY(tester->isActiveWindow());
        Type(tester, {Qt::Key_B, Qt::NoModifier});
        // The key went to the edit; the tester has nothing even when its burst would be over.
        QCOMPARE(window.EditingArea()->toPlainText(), QStringLiteral("[b]"));
        tester->EndBurst();
        QCOMPARE(Rows(tester), QStringList());
        window.Click("bCancel");
        Type(tester, {Qt::Key_A, Qt::NoModifier});
        QTRY_COMPARE(Rows(tester), QStringList{QStringLiteral("a\tLeft Pedal")});
    }

    // Escape held leaves no row, however long the key takes to repeat: a row that the burst
    // pause made of its press goes too, while the rows before it stay.
    void escapeHeldLeavesNoRow_data() {
        QTest::addColumn<int>("repeatsAfter");
        QTest::addColumn<bool>("rowBefore");
        QTest::newRow("no repeats") << kNoRepeats << false;
        QTest::newRow("repeats before the burst ends") << 100 << true;
        QTest::newRow("repeats after the burst ended, X11's delay") << 660 << false;
        QTest::newRow("repeats after the burst ended, a row before") << 660 << true;
    }
    void escapeHeldLeavesNoRow() {
        QFETCH(int, repeatsAfter);
        QFETCH(bool, rowBefore);
        TPedalTester* tester = Open();
        QVERIFY(tester != nullptr);
        QStringList before;
        if (rowBefore) {
            Type(tester, {Qt::Key_A, Qt::NoModifier});
            before << QStringLiteral("a\tLeft Pedal");
            QTRY_COMPARE(Rows(tester), before);
        }
        HoldEscape(tester, repeatsAfter);
        QVERIFY(!QTest::currentTestFailed());
        tester->EndBurst();
        QCOMPARE(Rows(tester), before);
        // Nor does the Escape that gives the keys back to the test.
        Type(tester, {Qt::Key_Escape, Qt::NoModifier});
        QTRY_VERIFY(!Button(tester, "bTesterClose")->hasFocus());
        tester->EndBurst();
        QCOMPARE(Rows(tester), before);
    }

    // Once Escape is held, Enter and the keypad's Enter press the focused button, as the note
    // says; the Enter itself is no row.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("onClear");
        QTest::newRow("Enter on Close") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false;
        QTest::newRow("keypad Enter on Close")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false;
        QTest::newRow("Enter on Clear") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
        QTest::newRow("keypad Enter on Clear")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
    }
    void enterPressesTheFocusedButton() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, onClear);
        TPedalTester* tester = Open();
        QVERIFY(tester != nullptr);
        const QString testNote = KeysNote(tester);
        Type(tester, {Qt::Key_A, Qt::NoModifier});
        QTRY_COMPARE(Rows(tester).size(), 1);
        HoldEscape(tester, kNoRepeats);
        QVERIFY(!QTest::currentTestFailed());
        if (onClear) {
            Type(tester, {Qt::Key_Tab, Qt::NoModifier});
            QVERIFY(Button(tester, "bTesterClear")->hasFocus());
        }
        Type(tester, {Qt::Key(key), modifiers});
        if (!onClear) {
            QTRY_VERIFY(!tester->isVisible());
            return;
        }
        QCOMPARE(Rows(tester), QStringList());
        // Cleared to test again: the keys are the test's, and the Enter was none of its rows.
        QCOMPARE(KeysNote(tester), testNote);
        tester->EndBurst();
        QCOMPARE(Rows(tester), QStringList());
        QVERIFY(tester->isVisible());
        Type(tester, {Qt::Key_A, Qt::NoModifier});
        QTRY_COMPARE(Rows(tester), QStringList{QStringLiteral("a\tLeft Pedal")});
    }

    // The buttons tell a screen reader and the mouse what the keys do: the window's note, which
    // changes with Escape held and back.
    void theButtonsSayWhatTheKeysDo() {
        TPedalTester* tester = Open();
        QVERIFY(tester != nullptr);
        const QString testNote = KeysNote(tester);
        const auto says = [tester](const QString& note) {
            for (const char* name : {"bTesterClear", "bTesterClose"}) {
                const QPushButton* button = Button(tester, name);
                if (button->toolTip() != note || button->accessibleDescription() != note) {
                    return false;
                }
            }
            return true;
        };
        QVERIFY(says(testNote));
        HoldEscape(tester, kNoRepeats);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(KeysNote(tester) != testNote);
        QVERIFY2(says(KeysNote(tester)), qPrintable(Button(tester, "bTesterClose")->toolTip()));
        Type(tester, {Qt::Key_Escape, Qt::NoModifier});
        QCOMPARE(KeysNote(tester), testNote);
        QVERIFY(says(testNote));
    }

    // The tester opens centred over the editor, wherever the editor is then, and on the screen.
    void opensCentredOverTheEditor_data() {
        QTest::addColumn<QPoint>("editorMovedBy");
        QTest::addColumn<bool>("openedBefore");
        QTest::newRow("where the editor starts") << QPoint() << false;
        QTest::newRow("the editor moved") << QPoint(6, 50) << false;
        QTest::newRow("again after the editor moved") << QPoint(-6, -40) << true;
        QTest::newRow("the editor past the screen's corner") << QPoint(900, 800) << false;
    }
    void opensCentredOverTheEditor() {
        QFETCH(QPoint, editorMovedBy);
        QFETCH(bool, openedBefore);
        if (openedBefore) {
            TPedalTester* tester = Open();
            QVERIFY(tester != nullptr);
            tester->close();
        }
        Form()->move(Form()->pos() + editorMovedBy);
        QTRY_COMPARE(Form()->frameGeometry().topLeft(), Form()->pos());
        TPedalTester* tester = Open();
        QVERIFY(tester != nullptr);
        const QRect free = Form()->screen()->availableGeometry();
        const QRect shown = tester->frameGeometry();
        QRect centred = shown;
        centred.moveCenter(Form()->frameGeometry().center());
        if (free.contains(centred)) {
            QCOMPARE(shown, centred);
        } else {
            QVERIFY2(free.contains(shown),
                     qPrintable(QStringLiteral("%1,%2").arg(shown.x()).arg(shown.y())));
            // As near the editor's centre as the screen allows.
            QCOMPARE(shown.bottomRight(), free.bottomRight());
        }
    }

    void keysOutsideTheTesterAreNotTaken() {
        TPedalTester* tester = Open();
        QVERIFY(tester != nullptr);
        Form()->activateWindow();
        QTRY_VERIFY(Form()->isActiveWindow());
        Type(Form(), {Qt::Key_A, Qt::NoModifier});
        tester->EndBurst();
        QCOMPARE(Rows(tester), QStringList());
    }
};

QTEST_MAIN(TestPedalTester)
#include "tst_pedal_tester.moc"
