// The rule that tells a keymap numbering its keys as a standard keyboard does (whose key codes
// name places) from one numbering keys of its own, on keymaps as compositors hand them over:
// the system's own for several layouts, and keymaps made the way virtual keyboards make them.
#include "ui/keyboard/wayland_keymap_rule.h"

#include <QTest>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <xkbcommon/xkbcommon.h>

namespace {

// The system's keymap for a layout (and variant), in the text form that compositors send.
std::string SystemKeymap(const char* layout, const char* variant = nullptr) {
    const std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context(
        xkb_context_new(XKB_CONTEXT_NO_FLAGS), &xkb_context_unref);
    const xkb_rule_names names{"evdev", "pc105", layout, variant, nullptr};
    const std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap(
        xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS),
        &xkb_keymap_unref);
    if (!keymap) {
        return {};
    }
    char* text = xkb_keymap_get_as_string(keymap.get(), XKB_KEYMAP_FORMAT_TEXT_V1);
    std::string copy(text);
    std::free(text);
    return copy;
}

// A keymap as a virtual keyboard makes one: a key of its own for each symbol it types, numbered
// from the first code on in the order of first use.
const char kOwnNumbering[] = R"keymap(xkb_keymap {
xkb_keycodes "(unnamed)" {
    minimum = 8;
    maximum = 11;
    <K1> = 9;
    <K2> = 10;
    <K3> = 11;
};
xkb_types "(unnamed)" { include "complete" };
xkb_compatibility "(unnamed)" { include "complete" };
xkb_symbols "(unnamed)" {
    key <K1> { [ Tab ] };
    key <K2> { [ a ] };
    key <K3> { [ Control_L ] };
};
};)keymap";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The keymap with the key of that name at another code ("$01": the first group, then digits).
std::string Moved(const std::string& text, const std::string& name, int code) {
    return std::regex_replace(text, std::regex("(<" + name + R"(>\s*=\s*)\d+;)"),
                              "$01" + std::to_string(code) + ";");
}

} // namespace

class TestKeymapRule : public QObject {
    Q_OBJECT

private slots:
    void keymapsAreToldApart_data() {
        QTest::addColumn<QByteArray>("keymap");
        QTest::addColumn<bool>("standard");
        const std::string us = SystemKeymap("us");
        QVERIFY(!us.empty());
        auto row = [](const char* name, const std::string& text, bool standard) {
            QTest::newRow(name) << QByteArray::fromStdString(text) << standard;
        };
        // Layouts change the symbols, not the codes.
        row("US", us, true);
        row("German", SystemKeymap("de"), true);
        row("French", SystemKeymap("fr"), true);
        row("US Dvorak", SystemKeymap("us", "dvorak"), true);
        row("US and Russian, two groups", SystemKeymap("us,ru"), true);
        // As the compositor hands it over: with the closing zero.
        row("with its closing zero", us + std::string(1, '\0'), true);
        row("keys of its own from the first code", kOwnNumbering, false);
        // The A and S keys each at the other's code: the codes no longer name places.
        row("two keys at each other's codes", Moved(Moved(us, "AC01", 39), "AC02", 38), false);
        row("one key under a name of its own", Replaced(us, "<TAB>", "<TABK>"), false);
        row("no key types anything",
            R"(xkb_keymap { xkb_keycodes { include "evdev" }; xkb_types { include "basic" };
               xkb_compatibility { }; xkb_symbols { }; };)",
            false);
        row("not a keymap", "xkb_keymap { this is not one", false);
        row("empty", "", false);
    }
    void keymapsAreToldApart() {
        QFETCH(QByteArray, keymap);
        QFETCH(bool, standard);
        const TKeymapRule rule;
        QCOMPARE(rule.NumbersAsStandard({keymap.constData(), std::size_t(keymap.size())}),
                 standard);
    }
};

QTEST_APPLESS_MAIN(TestKeymapRule)
#include "tst_wayland_keymap_rule.moc"
