// Lists made the way the editor makes them, written and read back.
#include "key_test_support.h"
#include "keys/key_codes.h"
#include "keys/key_service.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

// Drives the service as keyboard capture and the special actions menu do during an edit.
class TEditorSimulator {
public:
    TEditorSimulator(TKeyService& service, std::mt19937& random)
        : service_(service), random_(random) {
        for (int i = 0; i < service.Keys.Count(); ++i) {
            const std::uint16_t code = service.Keys.Items(i)->Code;
            if (code < 256 && !IsModifierKey(code)) {
                typed_.push_back(code); // every key of the keyboard, media keys included
            }
        }
        typed_.push_back(KeyCode::KeypadEnter);
    }

    void MakeAction(int input) {
        service_.CurrentInput = input;
        service_.BeginEdit();
        TKeyList& list = *service_.CurrentKeys();
        list.Clear();
        list.IsMacro = Chance(4, 5);
        service_.ClearHeld();
        const int steps = Pick(0, 12);
        for (int i = 0; i < steps; ++i) {
            OneUserStep();
        }
        service_.ClearHeld();
        service_.CurrentInput = kNoInput;
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int n, int outOf) { return Pick(1, outOf) <= n; }

    void OneUserStep() {
        static constexpr std::uint16_t kModifiers[] = {16,  17,  18,  91,  92, 160,
                                                       161, 162, 163, 164, 165};
        switch (Pick(0, 9)) {
        case 0: // a modifier goes down
            service_.PressModifier(kModifiers[Pick(0, 10)]);
            break;
        case 1: { // a modifier comes up; pressed alone it is added at its release
            const std::uint16_t code = kModifiers[Pick(0, 10)];
            if (Chance(1, 2)) {
                service_.PressModifier(code);
                service_.AddKey(code, service_.HeldModifiers());
            }
            service_.ReleaseModifier(code);
            break;
        }
        case 2: // Print Screen, taken at its release
            service_.AddKey(Chance(1, 2) ? 42 : 44, service_.HeldModifiers());
            break;
        case 3: // mouse clicks carry the held modifiers
            service_.AddKey(static_cast<std::uint16_t>(Pick(10001, 10003)),
                            service_.HeldModifiers());
            break;
        case 4: // menu items with fixed keys
            if (Chance(1, 2)) {
                for (const std::uint16_t code : {10001, 10007, 10001}) {
                    service_.AddKey(code, "");
                }
            } else {
                static constexpr std::uint16_t kItems[] = {10005, 10006, 10012, 10007, 10008,
                                                           10009, 173,   174,   179};
                service_.AddKey(kItems[Pick(0, 8)], "");
            }
            break;
        case 5: { // "Different Press & Release": marks the last key or adds a separator
            TKey* last = service_.CurrentKeys()->Last();
            if (service_.CurrentKeys()->IsMacro && last != nullptr && !last->Modifiers.empty() &&
                !IsModifierKey(last->Code) && Chance(1, 2)) {
                last->DifPressRel = true;
            } else if (service_.CurrentKeys()->IsMacro) {
                service_.AddKey(KeyCode::Separator, "");
            }
            break;
        }
        case 6: // the Windows toggle of the menu
            if (service_.IsWinHeld()) {
                service_.ReleaseModifier(91);
                service_.ReleaseModifier(92);
            } else {
                service_.PressModifier(91);
            }
            break;
        default: // a typed key
            service_.AddKey(
                typed_[static_cast<std::size_t>(Pick(0, static_cast<int>(typed_.size()) - 1))],
                service_.HeldModifiers());
            break;
        }
    }

    TKeyService& service_;
    std::mt19937& random_;
    std::vector<std::uint16_t> typed_;
};

// Splits a modifiers text into its letters.
std::vector<std::string> Letters(const std::string& modifiers) {
    std::vector<std::string> letters;
    std::size_t start = 0;
    while (start <= modifiers.size() && !modifiers.empty()) {
        const std::size_t comma = std::min(modifiers.find(',', start), modifiers.size());
        letters.push_back(modifiers.substr(start, comma - start));
        start = comma + 1;
    }
    return letters;
}

// What reading the text of a list gives back: the list, less what writing and reading lose.
TKeyList ExpectedAfterRoundTrip(const TKeyService& service, const TKeyList& list) {
    TKeyList expected;
    expected.IsMacro = list.IsMacro;
    for (int i = 0; i < list.Count(); ++i) {
        const TKey& original = *list.Items(i);
        // Two keys share each of the tokens "prtscr" and "win"; reading gives the first
        // (Print Screen 44 comes back as 42, the right Windows key 92 as 91).
        std::unique_ptr<TKey> key = service.FindByToken(original.Token)->Clone();
        key->Modifiers = original.Modifiers;
        key->DifPressRel = original.DifPressRel;

        if (IsModifierKey(key->Code)) {
            // Written as a bare tap.
            key->Modifiers.clear();
        } else {
            // Both Windows keys held give two "W", written as one press and release of "win":
            // the key reads back with one "W".
            const std::vector<std::string> letters = Letters(key->Modifiers);
            std::string kept;
            for (std::size_t k = 0; k < letters.size(); ++k) {
                if (std::find(letters.begin(), letters.begin() + static_cast<std::ptrdiff_t>(k),
                              letters[k]) == letters.begin() + static_cast<std::ptrdiff_t>(k)) {
                    kept += (kept.empty() ? "" : ",") + letters[k];
                }
            }
            key->Modifiers = kept;
        }
        // A setting is not pressed, so no press/release group is written for it.
        if (!key->Pressable) {
            key->DifPressRel = false;
        }
        expected.Add(std::move(key));
    }
    return expected;
}

TEST(RoundTripTest, ReadingTheWrittenTextGivesTheListBack) {
    TKeyService service;
    BuildTable(service);
    for (const unsigned seed : {1u, 2u, 3u, 20240611u}) {
        std::mt19937 random(seed);
        TEditorSimulator editor(service, random);
        for (int round = 0; round < 2000; ++round) {
            const int input = 1 + round % kInputCount;
            editor.MakeAction(input);
            const TKeyList& list = service.InputKeys[input];
            const TPedalText text = service.KeysToText(&list);

            TKeyList read;
            ASSERT_TRUE(service.TextToKeys(&read, text));
            const TKeyList expected = ExpectedAfterRoundTrip(service, list);
            ASSERT_TRUE(read.SameAs(&expected))
                << "seed " << seed << " round " << round << "\nlist:     " << Describe(list)
                << "\ntext:     " << text.Text << "\nread:     " << Describe(read)
                << "\nexpected: " << Describe(expected);
            // What the editor writes means what it says: a check finds nothing in it.
            ASSERT_EQ(CheckActionText(service, text), std::vector<TActionProblem>{})
                << "seed " << seed << " round " << round << "\ntext: " << text.Text;
        }
    }
}

// Texts that reading and writing once disagreed on: each is written as a text that reads back
// as the same list, so a second normalize changes nothing.
TEST(RoundTripTest, TextsOnceReadDifferentlyAfterASaveNowSettle) {
    TKeyService service;
    BuildTable(service);
    struct Row {
        std::string text;
        std::string normalized;
    };
    const std::vector<Row> rows = {
        {"{3}{-shift}{ }", "{3}{-shift}{ }{+shift}"},
        {"{-alt}{lalt}{ }", "{lalt}{-alt}{ }{+alt}"},
        {"{-ctrl}{a}{+ctrl}{-shift}{ }{+shift}", "{-ctrl}{a}{+ctrl}{-shift}{ }{+shift}"},
        {"{-ctrl}{-d125}{ }", "{-ctrl}{d125}{+ctrl}{-ctrl}{ }{+ctrl}"},
        {"{-shift}{a}{ }{+shift}", "{-shift}{a}{ }{+shift}"},
        {"{-ctrl}{-a}{ }{ }", "{-ctrl}{-a}{ }{+a}{+ctrl}{-ctrl}{ }{+ctrl}"},
        {"{-ctrl}{shift}{ }", "{shift}{-ctrl}{ }{+ctrl}"},
        {"{-ctrl}{- }{ }{+ctrl}", "{-ctrl}{ }{+ctrl}{-ctrl}{ }{+ctrl}"},
        {"{-lshift}{-a}{ }{+a}", "{a}{ }"},
    };
    for (const Row& row : rows) {
        TKeyList once;
        service.TextToKeys(&once, TPedalText{row.text, true});
        const TPedalText written = service.KeysToText(&once);
        EXPECT_EQ(written.Text, row.normalized) << row.text;
        TKeyList twice;
        service.TextToKeys(&twice, written);
        EXPECT_TRUE(twice.SameAs(&once))
            << row.text << "\nonce:  " << Describe(once) << "\ntwice: " << Describe(twice);
        EXPECT_EQ(service.KeysToText(&twice).Text, row.normalized) << row.text;
    }
}

// Builds random macro texts from the pieces of the grammar: known tokens in any case, presses,
// releases and taps, separators, unknown tokens, empty items and text between items.
class TTextMaker {
public:
    TTextMaker(const TKeyService& service, std::mt19937& random) : random_(random) {
        for (int i = 0; i < service.Keys.Count(); ++i) {
            tokens_.push_back(std::string(service.Keys.Items(i)->Token));
        }
    }

    std::string Make() {
        std::string text;
        const int items = Pick(0, 16);
        for (int i = 0; i < items; ++i) {
            if (Chance(1, 30)) {
                text += Pick(0, 1) == 0 ? " " : "x";
            }
            if (Chance(1, 60)) {
                text += Chance(1, 2) ? "{}" : "{-"; // ends the reading
                continue;
            }
            text += '{';
            const int kind = Pick(0, 2);
            if (kind == 1) {
                text += '-';
            } else if (kind == 2) {
                text += '+';
            }
            text += Token();
            text += '}';
        }
        return text;
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int n, int outOf) { return Pick(1, outOf) <= n; }

    std::string Token() {
        static const std::vector<std::string> kFrequent = {
            "shift", "ctrl", "alt", "win", "lshift", "rctrl",  "lalt",   " ",
            " ",     "a",    "b",   "3",   "d125",   "speed1", "lmouse", "nosuchkey"};
        std::string token =
            Chance(1, 2)
                ? kFrequent[static_cast<std::size_t>(
                      Pick(0, static_cast<int>(kFrequent.size()) - 1))]
                : tokens_[static_cast<std::size_t>(Pick(0, static_cast<int>(tokens_.size()) - 1))];
        if (Chance(1, 8)) {
            for (char& c : token) {
                if (c >= 'a' && c <= 'z') {
                    c = static_cast<char>(c - 'a' + 'A');
                }
            }
        }
        return token;
    }

    std::mt19937& random_;
    std::vector<std::string> tokens_;
};

// Whatever list reading gives is written as a text that reads back as that same list: a
// normalize of a normalized text changes nothing.
TEST(RoundTripTest, EveryListThatReadingGivesIsWrittenBackToItself) {
    TKeyService service;
    BuildTable(service);
    for (const unsigned seed : {7u, 11u, 20240612u}) {
        std::mt19937 random(seed);
        TTextMaker maker(service, random);
        for (int round = 0; round < 20000; ++round) {
            const std::string text = maker.Make();
            TKeyList once;
            service.TextToKeys(&once, TPedalText{text, true});
            const TPedalText written = service.KeysToText(&once);
            TKeyList twice;
            service.TextToKeys(&twice, written);
            ASSERT_TRUE(twice.SameAs(&once))
                << "seed " << seed << " round " << round << "\ntext:    " << text
                << "\nwritten: " << written.Text << "\nonce:    " << Describe(once)
                << "\ntwice:   " << Describe(twice);
            // The written text is read completely and means what its list does.
            ASSERT_EQ(CheckActionText(service, written), std::vector<TActionProblem>{})
                << "seed " << seed << " round " << round << "\ntext:    " << text
                << "\nwritten: " << written.Text;
        }
    }
}

} // namespace
