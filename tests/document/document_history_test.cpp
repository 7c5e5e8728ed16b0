/*
 * Checks the undo and redo history of a pedal document against a real file in a temporary folder.
 * Tests build a step from pairs of input number and key list, hand it to ApplyStep, and then move
 * with Undo and Redo while comparing the lists with copies taken earlier. Saves and loads are
 * mixed in to show which of them keep the history and what bytes reach the file. The last test
 * runs random commands against a simple model of the same history.
 */
#include "config/error_log.h"
#include "config/paths.h"
#include "document/pedal_document.h"
#include "key_list_of.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Spellings no save writes (upper case, an unknown token, a note, a replaced line): a save that
// rewrites an input it should keep shows in the bytes.
const std::string kHistoryFile = "[lpedal]>[A]\r\n"
                                 "{mpedal}>{-ctrl}{c}{+ctrl}\r\n"
                                 "# a note\r\n"
                                 "{rpedal}>{b}\r\n"
                                 "{rpedal}>{nosuchkey}{x}\r\n"
                                 "[jack3]>[F5]\r\n";

using TLists = PerInput<TKeyList>;

// GoogleTest makes a new fixture object for each test, so each starts with its own folder, file
// and document and an empty history.
class DocumentHistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetAppPaths(MakeAppPaths(drive.File("editor")));
        // This setting outlives the fixture, so TearDown turns it on again for the tests that
        // follow.
        SetLogFilesWritten(false);
        std::filesystem::create_directory(drive.Path() / "active");
        pedals = drive.File("active/pedals.txt");
        WriteBytes(pedals, kHistoryFile);
        std::string error;
        // A fatal failure here keeps the test body from running on a document that was not loaded.
        ASSERT_EQ(document.Load(pedals, error), TLoadResult::Loaded) << error;
    }
    void TearDown() override { SetLogFilesWritten(true); }

    TKeyList ListOf(std::initializer_list<std::uint16_t> codes, bool macro) {
        return KeyListOf(document.Keys(), codes, macro);
    }

    // A snapshot to compare with later: it has to stay as it is while the document goes through
    // further steps.
    TLists Lists() const {
        TLists lists;
        for (int n = kFirstInput; n <= kLastInput; ++n) {
            lists[n] = document.Actions(n);
        }
        return lists;
    }

    // The input numbers whose lists differ from the expected ones.
    std::string Differences(const TLists& expected) const {
        // Empty when all lists agree. If inputs 1 and 2 differ the result is "1 2 ", so a failed
        // comparison with "" names the inputs.
        std::string differ;
        for (int n = kFirstInput; n <= kLastInput; ++n) {
            if (!document.Actions(n).SameAs(&expected[n])) {
                differ += std::to_string(n) + " ";
            }
        }
        return differ;
    }

    TempFolder drive;
    std::string pedals;
    TPedalDocument document;
};

TEST_F(DocumentHistoryTest, AStepOfSeveralInputsIsUndoneAndRedoneWhole) {
    const TLists before = Lists();
    TActionChanges swap;
    // Both entries are filled before ApplyStep runs, so input 2 gets the list input 1 had before
    // the swap. The file makes input 1 a plain key and input 2 a macro, which is why IsMacro tells
    // them apart afterwards.
    swap.emplace_back(1, document.Actions(2));
    swap.emplace_back(2, document.Actions(1));
    ASSERT_TRUE(document.ApplyStep(swap));
    const TLists after = Lists();
    EXPECT_TRUE(document.Actions(1).IsMacro);
    EXPECT_FALSE(document.Actions(2).IsMacro);

    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(Differences(before), "");
    // One Undo brought both inputs back and nothing is left to undo, so the swap was recorded as
    // one step and not two.
    EXPECT_FALSE(document.CanUndo());
    ASSERT_TRUE(document.Redo());
    EXPECT_EQ(Differences(after), "");
    EXPECT_FALSE(document.CanRedo());
}

TEST_F(DocumentHistoryTest, AStepThatChangesNothingIsNotRecorded) {
    TActionChanges same;
    same.emplace_back(3, document.Actions(3));
    // An input number out of range is passed over. With input 3 given its own list, the step as a
    // whole changes nothing and ApplyStep returns false.
    same.emplace_back(9, ListOf({'Q'}, false)); // no such input
    EXPECT_FALSE(document.ApplyStep(same));
    EXPECT_FALSE(document.ApplyStep({}));
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.Undo());
    EXPECT_FALSE(document.Redo());
}

TEST_F(DocumentHistoryTest, AnInputListedTwiceTakesItsLastList) {
    TActionChanges twice;
    twice.emplace_back(5, ListOf({'A'}, false));
    twice.emplace_back(5, ListOf({'B'}, true));
    ASSERT_TRUE(document.ApplyStep(twice));
    EXPECT_TRUE(document.Actions(5).SameAs(&twice[1].List));
    ASSERT_TRUE(document.Undo());
    // Input 5 has no line in the file, so it starts empty. Undo goes back to that, not to the A
    // listed first, which was never a state of its own.
    EXPECT_EQ(document.Actions(5).Count(), 0);
}

TEST_F(DocumentHistoryTest, ANewStepDropsWhatRedoWouldHaveBroughtBack) {
    TActionChanges first;
    first.emplace_back(4, ListOf({'A'}, false));
    ASSERT_TRUE(document.ApplyStep(first));
    ASSERT_TRUE(document.Undo());
    ASSERT_TRUE(document.CanRedo());
    TActionChanges second;
    second.emplace_back(4, ListOf({'B'}, false));
    ASSERT_TRUE(document.ApplyStep(second));
    // The undone A can no longer be reached: the new step starts from the state before it.
    EXPECT_FALSE(document.CanRedo());
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(document.Actions(4).Count(), 0);
    // Only the second step was in the history, so one Undo empties it.
    EXPECT_FALSE(document.CanUndo());
}

TEST_F(DocumentHistoryTest, HistorySurvivesASaveAndGoesWithTheNextLoad) {
    TActionChanges step;
    step.emplace_back(1, ListOf({'Z'}, false));
    ASSERT_TRUE(document.ApplyStep(step));
    std::string error;
    ASSERT_EQ(document.Save(error), TSaveResult::Saved) << error;
    ASSERT_TRUE(document.CanUndo());
    ASSERT_TRUE(document.Undo());
    // Undo changes the lists and not the file, so input 1 holds A again while the file has the
    // saved z.
    EXPECT_FALSE(document.MatchesFile(1)); // the file now holds z
    ASSERT_EQ(document.Save(error), TSaveResult::Saved) << error;
    // "[lpedal]>" takes bytes 0 to 8 and "[A]" bytes 9 to 11, so the rest starts at 12. The first
    // save replaced the upper-case spelling, and going back to A therefore writes "[a]"; the other
    // lines keep their bytes.
    EXPECT_EQ(ReadBytes(pedals), kHistoryFile.substr(0, 9) + "[a]" + kHistoryFile.substr(12));

    ASSERT_TRUE(document.ApplyStep(step));
    // The step just applied is unsaved. Loading replaces the lists it belonged to, so neither Undo
    // nor Redo may reach across the load.
    ASSERT_EQ(document.Load(pedals, error), TLoadResult::Loaded) << error;
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.CanRedo());
    document.LoadBytes(kHistoryFile);
    EXPECT_FALSE(document.CanUndo());
}

TEST_F(DocumentHistoryTest, UndoingEveryStepLetsASaveWriteTheFileUnchanged) {
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        TActionChanges step;
        // This macro differs from what each input holds in the file, so every pass records a step.
        step.emplace_back(n, ListOf({'Q', 'R'}, true));
        ASSERT_TRUE(document.ApplyStep(step));
    }
    // Undo returns false once the history is empty, which ends the loop.
    while (document.Undo()) {
    }
    std::string error;
    ASSERT_EQ(document.Save(error), TSaveResult::Saved) << error;
    // No save came between the steps and the undoing, so even "[A]" and the unknown token keep
    // their spelling.
    EXPECT_EQ(ReadBytes(pedals), kHistoryFile);
}

// A seeded random run of the commands that change actions, checked against a plain record of
// every state: undo and redo are exact inverses, and once the lists are back to what the last
// save wrote, a save writes the same bytes.
TEST_F(DocumentHistoryTest, RandomRunsKeepUndoAndRedoExactInverses) {
    // Each code must be one that Keys() knows, because the result of FindByCode is used at once to
    // clone the key.
    const std::uint16_t codes[] = {'A', 'B', 'Z', '1', 16, 17, 18, 112, 10001, 10007, 10011};
    const char* const modifiers[] = {"", "S", "C", "C,A", "S,W"};
    // Fixed seeds repeat the same run with the same standard library, so a failure can be
    // reproduced from the seed in the trace.
    for (const unsigned seed : {1u, 7u, 2024u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::string error;
        // The saves of the previous seed changed the file. Writing and loading it anew also
        // empties the history, which the model below counts on.
        WriteBytes(pedals, kHistoryFile);
        ASSERT_EQ(document.Load(pedals, error), TLoadResult::Loaded) << error;
        std::mt19937 random(seed);
        // Gives 0 to count - 1, both included, so count must be at least 1.
        auto pick = [&random](int count) {
            return std::uniform_int_distribution<int>(0, count - 1)(random);
        };
        // Reaches exactly kFirstInput to kLastInput as long as the first input is number 1.
        auto anInput = [&pick] { return kFirstInput + pick(kLastInput); };
        auto randomList = [&] {
            TKeyList list;
            list.IsMacro = pick(2) == 1;
            // A macro gets 0 to 5 keys, a plain action none or one, so empty lists of both kinds
            // come up too.
            const int length = list.IsMacro ? pick(6) : pick(2);
            for (int i = 0; i < length; ++i) {
                auto key = document.Keys().FindByCode(codes[pick(std::size(codes))])->Clone();
                if (list.IsMacro) {
                    key->Modifiers = modifiers[pick(std::size(modifiers))];
                    key->DifPressRel = pick(4) == 0;
                }
                list.Add(std::move(key));
            }
            return list;
        };

        // states[i] is what the lists are after i applied steps.
        std::vector<TLists> states;
        states.push_back(Lists());
        // The index of the current state, which is also the number of steps that can be undone.
        std::size_t at = 0;
        // Where the last save was made in the states, or kUnreachable once a new step replaced it.
        constexpr std::size_t kUnreachable = static_cast<std::size_t>(-1);
        // The file just loaded counts as saved in state 0: a save made there must give back its
        // bytes.
        std::size_t savedAt = 0;
        std::string savedBytes = kHistoryFile;
        for (int op = 0; op < 400; ++op) {
            TActionChanges step;
            // Cases 0 to 3 fill the step that is applied after the switch. Cases 4 to 6 act on the
            // document directly and leave the step empty.
            switch (pick(7)) {
            case 0: // an edit ended with Done
                step.emplace_back(anInput(), randomList());
                break;
            case 1: { // paste one input's action onto another
                const int from = anInput();
                step.emplace_back(anInput(), document.Actions(from));
                break;
            }
            case 2: { // swap
                // Both numbers may be the same. The step then gives the input its own list and
                // must not be recorded.
                const int a = anInput();
                const int b = anInput();
                step.emplace_back(a, document.Actions(b));
                step.emplace_back(b, document.Actions(a));
                break;
            }
            case 3: { // clear
                const int n = anInput();
                step.emplace_back(n, TKeyList());
                step.back().List.IsMacro = document.Actions(n).IsMacro;
                break;
            }
            case 4:
                ASSERT_EQ(document.Undo(), at > 0);
                // The model moves only when the document could. The index is unsigned and would
                // wrap below 0.
                at -= at > 0 ? 1 : 0;
                break;
            case 5:
                ASSERT_EQ(document.Redo(), at + 1 < states.size());
                at += at + 1 < states.size() ? 1 : 0;
                break;
            case 6:
                ASSERT_EQ(document.Save(error), TSaveResult::Saved) << error;
                // Compared before savedAt and savedBytes are replaced. Only at the state of the
                // last save are the bytes known beforehand.
                if (at == savedAt) {
                    ASSERT_EQ(ReadBytes(pedals), savedBytes) << "op " << op;
                }
                savedAt = at;
                savedBytes = ReadBytes(pedals);
                break;
            }
            if (!step.empty()) {
                // Worked out before ApplyStep, while the document still holds the old lists;
                // Differences then tells whether the step changes anything. Entries are taken in
                // order, so the last one for an input wins.
                TLists expected = Lists();
                for (auto& [n, list] : step) {
                    expected[n] = list;
                }
                const bool changed = Differences(expected) != "";
                ASSERT_EQ(document.ApplyStep(step), changed) << "op " << op;
                if (changed) {
                    // Drops the states that Redo could have reached. With five states and at 2,
                    // states 0 to 2 stay and the new one becomes state 3.
                    states.resize(at + 1);
                    states.push_back(std::move(expected));
                    ++at;
                    // The saved state was cut off with the rest. Saved at 3, undone to 1 and then
                    // changed, at becomes 2 and state 3 is no longer the saved one.
                    if (savedAt != kUnreachable && savedAt >= at) {
                        savedAt = kUnreachable;
                    }
                }
            }
            ASSERT_EQ(Differences(states[at]), "") << "op " << op;
            ASSERT_EQ(document.CanUndo(), at > 0);
            ASSERT_EQ(document.CanRedo(), at + 1 < states.size());
        }
        if (savedAt != kUnreachable) {
            // At most one of the two loops runs, depending on which side of the saved state the
            // run ended.
            while (at > savedAt) {
                ASSERT_TRUE(document.Undo());
                --at;
            }
            while (at < savedAt) {
                ASSERT_TRUE(document.Redo());
                ++at;
            }
            ASSERT_EQ(Differences(states[at]), "");
            ASSERT_EQ(document.Save(error), TSaveResult::Saved) << error;
            EXPECT_EQ(ReadBytes(pedals), savedBytes);
        }
    }
}

} // namespace
