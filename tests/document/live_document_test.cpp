// The document against a file that others change: the check before a save, the versions a save
// keeps, and the inputs' lists taken as one step.
#include "config/error_log.h"
#include "config/file_io.h"
#include "config/file_io_testing.h"
#include "config/paths.h"
#include "config/version_store.h"
#include "document/pedal_document.h"
#include "document_on_drive.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

// Every save in these tests keeps a version: all of them go into a folder of the test run's own,
// never into the user's data folder.
class VersionsInTempFolder : public ::testing::Environment {
public:
    // GoogleTest calls this once before the first test of the run, and TearDown once after the
    // last.
    void SetUp() override { SetVersionsFolder(folder_.Text()); }
    void TearDown() override { SetVersionsFolder({}); }

private:
    TempFolder folder_;
};

// Registered while globals are set up, before the tests run. GoogleTest takes ownership of the
// environment, so nothing here deletes it; the pointer only gives the call a place to stand.
[[maybe_unused]] ::testing::Environment* const kVersionsInTempFolder =
    ::testing::AddGlobalTestEnvironment(new VersionsInTempFolder);

class LiveDocumentTest : public DocumentOnDriveTest {
protected:
    // A plain action of one key, as IsMacro is left at its default. The key is a clone that the
    // list owns; the code must be one Keys() knows.
    TKeyList ListOf(std::uint16_t code) {
        TKeyList list;
        list.Add(document.Keys().FindByCode(code)->Clone());
        return list;
    }
    bool Save() {
        std::string error;
        const bool saved = document.Save(error) == TSaveResult::Saved;
        // A save that succeeds leaves the error empty and one that fails fills it. ChangedOutside
        // is neither, as it comes with an empty error, so tests that expect it call document.Save
        // themselves.
        EXPECT_EQ(saved, error.empty()) << error;
        return saved;
    }
};

struct OutsideCase {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*change)(const std::string& path);
    TDiskChange expected;
};

// The cases show that content decides: writing the same bytes again is no change, while one other
// letter at the same size is. An emptied file still counts as changed, and only a missing one as
// gone.
const OutsideCase kOutsideCases[] = {
    {"untouched", [](const std::string&) {}, TDiskChange::None},
    {"same bytes written again", [](const std::string& p) { WriteBytes(p, kDriveFile); },
     TDiskChange::None},
    {"one letter changed, same size",
     [](const std::string& p) { WriteBytes(p, "[lpedal]>[c]\r\n# kept\r\n{mpedal}>{b}\r\n"); },
     TDiskChange::Changed},
    {"emptied", [](const std::string& p) { WriteBytes(p, ""); }, TDiskChange::Changed},
    {"removed", [](const std::string& p) { std::filesystem::remove(p); }, TDiskChange::Gone},
    {"grown past what a load reads",
     [](const std::string& p) { WriteBytes(p, std::string(kMaxConfigFileBytes + 1, '#')); },
     TDiskChange::Unreadable},
    {"its folder removed",
     [](const std::string& p) {
         std::filesystem::remove_all(std::filesystem::path(p).parent_path());
     },
     TDiskChange::Gone},
};

TEST_F(LiveDocumentTest, ChangeOnDiskComparesTheFileWithWhatWasRead) {
    for (const OutsideCase& c : kOutsideCases) {
        SCOPED_TRACE(c.name);
        // One case removes the folder itself. Making folder and file again and loading before each
        // change keeps the cases independent of their order.
        std::filesystem::create_directories(std::filesystem::path(pedals).parent_path());
        WriteBytes(pedals, kDriveFile);
        std::string error;
        ASSERT_EQ(document.Load(pedals, error), TLoadResult::Loaded);
        c.change(pedals);
        EXPECT_EQ(document.ChangeOnDisk(), c.expected);
    }
}

TEST_F(LiveDocumentTest, ASaveOrALoadMakesTheFileTheOneKnownAgain) {
    WriteBytes(pedals, "[lpedal]>[z]\r\n");
    ASSERT_EQ(document.ChangeOnDisk(), TDiskChange::Changed);
    std::string error;
    ASSERT_EQ(document.Load(pedals, error), TLoadResult::Loaded);
    EXPECT_EQ(document.ChangeOnDisk(), TDiskChange::None);
    EXPECT_EQ(document.Actions(1).Items(0)->Code, 'Z');

    // Changed on disk since the load: a save writes over it only once the user agreed.
    WriteBytes(pedals, "[lpedal]>[y]\r\n");
    document.Apply(1, ListOf('Q'));
    // The file is not what was loaded, so the save stops before writing. This is a question for
    // the user and not an error, hence the empty message.
    EXPECT_EQ(document.Save(error), TSaveResult::ChangedOutside);
    EXPECT_EQ(error, "");
    EXPECT_EQ(ReadBytes(pedals), "[lpedal]>[y]\r\n");
    // The user agrees to what the check found; a change after the check is not agreed to.
    ASSERT_EQ(document.ChangeOnDisk(), TDiskChange::Changed);
    // Agrees to the content that the last ChangeOnDisk found, so that check has to come first. The
    // x written next is different content, and the save stops again until it too is checked and
    // accepted.
    document.AcceptDiskChange();
    WriteBytes(pedals, "[lpedal]>[x]\r\n");
    EXPECT_EQ(document.Save(error), TSaveResult::ChangedOutside) << "changed again since";
    ASSERT_EQ(document.ChangeOnDisk(), TDiskChange::Changed);
    document.AcceptDiskChange();
    ASSERT_TRUE(Save());
    EXPECT_EQ(document.ChangeOnDisk(), TDiskChange::None);
    // The line comes from the document, which was loaded with z and then given Q. Nothing of the
    // accepted x is merged in.
    EXPECT_EQ(ReadBytes(pedals), "[lpedal]>[q]\r\n");
}

TEST_F(LiveDocumentTest, AFileThatCannotBeReadAgainFailsTheSaveWithTheReadsOwnReason) {
    // One byte more than a load reads, so the check before the save cannot compare the file.
    WriteBytes(pedals, std::string(kMaxConfigFileBytes + 1, '#'));
    std::string readError;
    ASSERT_EQ(document.ChangeOnDisk(&readError), TDiskChange::Unreadable);
    EXPECT_NE(readError, "");
    document.Apply(1, ListOf('Q'));
    std::string error;
    EXPECT_EQ(document.Save(error), TSaveResult::Failed);
    // The save passes on the reason the read gave, after its own prefix with the path.
    EXPECT_EQ(error, "Error saving file: " + pedals + ", " + readError);
    // The size is still that of the oversized file: the save gave up before replacing it.
    EXPECT_EQ(std::filesystem::file_size(pedals), kMaxConfigFileBytes + 1);
}

TEST_F(LiveDocumentTest, AnotherPathOrBytesFromElsewhereAreNotChecked) {
    WriteBytes(pedals, "[lpedal]>[z]\r\n");
    // The file read is no longer the one that would be written, so there is nothing to compare and
    // its change to z does not count.
    ASSERT_TRUE(document.File().SetPath(drive.File("VM2/active/other.txt")));
    EXPECT_EQ(document.ChangeOnDisk(), TDiskChange::None);
    // Bytes handed over directly were not read from the path, so they give no state of a file to
    // check against.
    document.LoadBytes(kDriveFile);
    EXPECT_EQ(document.ChangeOnDisk(), TDiskChange::None);
}

TEST_F(LiveDocumentTest, ASaveKeepsTheBytesItReplacesAsAVersion) {
    document.Apply(1, ListOf('Q'));
    ASSERT_TRUE(Save());
    document.Apply(1, ListOf('R'));
    ASSERT_TRUE(Save());
    const std::vector<TKeptVersion> versions = ListVersions(pedals);
    ASSERT_EQ(versions.size(), 2u);
    // The newest version comes first: the second save replaced the q file, the first one the
    // original. The r now in the file is not a version yet.
    EXPECT_EQ(ReadBytes(versions[0].Path), "[lpedal]>[q]\r\n# kept\r\n{mpedal}>{b}\r\n");
    EXPECT_EQ(ReadBytes(versions[1].Path), kDriveFile);
    EXPECT_EQ(ReadBytes(pedals), "[lpedal]>[r]\r\n# kept\r\n{mpedal}>{b}\r\n");
}

TEST_F(LiveDocumentTest, ANewFileHasNothingToKeep) {
    ASSERT_TRUE(document.File().SetPath(drive.File("VM2/active/new.txt")));
    // No file stands at the new path, so the save replaces nothing. It still writes the whole
    // content read from the old path, the note included.
    ASSERT_TRUE(Save());
    EXPECT_TRUE(ListVersions(drive.File("VM2/active/new.txt")).empty());
    EXPECT_EQ(ReadBytes(drive.File("VM2/active/new.txt")), kDriveFile);
}

TEST_F(LiveDocumentTest, AVersionsFolderThatFailsIsLoggedAndTheSaveGoesOn) {
    WriteBytes(store.Path() / "blocked", "a file where the folder should be");
    // A file in the place of the folder makes keeping a version fail.
    SetVersionsFolder(store.File("blocked"));
    document.Apply(1, ListOf('Q'));
    // The helper also checks that the error is empty, so the failed version shows only in the log.
    ASSERT_TRUE(Save());
    EXPECT_EQ(ReadBytes(pedals), "[lpedal]>[q]\r\n# kept\r\n{mpedal}>{b}\r\n");
    const std::vector<std::string> logged = LogTexts();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_TRUE(logged[0].starts_with("Error keeping an earlier version of " + pedals + ", "))
        << logged[0];
}

TEST_F(LiveDocumentTest, ASaveThatTheDriveDidNotKeepKeepsNoVersion) {
    document.Apply(1, ListOf('Q'));
    // Changes what is read back after the write, as a drive that lost data would. Byte 1, counted
    // from 0, is the l of "[lpedal]", and this gives the position in the message below. The 36
    // bytes are lines of 14, 8 and 14.
    SetReadBackFilterForTests([](std::string& bytes) { bytes[1] = 'm'; });
    std::string error;
    const bool saved = document.Save(error) == TSaveResult::Saved;
    // The filter is global. It is taken off before the first check, and the result is kept in a
    // bool until then, so that a failed check cannot leave it on.
    SetReadBackFilterForTests(nullptr);

    EXPECT_FALSE(saved);
    const std::string expected = "Error saving file: " + pedals + ", " +
                                 std::string(kDriveDidNotKeepMessage) +
                                 "36 bytes written, the first difference at byte 1";
    EXPECT_EQ(error, expected);
    const std::vector<std::string> logged = LogTexts();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_TRUE(logged[0].starts_with(expected + "\r\n")) << logged[0];
    EXPECT_EQ(ReadBytes(pedals), kDriveFile);
    // Nothing but the old file is in the folder, so the failed save left no partly written file
    // beside it.
    EXPECT_EQ(EntryNames(drive.Path() / "VM2" / "active"), std::vector<std::string>{"pedals.txt"});
    EXPECT_TRUE(ListVersions(pedals).empty());
    // The change still counts as unsaved and can be saved again without being made again.
    EXPECT_FALSE(document.MatchesFile(1));

    // Saved again on a drive that keeps it, the old file becomes the one version.
    ASSERT_TRUE(Save());
    const std::vector<TKeptVersion> versions = ListVersions(pedals);
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(ReadBytes(versions[0].Path), kDriveFile);
}

TEST_F(LiveDocumentTest, ApplyStepGivesEachInputItsListAndTellsWhetherAnyChanged) {
    TActionChanges same;
    same.emplace_back(1, ListOf('A'));
    // The file's "[a]" was read as the key A, so this list is the one input 1 already has.
    EXPECT_FALSE(document.ApplyStep(same));
    TActionChanges changes;
    changes.emplace_back(1, ListOf('A'));
    changes.emplace_back(4, ListOf('X'));
    // One entry that changes its input is enough for true. Input 1 is given the list it had and
    // goes on matching the file.
    EXPECT_TRUE(document.ApplyStep(changes));
    EXPECT_EQ(document.Actions(4).Items(0)->Code, 'X');
    EXPECT_FALSE(document.MatchesFile(4));
    EXPECT_TRUE(document.MatchesFile(1));
}

} // namespace
