// Setups: those that come with the program, the ones the user keeps, what makes a file one, and
// a setup's actions written into a file.
#include "config/file_io_testing.h"
#include "config/file_service.h"
#include "config/setup_store.h"
#include "document/setups.h"
#include "document/starter_setups.h"
#include "document_on_drive.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// Every starter setup is a clean setup file: what velmora-pedals check finds nothing in, what a
// save writes back unchanged, and what Export hands out unchanged. It has a line only for each
// input it sets, with an action: applied, it leaves the others' actions as they are.
TEST(StarterSetupsTest, EachIsACleanSetupThatNamesOnlyTheInputsItSets) {
    std::set<std::string> names;
    ASSERT_FALSE(StarterSetups().empty());
    for (const TStarterSetup& starter : StarterSetups()) {
        SCOPED_TRACE(std::string(starter.Name));
        EXPECT_TRUE(names.insert(std::string(starter.Name)).second) << "a name of its own";
        EXPECT_EQ(CheckSetupName(starter.Name), TSetupName::Fine);
        EXPECT_FALSE(starter.Description.empty());
        EXPECT_EQ(starter.Description.find_first_of("\r\n"), std::string_view::npos);

        const TSetupCheck check = CheckSetup(starter.Bytes);
        EXPECT_TRUE(check.HasInputLine);
        for (const TLineProblem& problem : check.Problems) {
            ADD_FAILURE() << "line " << problem.LineNumber << ": " << problem.Message;
        }
        TPedalDocument read;
        read.LoadBytes(starter.Bytes);
        EXPECT_EQ(read.Normalize(), starter.Bytes);
        const TInputActions actions = SetupActions(starter.Bytes);
        int named = 0;
        for (int n = kFirstInput; n <= kLastInput; ++n) {
            if (actions[n]) {
                ++named;
                EXPECT_FALSE(actions[n]->Text.empty()) << InputTag(n) << " is named to be emptied";
            }
        }
        EXPECT_GE(named, 1);
    }
}

struct CheckRow {
    const char* name;
    std::string bytes;
    bool hasInputLine;
    std::vector<int> problemLines;
};

TEST(SetupCheckTest, AFileIsASetupWhenCheckFindsNothingAndOneLineIsAnInputs) {
    const CheckRow rows[] = {
        {"seven lines", "[lpedal]>[a]\r\n[mpedal]>\r\n{rpedal}>{b}\r\n", true, {}},
        {"one input among notes", "# mine\r\n[jack2]>[F5]\r\n", true, {}},
        {"nothing", "", false, {}},
        {"notes only", "hello\r\nworld\r\n", false, {}},
        {"a line of spaces first is no input's", " [lpedal]>[a]\r\n", false, {}},
        {"an unknown key", "[lpedal]>[a]\r\n[mpedal]>[pgdn]\r\n", true, {2}},
        {"a macro that a save would change", "{lpedal}>{-space}{ }{+space}\r\n", true, {1}},
        {"the last line of an input counts", "[lpedal]>[nokey]\r\n[lpedal]>[a]\r\n", true, {}},
    };
    for (const CheckRow& row : rows) {
        SCOPED_TRACE(row.name);
        const TSetupCheck check = CheckSetup(row.bytes);
        EXPECT_EQ(check.HasInputLine, row.hasInputLine);
        std::vector<int> lines;
        for (const TLineProblem& problem : check.Problems) {
            lines.push_back(problem.LineNumber);
            EXPECT_FALSE(problem.Message.empty());
        }
        EXPECT_EQ(lines, row.problemLines);
        EXPECT_EQ(check.Fine(), row.hasInputLine && row.problemLines.empty());
    }
}

TEST(SetupFileTest, ASetupKeepsTheSevenActionsAsANewFilesSaveWritesThem) {
    PerInput<TPedalText> actions;
    actions[1] = {"[escape]", false};
    actions[4] = {"{-ctrl}{c}{+ctrl}", true};
    const std::string bytes = SetupFileBytes(actions);
    EXPECT_EQ(bytes, "[lpedal]>[escape]\r\n[mpedal]>\r\n[rpedal]>\r\n{jack1}>{-ctrl}{c}{+ctrl}\r\n"
                     "[jack2]>\r\n[jack3]>\r\n[jack4]>\r\n");
    EXPECT_EQ(SetupActions(bytes), AllActions(actions));
    // An input without a line is not named: it keeps its own action where the setup is applied;
    // one with an empty line is emptied.
    const TInputActions some = SetupActions("[jack3]>[a]\r\n[mpedal]>\r\n");
    EXPECT_FALSE(some[1].has_value());
    EXPECT_EQ(some[2], TPedalText{});
    EXPECT_EQ(some[6], (TPedalText{"[a]", false}));
}

class KeptSetupsTest : public ::testing::Test {
protected:
    void SetUp() override { SetSetupsFolder(store.File("setups")); }
    void TearDown() override { SetSetupsFolder({}); }

    TempFolder store;
};

TEST_F(KeptSetupsTest, StartersComeFirstAndANameIsGivenToOneSetupOnly) {
    WriteKeptSetup("Zither", "[lpedal]>[z]\r\n");
    WriteKeptSetup("alpha", "[lpedal]>[a]\r\n");
    const std::vector<TSetup> setups = ListSetups();
    const std::size_t starters = StarterSetups().size();
    ASSERT_EQ(setups.size(), starters + 2);
    EXPECT_TRUE(setups.front().IsStarter());
    EXPECT_EQ(setups.front().Description, StarterSetups().front().Description);
    EXPECT_EQ(setups[starters].Name, "alpha");
    EXPECT_EQ(setups[starters + 1].Name, "Zither");
    EXPECT_FALSE(setups[starters + 1].IsStarter());

    const std::optional<TSetup> zither = FindSetup("Zither");
    ASSERT_TRUE(zither.has_value());
    EXPECT_EQ(ReadSetupBytes(*zither), "[lpedal]>[z]\r\n");
    const std::string starterName(StarterSetups().front().Name);
    EXPECT_EQ(ReadSetupBytes(*FindSetup(starterName)), StarterSetups().front().Bytes);
    EXPECT_FALSE(FindSetup("nothing such").has_value());

    EXPECT_EQ(CheckNewSetupName("beta"), TSetupName::Fine);
    EXPECT_EQ(CheckNewSetupName("Zither"), TSetupName::Kept);
    EXPECT_EQ(CheckNewSetupName(starterName), TSetupName::Starter);
    EXPECT_EQ(CheckNewSetupName("a/b"), TSetupName::Separator);
    // A setup renamed does not stand in its own way.
    EXPECT_EQ(CheckNewSetupName("Zither", "Zither"), TSetupName::Fine);
    EXPECT_EQ(CheckNewSetupName("Zither", "alpha"), TSetupName::Kept);
}

// Actions written into a file, as velmora-pedals apply and "Write to every unit" write them.
class WriteActionsTest : public DocumentOnDriveTest {
protected:
    TInputActions Actions(const std::string& setup) { return SetupActions(setup); }
    std::size_t Versions() const { return ListVersions(pedals).size(); }
};

TEST_F(WriteActionsTest, TheChangedInputsAreWrittenAndTheOtherLinesKept) {
    const TActionsWritten written =
        document.WriteActions(Actions("[lpedal]>[A]\r\n{mpedal}>{c}\r\n[jack1]>[F5]\r\n"));
    EXPECT_EQ(written.Outcome, TActionsWritten::TOutcome::Written);
    EXPECT_EQ(written.Changed, (std::vector<int>{2, 4}));
    // The left pedal's line keeps its own spelling; the jack without a line gets one.
    EXPECT_EQ(ReadBytes(pedals), "[lpedal]>[a]\r\n# kept\r\n{mpedal}>{c}\r\n[jack1]>[F5]\r\n");
    EXPECT_EQ(Versions(), 1u);
    EXPECT_EQ(ReadBytes(ListVersions(pedals).front().Path), kDriveFile);
}

TEST_F(WriteActionsTest, AnInputTheSetupHasNoLineForKeepsItsAction) {
    const TActionsWritten written = document.WriteActions(Actions("[lpedal]>[z]\r\n[jack2]>\r\n"));
    EXPECT_EQ(written.Outcome, TActionsWritten::TOutcome::Written);
    EXPECT_EQ(written.Changed, (std::vector<int>{1}));
    // The middle pedal keeps its macro; an empty line empties its input (here one already empty).
    EXPECT_EQ(ReadBytes(pedals), "[lpedal]>[z]\r\n# kept\r\n{mpedal}>{b}\r\n");
}

TEST_F(WriteActionsTest, AFileThatHoldsTheActionsIsNotWritten) {
    const TActionsWritten written =
        document.WriteActions(Actions("[lpedal]>[a]\r\n{mpedal}>{b}\r\n"));
    EXPECT_EQ(written.Outcome, TActionsWritten::TOutcome::Unchanged);
    EXPECT_TRUE(written.Changed.empty());
    EXPECT_EQ(ReadBytes(pedals), kDriveFile);
    EXPECT_EQ(Versions(), 0u);
}

TEST_F(WriteActionsTest, AFileChangedSinceItWasReadIsLeftAlone) {
    WriteBytes(pedals, "[lpedal]>[q]\r\n");
    const TActionsWritten written = document.WriteActions(Actions("[lpedal]>[b]\r\n"));
    EXPECT_EQ(written.Outcome, TActionsWritten::TOutcome::ChangedOutside);
    EXPECT_EQ(written.Changed, (std::vector<int>{1}));
    EXPECT_EQ(ReadBytes(pedals), "[lpedal]>[q]\r\n");
}

TEST_F(WriteActionsTest, AFailedSaveLeavesTheFileAndSaysWhy) {
    // A drive that keeps something else than it was given: fails for any user, root included.
    SetReadBackFilterForTests([](std::string& bytes) { bytes += "x"; });
    const TActionsWritten written = document.WriteActions(Actions("[lpedal]>[b]\r\n"));
    SetReadBackFilterForTests(nullptr);
    EXPECT_EQ(written.Outcome, TActionsWritten::TOutcome::Failed);
    EXPECT_NE(written.Error.find("The unit's drive did not keep what was written"),
              std::string::npos)
        << written.Error;
    EXPECT_EQ(ReadBytes(pedals), kDriveFile);
    EXPECT_EQ(Versions(), 0u);
}

} // namespace
