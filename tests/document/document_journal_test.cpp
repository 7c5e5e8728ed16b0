// The document's journal of unsaved changes: kept as the lists change, dropped by a save, and
// brought back into another document as one step of history.
#include "config/journal_store.h"
#include "document_on_drive.h"
#include "key_list_of.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

class DocumentJournalTest : public DocumentOnDriveTest {
protected:
    // Input 1 takes the keys as one step and the journal is kept, as the window does.
    void Change(std::initializer_list<std::uint16_t> codes, bool macro = false) {
        TActionChanges step;
        step.emplace_back(1, KeyListOf(document.Keys(), codes, macro));
        ASSERT_TRUE(document.ApplyStep(step));
        document.KeepJournal();
    }
};

TEST_F(DocumentJournalTest, TheJournalFollowsEachChangeAndIsMadeOnTheFileAsRead) {
    Change({'Q'});
    std::optional<TJournal> kept = PendingJournal(pedals);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Base, StampOfFile(pedals));
    EXPECT_EQ(kept->Actions[1], (TPedalText{"[q]", false}));
    EXPECT_EQ(kept->Actions[2], (TPedalText{"{b}", true}));

    Change({'X', 'Y'}, true);
    ASSERT_TRUE(document.Undo());
    document.KeepJournal();
    kept = PendingJournal(pedals);
    ASSERT_TRUE(kept);
    // After the undo the journal holds the lists as they are, not the last step applied.
    EXPECT_EQ(kept->Actions[1], (TPedalText{"[q]", false}));
}

TEST_F(DocumentJournalTest, ASaveOrADropRemovesTheJournal) {
    Change({'Q'});
    std::string error;
    ASSERT_EQ(document.Save(error), TSaveResult::Saved) << error;
    EXPECT_FALSE(std::filesystem::exists(JournalPath(pedals)));

    Change({'R'});
    ASSERT_TRUE(std::filesystem::exists(JournalPath(pedals)));
    document.DropJournal();
    EXPECT_FALSE(std::filesystem::exists(JournalPath(pedals)));
}

TEST_F(DocumentJournalTest, AJournalOfAnotherPathIsDroppedWhenThePathChanges) {
    Change({'Q'});
    const std::string other = drive.File("VM2/active/other.txt");
    ASSERT_TRUE(document.File().SetPath(other));
    document.KeepJournal();
    EXPECT_FALSE(std::filesystem::exists(JournalPath(pedals)));
    // The changes now belong to a file that does not exist yet.
    const std::optional<TJournal> kept = PendingJournal(other);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->Base.Exists);
}

TEST_F(DocumentJournalTest, AFileWithoutAPathYetKeepsNoJournal) {
    TPedalDocument fresh;
    TActionChanges step;
    step.emplace_back(1, KeyListOf(fresh.Keys(), {'Q'}, false));
    ASSERT_TRUE(fresh.ApplyStep(step));
    fresh.KeepJournal();
    EXPECT_FALSE(std::filesystem::exists(JournalPath("")));
    EXPECT_TRUE(EntryNames(store.Path() / "journals").empty());
}

TEST_F(DocumentJournalTest, RestoringTheJournalIsOneStepOfHistoryOnTheFilesLists) {
    Change({'Q'});
    TActionChanges jack;
    jack.emplace_back(5, KeyListOf(document.Keys(), {'X', 'Y'}, true));
    ASSERT_TRUE(document.ApplyStep(jack));
    document.KeepJournal();

    TPedalDocument restarted;
    Load(restarted);
    const std::optional<TJournal> kept = PendingJournal(pedals);
    ASSERT_TRUE(kept);
    ASSERT_TRUE(restarted.RestoreJournal(*kept));
    for (const int n : {1, 5}) {
        EXPECT_TRUE(restarted.Actions(n).SameAs(&document.Actions(n))) << n;
        EXPECT_FALSE(restarted.MatchesFile(n)) << n;
    }
    EXPECT_TRUE(restarted.MatchesFile(2));
    ASSERT_TRUE(restarted.Undo());
    EXPECT_FALSE(restarted.CanUndo());
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        EXPECT_TRUE(restarted.MatchesFile(n)) << n;
    }
    // A journal that holds what the lists already are changes nothing and makes no step.
    EXPECT_FALSE(restarted.RestoreJournal(restarted.MakeJournal(0)));
}

TEST_F(DocumentJournalTest, AJournalThatCannotBeWrittenIsLoggedAndEditingGoesOn) {
    WriteBytes(store.Path() / "journals", "a file where the folder should be");
    Change({'Q'});
    EXPECT_EQ(document.Actions(1).Items(0)->Code, 'Q');
    const std::vector<std::string> logs = LogTexts();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("Error keeping the unsaved changes of " + pedals), std::string::npos)
        << logs[0];
    std::string error;
    EXPECT_EQ(document.Save(error), TSaveResult::Saved) << error;
}

} // namespace
