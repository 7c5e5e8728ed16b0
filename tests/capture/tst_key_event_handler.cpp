/*
 * Runs written key notifications through HandleKeyEvent and checks everything they leave behind.
 * TFakeClient records what the handler hands over and passes it to a real key service, so a row
 * can tell the keys handed over from the keys the action finally holds. The sequence test plays
 * one table row at a time, starting from a fresh client and state. The idle test starts instead
 * from registers and a modifier already set, and demands that nothing moves when capturing is off.
 */
#include "capture/key_event_handler.h"
#include "table_key_service.h"

#include <QTest>
#include <string>
#include <vector>

namespace {

// A window stand-in: a real key service with the table, input 1 being edited, and a record of
// every key handed over. Handing over also adds the key, as the window does while editing.
class TFakeClient : public TCaptureClient {
public:
    // The input is chosen before its list is asked for, so that the macro flag lands on the action
    // under test.
    explicit TFakeClient(bool macro) {
        service.CurrentInput = 1;
        service.CurrentKeys()->IsMacro = macro;
    }

    bool Editing() const override { return editing; }
    // Returning null plays a window whose key service no longer exists.
    TKeyService* KeyService() const override { return serviceGone ? nullptr : &service; }
    void AddKeyToAction(std::uint16_t code, const std::string& modifiers) override {
        // Recorded before editing is looked at, so a key wrongly handed over while not editing
        // still shows up in added.
        added.push_back(Step(code, modifiers));
        if (editing) {
            service.AddKey(code, modifiers);
        }
    }
    // The capture never changes the mode or redraws by itself.
    void SetActionMode(bool) override { QFAIL("the capture changed the action's mode"); }
    // QFAIL marks the running test as failed but returns only from this method, so the handler
    // carries on.
    void ShowEditedAction() override { QFAIL("the capture redrew the action"); }

    // Code 65 with Shift held becomes "65[S]", and without modifiers "65[]". ActionOf uses the
    // same form, which makes the two lists comparable.
    static QString Step(std::uint16_t code, const std::string& modifiers) {
        return QStringLiteral("%1[%2]").arg(code).arg(QString::fromStdString(modifiers));
    }

    mutable TTableKeyService service; // handed out by the const KeyService(), as a window does
    bool editing = true;
    bool serviceGone = false;
    QStringList added;
};

// One notification per word: "+65" press, "-65" release, "?65" a notification that is not a
// key event; a trailing "e" marks the extended flag ("+13e" is the keypad Enter).
std::vector<TKeyNotification> ParseEvents(const QString& events) {
    std::vector<TKeyNotification> result;
    // The word is a copy, because the extended mark is cut off it below.
    for (QString word : events.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        TKeyNotification n;
        const QChar kind = word.front();
        // A "?" word is neither a key event nor a release; its code is still filled in.
        n.IsKeyEvent = kind != QLatin1Char('?');
        n.Release = kind == QLatin1Char('-');
        // The mark has to go before the number is read: "+13e" becomes "+13", and the part after
        // the sign is 13.
        if (word.endsWith(QLatin1Char('e'))) {
            n.Extended = true;
            word.chop(1);
        }
        bool ok = false;
        n.Code = static_cast<std::uint16_t>(word.mid(1).toUInt(&ok));
        if (!ok) {
            // A typing error in a table stops the whole run, as it would otherwise go on as code 0
            // and test something else.
            qFatal("bad notification in a test case");
        }
        result.push_back(n);
    }
    return result;
}

// Gives one letter per notification, all played on the same state and client. "+16 +65 -65 -16"
// gives "PSPP": only the press of A is swallowed.
QString Verdicts(TCaptureState& state, TCaptureClient& client, const QString& events) {
    QString verdicts;
    for (const TKeyNotification& n : ParseEvents(events)) {
        verdicts += HandleKeyEvent(state, client, n) == TKeyVerdict::Swallow ? QLatin1Char('S')
                                                                             : QLatin1Char('P');
    }
    return verdicts;
}

// Reads the list back from the service, so it shows what the action really holds. For code 12,
// outside the table, added has "12[]" while this is empty.
QString ActionOf(const TKeyService& service) {
    QStringList steps;
    const TKeyList* list = service.CurrentKeys();
    for (int i = 0; i < list->Count(); ++i) {
        steps << TFakeClient::Step(list->Items(i)->Code, list->Items(i)->Modifiers);
    }
    return steps.join(QLatin1Char(' '));
}

// One sequence of notifications and what it must leave behind.
struct TSequence {
    const char* name;
    bool macro;
    const char* events;
    const char* verdicts; // S swallowed, P passed on, one per notification
    const char* added;    // what was handed to the action, code[modifiers]
    const char* action;   // the edited list afterwards
    // The register after the last notification: 65 while A is still down, 0 once it is released.
    // In the row "+66 -65" the release of a different key leaves 66 in place.
    int lastKeyDown;
    // In each row this is the code of the last notification, whether press, release or non-key,
    // with the keypad Enter counted as 10000.
    int previousKey;
    // Letters of the modifiers still down at the end, in the order they went down, such as "C,S";
    // empty when none are.
    const char* held;
};

// The modifier rows follow one pattern: a modifier is added at its release only if the
// notification just before had its own code. In "+17 -17" it does, so Ctrl is added. In "+17 +65
// -65 -17" the code before is 65, so it is not. In "+17 +16 -16 -17" Shift is added with "C,S",
// and Ctrl then finds 16 before it and passes on. A "?65" in between breaks the pair in the same
// way.
const TSequence kSequences[] = {
    // Modifiers in combinations and alone.
    {"Shift+A adds A with S, no shift", true, "+16 +65 -65 -16", "PSPP", "65[S]", "65[S]", 0, 16,
     ""},
    {"lone Ctrl added at its release", true, "+17 -17", "PS", "17[C]", "17[C]", 0, 17, ""},
    {"Ctrl released after A is not added", true, "+17 +65 -65 -17", "PSPP", "65[C]", "65[C]", 0, 17,
     ""},
    {"Ctrl auto-repeat, then released alone", true, "+17 +17 +17 -17", "PPPS", "17[C]", "17[C]", 0,
     17, ""},
    {"letters in the order the modifiers went down", true, "+17 +16 +65", "PPS", "65[C,S]",
     "65[C,S]", 65, 65, "C,S"},
    {"lone Shift while Ctrl is held carries both letters", true, "+17 +16 -16 -17", "PPSP",
     "16[C,S]", "16[C,S]", 0, 17, ""},
    {"two modifiers released without a key add nothing", true, "+16 +17 -16 -17", "PPPP", "", "", 0,
     17, ""},
    {"lone right Windows key", true, "+92 -92", "PS", "92[W]", "92[W]", 0, 92, ""},
    {"lone left Shift code has no letter", true, "+160 -160", "PS", "160[]", "160[]", 0, 160, ""},
    // Held keys count once.
    {"held A is added once", true, "+65 +65 +65 +65", "SSSS", "65[]", "65[]", 65, 65, ""},
    {"A pressed, released, pressed again", true, "+65 -65 +65", "SPS", "65[] 65[]", "65[] 65[]", 65,
     65, ""},
    {"B pressed while A held, then A again", true, "+65 +66 -65 +65", "SSPS", "65[] 66[] 65[]",
     "65[] 66[] 65[]", 65, 65, ""},
    {"a modifier between repeats keeps the held key", true, "+65 +16 +65", "SPS", "65[]", "65[]",
     65, 65, "S"},
    {"release of a key pressed before the edit", true, "+66 -65", "SP", "66[]", "66[]", 66, 65, ""},
    // Enter, Print Screen and keys outside the table.
    {"keypad Enter", true, "+13e -13e", "SP", "10000[]", "10000[]", 0, 10000, ""},
    {"main Enter", true, "+13 -13", "SP", "13[]", "13[]", 0, 13, ""},
    {"extended flag on another key changes nothing", true, "+37e -37e", "SP", "37[]", "37[]", 0, 37,
     ""},
    {"Print Screen added at its release", true, "-44", "S", "44[]", "44[]", 0, 44, ""},
    {"Print added at its release", true, "-42", "S", "42[]", "42[]", 0, 42, ""},
    {"Alt+Print Screen, then Alt not added", true, "+18 -44 -18", "PSP", "44[A]", "44[A]", 0, 18,
     ""},
    {"key outside the table swallowed, nothing added", true, "+12 -12", "SP", "12[]", "", 0, 12,
     ""},
    // Notifications that are not key events only move PreviousKey.
    {"non-key notification sets PreviousKey only", true, "?65", "P", "", "", 0, 65, ""},
    {"non-key notification maps the keypad Enter", true, "?13e", "P", "", "", 0, 10000, ""},
    {"non-key notification between a modifier's press and release", true, "+17 ?65 -17", "PPP", "",
     "", 0, 17, ""},
    {"non-key notification of a held key does not release it", true, "+65 ?65 +65", "SPS", "65[]",
     "65[]", 65, 65, ""},
    // A single action holds the last key, without modifiers.
    {"single: each key replaces the action", false, "+65 -65 +16 +66 -66 -16", "SPPSPP",
     "65[] 66[S]", "66[]", 0, 16, ""},
    {"single: lone Shift", false, "+16 -16", "PS", "16[S]", "16[]", 0, 16, ""},
};

} // namespace

class TestKeyEventHandler : public QObject {
    Q_OBJECT

private slots:
    void sequence_data();
    void sequence();
    void idleCaptureChangesNothing_data();
    void idleCaptureChangesNothing();
};

void TestKeyEventHandler::sequence_data() {
    QTest::addColumn<bool>("macro");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("verdicts");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("lastKeyDown");
    QTest::addColumn<int>("previousKey");
    QTest::addColumn<QString>("held");
    for (const TSequence& c : kSequences) {
        // The values must follow the order and types of the columns above; Qt Test matches them by
        // position.
        QTest::newRow(c.name) << c.macro << QString(c.events) << QString(c.verdicts)
                              << QString(c.added) << QString(c.action) << c.lastKeyDown
                              << c.previousKey << QString(c.held);
    }
}

void TestKeyEventHandler::sequence() {
    QFETCH(bool, macro);
    QFETCH(QString, events);
    QFETCH(QString, verdicts);
    QFETCH(QString, added);
    QFETCH(QString, action);
    QFETCH(int, lastKeyDown);
    QFETCH(int, previousKey);
    QFETCH(QString, held);

    TFakeClient client(macro);
    TCaptureState state;
    // This comparison also plays the events, so every check after it reads what they left behind
    // and must stay below it.
    QCOMPARE(Verdicts(state, client, events), verdicts);
    QCOMPARE(client.added.join(QLatin1Char(' ')), added);
    // This can differ from added: a single action keeps only the last key and drops its modifiers,
    // so "65[] 66[S]" handed over ends as "66[]".
    QCOMPARE(ActionOf(client.service), action);
    QCOMPARE(int(state.LastKeyDown), lastKeyDown);
    QCOMPARE(int(state.PreviousKey), previousKey);
    QCOMPARE(QString::fromStdString(client.service.HeldModifiers()), held);
}

void TestKeyEventHandler::idleCaptureChangesNothing_data() {
    QTest::addColumn<bool>("passThrough");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<bool>("serviceGone");

    // Each row switches on just one reason for staying idle, so that every reason has to be enough
    // by itself.
    QTest::newRow("file dialog open") << true << true << false;
    QTest::newRow("not editing") << false << false << false;
    QTest::newRow("key service gone") << false << true << true;
}

// Every kind of notification passes on; the registers, held modifiers and action stay.
void TestKeyEventHandler::idleCaptureChangesNothing() {
    QFETCH(bool, passThrough);
    QFETCH(bool, editing);
    QFETCH(bool, serviceGone);

    TFakeClient client(true);
    // Ctrl is pressed directly on the service, since the handler is meant to ignore everything in
    // this test.
    client.service.PressModifier(17);
    TCaptureState state;
    state.KeysPassThrough = passThrough;
    // Values other than zero, so that a register wrongly cleared is noticed as well as one wrongly
    // set.
    state.LastKeyDown = 66;
    state.PreviousKey = 17;
    client.editing = editing;
    client.serviceGone = serviceGone;

    // Eleven notifications, eleven times P. They include the release of Ctrl, yet the service must
    // still hold it at the end.
    QCOMPARE(Verdicts(state, client, "+16 +65 +65 -65 -44 -16 -17 +13e ?70 +66 -66"),
             QString("PPPPPPPPPPP"));
    QVERIFY(client.added.isEmpty());
    // Reads the fake's service directly, so the check also works in the row where KeyService
    // returns null.
    QCOMPARE(ActionOf(client.service), QString());
    QCOMPARE(state.KeysPassThrough, passThrough);
    QCOMPARE(int(state.LastKeyDown), 66);
    QCOMPARE(int(state.PreviousKey), 17);
    QCOMPARE(QString::fromStdString(client.service.HeldModifiers()), QString("C"));
}

// No application object is created; the tests call the handler directly and need no event loop.
QTEST_APPLESS_MAIN(TestKeyEventHandler)
#include "tst_key_event_handler.moc"
