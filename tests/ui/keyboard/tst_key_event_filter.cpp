// The Qt keyboard capture with keyboards whose keymap numbers keys of its own (virtual ones):
// their keys are recorded by what they type, and the modifiers they hold by their state alone,
// with no key pressed for them, count as held for the keys that come with them.
#include "keys/key_codes.h"
#include "table_key_service.h"
#include "ui/keyboard/key_event_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

// Whether the next key events come from a keyboard whose codes name places, and what the window
// system tells of keys that went down before the program had their keyboard.
struct TScript {
    bool namesPlace = false;
    bool pressNotSent = false;
    std::vector<std::uint16_t> pressedBefore;
};

class TScriptedPlaces : public TKeyPlaces {
public:
    explicit TScriptedPlaces(TScript& script) : script(script) {}
    bool NamesPlace(const QKeyEvent&) override { return script.namesPlace; }
    bool PressNotSent(const QKeyEvent&) override { return script.pressNotSent; }
    std::vector<std::uint16_t> PressedBefore(const QKeyEvent&) override {
        return script.pressedBefore;
    }

private:
    TScript& script;
};

// A window stand-in: a real key service with the table, a macro of input 1 being edited.
class TClient : public TCaptureClient {
public:
    TClient() {
        service.CurrentInput = 1;
        service.CurrentKeys()->IsMacro = true;
    }
    bool Editing() const override { return true; }
    TKeyService* KeyService() const override { return &service; }
    void AddKeyToAction(std::uint16_t code, const std::string& modifiers) override {
        service.AddKey(code, modifiers);
    }
    void SetActionMode(bool) override {}
    void ShowEditedAction() override {}

    mutable TTableKeyService service;
};

namespace {

// One key event per word: a key's name, "+" before it for its press alone, "-" for its release
// alone (both otherwise); then "/" and the modifiers its keyboard holds (S, C, A, M); then "*"
// when it comes from a keyboard whose codes name places.
struct TTyped {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool press;
    bool release;
    bool namesPlace;
};

TTyped Read(QString word) {
    TTyped typed{Qt::Key_unknown, Qt::NoModifier, true, true, false};
    if (word.endsWith(QLatin1Char('*'))) {
        typed.namesPlace = true;
        word.chop(1);
    }
    if (word.startsWith(QLatin1Char('+')) || word.startsWith(QLatin1Char('-'))) {
        (word.front() == QLatin1Char('+') ? typed.release : typed.press) = false;
        word.remove(0, 1);
    }
    const QStringList parts = word.split(QLatin1Char('/'));
    for (const QChar letter : parts.value(1)) {
        typed.modifiers |= letter == QLatin1Char('S')   ? Qt::ShiftModifier
                           : letter == QLatin1Char('C') ? Qt::ControlModifier
                           : letter == QLatin1Char('A') ? Qt::AltModifier
                                                        : Qt::MetaModifier;
    }
    const QString name = parts.value(0);
    if (name == QLatin1String("Ctrl")) {
        typed.key = Qt::Key_Control;
    } else if (name == QLatin1String("Shift")) {
        typed.key = Qt::Key_Shift;
    } else {
        const QKeySequence sequence(name);
        typed.key = sequence.count() == 1 ? sequence[0].key() : Qt::Key_unknown;
    }
    if (typed.key == Qt::Key_unknown) {
        qFatal("bad key in a test case");
    }
    return typed;
}

} // namespace

class TestKeyEventFilter : public QObject {
    Q_OBJECT

private:
    TCaptureState state;
    std::unique_ptr<TClient> client;
    TScript script;
    std::unique_ptr<TKeyEventFilter> filter;
    std::unique_ptr<QWidget> target;
    quint64 time = 0;

    void Send(QEvent::Type type, const TTyped& typed) {
        QKeyEvent event(type, typed.key, typed.modifiers);
        // Each event at a moment of its own, as a hand types: a release and a press at one
        // moment would be a repeat.
        event.setTimestamp(time += 20);
        QApplication::sendEvent(target.get(), &event);
    }
    void Type(const QString& words) {
        for (const QString& word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const TTyped typed = Read(word);
            script.namesPlace = typed.namesPlace;
            if (typed.press) {
                Send(QEvent::KeyPress, typed);
            }
            if (typed.release) {
                Send(QEvent::KeyRelease, typed);
            }
        }
    }
    QString Action() const {
        return QString::fromStdString(
            client->service.KeysToText(client->service.CurrentKeys()).Text);
    }

private slots:
    void init() {
        state = TCaptureState();
        client = std::make_unique<TClient>();
        script = TScript();
        filter = std::make_unique<TKeyEventFilter>(state, *client,
                                                   std::make_unique<TScriptedPlaces>(script));
        target = std::make_unique<QWidget>();
    }
    void cleanup() {
        target.reset();
        filter.reset();
        client.reset();
    }

    void modifiersHeldByTheKeyboardsState_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("action");
        QTest::newRow("held for the key, let go before the next without it")
            << "Tab/C A"
            << "{-ctrl}{tab}{+ctrl}{a}";
        QTest::newRow("one press for keys in a row") << "A/S B/S C"
                                                     << "{-shift}{a}{b}{+shift}{c}";
        QTest::newRow("each modifier of its own")
            << "F4/A X/CM"
            << "{-alt}{F4}{+alt}{-ctrl}{-win}{x}{+ctrl}{+win}";
        QTest::newRow("its key pressed: counted once") << "+Ctrl Tab/C -Ctrl/C"
                                                       << "{-ctrl}{tab}{+ctrl}";
        QTest::newRow("let go before a key of a keyboard that names places")
            << "Tab/C A*"
            << "{-ctrl}{tab}{+ctrl}{a}";
        // Such a keyboard presses its modifiers' keys: the capture sees them come and go.
        QTest::newRow("a keyboard that names places holds none by its state") << "Tab/C* A*"
                                                                              << "{tab}{a}";
    }
    void modifiersHeldByTheKeyboardsState() {
        QFETCH(QString, typed);
        QFETCH(QString, action);
        Type(typed);
        QCOMPARE(Action(), action);
    }

    // A key that went down before the program had its keyboard comes as its release alone, as
    // often as it is typed, all at one moment (a virtual keyboard gives every key the time 0):
    // each release is a key of its own, pressed just before it, with the modifiers it comes
    // with.
    void aKeyWhosePressNeverCameCountsAtItsRelease() {
        script.pressNotSent = true;
        for (const auto modifiers : {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier}) {
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, modifiers);
            release.setTimestamp(0);
            QApplication::sendEvent(target.get(), &release);
        }
        QCOMPARE(Action(), QStringLiteral("{a}{a}{-shift}{a}{+shift}"));
    }

    // Keys of a keyboard that names places held before the program had it count as pressed
    // before the next key that comes, once.
    void keysHeldBeforeTheKeyboardCameComeFirst() {
        script.pressedBefore = {KeyCode::Ctrl};
        Type(QStringLiteral("+C*"));
        script.pressedBefore.clear();
        Type(QStringLiteral("-C* -Ctrl* A*"));
        QCOMPARE(Action(), QStringLiteral("{-ctrl}{c}{+ctrl}{a}"));
    }

    // The Windows modifier turned on from the special actions menu is the user's, not the
    // keyboard's: a key without it leaves it on.
    void theMenusWindowsModifierStays() {
        client->service.PressModifier(KeyCode::LeftWin);
        Type(QStringLiteral("A B/M C"));
        QVERIFY(client->service.IsWinHeld());
        QCOMPARE(Action(), QStringLiteral("{-win}{a}{+win}{-win}{b}{+win}{-win}{c}{+win}"));
    }

    // A new edit empties the held modifiers: a modifier still held by the keyboard's state is
    // pressed again for the new edit's first key.
    void aNewEditPressesItAgain() {
        Type(QStringLiteral("Tab/C"));
        client->service.ClearHeld();
        client->service.CurrentKeys()->Clear();
        state = TCaptureState();
        Type(QStringLiteral("X/C"));
        QCOMPARE(Action(), QStringLiteral("{-ctrl}{x}{+ctrl}"));
    }
};

QTEST_MAIN(TestKeyEventFilter)
#include "tst_key_event_filter.moc"
