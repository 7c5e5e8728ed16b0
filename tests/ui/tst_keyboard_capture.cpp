/*
 * Drives a shown TFormKeyPress with synthetic events to check who gets a key: the macro being
 * edited, an ordinary shortcut or an open dialog. Each test gets a new form that loads a freshly
 * written pedals.txt, and most then start editing the left pedal through the form's own buttons.
 * Results are read back both from the key service and from the text in the memo. Cleanup closes
 * the form before it looks for leftover windows, so one test cannot disturb the next.
 */
#include "config/paths.h"
#include "keys/key_service.h"
#include "modal_helper.h"
#include "ui/action_box.h"
#include "ui/form_keypress.h"
#include "window_check.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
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

} // namespace

class TestKeyboardCapture : public QObject {
    Q_OBJECT

private:
    // One directory serves the whole run, because the application paths are set once; init() only
    // rewrites the file in it.
    QTemporaryDir drive;
    // Null after a test has destroyed the form itself, which cleanup() allows for.
    std::unique_ptr<TFormKeyPress> form;

    QPushButton* Button(const char* name) {
        return form->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }
    QString Shown() {
        return form->findChild<TActionBox*>(QStringLiteral("memoConfig"))->toPlainText();
    }
    // Index 1 is the input loaded from the lpedal line. The reference belongs to the key service,
    // so it must not be used after the form has closed.
    TKeyList& Left() { return form->KeyService()->InputKeys[1]; }
    QString LeftText() {
        return QString::fromStdString(form->KeyService()->KeysToText(&Left()).Text);
    }
    // Keys typed the way the platform delivers them: to the window, shortcut check first.
    void Type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form->windowHandle(), key, modifiers);
    }
    // The loaded F5 does not show up once editing starts, so the texts expected later hold just
    // the keys typed by the test.
    void EditLeftMacro() {
        Click("bLeft");
        Click("bMultipleKeys");
        QVERIFY(form->Editing());
    }

private slots:
    void initTestCase() {
        QVERIFY(QDir(drive.path()).mkdir(QStringLiteral("active")));
        // The application directory is given as "editor", a sibling of "active", where the pedal
        // file lives.
        SetAppPaths(MakeAppPaths((drive.path() + QStringLiteral("/editor")).toStdString()));
    }

    void init() {
        QFile pedals(drive.path() + QStringLiteral("/active/pedals.txt"));
        QVERIFY(pedals.open(QIODevice::WriteOnly | QIODevice::Truncate));
        pedals.write("[lpedal]>[F5]\r\n");
        // Closing flushes the text to disk before the form is constructed and reads it.
        pedals.close();
        form = std::make_unique<TFormKeyPress>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup() {
        if (form) {
            // Declared outside the if so that it outlives close(), during which the question about
            // unsaved changes appears.
            std::unique_ptr<TModalAnswer> discard;
            if (form->ChangeState() == 1) {
                discard = std::make_unique<TModalAnswer>(ClickButton(QStringLiteral("No")));
            }
            form->close();
            form.reset();
        }
        const QStringList left = TakeLeftoverWindows();
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(", "))));
    }

    void keysBecomeStepsOnlyWhileEditing() {
        Type(Qt::Key_A);
        QCOMPARE(LeftText(), QStringLiteral("[F5]"));
        EditLeftMacro();
        Type(Qt::Key_A);
        Type(Qt::Key_B, Qt::ShiftModifier);
        Type(Qt::Key_5, Qt::KeypadModifier);
        // Shift is folded into the capital B, while the keypad modifier turns a plain 5 into its
        // own key, {kp5}.
        QCOMPARE(Shown(), QStringLiteral("aB{kp5}"));
    }

    void shortcutsDoNotFireWhileEditing() {
        QAction shortcut(form.get());
        shortcut.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        form->addAction(&shortcut);
        int fired = 0;
        connect(&shortcut, &QAction::triggered, this, [&fired] { ++fired; });

        Type(Qt::Key_S, Qt::ControlModifier);
        // Proves that the shortcut works outside editing; otherwise an unchanged count below would
        // mean nothing.
        QCOMPARE(fired, 1);

        EditLeftMacro();
        Type(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(fired, 1);
        // The whole chord makes one step, with no separate entry for the control key. Its code 83
        // is the value of Qt::Key_S.
        QCOMPARE(form->KeyService()->CurrentKeys()->Count(), 1);
        QCOMPARE(form->KeyService()->CurrentKeys()->Items(0)->Code, std::uint16_t(83));
    }

    void tabEnterAndEscapeAreStepsNotCommands() {
        EditLeftMacro();
        Type(Qt::Key_Tab);
        Type(Qt::Key_Return);
        Type(Qt::Key_Enter, Qt::KeypadModifier);
        Type(Qt::Key_Escape);
        // Escape must not close the window, and none of the four keys may end the editing.
        QVERIFY(form->isVisible());
        QVERIFY(form->Editing());
        QCOMPARE(Shown(), QStringLiteral("{tab}{enter}{kpenter}{escape}"));
    }

    void aHeldKeyCountsOnce() {
        EditLeftMacro();
        QWidget* target = form.get();
        // Events are built by hand here because QTest::keyClick cannot set the auto-repeat flag.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(target, &press);
        for (int i = 0; i < 3; ++i) {
            // Some platforms repeat a held key as release and press pairs.
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"),
                              true);
            QApplication::sendEvent(target, &release);
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"),
                             true);
            QApplication::sendEvent(target, &repeat);
        }
        // This release is not marked as a repeat, so the next press is a new one: one "a" for the
        // long hold, one for the click.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(target, &release);
        Type(Qt::Key_A);
        QCOMPARE(Shown(), QStringLiteral("aa"));
    }

    void aRepeatIsToldApartByItsTimestamp_data() {
        QTest::addColumn<QList<int>>("times"); // press, release, press, release
        QTest::addColumn<QString>("shown");
        // Release and next press both at 200 count as one hold, giving "a"; release at 150 and
        // press at 160 are two presses, giving "aa".
        QTest::newRow("release and press at one moment: the key is held")
            << QList<int>{100, 200, 200, 300} << QStringLiteral("a");
        QTest::newRow("a quick second press")
            << QList<int>{100, 150, 160, 300} << QStringLiteral("aa");
    }
    void aRepeatIsToldApartByItsTimestamp() {
        QFETCH(QList<int>, times);
        QFETCH(QString, shown);
        EditLeftMacro();
        for (int i = 0; i < times.size(); ++i) {
            // Events as a platform delivers them when it cannot mark the repeat itself.
            QKeyEvent event(i % 2 == 0 ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_A,
                            Qt::NoModifier, QStringLiteral("a"));
            event.setTimestamp(static_cast<quint64>(times[i]));
            QApplication::sendEvent(form.get(), &event);
        }
        // Retries while events are processed, so the text may settle after the last event. The "b"
        // that follows shows that capture still works normally afterwards.
        QTRY_COMPARE(Shown(), shown);
        Type(Qt::Key_B);
        QCOMPARE(Shown(), shown + QStringLiteral("b"));
    }

    void keysInTheMessageDialogGoToTheAction() {
        EditLeftMacro();
        Type(Qt::Key_A);
        // Noted while the dialog is open and checked after Click() returns, when the dialog is
        // gone.
        bool stillOpen = false;
        TModalAnswer answer([&](QWidget* modal) {
            // Enter would answer the question if it reached the dialog.
            QTest::keyClick(modal->windowHandle(), Qt::Key_Return);
            QTest::keyClick(modal->windowHandle(), Qt::Key_X);
            stillOpen = modal->isVisible();
            ClickButtonIn(modal, QStringLiteral("Cancel"));
        });
        Click("bMiddle");
        QVERIFY(answer.Answered());
        QVERIFY(stillOpen);
        // Cancel refuses the switch to the middle pedal, so the left one stays current and keeps
        // the keys typed in the dialog.
        QCOMPARE(form->KeyService()->CurrentInput, 1);
        QCOMPARE(Shown(), QStringLiteral("a{enter}x"));
    }

    void keysInAFileDialogReachTheDialog() {
        EditLeftMacro();
        Type(Qt::Key_A);
        QString typed;
        TModalAnswer answer([&](QWidget* modal) {
            // This is the name field of Qt's own file dialog, so the test depends on a native one
            // not being used.
            auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name != nullptr);
            QTest::keyClicks(name, QStringLiteral("zq"));
            typed = name->text();
            ClickButtonIn(modal, QStringLiteral("Cancel"));
        });
        Click("bSaveAs");
        QVERIFY(answer.Answered());
        // The dialog may fill in its proposed name at any moment; the keys follow it.
        QVERIFY2(typed.endsWith(QStringLiteral("zq")), qPrintable(typed));
        QCOMPARE(Shown(), QStringLiteral("a"));
    }

    void keyboardContextMenuIsSwallowedWhileEditing() {
        // Owned by the central widget, so it goes away with the form.
        auto* probe = new ContextProbe(form->centralWidget());
        QContextMenuEvent byKeyboard(QContextMenuEvent::Keyboard, QPoint(1, 1), QPoint(1, 1));
        QApplication::sendEvent(probe, &byKeyboard);
        QCOMPARE(probe->seen, 1);

        EditLeftMacro();
        // The same event that was counted before must now be stopped before it reaches the probe;
        // the mouse event below still gets through, since just the keyboard reason is blocked.
        QApplication::sendEvent(probe, &byKeyboard);
        QCOMPARE(probe->seen, 1);
        QContextMenuEvent byMouse(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
        QApplication::sendEvent(probe, &byMouse);
        QCOMPARE(probe->seen, 2);
    }

    void keysAfterTheServicesAreGoneAreIgnored() {
        EditLeftMacro();
        form->close();
        // Closing drops the key service while the form object lives on, so a late key event finds
        // a form without one.
        QVERIFY(form->KeyService() == nullptr);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(form.get(), &press);
        // Destroying the form here makes cleanup() skip its ChangeState() and close() steps.
        form.reset();
    }
};

QTEST_MAIN(TestKeyboardCapture)
#include "tst_keyboard_capture.moc"
