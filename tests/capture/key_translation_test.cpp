#include "capture/key_translation.h"
#include "keys/key_codes.h"
#include "table_key_service.h"

#include <cctype>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>

namespace {

struct TNative {
    const char* name;
    std::uint32_t native;
    std::uint16_t code;
};

// Every keyboard key of the table, with its Linux evdev code.
const TNative kEvdevTableKeys[] = {
    {"Esc", 1, 27},
    {"Pause", 119, 19},
    {"Print", 210, 42},
    {"SysRq", 99, 44},
    {"Scroll Lock", 70, 145},
    {"Tab", 15, 9},
    {"Caps Lock", 58, 20},
    {"Space", 57, 32},
    {"Insert", 110, 45},
    {"Home", 102, 36},
    {"End", 107, 35},
    {"Page Down", 109, 34},
    {"Page Up", 104, 33},
    {"Right", 106, 39},
    {"Left", 105, 37},
    {"Up", 103, 38},
    {"Down", 108, 40},
    {"left Shift", 42, 16},
    {"right Shift", 54, 16},
    {"left Ctrl", 29, 17},
    {"right Ctrl", 97, 17},
    {"Num Lock", 69, 144},
    {"Enter", 28, 13},
    {"Backspace", 14, 8},
    {"Delete", 111, 46},
    {"left Alt", 56, 18},
    {"right Alt", 100, 18},
    {"left Meta", 125, 91},
    {"right Meta", 126, 92},
    {"F1", 59, 112},
    {"F2", 60, 113},
    {"F3", 61, 114},
    {"F4", 62, 115},
    {"F5", 63, 116},
    {"F6", 64, 117},
    {"F7", 65, 118},
    {"F8", 66, 119},
    {"F9", 67, 120},
    {"F10", 68, 121},
    {"F11", 87, 122},
    {"F12", 88, 123},
    {"F13", 183, 124},
    {"F14", 184, 125},
    {"F15", 185, 126},
    {"F16", 186, 127},
    {"F17", 187, 128},
    {"F18", 188, 129},
    {"F19", 189, 130},
    {"F20", 190, 131},
    {"F21", 191, 132},
    {"F22", 192, 133},
    {"F23", 193, 134},
    {"F24", 194, 135},
    {"=", 13, 187},
    {"-", 12, 189},
    {"/", 53, 191},
    {"backslash", 43, 220},
    {"'", 40, 222},
    {"`", 41, 192},
    {";", 39, 186},
    {",", 51, 188},
    {".", 52, 190},
    {"[", 26, 219},
    {"]", 27, 221},
    {"102nd", 86, 226},
    {"kp0", 82, 96},
    {"kp1", 79, 97},
    {"kp2", 80, 98},
    {"kp3", 81, 99},
    {"kp4", 75, 100},
    {"kp5", 76, 101},
    {"kp6", 77, 102},
    {"kp7", 71, 103},
    {"kp8", 72, 104},
    {"kp9", 73, 105},
    {"kp/", 98, 111},
    {"kp*", 55, 106},
    {"kp-", 74, 109},
    {"kp+", 78, 107},
    {"kp.", 83, 110},
    {"kp Enter", 96, 10000},
    {"0", 11, 48},
    {"1", 2, 49},
    {"2", 3, 50},
    {"3", 4, 51},
    {"4", 5, 52},
    {"5", 6, 53},
    {"6", 7, 54},
    {"7", 8, 55},
    {"8", 9, 56},
    {"9", 10, 57},
    {"A", 30, 65},
    {"B", 48, 66},
    {"C", 46, 67},
    {"D", 32, 68},
    {"E", 18, 69},
    {"F", 33, 70},
    {"G", 34, 71},
    {"H", 35, 72},
    {"I", 23, 73},
    {"J", 36, 74},
    {"K", 37, 75},
    {"L", 38, 76},
    {"M", 50, 77},
    {"N", 49, 78},
    {"O", 24, 79},
    {"P", 25, 80},
    {"Q", 16, 81},
    {"R", 19, 82},
    {"S", 31, 83},
    {"T", 20, 84},
    {"U", 22, 85},
    {"V", 47, 86},
    {"W", 17, 87},
    {"X", 45, 88},
    {"Y", 21, 89},
    {"Z", 44, 90},
    {"Mute", 113, 173},
    {"Volume Down", 114, 174},
    {"Volume Up", 115, 175},
    {"Play/Pause", 164, 179},
    {"Previous", 165, 177},
    {"Next", 163, 176},
};

// Keys the table does not hold: their Windows virtual-key code, or 0 where there is none.
const TNative kEvdevOtherKeys[] = {
    {"reserved", 0, 0},
    {"Compose (menu key)", 127, 93},
    {"Menu", 139, 93},
    {"Calculator", 140, 183},
    {"Stop CD", 166, 178},
    {"Sleep", 142, 95},
    {"Help", 138, 47},
    {"keypad =", 117, 146},
    {"keypad ,", 121, 108},
    {"Hangeul", 122, 21},
    {"Hanja", 123, 25},
    {"Henkan", 92, 28},
    {"Muhenkan", 94, 29},
    {"Back", 158, 166},
    {"Forward", 159, 167},
    {"Refresh", 173, 168},
    {"Stop", 128, 169},
    {"Search", 217, 170},
    {"Bookmarks", 156, 171},
    {"Homepage", 172, 172},
    {"Mail", 155, 180},
    {"Email", 215, 180},
    {"Media", 226, 181},
    {"Computer", 157, 182},
    {"Select", 0x161, 41},
    {"Clear", 0x163, 12},
    {"Zenkaku", 85, 0},
    {"Ro", 89, 0},
    {"Yen", 124, 0},
    {"Power", 116, 0},
    {"Linefeed", 101, 0},
    {"Play CD", 200, 0},
    {"Fn", 0x1d0, 0},
    {"mouse button", 0x110, 0},
    {"past the last key", 0x300, 0},
    {"huge", 0xFFFFFFFFu, 0},
};

// Recorded on Windows: the hook's virtual key and the extended flag.
struct TWindowsKey {
    const char* name;
    std::uint32_t virtualKey;
    bool extended;
    std::uint16_t code;
};
const TWindowsKey kWindowsKeys[] = {
    {"Enter", 13, false, 13},
    {"keypad Enter", 13, true, 10000},
    {"left Shift", 160, false, 16},
    {"right Shift", 161, false, 16},
    {"Shift", 16, false, 16},
    {"left Ctrl", 162, false, 17},
    {"right Ctrl", 163, true, 17},
    {"Ctrl", 17, true, 17},
    {"left Alt", 164, false, 18},
    {"right Alt", 165, true, 18},
    {"Alt", 18, false, 18},
    {"left Windows", 91, true, 91},
    {"right Windows", 92, true, 92},
    {"A", 65, false, 65},
    {"7", 55, false, 55},
    {"Print Screen", 44, true, 44},
    {"Insert", 45, true, 45},
    {"Delete", 46, true, 46},
    {"Left", 37, true, 37},
    {"keypad /", 111, true, 111},
    {"keypad 5", 101, false, 101},
    {"Num Lock", 144, true, 144},
    {"Pause", 19, false, 19},
    {"F24", 135, false, 135},
    {"102nd", 226, false, 226},
    {";", 186, false, 186},
    {"Mute", 173, true, 173},
    {"Play/Pause", 179, true, 179},
    {"Applications", 93, true, 93},
    {"Clear", 12, false, 12},
    {"Browser Back", 166, true, 166},
    {"no key", 0, false, 0},
    {"wider than a byte", 0x10000 + 65, false, 0},
    {"item code", 10000, false, 0},
};

// Recorded on macOS: the kVK_ virtual key codes.
const TNative kMacKeys[] = {
    {"A", 0x00, 65},
    {"S", 0x01, 83},
    {"D", 0x02, 68},
    {"F", 0x03, 70},
    {"H", 0x04, 72},
    {"G", 0x05, 71},
    {"Z", 0x06, 90},
    {"X", 0x07, 88},
    {"C", 0x08, 67},
    {"V", 0x09, 86},
    {"ISO Section", 0x0A, 226},
    {"B", 0x0B, 66},
    {"Q", 0x0C, 81},
    {"W", 0x0D, 87},
    {"E", 0x0E, 69},
    {"R", 0x0F, 82},
    {"Y", 0x10, 89},
    {"T", 0x11, 84},
    {"1", 0x12, 49},
    {"2", 0x13, 50},
    {"3", 0x14, 51},
    {"4", 0x15, 52},
    {"6", 0x16, 54},
    {"5", 0x17, 53},
    {"=", 0x18, 187},
    {"9", 0x19, 57},
    {"7", 0x1A, 55},
    {"-", 0x1B, 189},
    {"8", 0x1C, 56},
    {"0", 0x1D, 48},
    {"]", 0x1E, 221},
    {"O", 0x1F, 79},
    {"U", 0x20, 85},
    {"[", 0x21, 219},
    {"I", 0x22, 73},
    {"P", 0x23, 80},
    {"Return", 0x24, 13},
    {"L", 0x25, 76},
    {"J", 0x26, 74},
    {"'", 0x27, 222},
    {"K", 0x28, 75},
    {";", 0x29, 186},
    {"backslash", 0x2A, 220},
    {",", 0x2B, 188},
    {"/", 0x2C, 191},
    {"N", 0x2D, 78},
    {"M", 0x2E, 77},
    {".", 0x2F, 190},
    {"Tab", 0x30, 9},
    {"Space", 0x31, 32},
    {"`", 0x32, 192},
    {"Delete (Backspace)", 0x33, 8},
    {"Escape", 0x35, 27},
    {"right Command", 0x36, 92},
    {"Command", 0x37, 91},
    {"Shift", 0x38, 16},
    {"Caps Lock", 0x39, 20},
    {"Option", 0x3A, 18},
    {"Control", 0x3B, 17},
    {"right Shift", 0x3C, 16},
    {"right Option", 0x3D, 18},
    {"right Control", 0x3E, 17},
    {"F17", 0x40, 128},
    {"keypad .", 0x41, 110},
    {"keypad *", 0x43, 106},
    {"keypad +", 0x45, 107},
    {"keypad Clear", 0x47, 144},
    {"Volume Up", 0x48, 175},
    {"Volume Down", 0x49, 174},
    {"Mute", 0x4A, 173},
    {"keypad /", 0x4B, 111},
    {"keypad Enter", 0x4C, 10000},
    {"keypad -", 0x4E, 109},
    {"F18", 0x4F, 129},
    {"F19", 0x50, 130},
    {"keypad 0", 0x52, 96},
    {"keypad 1", 0x53, 97},
    {"keypad 2", 0x54, 98},
    {"keypad 3", 0x55, 99},
    {"keypad 4", 0x56, 100},
    {"keypad 5", 0x57, 101},
    {"keypad 6", 0x58, 102},
    {"keypad 7", 0x59, 103},
    {"F20", 0x5A, 131},
    {"keypad 8", 0x5B, 104},
    {"keypad 9", 0x5C, 105},
    {"F5", 0x60, 116},
    {"F6", 0x61, 117},
    {"F7", 0x62, 118},
    {"F3", 0x63, 114},
    {"F8", 0x64, 119},
    {"F9", 0x65, 120},
    {"F11", 0x67, 122},
    {"F13", 0x69, 124},
    {"F16", 0x6A, 127},
    {"F14", 0x6B, 125},
    {"F10", 0x6D, 121},
    {"F12", 0x6F, 123},
    {"F15", 0x71, 126},
    {"Help (Insert)", 0x72, 45},
    {"Home", 0x73, 36},
    {"Page Up", 0x74, 33},
    {"Forward Delete", 0x75, 46},
    {"F4", 0x76, 115},
    {"End", 0x77, 35},
    {"F2", 0x78, 113},
    {"Page Down", 0x79, 34},
    {"F1", 0x7A, 112},
    {"Left", 0x7B, 37},
    {"Right", 0x7C, 39},
    {"Down", 0x7D, 40},
    {"Up", 0x7E, 38},
    // Keys the table does not hold.
    {"Function", 0x3F, 0},
    {"keypad =", 0x51, 146},
    {"JIS Yen", 0x5D, 0},
    {"JIS Underscore", 0x5E, 0},
    {"JIS keypad ,", 0x5F, 108},
    {"JIS Eisu", 0x66, 0},
    {"JIS Kana", 0x68, 21},
    {"Contextual Menu", 0x6E, 93},
    {"unused 0x34", 0x34, 0},
    {"past the last key", 0x7F, 0},
    {"huge", 0xFFFFFFFFu, 0},
};

constexpr std::uint32_t kLastEvdevKey = 0x2FF;

// How many native codes of 0 .. last give each code, 0 left out.
template <typename Translate> std::map<int, int> CodeUse(std::uint32_t last, Translate translate) {
    std::map<int, int> uses;
    for (std::uint32_t native = 0; native <= last; ++native) {
        const int code = translate(native);
        if (code != 0) {
            ++uses[code];
        }
    }
    return uses;
}

bool IsGenericModifier(int code) {
    return code == KeyCode::Shift || code == KeyCode::Ctrl || code == KeyCode::Alt;
}

// Failures name the key.
void PrintTo(const TNative& key, std::ostream* out) {
    *out << key.name;
}
void PrintTo(const TWindowsKey& key, std::ostream* out) {
    *out << key.name;
}

// A key's name as a test name: letters and digits kept, a space as an underscore, any other
// character as its code ("kp/" is kp_2F).
std::string KeyTestName(const char* name) {
    std::string test;
    for (const char* c = name; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (std::isalnum(byte)) {
            test += *c;
        } else if (*c == ' ') {
            test += '_';
        } else {
            char code[4];
            std::snprintf(code, sizeof code, "_%02X", byte);
            test += code;
        }
    }
    return test;
}

const auto kNamed = [](const auto& info) { return KeyTestName(info.param.name); };

class EvdevTableKeyTest : public ::testing::TestWithParam<TNative> {
protected:
    const TTableKeyService service;
};

TEST_P(EvdevTableKeyTest, GivesItsTableKey) {
    const TNative& key = GetParam();
    EXPECT_EQ(int(KeyCodeFromEvdev(key.native)), int(key.code));
    EXPECT_NE(service.FindByCode(key.code), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Keys, EvdevTableKeyTest, ::testing::ValuesIn(kEvdevTableKeys), kNamed);

class EvdevOtherKeyTest : public ::testing::TestWithParam<TNative> {
protected:
    const TTableKeyService service;
};

TEST_P(EvdevOtherKeyTest, GivesACodeOutsideTheTable) {
    const TNative& key = GetParam();
    const std::uint16_t translated = KeyCodeFromEvdev(key.native);
    EXPECT_EQ(int(translated), int(key.code));
    EXPECT_EQ(service.FindByCode(translated), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Keys, EvdevOtherKeyTest, ::testing::ValuesIn(kEvdevOtherKeys), kNamed);

// Each keyboard key of the table comes from exactly one evdev key, Shift, Ctrl and Alt from
// their two sides; the sided codes 160 to 165 never come, so every key is captured generically.
TEST(EvdevTranslationTest, ReachesEveryKeyboardKeyOnce) {
    const TTableKeyService service;
    const std::map<int, int> uses = CodeUse(kLastEvdevKey, KeyCodeFromEvdev);
    for (int i = 0; i < service.Keys.Count(); ++i) {
        const int code = service.Keys.Items(i)->Code;
        const bool keyboardKey = code < 256 || code == KeyCode::KeypadEnter;
        int expected = 0;
        if (keyboardKey && !IsSidedModifierKey(static_cast<std::uint16_t>(code))) {
            expected = IsGenericModifier(code) ? 2 : 1;
        }
        const auto found = uses.find(code);
        EXPECT_EQ(found == uses.end() ? 0 : found->second, expected) << "code " << code;
    }
}

class WindowsKeyTest : public ::testing::TestWithParam<TWindowsKey> {};

TEST_P(WindowsKeyTest, GivesItsCode) {
    const TWindowsKey& key = GetParam();
    EXPECT_EQ(int(KeyCodeFromWindows(key.virtualKey, key.extended)), int(key.code));
}

INSTANTIATE_TEST_SUITE_P(Keys, WindowsKeyTest, ::testing::ValuesIn(kWindowsKeys), kNamed);

class MacKeyTest : public ::testing::TestWithParam<TNative> {};

TEST_P(MacKeyTest, GivesItsCode) {
    const TNative& key = GetParam();
    EXPECT_EQ(int(KeyCodeFromMac(key.native)), int(key.code));
}

INSTANTIATE_TEST_SUITE_P(Keys, MacKeyTest, ::testing::ValuesIn(kMacKeys), kNamed);

// No two Mac keys give the same table key, except the two sides of Shift, Control and Option.
TEST(MacTranslationTest, GivesEachTableKeyFromOneKey) {
    const TTableKeyService service;
    const std::map<int, int> uses = CodeUse(0xFF, KeyCodeFromMac);
    for (const auto& [code, count] : uses) {
        if (service.FindByCode(static_cast<std::uint16_t>(code)) == nullptr) {
            continue;
        }
        EXPECT_EQ(count, IsGenericModifier(code) ? 2 : 1)
            << "code " << code << " from " << count << " keys";
    }
}

} // namespace
