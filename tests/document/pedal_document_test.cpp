/*
 * Checks how a pedal document turns the lines of a file into one key list per input and writes
 * changed lists back. Load reads the bytes, Apply replaces the list of an input, MatchesFile tells
 * whether that list is still what the file holds, and Save rewrites the lines of inputs where it
 * is not. The tests also cover failed loads and saves, Normalize and Check. Most of them use one
 * sample file whose odd spellings show at once when a line was rewritten without need.
 */
#include "config/error_log.h"
#include "config/paths.h"
#include "document/pedal_document.h"
#include "key_list_of.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

// An input's line spelled as no save writes it (upper case), a macro, a line the file service
// does not know, and a second line of the right pedal whose text replaces the first's.
const std::string kFile = "[lpedal]>[A]\r\n"
                          "{mpedal}>{-ctrl}{c}{+ctrl}\r\n"
                          "# a note\r\n"
                          "{rpedal}>{b}\r\n"
                          "{rpedal}>{nosuchkey}{x}\r\n";

class PedalDocumentTest : public ::testing::Test {
protected:
    // Prepares the folder and path only. Each test loads its own bytes, so the document is still
    // empty here.
    void SetUp() override {
        SetAppPaths(MakeAppPaths(drive.File("editor")));
        SetLogFilesWritten(false);
        std::filesystem::create_directory(drive.Path() / "active");
        pedals = drive.File("active/pedals.txt");
    }
    void TearDown() override { SetLogFilesWritten(true); }

    // Writes the bytes to the file before loading them, so the document and the file on disk agree
    // when a test begins.
    void Load(const std::string& bytes) {
        WriteBytes(pedals, bytes);
        std::string error;
        ASSERT_EQ(document.Load(pedals, error), TLoadResult::Loaded);
        ASSERT_EQ(error, "");
    }

    TKeyList ListOf(std::initializer_list<std::uint16_t> codes, bool macro) {
        return KeyListOf(document.Keys(), codes, macro);
    }

    TempFolder drive;
    std::string pedals;
    TPedalDocument document;
};

TEST_F(PedalDocumentTest, LoadGivesEachInputItsListFromTheLastOfItsLines) {
    Load(kFile);
    ASSERT_EQ(document.Actions(1).Count(), 1);
    EXPECT_EQ(document.Actions(1).Items(0)->Code, 'A');
    EXPECT_FALSE(document.Actions(1).IsMacro);
    EXPECT_TRUE(document.Actions(2).IsMacro);
    // The last line of the right pedal is "{nosuchkey}{x}". The unknown token gives no key, which
    // leaves x alone, and the b of the earlier line is not used.
    ASSERT_EQ(document.Actions(3).Count(), 1);
    EXPECT_EQ(document.Actions(3).Items(0)->Code, 'X');
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        // Holds for input 3 too, although its list lacks the unknown token: being loaded is not a
        // change.
        EXPECT_TRUE(document.MatchesFile(n)) << n;
    }
}

TEST_F(PedalDocumentTest, SaveRewritesOnlyTheLinesOfChangedInputs) {
    Load(kFile);
    // Giving an input the list it already has is no change, so its line will not be rewritten.
    EXPECT_FALSE(document.Apply(1, document.Actions(1)));
    EXPECT_TRUE(document.Apply(2, ListOf({'Z'}, false)));
    EXPECT_TRUE(document.MatchesFile(1));
    EXPECT_FALSE(document.MatchesFile(2));

    std::string error;
    ASSERT_EQ(document.Save(error), TSaveResult::Saved) << error;
    // Only the second line is new, and its braces became brackets because the macro was replaced
    // by a plain key. The "[A]" would be "[a]" if its line had been written again.
    EXPECT_EQ(ReadBytes(pedals), "[lpedal]>[A]\r\n"
                                 "[mpedal]>[z]\r\n"
                                 "# a note\r\n"
                                 "{rpedal}>{b}\r\n"
                                 "{rpedal}>{nosuchkey}{x}\r\n");
    EXPECT_TRUE(document.MatchesFile(2));
}

// What decides is the list, not whether it was touched: an action changed and changed back
// keeps its lines, spelling and unread parts included.
TEST_F(PedalDocumentTest, AnActionChangedBackKeepsItsLines) {
    Load(kFile);
    // Copied before the first Apply, since that replaces the list in the document.
    const TKeyList original = document.Actions(3);
    ASSERT_TRUE(document.Apply(3, ListOf({'Q'}, true)));
    ASSERT_TRUE(document.Apply(3, original));
    std::string error;
    ASSERT_EQ(document.Save(error), TSaveResult::Saved) << error;
    // The bytes still hold "{nosuchkey}", which the list never had, so the line was kept and not
    // built from the list.
    EXPECT_EQ(ReadBytes(pedals), kFile);
}

TEST_F(PedalDocumentTest, AFailedSaveKeepsTheChangeUnsaved) {
    Load(kFile);
    ASSERT_TRUE(document.Apply(1, ListOf({'Q'}, false)));
    // Without its folder the file can be neither found nor written, so the save must fail.
    std::filesystem::remove_all(drive.Path() / "active");
    std::string error;
    EXPECT_EQ(document.Save(error), TSaveResult::Failed);
    EXPECT_NE(error, "");
    EXPECT_FALSE(document.MatchesFile(1));

    // Once it can be written, the change goes to the file.
    std::filesystem::create_directory(drive.Path() / "active");
    // The same bytes as were loaded, so the check before the save finds no change from outside.
    WriteBytes(pedals, kFile);
    ASSERT_EQ(document.Save(error), TSaveResult::Saved) << error;
    // The first line is 14 bytes long: 9 for "[lpedal]>", 3 for "[q]" and 2 for the line end.
    EXPECT_EQ(ReadBytes(pedals).substr(0, 14), "[lpedal]>[q]\r\n");
}

TEST_F(PedalDocumentTest, AFailedLoadKeepsTheListsItHad) {
    Load(kFile);
    std::string error;
    EXPECT_EQ(document.Load(drive.File("active/missing.txt"), error), TLoadResult::Failed);
    EXPECT_NE(error, "");
    // The lists are replaced only by a load that succeeds, so those of the earlier file are still
    // there.
    ASSERT_EQ(document.Actions(1).Count(), 1);
    EXPECT_EQ(document.Actions(1).Items(0)->Code, 'A');
}

TEST_F(PedalDocumentTest, NormalizeWritesEveryActionAnew) {
    Load(kFile);
    // Both lines of the right pedal get the input's one list, so the unused b becomes x as well
    // and the unknown token goes. The note belongs to no input and stays.
    EXPECT_EQ(document.Normalize(), "[lpedal]>[a]\r\n"
                                    "{mpedal}>{-ctrl}{c}{+ctrl}\r\n"
                                    "# a note\r\n"
                                    "{rpedal}>{x}\r\n"
                                    "{rpedal}>{x}\r\n");
    // The file itself is not written.
    EXPECT_EQ(ReadBytes(pedals), kFile);
}

TEST_F(PedalDocumentTest, CheckNamesOnlyTheLineAnInputIsTakenFrom) {
    Load(kFile);
    const std::vector<TLineProblem> problems = document.Check();
    // Without this the loop below would pass on an empty result.
    ASSERT_FALSE(problems.empty());
    for (const TLineProblem& problem : problems) {
        // Lines are counted from 1, so this is the second line of the right pedal. The one before
        // it is replaced and gives no problem.
        EXPECT_EQ(problem.LineNumber, 5);
        EXPECT_EQ(problem.Input, 3);
    }
}

} // namespace
