// The window from the keyboard alone, while no input is edited: the shortcuts of its commands,
// Tab through its controls in reading order with the focus shown, Space and Enter on them, a
// box's commands by the menu key; and the ways out of what takes every key: Escape held for a
// second during an edit and in the pedal tester.
#include "key_typing.h"
#include "keys/key_service.h"
#include "modal_helper.h"
#include "platform_skips.h"
#include "session/edit_session.h"
#include "ui/keyboard/escape_hold.h"
#include "ui/tester/pedal_tester.h"
#include "ui/widgets/action_box.h"
#include "ui/widgets/flat_button.h"
#include "ui/window/form_keypress.h"
#include "ui/window/shortcuts.h"
#include "widget_shot.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

const QByteArray kFile = "[lpedal]>[a]\r\n{mpedal}>{-ctrl}{c}{+ctrl}\r\n[rpedal]>[F5]\r\n";

// Longer than the hold, with room for a busy machine.
constexpr int kHoldPatience = 5000;

// The controls that Tab visits in a window with no history, no unit plugged in, at rest.
const QStringList kReadingOrder = {
    "bOpenFile",
    "bSaveAs",
    "bExit",
    "bHelp",
    "bJack3",
    "bJack1",
    "bJack4",
    "bJack2",
    "bLeft",
    "bMiddle",
    "bRight",
    "bEditSteps",
    "bEarlierVersions",
    "bTestPedals",
    "bSetups",
    "bWriteToEveryUnit",
    "memoLeft",
    "bMoreLeft",
    "memoMiddle",
    "bMoreMiddle",
    "memoRight",
    "bMoreRight",
    "memoJack1",
    "bMoreJack1",
    "memoJack2",
    "bMoreJack2",
    "memoJack3",
    "bMoreJack3",
    "memoJack4",
    "bMoreJack4",
};

QMenu* ShownPopup() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Acts on the next pop-up menu as the user would, from inside the menu's own event loop: a
// menu opened by a timer runs that loop until it closes.
class TPopupAnswer {
public:
    explicit TPopupAnswer(std::function<void(QMenu*)> action) : action(std::move(action)) {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] {
            if (QMenu* menu = ShownPopup(); menu != nullptr && !answered) {
                answered = true;
                timer.stop();
                this->action(menu);
            }
        });
        timer.start();
    }
    bool Answered() const { return answered; }

private:
    std::function<void(QMenu*)> action;
    QTimer timer;
    bool answered = false;
};

// Escape held down as X11 reports it on a busy machine: each repeat a release and a press of
// one moment, neither marked as a repeat, delivered where the system sends keys (the open
// menu, else the window). It lets go after the time given, and then presses Escape once more.
class TUnmarkedRepeats {
public:
    static constexpr int kInterval = 40;

    TUnmarkedRepeats(QWidget* window, int letGoAfter) : window(window), letGoAfter(letGoAfter) {
        clock.start();
        Send(QEvent::KeyPress, 0);
        timer.setInterval(kInterval);
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] { Tick(); });
        timer.start();
    }
    bool Finished() const { return finished; }
    bool MenuOpened() const { return opened; }
    // The menu was open still when the key was let go.
    bool OpenAtRelease() const { return openAtRelease; }

private:
    void Send(QEvent::Type type, qint64 at) const {
        QWidget* target = QApplication::activePopupWidget();
        QKeyEvent event(type, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        event.setTimestamp(static_cast<quint64>(kStart + at));
        QApplication::sendEvent(target != nullptr ? target : window, &event);
    }
    void Tick() {
        const qint64 now = clock.elapsed();
        opened = opened || ShownPopup() != nullptr;
        if (now < letGoAfter) {
            Send(QEvent::KeyRelease, now);
            Send(QEvent::KeyPress, now);
            return;
        }
        timer.stop();
        openAtRelease = ShownPopup() != nullptr;
        Send(QEvent::KeyRelease, now);
        // A new press, a moment later.
        Send(QEvent::KeyPress, now + 300);
        Send(QEvent::KeyRelease, now + 350);
        finished = true;
    }

    static constexpr qint64 kStart = 100000;
    QWidget* window;
    const qint64 letGoAfter;
    QElapsedTimer clock;
    QTimer timer;
    bool opened = false;
    bool openAtRelease = false;
    bool finished = false;
};

} // namespace

Q_DECLARE_METATYPE(TCommand)

class TestKeyboardAccess : public QObject {
    Q_OBJECT

private:
    TWindowFixture window;

    TFormKeyPress* Form() const { return window.Form(); }

    void Start() {
        window.StartWith(kFile);
        ComeBack();
    }
    // The window active again, after a dialog or another window.
    void ComeBack() const {
        Form()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form()));
    }
    static void Press(QWidget* in, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        TypeKey(in, Qt::Key(key), modifiers);
    }
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        Press(Form(), key, modifiers);
    }
    // Keys typed while a menu is open go to the window too, as the system delivers them: the
    // menu takes them from there.
    // Types the command's first key into the window.
    void PressKeysOf(TCommand command) const {
        const QKeyCombination keys = CommandKeys(command).constFirst()[0];
        Press(keys.key(), keys.keyboardModifiers());
    }
    QString FocusName() const {
        const QWidget* focused = QApplication::focusWidget();
        return focused != nullptr ? focused->objectName() : QString();
    }
    // Tab until the control of that name has the focus; fails when it never comes.
    void TabTo(const char* name) const {
        for (int i = 0; i <= kReadingOrder.size() && FocusName() != QLatin1String(name); ++i) {
            Press(Qt::Key_Tab);
        }
        QCOMPARE(FocusName(), QString::fromLatin1(name));
    }
    QString EditedText() const { return window.EditingArea()->toPlainText(); }
    // Holds Escape down until what the hold opens is shown.
    void HoldEscape(QWidget* in) const { HoldDownKey(in, Qt::Key_Escape); }
    // Lets go of it, and the next key comes a moment later, as from a hand: a release and a
    // press of one moment are a repeat of the key still held.
    static void LetGoOfEscape(QWidget* in) {
        LetGoOfKey(in, Qt::Key_Escape);
        QTest::qWait(50);
    }

private slots:
    void init() { window.ResetDrive(); }
    void cleanup() { window.Finish(); }

    // One key for one command: none is shared, none is missing, on the platform at hand.
    void everyCommandHasKeysOfItsOwn() {
        QSet<QKeySequence> seen;
        for (const TCommand command : AllCommands()) {
            const QList<QKeySequence> keys = CommandKeys(command);
            QVERIFY2(!keys.isEmpty(), qPrintable(QString::number(int(command))));
            for (const QKeySequence& key : keys) {
                QVERIFY2(!seen.contains(key), qPrintable(key.toString()));
                seen.insert(key);
            }
        }
    }

    // The platform's own keys where Qt has them.
    void theFileCommandsTakeThePlatformsStandardKeys_data() {
        QTest::addColumn<TCommand>("command");
        QTest::addColumn<int>("standard");
        QTest::newRow("open") << TCommand::OpenAnother << int(QKeySequence::Open);
        QTest::newRow("save") << TCommand::Save << int(QKeySequence::Save);
        QTest::newRow("save as") << TCommand::SaveAs << int(QKeySequence::SaveAs);
        QTest::newRow("exit") << TCommand::Exit << int(QKeySequence::Quit);
        QTest::newRow("help") << TCommand::Help << int(QKeySequence::HelpContents);
    }
    void theFileCommandsTakeThePlatformsStandardKeys() {
        QFETCH(TCommand, command);
        QFETCH(int, standard);
        const QList<QKeySequence> platform =
            QKeySequence::keyBindings(QKeySequence::StandardKey(standard));
        if (!platform.isEmpty()) {
            QCOMPARE(CommandKeys(command), platform);
        }
    }

    // Each button of a command says its keys in its tip; the box's menu shows them too.
    void theKeysAreShownInTipsAndMenus_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<TCommand>("command");
        QTest::newRow("open") << "bOpenFile" << TCommand::OpenAnother;
        QTest::newRow("save") << "bSave" << TCommand::Save;
        QTest::newRow("save as") << "bSaveAs" << TCommand::SaveAs;
        QTest::newRow("exit") << "bExit" << TCommand::Exit;
        QTest::newRow("help") << "bHelp" << TCommand::Help;
        QTest::newRow("undo") << "bUndo" << TCommand::Undo;
        QTest::newRow("redo") << "bRedo" << TCommand::Redo;
        QTest::newRow("edit steps") << "bEditSteps" << TCommand::EditSteps;
        QTest::newRow("earlier versions") << "bEarlierVersions" << TCommand::EarlierVersions;
        QTest::newRow("test the pedals") << "bTestPedals" << TCommand::TestPedals;
        QTest::newRow("setups") << "bSetups" << TCommand::Setups;
        QTest::newRow("write to every unit") << "bWriteToEveryUnit" << TCommand::WriteToEveryUnit;
        for (int n = 1; n <= 7; ++n) {
            QTest::addRow("configure %d", n) << kConfigureNames[n] << ConfigureCommand(n);
        }
    }
    void theKeysAreShownInTipsAndMenus() {
        QFETCH(QString, button);
        QFETCH(TCommand, command);
        Start();
        const QString tip = window.Button(qPrintable(button))->toolTip();
        for (const QKeySequence& keys : CommandKeys(command)) {
            QVERIFY2(tip.contains(keys.toString(QKeySequence::NativeText)), qPrintable(tip));
        }
    }

    void theBoxMenuShowsTheKeys() {
        Start();
        TabTo("memoLeft");
        AskContextMenuByKeyboard(window.Box(1));
        QMenu* menu = ShownPopup();
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->objectName(), QStringLiteral("pmInput"));
        // Over the box that asked, not wherever the pointer is.
        const TActionBox* box = window.Box(1);
        QVERIFY(QRect(box->mapToGlobal(QPoint(0, 0)), box->size()).intersects(menu->geometry()));
        for (const auto& [name, command] : {std::pair{"miEditSteps", TCommand::EditSteps},
                                            {"miCopyAction", TCommand::CopyAction},
                                            {"miPasteAction", TCommand::PasteAction},
                                            {"miUndo", TCommand::Undo}}) {
            const QString keys =
                CommandKeys(command).constFirst().toString(QKeySequence::NativeText);
            QVERIFY(menu->findChild<QAction*>(QLatin1String(name))
                        ->text()
                        .endsWith(QLatin1Char('\t') + keys));
        }
        Press(Qt::Key_Escape);
        QTRY_VERIFY(ShownPopup() == nullptr);
    }

    // The keys of each command reach it while no input is edited.
    void eachCommandsKeysReachIt_data() {
        QTest::addColumn<TCommand>("command");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("answer");
        QTest::newRow("open another file") << TCommand::OpenAnother << "pedalOpenDialog"
                                           << "";
        QTest::newRow("save as") << TCommand::SaveAs << "pedalSaveDialog"
                                 << "";
        QTest::newRow("help") << TCommand::Help << ""
                              << "OK";
        QTest::newRow("earlier versions") << TCommand::EarlierVersions << "FormVersions"
                                          << "Close";
        QTest::newRow("setups") << TCommand::Setups << "FormSetups"
                                << "Close";
        QTest::newRow("keep as setup") << TCommand::KeepAsSetup << "setupNameDialog"
                                       << "Cancel";
        QTest::newRow("write to every unit") << TCommand::WriteToEveryUnit << ""
                                             << "OK";
    }
    void eachCommandsKeysReachIt() {
        QFETCH(TCommand, command);
        QFETCH(QString, dialog);
        QFETCH(QString, answer);
        Start();
        QString shown;
        {
            TModalAnswer reply([&shown, &answer](QWidget* modal) {
                shown = modal->objectName();
                if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                    files->reject();
                } else {
                    ClickButtonIn(modal, answer);
                }
            });
            PressKeysOf(command);
            QVERIFY(reply.Answered());
        }
        if (!dialog.isEmpty()) {
            QCOMPARE(shown, dialog);
        }
    }

    void theInputsKeysConfigureThem_data() {
        QTest::addColumn<int>("input");
        for (int n = 1; n <= 7; ++n) {
            QTest::addRow("input %d", n) << n;
        }
    }
    void theInputsKeysConfigureThem() {
        QFETCH(int, input);
        Start();
        PressKeysOf(ConfigureCommand(input));
        QVERIFY(Form()->Session().Editing());
        QCOMPARE(Form()->Session().EditedInput(), input);
        QVERIFY(window.Button(kConfigureNames[input])->isChecked());
        window.Click("bCancel");
    }

    void saveExitAndTheTesterByTheirKeys() {
        Start();
        PressKeysOf(TCommand::ConfigureRight);
        Press(Qt::Key_B);
        window.Click("bDone");
        {
            TModalAnswer saved(ClickButton(QStringLiteral("OK")));
            PressKeysOf(TCommand::Save);
            QVERIFY(saved.Answered());
        }
        QCOMPARE(ReadFile(window.Pedals()),
                 QByteArray("[lpedal]>[a]\r\n{mpedal}>{-ctrl}{c}{+ctrl}\r\n[rpedal]>[b]\r\n"));
        ComeBack();
        PressKeysOf(TCommand::TestPedals);
        auto* tester = Form()->findChild<TPedalTester*>();
        QVERIFY(tester != nullptr && tester->isVisible());
        tester->close();
        ComeBack();
        PressKeysOf(TCommand::Exit);
        QTRY_VERIFY(!Form()->isVisible());
    }

    // Edit steps acts on the box with the focus; copy and paste too.
    void theBoxWithTheFocusIsTheOneActedOn() {
        Start();
        TabTo("memoMiddle");
        PressKeysOf(TCommand::CopyAction);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("{-ctrl}{c}{+ctrl}"));
        TabTo("memoRight");
        PressKeysOf(TCommand::PasteAction);
        QCOMPARE(window.Box(3)->toPlainText(), window.Box(2)->toPlainText());
        TabTo("memoLeft");
        PressKeysOf(TCommand::EditSteps);
        QVERIFY(Form()->Session().EditingSteps());
        QCOMPARE(Form()->Session().EditedInput(), 1);
        window.Click("bCancel");
    }

    // While an input is edited every key, the commands' keys included, is a step of its action.
    void theCommandsKeysAreStepsDuringAnEdit() {
        Start();
        window.Configure(1);
        window.Click("bMultipleKeys");
        PressKeysOf(TCommand::OpenAnother);
        PressKeysOf(TCommand::TestPedals);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(Form()->findChild<TPedalTester*>() == nullptr);
        QCOMPARE(window.Find<QAbstractButton>("bLeft")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(Form()->Session().KeyService()->CurrentKeys()->Count(), 2);
        window.Click("bCancel");
    }

    void tabVisitsTheControlsInReadingOrder() {
        Start();
        // The window gives its first control the focus when it comes up.
        QCOMPARE(FocusName(), kReadingOrder.first());
        QStringList forwards{FocusName()};
        for (int i = 1; i < kReadingOrder.size(); ++i) {
            Press(Qt::Key_Tab);
            forwards << FocusName();
        }
        QCOMPARE(forwards, kReadingOrder);
        // Round to the first, and back the other way.
        Press(Qt::Key_Tab);
        QCOMPARE(FocusName(), kReadingOrder.first());
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(FocusName(), kReadingOrder.last());
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(FocusName(), kReadingOrder[kReadingOrder.size() - 2]);
    }

    // A mouse user sees the window as it always was: the focus shows only once the keyboard
    // has moved it.
    void theFocusShowsOnlyOnceTheKeyboardMovesIt() {
        Start();
        auto* open = window.Find<TFlatButton>("bOpenFile");
        QVERIFY(open->hasFocus());
        const auto edgeAndFace = [](const QImage& shot) {
            const int y = shot.height() / 2;
            return std::pair{shot.pixelColor(2, y), shot.pixelColor(6, y)};
        };
        const auto [edge, face] = edgeAndFace(ShotOverWhite(*open));
        QCOMPARE(edge, face);
        {
            TModalAnswer cancel([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
            window.Click("bSaveAs");
            QVERIFY(cancel.Answered());
        }
        ComeBack();
        QVERIFY(!window.Find<TFlatButton>("bSaveAs")->hasFocus());
        TabTo("bSaveAs");
        const auto [focusedEdge, focusedFace] =
            edgeAndFace(ShotOverWhite(*window.Find<TFlatButton>("bSaveAs")));
        QVERIFY(focusedEdge != focusedFace);
        QCOMPARE(focusedFace, face);

        TabTo("memoLeft");
        const QImage box = ShotOverWhite(*window.Box(1));
        QCOMPARE(box.pixelColor(1, box.height() / 2),
                 window.Box(1)->palette().color(QPalette::Highlight));
    }

    void spaceAndEnterPressTheFocusedControl_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("keypad enter") << int(Qt::Key_Enter);
    }
    void spaceAndEnterPressTheFocusedControl() {
        QFETCH(int, key);
        Start();
        TabTo("bMiddle");
        Press(key);
        QVERIFY(Form()->Session().Editing());
        QCOMPARE(Form()->Session().EditedInput(), 2);
        // The key that began the edit is no step of it.
        QCOMPARE(EditedText(), QString());
        window.Click("bCancel");

        TabTo("memoRight");
        Press(key);
        QVERIFY(Form()->Session().EditingSteps());
        QCOMPARE(Form()->Session().EditedInput(), 3);
        QCOMPARE(EditedText(), QStringLiteral("[F5]"));
        window.Click("bCancel");
    }

    // When an edit begins, the control with the focus lets it go, so that no key of the edit
    // acts on it; when it ends, the focus comes back.
    void anEditTakesTheFocusAndGivesItBack() {
        Start();
        TabTo("bLeft");
        Press(Qt::Key_Space);
        QVERIFY(Form()->Session().Editing());
        QCOMPARE(QApplication::focusWidget(), nullptr);
        window.Click("bMultipleKeys");
        Press(Qt::Key_Space);
        Press(Qt::Key_Tab);
        Press(Qt::Key_Return);
        QCOMPARE(EditedText(), QStringLiteral("\u2423{tab}{enter}"));
        QVERIFY(Form()->Session().Editing());
        window.Click("bDone");
        QCOMPARE(FocusName(), QStringLiteral("bLeft"));
    }

    // An edit begun by keys where no control had the focus ends with the focus on its input's
    // Configure button; one begun with the mouse gives no focus. Both say how to go on.
    void anEditBegunByKeysEndsOnItsConfigureButton() {
        Start();
        QApplication::focusWidget()->clearFocus();
        PressKeysOf(TCommand::ConfigureJack2);
        QVERIFY(!window.EditingArea()->placeholderText().isEmpty());
        Form()->Session().Cancel();
        QCOMPARE(FocusName(), QStringLiteral("bJack2"));
        QApplication::focusWidget()->clearFocus();
        window.Configure(4);
        QVERIFY(!window.EditingArea()->placeholderText().isEmpty());
        window.Click("bCancel");
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }

    void theMenuKeyOpensTheBoxCommands() {
        Start();
        TabTo("memoJack1");
        AskContextMenuByKeyboard(window.Box(4));
        QMenu* menu = ShownPopup();
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->objectName(), QStringLiteral("pmInput"));
        // The keys work in it: down to "Edit steps", Enter.
        Press(Qt::Key_Down);
        Press(Qt::Key_Return);
        QTRY_VERIFY(Form()->Session().EditingSteps());
        QCOMPARE(Form()->Session().EditedInput(), 4);
        window.Click("bCancel");
    }

    // Escape held for a second during an edit: the Escape is taken back and the edit's
    // commands open, which the keys reach.
    void escapeHeldOpensTheEditsCommands() {
        Start();
        PressKeysOf(TCommand::ConfigureLeft);
        QString shownWhileOpen;
        {
            TPopupAnswer macro([&shownWhileOpen, this](QMenu* menu) {
                shownWhileOpen = menu->objectName() + QLatin1Char(' ') + EditedText();
                LetGoOfEscape(Form());
                // Multiple Actions (Macro): the fourth, after Done, Cancel and Single Action.
                for (int i = 0; i < 4; ++i) {
                    Press(Qt::Key_Down);
                }
                Press(Qt::Key_Return);
            });
            HoldEscape(Form());
            QCOMPARE(EditedText(), QStringLiteral("[escape]"));
            QTRY_VERIFY_WITH_TIMEOUT(macro.Answered(), kHoldPatience);
        }
        QCOMPARE(shownWhileOpen, QStringLiteral("pmEditCommands "));
        QTRY_VERIFY(ShownPopup() == nullptr);
        QVERIFY(Form()->Session().MacroMode());
        // The keys are steps again, a short Escape too.
        Press(Qt::Key_X);
        Press(Qt::Key_Escape);
        Press(Qt::Key_Y);
        QCOMPARE(EditedText(), QStringLiteral("x{escape}y"));
        {
            TPopupAnswer done([&shownWhileOpen, this](QMenu*) {
                shownWhileOpen = EditedText();
                LetGoOfEscape(Form());
                Press(Qt::Key_Down);
                Press(Qt::Key_Return);
            });
            HoldEscape(Form());
            QTRY_VERIFY_WITH_TIMEOUT(done.Answered(), kHoldPatience);
        }
        QCOMPARE(shownWhileOpen, QStringLiteral("x{escape}y"));
        QTRY_VERIFY(!Form()->Session().Editing());
        QCOMPARE(window.Box(1)->toPlainText(), QStringLiteral("x{escape}y"));
        QVERIFY(window.Mark(1)->isVisible());
        QCOMPARE(FocusName(), QStringLiteral("bOpenFile"));
    }

    // A single action held as Escape keeps what it had before; Escape closes the commands and
    // the edit goes on.
    void escapeHeldInASingleActionKeepsItsKey() {
        Start();
        PressKeysOf(TCommand::ConfigureLeft);
        Press(Qt::Key_Q);
        QString shownWhileOpen;
        {
            TPopupAnswer close([&shownWhileOpen, this](QMenu*) {
                shownWhileOpen = EditedText();
                LetGoOfEscape(Form());
                Press(Qt::Key_Escape);
            });
            HoldEscape(Form());
            QTRY_VERIFY_WITH_TIMEOUT(close.Answered(), kHoldPatience);
        }
        QCOMPARE(shownWhileOpen, QStringLiteral("[q]"));
        QTRY_VERIFY(ShownPopup() == nullptr);
        QVERIFY(Form()->Session().Editing());
        Press(Qt::Key_W);
        QCOMPARE(EditedText(), QStringLiteral("[w]"));
        window.Click("bCancel");
    }

    // A repeat that the system did not mark is no release: the hold still counts, and what it
    // opened stays open while the key repeats; a release that nothing follows ends the hold.
    void escapeHeldThroughUnmarkedRepeats_data() {
        QTest::addColumn<int>("letGoAfter"); // ms
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("edited");
        QTest::newRow("held for a second and a half") << 1500 << true << QStringLiteral("[q]");
        QTest::newRow("let go after half a second") << 500 << false << QStringLiteral("[escape]");
    }
    void escapeHeldThroughUnmarkedRepeats() {
#ifdef _WIN32
        QSKIP(kSkipKeyRepeatsMarkedBySystem);
#endif
        QFETCH(int, letGoAfter);
        QFETCH(bool, opens);
        QFETCH(QString, edited);
        Start();
        PressKeysOf(TCommand::ConfigureLeft);
        Press(Qt::Key_Q);
        const TUnmarkedRepeats held(Form(), letGoAfter);
        QTRY_VERIFY_WITH_TIMEOUT(held.Finished(), kHoldPatience);
        QCOMPARE(held.MenuOpened(), opens);
        QCOMPARE(held.OpenAtRelease(), opens);
        // The press after the release closes the commands; the edit goes on.
        QTRY_VERIFY(ShownPopup() == nullptr);
        QTest::qWait(static_cast<int>(TEscapeHold::kHoldTime.count()));
        QVERIFY(ShownPopup() == nullptr);
        QVERIFY(Form()->Session().Editing());
        QCOMPARE(EditedText(), edited);
        window.Click("bCancel");
    }

    // The special actions opened with their button during an edit: the arrows, Enter, the
    // keypad Enter, Space and Escape work the menu, and what they pick is added as a click on
    // it adds it; every other key is still a step. Keys are written as Qt's key and modifiers.
    void theSpecialActionsMenuTakesItsKeys_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("highlighted");
        QTest::addColumn<QString>("edited");
        const int keypadEnter = int(Qt::KeypadModifier) | Qt::Key_Enter;
        QTest::newRow("Down to the first item") << QList<int>{Qt::Key_Down} << true << "mouseHeader"
                                                << "q";
        QTest::newRow("Down over a line")
            << QList<int>{Qt::Key_Down, Qt::Key_Down} << true << "miLeftMouse"
            << "q";
        QTest::newRow("Up from the end") << QList<int>{Qt::Key_Up} << true << "miDifPressRel"
                                         << "q";
        QTest::newRow("Down and Up")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << true
            << "miLeftMouse"
            << "q";
        QTest::newRow("Left and Right")
            << QList<int>{Qt::Key_Down, Qt::Key_Right, Qt::Key_Left} << true << "mouseHeader"
            << "q";
        QTest::newRow("Shift and Down")
            << QList<int>{int(Qt::ShiftModifier) | Qt::Key_Down} << true << "mouseHeader"
            << "q";
        QTest::newRow("Enter picks")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << false << ""
            << "q{lmouse}";
        QTest::newRow("keypad Enter picks")
            << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, keypadEnter} << false << ""
            << "q{d500}";
        QTest::newRow("Space picks")
            << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Space} << false
            << ""
            << "q{d125}";
        QTest::newRow("Enter on a header only closes")
            << QList<int>{Qt::Key_Down, Qt::Key_Return} << false << ""
            << "q";
        QTest::newRow("Escape closes") << QList<int>{Qt::Key_Down, Qt::Key_Escape} << false << ""
                                       << "q";
        QTest::newRow("a letter is a step") << QList<int>{Qt::Key_X} << true << ""
                                            << "qx";
        QTest::newRow("Tab is a step")
            << QList<int>{Qt::Key_Down, Qt::Key_Tab} << true << "mouseHeader"
            << "q{tab}";
        QTest::newRow("a letter, then a pick")
            << QList<int>{Qt::Key_X, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << false << ""
            << "qx{lmouse}";
    }
    void theSpecialActionsMenuTakesItsKeys() {
        QFETCH(QList<int>, keys);
        QFETCH(bool, open);
        QFETCH(QString, highlighted);
        QFETCH(QString, edited);
        Start();
        window.Configure(1);
        window.Click("bMultipleKeys");
        Press(Qt::Key_Q);
        // The pointer away from where the menu opens, so that the keys alone move the highlight.
        QCursor::setPos(Form()->mapToGlobal(QPoint(10, Form()->height() - 10)));
        window.Click("bSpecialAction");
        QMenu* menu = ShownPopup();
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->objectName(), QStringLiteral("pmSpecial"));
        QVERIFY(menu->activeAction() == nullptr);
        for (const int key : keys) {
            Press(key & ~int(Qt::KeyboardModifierMask),
                  Qt::KeyboardModifiers(key & int(Qt::KeyboardModifierMask)));
        }
        QCOMPARE(ShownPopup() == menu, open);
        if (open) {
            const QAction* active = menu->activeAction();
            QCOMPARE(active != nullptr ? active->objectName() : QString(), highlighted);
        }
        QCOMPARE(EditedText(), edited);
        // Once the menu is closed, every key is a step again.
        if (open) {
            Press(Qt::Key_Escape);
            QVERIFY(ShownPopup() == nullptr);
        }
        Press(Qt::Key_Y);
        Press(Qt::Key_Escape);
        QCOMPARE(EditedText(), edited + QStringLiteral("y{escape}"));
        QVERIFY(Form()->Session().Editing());
        window.Click("bCancel");
    }

    // Escape held in the special actions only closes them: it is no step, and its hold opens
    // nothing.
    void escapeHeldInTheSpecialActionsClosesThem() {
        Start();
        window.Configure(1);
        window.Click("bMultipleKeys");
        Press(Qt::Key_Q);
        window.Click("bSpecialAction");
        QVERIFY(ShownPopup() != nullptr);
        HoldDownKey(Form(), Qt::Key_Escape);
        QVERIFY(ShownPopup() == nullptr);
        QTest::qWait(static_cast<int>(TEscapeHold::kHoldTime.count()) * 3 / 2);
        QVERIFY(ShownPopup() == nullptr);
        LetGoOfEscape(Form());
        QVERIFY(ShownPopup() == nullptr);
        QCOMPARE(EditedText(), QStringLiteral("q"));
        Press(Qt::Key_Escape);
        QCOMPARE(EditedText(), QStringLiteral("q{escape}"));
        window.Click("bCancel");
    }

    // The special actions reached from the edit's commands: Space picks there too, and the
    // commands close with them, as after a click on the item.
    void spacePicksFromTheSpecialActionsOfTheEditsCommands() {
        Start();
        PressKeysOf(TCommand::ConfigureLeft);
        QString opened;
        bool closedBySpace = false;
        {
            TPopupAnswer pick([&opened, &closedBySpace, this](QMenu*) {
                LetGoOfEscape(Form());
                // Special Actions, after Done, Cancel, Single Action and Multiple Actions.
                for (int i = 0; i < 5; ++i) {
                    Press(Qt::Key_Down);
                }
                Press(Qt::Key_Right);
                opened = ShownPopup() != nullptr ? ShownPopup()->objectName() : QString();
                // Past the header to Left Mouse Click.
                Press(Qt::Key_Down);
                Press(Qt::Key_Space);
                closedBySpace = ShownPopup() == nullptr;
                // Whatever stayed open would hold the test in its loop.
                for (int i = 0; i < 2 && ShownPopup() != nullptr; ++i) {
                    ShownPopup()->close();
                }
            });
            HoldEscape(Form());
            QTRY_VERIFY_WITH_TIMEOUT(pick.Answered(), kHoldPatience);
        }
        QCOMPARE(opened, QStringLiteral("pmSpecial"));
        QVERIFY(closedBySpace);
        QTRY_VERIFY(ShownPopup() == nullptr);
        QCOMPARE(EditedText(), QStringLiteral("[lmouse]"));
        // The keys are steps again.
        Press(Qt::Key_X);
        QCOMPARE(EditedText(), QStringLiteral("[x]"));
        window.Click("bCancel");
    }

    // In the pedal tester, Escape held hands the keys to its buttons, and its press is no row.
    void escapeHeldInTheTesterReachesItsButtons() {
        Start();
        PressKeysOf(TCommand::TestPedals);
        auto* tester = Form()->findChild<TPedalTester*>();
        QVERIFY(tester != nullptr);
        QVERIFY(QTest::qWaitFor([tester] { return tester->isActiveWindow(); }));
        Press(tester, Qt::Key_A);
        tester->EndBurst();
        QCOMPARE(tester->RowTexts().size(), 1);
        HoldEscape(tester);
        auto* close = tester->findChild<QPushButton*>(QStringLiteral("bTesterClose"));
        QTRY_VERIFY_WITH_TIMEOUT(close->hasFocus(), kHoldPatience);
        LetGoOfEscape(tester);
        tester->EndBurst();
        QCOMPARE(tester->RowTexts().size(), 1);
        const auto* note = tester->findChild<QLabel*>(QStringLiteral("lblTesterKeys"));
        QVERIFY(note->text().contains(QStringLiteral("Tab")));
        // Tab to Clear and back; Escape gives the keys back to the test.
        Press(tester, Qt::Key_Tab);
        QVERIFY(tester->findChild<QPushButton*>(QStringLiteral("bTesterClear"))->hasFocus());
        Press(tester, Qt::Key_Escape);
        QVERIFY(!close->hasFocus());
        Press(tester, Qt::Key_B);
        tester->EndBurst();
        QCOMPARE(tester->RowTexts().size(), 2);
        // Once more, and Close by Space.
        HoldEscape(tester);
        QTRY_VERIFY_WITH_TIMEOUT(close->hasFocus(), kHoldPatience);
        LetGoOfEscape(tester);
        Press(tester, Qt::Key_Space);
        QTRY_VERIFY(!tester->isVisible());
    }
};

QTEST_MAIN(TestKeyboardAccess)
#include "tst_keyboard_access.moc"
