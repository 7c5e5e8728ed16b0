#include "file_dialog_helper.h"
#include "key_typing.h"
#include "keys/key_service.h"
#include "modal_helper.h"
#include "platform_skips.h"
#include "session/edit_session.h"
#include "ui/widgets/action_box.h"
#include "ui/window/form_keypress.h"
#include "window_fixture.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// Records the context menu events that reach it.
class ContextProbe : public QWidget {
public:
    explicit ContextProbe(QWidget* parent) : QWidget(parent) {}
    int seen = 0;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        ++seen;
        event->accept();
    }
};

// Records the key presses that reach it.
class KeyProbe : public QWidget {
public:
    explicit KeyProbe(QWidget* parent) : QWidget(parent) {}
    QList<int> pressed;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        pressed << event->key();
        event->accept();
    }
};

} // namespace

class TestKeyboardCapture : public QObject {
    Q_OBJECT

private:
    TWindowFixture window;

    TFormKeyPress* Form() { return window.Form(); }
    QString Shown() { return window.EditingArea()->toPlainText(); }
    TKeyList& Left() { return window.Keys(1); }
    QString LeftText() {
        return QString::fromStdString(Form()->Session().KeyService()->KeysToText(&Left()).Text);
    }
    // Keys typed the way the system delivers them: to the window, shortcut check first.
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        TypeKey(Form(), key, modifiers);
    }
    void EditLeftMacro() {
        window.Click("bLeft");
        window.Click("bMultipleKeys");
        QVERIFY(Form()->Session().Editing());
    }

private slots:
    void init() {
        window.ResetDrive();
        window.StartWith("[lpedal]>[F5]\r\n");
    }

    void cleanup() {
        ReleaseHeldKeys();
        window.Finish();
    }

    void keysBecomeStepsOnlyWhileEditing() {
        Type(Qt::Key_A);
        QCOMPARE(LeftText(), QStringLiteral("[F5]"));
        EditLeftMacro();
        Type(Qt::Key_A);
        Type(Qt::Key_B, Qt::ShiftModifier);
        Type(Qt::Key_5, Qt::KeypadModifier);
        QCOMPARE(Shown(), QStringLiteral("aB{kp5}"));
    }

    // A modifier is a step of its own only when it was pressed and released alone.
    void modifiersAloneAndInCombinations_data() {
        QTest::addColumn<QList<int>>("keys"); // key combinations, typed one after the other
        QTest::addColumn<QString>("shown");
        const int shiftB = (Qt::SHIFT | Qt::Key_B).toCombined();
        QTest::newRow("Shift with a letter") << QList<int>{shiftB} << QStringLiteral("B");
        QTest::newRow("Ctrl alone") << QList<int>{Qt::Key_Control} << QStringLiteral("{ctrl}");
        QTest::newRow("Shift alone after Shift with a letter")
            << QList<int>{shiftB, Qt::Key_Shift} << QStringLiteral("B{shift}");
    }
    void modifiersAloneAndInCombinations() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, shown);
        EditLeftMacro();
        for (const int combined : keys) {
            const QKeyCombination typed = QKeyCombination::fromCombined(combined);
            Type(typed.key(), typed.keyboardModifiers());
        }
        QCOMPARE(Shown(), shown);
    }

    // A single action is one key without modifiers: a key typed with one held in a single-action
    // edit makes it a macro, recorded as a macro edit records it and saved so; a modifier
    // pressed alone stays a single action.
    void aKeyWithAModifierMakesASingleActionAMacro_data() {
        QTest::addColumn<int>("typed");
        QTest::addColumn<bool>("macro");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("Ctrl+C") << (Qt::CTRL | Qt::Key_C).toCombined() << true
                                << QStringLiteral("{ctrl+c}")
                                << QByteArray("[lpedal]>[F5]\r\n{jack1}>{-ctrl}{c}{+ctrl}\r\n");
        QTest::newRow("Shift+A") << (Qt::SHIFT | Qt::Key_A).toCombined() << true
                                 << QStringLiteral("A")
                                 << QByteArray("[lpedal]>[F5]\r\n{jack1}>{-shift}{a}{+shift}\r\n");
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << false << QStringLiteral("[shift]")
                                     << QByteArray("[lpedal]>[F5]\r\n[jack1]>[shift]\r\n");
    }
    void aKeyWithAModifierMakesASingleActionAMacro() {
        QFETCH(int, typed);
        QFETCH(bool, macro);
        QFETCH(QString, shown);
        QFETCH(QByteArray, saved);
        window.Click("bJack1");
        QVERIFY(window.Button("bSingleKey")->isChecked());
        const QKeyCombination key = QKeyCombination::fromCombined(typed);
        Type(key.key(), key.keyboardModifiers());
        QCOMPARE(Shown(), shown);
        QCOMPARE(window.Button("bMultipleKeys")->isChecked(), macro);
        QCOMPARE(window.Button("bSingleKey")->isChecked(), !macro);
        // The editing area says so in one line, until the edit ends.
        const auto* said = Form()->findChild<QLabel*>(QStringLiteral("lblLayoutHint"));
        QCOMPARE(said->isVisible(), macro);
        if (macro) {
            QCOMPARE(said->text(), QStringLiteral("Now a macro, which can hold modifiers"));
        }
        window.Click("bDone");
        QVERIFY(!said->isVisible());
        {
            TModalAnswer done(ClickButton(QStringLiteral("OK")));
            window.Click("bSave");
            QVERIFY(done.Answered());
        }
        QCOMPARE(ReadFile(window.Pedals()), saved);
    }

    // A macro of a lone Shift, saved: undoing a later change of another input leaves no input
    // marked as changed, nor Save enabled.
    void undoAfterASavedLoneModifierMarksNothing() {
        EditLeftMacro();
        Type(Qt::Key_Shift);
        QCOMPARE(Shown(), QStringLiteral("{shift}"));
        window.Click("bDone");
        {
            TModalAnswer done(ClickButton(QStringLiteral("OK")));
            window.Click("bSave");
            QVERIFY(done.Answered());
        }
        window.Click("bJack1");
        Type(Qt::Key_Z);
        window.Click("bDone");
        QVERIFY(window.Mark(4)->isVisible());
        window.Click("bUndo");
        QVERIFY(window.Mark(1)->isHidden());
        QVERIFY(window.Mark(4)->isHidden());
        QVERIFY(!window.Button("bSave")->isEnabled());
    }

    void shortcutsDoNotFireWhileEditing() {
        // A key the window keeps for none of its own commands.
        QAction shortcut(Form());
        shortcut.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
        Form()->addAction(&shortcut);
        int fired = 0;
        connect(&shortcut, &QAction::triggered, this, [&fired] { ++fired; });

        Type(Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(fired, 1);

        EditLeftMacro();
        Type(Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(fired, 1);
        QCOMPARE(Form()->Session().KeyService()->CurrentKeys()->Count(), 1);
        QCOMPARE(Form()->Session().KeyService()->CurrentKeys()->Items(0)->Code, std::uint16_t(74));
    }

    void tabEnterAndEscapeAreStepsNotCommands() {
        EditLeftMacro();
        Type(Qt::Key_Tab);
        Type(Qt::Key_Return);
        Type(Qt::Key_Enter, Qt::KeypadModifier);
        Type(Qt::Key_Escape);
        QVERIFY(Form()->isVisible());
        QVERIFY(Form()->Session().Editing());
        QCOMPARE(Shown(), QStringLiteral("{tab}{enter}{kpenter}{escape}"));
    }

    void aHeldKeyCountsOnce() {
        EditLeftMacro();
        HoldKeyRepeating(Form(), Qt::Key_A, 3);
        Type(Qt::Key_A);
        QCOMPARE(Shown(), QStringLiteral("aa"));
    }

    void aRepeatIsToldApartByItsTimestamp_data() {
        QTest::addColumn<QList<int>>("times"); // press, release, press, release
        QTest::addColumn<QString>("shown");
        QTest::newRow("release and press at one moment: the key is held")
            << QList<int>{100, 200, 200, 300} << QStringLiteral("a");
        QTest::newRow("a quick second press")
            << QList<int>{100, 150, 160, 300} << QStringLiteral("aa");
    }
    void aRepeatIsToldApartByItsTimestamp() {
#ifdef _WIN32
        QSKIP(kSkipKeyRepeatsMarkedBySystem);
#endif
        QFETCH(QList<int>, times);
        QFETCH(QString, shown);
        EditLeftMacro();
        for (int i = 0; i < times.size(); ++i) {
            // Events as a platform delivers them when it cannot mark the repeat itself.
            QKeyEvent event(i % 2 == 0 ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_A,
                            Qt::NoModifier, QStringLiteral("a"));
            event.setTimestamp(static_cast<quint64>(times[i]));
            QApplication::sendEvent(Form(), &event);
        }
        QTRY_COMPARE(Shown(), shown);
        Type(Qt::Key_B);
        QCOMPARE(Shown(), shown + QStringLiteral("b"));
    }

    void keysInTheMessageDialogGoToTheAction() {
        EditLeftMacro();
        Type(Qt::Key_A);
        bool stillOpen = false;
        TModalAnswer answer([&](QWidget* modal) {
            // Enter would answer the question if it reached the dialog.
            TypeKey(modal, Qt::Key_Return);
            TypeKey(modal, Qt::Key_X);
            stillOpen = modal->isVisible();
            ClickButtonIn(modal, QStringLiteral("Cancel"));
        });
        window.Click("bMiddle");
        QVERIFY(answer.Answered());
        QVERIFY(stillOpen);
        QCOMPARE(Form()->Session().KeyService()->CurrentInput, 1);
        QCOMPARE(Shown(), QStringLiteral("a{enter}x"));
    }

    void keysInAFileDialogReachTheDialog() {
        EditLeftMacro();
        Type(Qt::Key_A);
        QString typed;
        TModalAnswer answer([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog != nullptr);
            QVERIFY(
                QTest::qWaitFor([dialog] { return ShowsItsFolder(dialog); }, kFileDialogPatience));
            // Keys as the system delivers them, to the dialog's window.
            TypeKey(modal, Qt::Key_Z);
            TypeKey(modal, Qt::Key_Q);
            typed = FileNameBox(dialog)->text();
            ClickButtonIn(modal, QStringLiteral("Cancel"));
        });
        window.Click("bSaveAs");
        QVERIFY(answer.Answered());
        // The proposed name was selected, so the typed keys replace it.
        QCOMPARE(typed, QStringLiteral("zq"));
        QCOMPARE(Shown(), QStringLiteral("a"));
    }

    void keyboardContextMenuIsSwallowedWhileEditing() {
        auto* probe = new ContextProbe(Form()->centralWidget());
        probe->show();
        AskContextMenuByKeyboard(probe);
        QCOMPARE(probe->seen, 1);

        EditLeftMacro();
        AskContextMenuByKeyboard(probe);
        QCOMPARE(probe->seen, 1);
        QContextMenuEvent byMouse(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
        QApplication::sendEvent(probe, &byMouse);
        QCOMPARE(probe->seen, 2);
    }

    // Once the window has closed and let its services go, keys reach the widgets as usual:
    // the capture takes none of them.
    void keysAfterTheServicesAreGoneReachTheWidgets() {
        auto* probe = new KeyProbe(Form()->centralWidget());
        EditLeftMacro();
        {
            TModalAnswer dropEdit(ClickButton(QStringLiteral("No")));
            Form()->close();
            QVERIFY(dropEdit.Answered());
        }
        QVERIFY(Form()->Session().KeyService() == nullptr);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(probe, &press);
        QCOMPARE(probe->pressed, QList<int>{Qt::Key_A});
        window.CloseAndRelease();
    }

    // Print Screen is added once, at its release, also where the platform reports its press.
    void printScreenCountsOnceAtItsRelease() {
        EditLeftMacro();
        HoldDownKey(Form(), Qt::Key_Print);
        QCOMPARE(Shown(), QString());
        LetGoOfKey(Form(), Qt::Key_Print);
        QCOMPARE(Shown(), QStringLiteral("{prtscr}"));
        Type(Qt::Key_A);
        QCOMPARE(Shown(), QStringLiteral("{prtscr}a"));
    }

    // Each edit starts with the capture's registers and the held modifiers cleared: what the
    // keyboard did during an earlier edit does not carry over into the next.
    void eachEditStartsAfresh_data() {
        QTest::addColumn<int>("held");        // pressed during the first edit, not released
        QTest::addColumn<bool>("pressAgain"); // pressed again in the second edit, else released
        QTest::addColumn<QString>("shown");   // the second edit's action
        QTest::newRow("a key held over both edits counts in the second")
            << int(Qt::Key_A) << true << QStringLiteral("[a]");
        QTest::newRow("a modifier from the first edit is not added at its release")
            << int(Qt::Key_Control) << false << QString();
        QTest::newRow("a held Shift is forgotten") << int(Qt::Key_Shift) << true << QString();
    }
    void eachEditStartsAfresh() {
        QFETCH(int, held);
        QFETCH(bool, pressAgain);
        QFETCH(QString, shown);
        const auto key = static_cast<Qt::Key>(held);
        window.Click("bLeft");
        HoldDownKey(Form(), key);
        window.Click("bDone");
        QCOMPARE(QString::fromStdString(Form()->Session().KeyService()->HeldModifiers()),
                 QString());
        window.Click("bLeft");
        QCOMPARE(QString::fromStdString(Form()->Session().KeyService()->HeldModifiers()),
                 QString());
        if (pressAgain) {
            HoldDownKey(Form(), key);
        } else {
            LetGoOfKey(Form(), key);
        }
        QCOMPARE(Shown(), shown);
        window.Click("bCancel");
    }
};

QTEST_MAIN(TestKeyboardCapture)
#include "tst_keyboard_capture.moc"
