// Which key and modifiers type each character on US, German and French layouts, read from
// xkbcommon's own keymaps of them as the program reads the system's, and the text dialog on the
// German one.
#include "keys/key_codes.h"
#include "keys/key_service.h"
#include "keys/key_table.h"
#include "ui/dialogs/type_text_dialog.h"
#include "ui/keyboard/xkb_char_keys.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

struct TFree {
    void operator()(xkb_context* context) const { xkb_context_unref(context); }
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};

// The keymap of a layout, as a desktop with only that layout has it.
std::shared_ptr<xkb_keymap> Keymap(const char* layout) {
    static const std::unique_ptr<xkb_context, TFree> context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    xkb_rule_names names{"evdev", "pc105", layout, "", ""};
    return std::shared_ptr<xkb_keymap>(
        xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS), TFree());
}

TCurrentLayout Layout(const char* layout) {
    TCurrentLayout current;
    current.Name = QString::fromLatin1(layout);
    current.Lookup = [keymap = Keymap(layout)](char32_t character) {
        return CharKeyInKeymap(keymap.get(), 0, character);
    };
    return current;
}

constexpr std::uint16_t Key(char upper) {
    return KeyCode::Letter(upper);
}
constexpr std::uint16_t Digit(char digit) {
    return static_cast<std::uint16_t>(KeyCode::Digit0 + (digit - '0'));
}

// How a key is shown in a table row: "reach code shift altgr".
QString Shown(const TCharKey& key) {
    static const char* const kReach[] = {"typed", "dead key", "not typed"};
    return QStringLiteral("%1 %2%3%4")
        .arg(QLatin1String(kReach[static_cast<int>(key.Reach)]))
        .arg(key.Reach == TCharKey::TReach::Typed ? key.Code : 0)
        .arg(key.Shift ? QStringLiteral(" shift") : QString())
        .arg(key.AltGr ? QStringLiteral(" altgr") : QString());
}

QString Typed(std::uint16_t code, bool shift = false, bool altGr = false) {
    return Shown({TCharKey::TReach::Typed, code, shift, altGr});
}

const QString kDead = Shown({TCharKey::TReach::DeadKeyOnly});
const QString kNotTyped = Shown({});

} // namespace

class TestLayoutKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        for (const char* layout : {"us", "de", "fr"}) {
            QVERIFY2(Keymap(layout) != nullptr, layout);
        }
    }

    void charactersOnThreeLayouts_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("key");
        const auto row = [](const char* layout, const char* character, const QString& key) {
            QTest::addRow("%s %s", layout, character)
                << QString::fromLatin1(layout) << QString::fromUtf8(character) << key;
        };
        row("us", "a", Typed(Key('A')));
        row("us", "A", Typed(Key('A'), true));
        row("us", "z", Typed(Key('Z')));
        row("us", "@", Typed(Digit('2'), true));
        row("us", "{", Typed(219, true));
        row("us", " ", Typed(KeyCode::Space));
        row("us", "*", Typed(Digit('8'), true)); // the main keys before the keypad's
        row("us", "^", Typed(Digit('6'), true));
        row("us", "\u00e4", kNotTyped);
        row("us", "\u00e9", kNotTyped);
        // German: Z and Y swapped, @ and { with AltGr, the umlauts on keys of their own, the
        // acute accent only by its dead key.
        row("de", "z", Typed(Key('Y')));
        row("de", "y", Typed(Key('Z')));
        row("de", "Z", Typed(Key('Y'), true));
        row("de", "@", Typed(Key('Q'), false, true));
        row("de", "{", Typed(Digit('7'), false, true));
        row("de", "\u00e4", Typed(222));
        row("de", "\u00d6", Typed(186, true));
        row("de", "\u00df", Typed(189));
        row("de", "|", Typed(226, false, true));
        row("de", "\u20ac", Typed(Key('E'), false, true));
        row("de", "\u00e9", kDead);
        row("de", "\u00ea", kDead);
        row("de", "^", kDead);
        row("de", "\u2603", kNotTyped);
        // French: A and Q, Z and W swapped, digits with Shift, é on the 2 key, ê only by the
        // circumflex's dead key.
        row("fr", "a", Typed(Key('Q')));
        row("fr", "q", Typed(Key('A')));
        row("fr", "z", Typed(Key('W')));
        row("fr", "m", Typed(186));
        row("fr", "1", Typed(Digit('1'), true));
        row("fr", "&", Typed(Digit('1')));
        row("fr", "\u00e9", Typed(Digit('2')));
        row("fr", "@", Typed(Digit('0'), false, true));
        row("fr", "{", Typed(Digit('4'), false, true));
        row("fr", "\u00ea", kDead);
        row("fr", "^", Typed(Digit('9'), false, true));
        row("fr", "\u2603", kNotTyped);
    }
    void charactersOnThreeLayouts() {
        QFETCH(QString, layout);
        QFETCH(QString, character);
        QFETCH(QString, key);
        const std::shared_ptr<xkb_keymap> keymap = Keymap(layout.toLatin1().constData());
        const QList<uint> points = character.toUcs4();
        QCOMPARE(Shown(CharKeyInKeymap(keymap.get(), 0, static_cast<char32_t>(points[0]))), key);
    }

    // The second layout of a keymap is used when it is the one in force.
    void theLayoutInForceIsUsed() {
        static const std::unique_ptr<xkb_context, TFree> context(
            xkb_context_new(XKB_CONTEXT_NO_FLAGS));
        xkb_rule_names names{"evdev", "pc105", "us,de", "", ""};
        const std::unique_ptr<xkb_keymap, TFree> keymap(
            xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
        QCOMPARE(Shown(CharKeyInKeymap(keymap.get(), 0, U'z')), Typed(Key('Z')));
        QCOMPARE(Shown(CharKeyInKeymap(keymap.get(), 1, U'z')), Typed(Key('Y')));
    }

    // The dialog on a German layout: the steps shown as the text is typed, what the layout
    // cannot type named and nothing to add then.
    void theTextDialogShowsTheStepsBeforeTheyAreAdded() {
        TKeyService keys;
        BuildKeyTable(keys.Keys);
        TTypeTextDialog dialog(keys, Layout("de"), nullptr);
        dialog.show();
        auto* text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("memoText"));
        auto* steps = dialog.findChild<QLabel*>(QStringLiteral("lblTypedSteps"));
        auto* notTyped = dialog.findChild<QLabel*>(QStringLiteral("lblNotTyped"));
        QPushButton* add = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QVERIFY(!add->isEnabled()); // nothing typed yet

        text->setPlainText(QStringLiteral("zy@\n\u00e4"));
        QCOMPARE(steps->text(), QStringLiteral("Steps: yz{ctrl+alt+q}{enter}'"));
        QVERIFY(notTyped->isHidden());
        QVERIFY(add->isEnabled());
        const std::vector<TTypedStep> expected = {
            {Key('Y'), ""}, {Key('Z'), ""}, {Key('Q'), "C,A"}, {KeyCode::Enter, ""}, {222, ""}};
        QCOMPARE(dialog.Steps().Steps.size(), expected.size());
        QVERIFY(dialog.Steps().Steps == expected);

        text->setPlainText(QStringLiteral("caf\u00e9 \u2603"));
        QVERIFY(!add->isEnabled());
        QVERIFY(notTyped->isVisible());
        QVERIFY2(notTyped->text().contains(QStringLiteral("\u2603")), qPrintable(notTyped->text()));
        QVERIFY2(notTyped->text().contains(QStringLiteral("\u00e9")), qPrintable(notTyped->text()));
    }

    // Without a keymap (no window system to ask) the dialog says so and adds nothing.
    void withoutAKeymapNothingIsAdded() {
        TKeyService keys;
        BuildKeyTable(keys.Keys);
        TTypeTextDialog dialog(keys, TCurrentLayout{}, nullptr);
        dialog.findChild<QPlainTextEdit*>()->setPlainText(QStringLiteral("abc"));
        QVERIFY(!dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblNotTyped"))->text(),
                 QStringLiteral("This computer's keyboard layout could not be read.\n"
                                "Nothing is added."));
    }
};

QTEST_MAIN(TestLayoutKeys)
#include "tst_layout_keys.moc"
