#include "config/text.h"

#include <gtest/gtest.h>

namespace {

struct Utf16Case {
    const char* text;
    int units;
};

TEST(Utf16LengthTest, CountsUtf16CodeUnits) {
    const Utf16Case cases[] = {
        {"", 0},
        {"abc {F5}", 8},
        {"\xE2\x90\xA3", 1},                       // the open-box space sign, three bytes
        {"a\xE2\x90\xA3{ctrl+c}\xE2\x90\xA3", 11}, // 15 bytes, two of the three-byte sign
        {"\xC3\xA4", 1},                           // two-byte character
        {"\xF0\x9F\x98\x80", 2},                   // beyond the Basic Multilingual Plane
        {"\xFF", 1},                               // not UTF-8: one unit per byte
        {"\xE2\x90", 2},                           // cut-off sequence
        {"\xC0\xAF", 2},                           // overlong form
        {"\xED\xA0\x80", 3},                       // encoded surrogate
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16Length(c.text), c.units) << '"' << c.text << '"';
    }
}

TEST(LowerCaseTest, LowersAsciiLettersOnly) {
    EXPECT_EQ(LowerCase("[LPEDAL]>{-Ctrl}{C}"), "[lpedal]>{-ctrl}{c}");
    EXPECT_EQ(LowerCase("@[`{Z"), "@[`{z");
    // Bytes of UTF-8 sequences stay as they are.
    EXPECT_EQ(LowerCase("\xC3\x84X"), "\xC3\x84x");
}

} // namespace
