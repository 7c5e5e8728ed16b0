/*
 * Checks that a UTF-8 text becomes the key steps that type it on a given keyboard layout. Each
 * sample layout maps a character to a key, LookupIn wraps that map as the function TextToSteps
 * asks, and the result holds the steps beside two lists of characters left out: those the layout
 * lacks and those it reaches only by a dead key. The maps are partial, so a character used in a
 * new test must be added to its layout or be expected as not typed. The last test passes the steps
 * through the key service and expects the original text back.
 */
#include "key_test_support.h"
#include "keys/key_codes.h"
#include "keys/key_service.h"
#include "keys/text_steps.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using TReach = TCharKey::TReach;

// Takes the capital letter whatever is typed: in the layouts below, 'a' and 'H' differ in the
// shift flag, not in how the code is chosen.
constexpr std::uint16_t Key(char upper) {
    return KeyCode::Letter(upper);
}
// Works for '0' to '9' only: Digit('2') is Digit0 + 2. The sum is an int, hence the cast.
constexpr std::uint16_t Digit(char digit) {
    return static_cast<std::uint16_t>(KeyCode::Digit0 + (digit - '0'));
}
// The keys beside the letters, named by what they type on a US keyboard.
constexpr std::uint16_t kSemicolon = 186;
constexpr std::uint16_t kOpenBracket = 219;
constexpr std::uint16_t kBackslash = 220;
constexpr std::uint16_t kApostrophe = 222;
constexpr std::uint16_t kIntl = 226;
constexpr std::uint16_t kSlash = 191;

// Shift comes before AltGr, so a key typed with AltGr alone is written (code, false, true).
TCharKey Typed(std::uint16_t code, bool shift = false, bool altGr = false) {
    return {TReach::Typed, code, shift, altGr};
}
const TCharKey kDead{TReach::DeadKeyOnly};

// Part of what three layouts type, as their keymaps have it: each key by its place on the
// keyboard, named by what a US keyboard types there.
using TLayout = std::map<char32_t, TCharKey>;

// The static map is built at the first call and lives until the program ends, so references to it
// stay valid. It has no '}', which the "us" case counts on.
const TLayout& Us() {
    static const TLayout layout = {
        {U'a', Typed(Key('A'))},           {U'H', Typed(Key('H'), true)},
        {U'i', Typed(Key('I'))},           {U'y', Typed(Key('Y'))},
        {U'z', Typed(Key('Z'))},           {U'@', Typed(Digit('2'), true)},
        {U'{', Typed(kOpenBracket, true)}, {U' ', Typed(KeyCode::Space)},
        {U'1', Typed(Digit('1'))},         {U'!', Typed(Digit('1'), true)},
    };
    return layout;
}

// Y and Z trade places against the US layout: 'z' is on Key('Y'). The euro sign is absent, and a
// case below expects it as not typed.
const TLayout& German() {
    static const TLayout layout = {
        {U'a', Typed(Key('A'))},
        {U'H', Typed(Key('H'), true)},
        {U'i', Typed(Key('I'))},
        {U'y', Typed(Key('Z'))},
        {U'z', Typed(Key('Y'))},
        {U'@', Typed(Key('Q'), false, true)},
        {U'{', Typed(Digit('7'), false, true)},
        {U' ', Typed(KeyCode::Space)},
        {U'1', Typed(Digit('1'))},
        {U'!', Typed(Digit('1'), true)},
        {U'\u00e4', Typed(kApostrophe)},
        {U'\u00d6', Typed(kSemicolon, true)},
        {U'|', Typed(kIntl, false, true)},
        {U'\u00e9', kDead},
        {U'\u2019', Typed(Key('N'), true, true)},
    };
    return layout;
}

// The digit row is the reverse of the US one: '1' needs Shift, while the plain key of Digit('2')
// types an accented letter.
const TLayout& French() {
    static const TLayout layout = {
        {U'a', Typed(Key('Q'))},
        {U'H', Typed(Key('H'), true)},
        {U'i', Typed(Key('I'))},
        {U'y', Typed(Key('Y'))},
        {U'z', Typed(Key('W'))},
        {U'@', Typed(Digit('0'), false, true)},
        {U'{', Typed(Digit('4'), false, true)},
        {U' ', Typed(KeyCode::Space)},
        {U'1', Typed(Digit('1'), true)},
        {U'!', Typed(kSlash)},
        {U'\u00e9', Typed(Digit('2'))},
        {U'\u00b5', Typed(kBackslash, true)},
        {U'\u00ea', kDead},
    };
    return layout;
}

// The returned function keeps a reference to the map, so the map must outlive it; a temporary
// would dangle. A character not in the map gives a default TCharKey, which the tests expect to
// land in NotTyped.
TLayoutLookup LookupIn(const TLayout& layout) {
    return [&layout](char32_t point) {
        const auto found = layout.find(point);
        return found != layout.end() ? found->second : TCharKey{};
    };
}

// The last two fields have the same type, so swapping them in a row still compiles; characters
// that are not typed come first.
struct TLayoutCase {
    const char* name;
    const TLayout& (*layout)();
    std::string text;
    std::vector<TTypedStep> steps;
    std::vector<std::string> notTyped;
    std::vector<std::string> deadKeyOnly;
};

TEST(TextStepsTest, TextToStepsOnThreeLayouts) {
    // AltGr comes out as the modifiers "C,A", with "S" in front when Shift is held too. In the
    // German dead key case the accented letter occurs twice but is named once, and the 'a' between
    // still gives its step.
    const std::vector<TLayoutCase> cases = {
        {"us",
         &Us,
         "Hi @{ya}",
         {{Key('H'), "S"},
          {Key('I'), ""},
          {KeyCode::Space, ""},
          {Digit('2'), "S"},
          {kOpenBracket, "S"},
          {Key('Y'), ""},
          {Key('A'), ""}},
         {"}"},
         {}},
        {"de",
         &German,
         "zy@{\u00e4\u00d6|\u2019",
         {{Key('Y'), ""},
          {Key('Z'), ""},
          {Key('Q'), "C,A"},
          {Digit('7'), "C,A"},
          {kApostrophe, ""},
          {kSemicolon, "S"},
          {kIntl, "C,A"},
          {Key('N'), "S,C,A"}},
         {},
         {}},
        {"fr",
         &French,
         "az1\u00e9@\u00b5",
         {{Key('Q'), ""},
          {Key('W'), ""},
          {Digit('1'), "S"},
          {Digit('2'), ""},
          {Digit('0'), "C,A"},
          {kBackslash, "S"}},
         {},
         {}},
        // What a layout cannot type, or types only by a dead key, is named once each, in the
        // order of the text.
        {"de, dead key and missing",
         &German,
         "\u00e9a\u00e9\u20ac",
         {{Key('A'), ""}},
         {"\u20ac"},
         {"\u00e9"}},
        {"fr, dead key", &French, "\u00eaa", {{Key('Q'), ""}}, {}, {"\u00ea"}},
    };
    for (const TLayoutCase& row : cases) {
        const TTextSteps result = TextToSteps(row.text, LookupIn(row.layout()));
        EXPECT_EQ(result.Steps, row.steps) << row.name;
        EXPECT_EQ(result.NotTyped, row.notTyped) << row.name;
        EXPECT_EQ(result.DeadKeyOnly, row.deadKeyOnly) << row.name;
        EXPECT_EQ(result.AllTyped(), row.notTyped.empty() && row.deadKeyOnly.empty()) << row.name;
    }
}

TEST(TextStepsTest, LineEndsBecomeEnter) {
    // CR LF, LF and CR each end one line; two CR LF in a row are two.
    const TTextSteps result = TextToSteps("a\r\ni\nz\ry\r\n\r\n", LookupIn(Us()));
    const TTypedStep enter{KeyCode::Enter, ""};
    // Four letters and five Enters. Counting CR and LF separately would give eight Enters, as
    // three of the line ends are pairs.
    const std::vector<TTypedStep> steps = {
        {Key('A'), ""}, enter,          {Key('I'), ""}, enter, {Key('Z'), ""},
        enter,          {Key('Y'), ""}, enter,          enter,
    };
    EXPECT_EQ(result.Steps, steps);
    EXPECT_TRUE(result.AllTyped());
}

// Bytes that are not UTF-8 are a character no layout types, and what follows still reads.
TEST(TextStepsTest, BytesThatAreNotUtf8AreNotTyped) {
    // In turn: a byte UTF-8 never uses, a lead byte without its continuation, an overlong form and
    // an encoded surrogate. The "a" is a separate literal because a hex escape would otherwise
    // take it as one more digit. After the lone lead byte, the "a" must not be swallowed.
    for (const std::string& text : {std::string("\xff"
                                                "a"),
                                    std::string("\xc3"
                                                "a"),
                                    std::string("\xe0\x80\x80"
                                                "a"),
                                    std::string("\xed\xa0\x80"
                                                "a")}) {
        const TTextSteps result = TextToSteps(text, LookupIn(Us()));
        ASSERT_EQ(result.Steps.size(), 1U);
        EXPECT_EQ(result.Steps[0], (TTypedStep{Key('A'), ""}));
        // One entry even for the three-byte inputs. As a character is named only once, this does
        // not tell how many replacements were made.
        EXPECT_EQ(result.NotTyped, std::vector<std::string>{"\ufffd"});
    }
}

// The steps read as the text they type, through the key service, on a US keyboard.
TEST(TextStepsTest, StepsShowAsTheirText) {
    TKeyService service;
    BuildTable(service);
    const TTextSteps result = TextToSteps("Hi @1!", LookupIn(Us()));
    TKeyList list;
    list.IsMacro = true;
    for (const TTypedStep& step : result.Steps) {
        // The key is cloned so that the modifiers go on the copy and the service's table stays as
        // built.
        auto key = service.FindByCode(step.Code)->Clone();
        key->Modifiers = step.Modifiers;
        list.Add(std::move(key));
    }
    // The same list gives two texts: display shows Shift with the 2 key as "@", while the written
    // form spells it {-shift}{2}{+shift}.
    EXPECT_EQ(service.DisplayText(&list).Text, "Hi @1!");
    EXPECT_EQ(service.KeysToText(&list).Text,
              "{-shift}{h}{+shift}{i}{space}{-shift}{2}{+shift}{1}{-shift}{1}{+shift}");
}

} // namespace
