/*
 * Checks the store that keeps earlier contents of a file, and the stamp that tells whether a file
 * changed. KeepVersion writes bytes into a group folder whose name comes from the file's path, and
 * drops the oldest versions beyond the limit. ListVersions reads that group back, newest first.
 * The versions folder is a process-wide setting, so the fixture points it at a temporary folder
 * and puts the old value back afterwards.
 */
#include "config/file_stamp.h"
#include "config/version_store.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <set>

namespace {

class VersionStoreTest : public ::testing::Test {
protected:
    // The old folder has to be read before it is replaced, or TearDown would have nothing to
    // restore.
    void SetUp() override {
        previous = VersionsFolder();
        SetVersionsFolder(store.Text());
        std::filesystem::create_directories(units.Path() / "VM2" / "active");
        file = units.File("VM2/active/pedals.txt");
        WriteBytes(file, "[lpedal]>[a]\r\n");
    }
    void TearDown() override { SetVersionsFolder(previous); }

    std::string previous;
    // Kept apart from the units, so the versions never land beside the file they were taken from.
    TempFolder store;
    TempFolder units;
    std::string file;
};

TEST(FileStampTest, Fnv1a64MatchesTheReferenceValues) {
    // Empty input leaves the hash at its starting value, the FNV offset basis.
    EXPECT_EQ(Fnv1a64(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(Fnv1a64("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(Fnv1a64("foobar"), 0x85944171f73967e8ULL);
}

TEST_F(VersionStoreTest, AStampTellsContentOfTheSameSizeApartAndAGoneFile) {
    const TFileStamp first = StampOfFile(file);
    ASSERT_TRUE(first.Exists);
    // 8 bytes for [lpedal], 1 for >, 3 for [a] and 2 for the line end.
    EXPECT_EQ(first.Size, 14u);
    WriteBytes(file, "[lpedal]>[b]\r\n");
    const TFileStamp second = StampOfFile(file);
    EXPECT_EQ(second.Size, first.Size);
    EXPECT_NE(second.Hash, first.Hash);
    std::filesystem::remove(file);
    EXPECT_FALSE(StampOfFile(file).Exists);
}

TEST_F(VersionStoreTest, KeptVersionsAreListedNewestFirstWithTheirBytes) {
    const std::vector<std::string> contents = {"one\r\n", "two\r\n", "three\r\n"};
    std::set<std::string> paths;
    for (const std::string& bytes : contents) {
        // A path returned twice would collapse in the set and make it smaller than the contents.
        paths.insert(KeepVersion(file, bytes));
    }
    // Kept within a millisecond or not, each version has a file of its own.
    EXPECT_EQ(paths.size(), contents.size());
    const std::vector<TKeptVersion> listed = ListVersions(file);
    ASSERT_EQ(listed.size(), contents.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(ReadBytes(listed[i].Path), contents[contents.size() - 1 - i]);
        // Date (10), space, time (8), dot and milliseconds (3) make 23 characters, so the space is
        // at 10 and the first colon at 13.
        ASSERT_EQ(listed[i].When.size(), 23u);
        EXPECT_EQ(listed[i].When[10], ' ');
        EXPECT_EQ(listed[i].When[13], ':');
    }
}

TEST_F(VersionStoreTest, OnlyTheNewestFiftyAreKeptAndOtherFilesAreLeftAlone) {
    // KeepVersion has not run yet, so the group folder is made by hand under the name the store
    // will look for.
    const std::filesystem::path group = store.Path() / VersionGroupName(file);
    std::filesystem::create_directories(group);
    // Older than any version kept now, oldest first.
    for (int i = 0; i < 55; ++i) {
        char name[64];
        // With i below 55 the minutes stay 00 and the seconds run from 00 to 54, so the names sort
        // by age.
        std::snprintf(name, sizeof name, "2001-01-01_00-%02d-%02d.000.txt", i / 60, i % 60);
        WriteBytes(group / name, "old " + std::to_string(i));
    }
    WriteBytes(group / "notes.md", "not a version");
    // Keeping a version is what triggers the removal; the 55 files written by hand stay until
    // then.
    KeepVersion(file, "newest");
    const std::vector<TKeptVersion> listed = ListVersions(file);
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(kMaxKeptVersions));
    EXPECT_EQ(ReadBytes(listed.front().Path), "newest");
    // 56 versions, 50 kept: the six oldest went.
    EXPECT_EQ(ReadBytes(listed.back().Path), "old 6");
    EXPECT_FALSE(std::filesystem::exists(group / "2001-01-01_00-00-05.000.txt"));
    EXPECT_TRUE(std::filesystem::exists(group / "notes.md"));
}

TEST_F(VersionStoreTest, VersionsOfOneMillisecondKeepTheirOrder) {
    const std::filesystem::path group = store.Path() / VersionGroupName(file);
    std::filesystem::create_directories(group);
    // Names stand in for contents, so the order can be read from the bytes. The suffix counts as a
    // number: as plain text _10 would sort before _2. The name without a suffix is the oldest of
    // its millisecond.
    for (const char* name : {"2001-01-01_00-00-00.000_10.txt", "2001-01-01_00-00-00.000.txt",
                             "2001-01-01_00-00-00.000_2.txt", "2001-01-01_00-00-00.001.txt"}) {
        WriteBytes(group / name, name);
    }
    const std::vector<TKeptVersion> listed = ListVersions(file);
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(ReadBytes(listed[0].Path), "2001-01-01_00-00-00.001.txt");
    EXPECT_EQ(ReadBytes(listed[1].Path), "2001-01-01_00-00-00.000_10.txt");
    EXPECT_EQ(ReadBytes(listed[2].Path), "2001-01-01_00-00-00.000_2.txt");
    EXPECT_EQ(ReadBytes(listed[3].Path), "2001-01-01_00-00-00.000.txt");
}

TEST_F(VersionStoreTest, GroupNamesAreReadableSafeAndApartForEachPath) {
    std::filesystem::create_directories(units.Path() / "Unit two; $(x)" / "active");
    const std::string other = units.File("Unit two; $(x)/active/pedals.txt");
    const std::string name = VersionGroupName(file);
    EXPECT_EQ(name.rfind("VM2_active_pedals.txt_", 0), 0u) << name;
    const std::string otherName = VersionGroupName(other);
    EXPECT_NE(otherName, name);
    // One dash replaces one unsuitable character: the space after "Unit" gives one, and "; $("
    // gives the four before x.
    EXPECT_EQ(otherName.rfind("Unit-two----x-_active_pedals.txt_", 0), 0u) << otherName;
    for (const std::string& group : {name, otherName}) {
        EXPECT_EQ(group.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                          "0123456789-_."),
                  std::string::npos)
            << group;
    }
    // The same file reached by another spelling of its path keeps one group.
    EXPECT_EQ(VersionGroupName(units.File("VM2/active/../active/pedals.txt")), name);
}

TEST_F(VersionStoreTest, AVersionsFolderThatCannotBeMadeThrows) {
    // A plain file holds the folder's place, so making the folder fails whatever rights the user
    // has. Listing in the same state gives an empty result instead of throwing.
    WriteBytes(store.Path() / "blocked", "a file where the folder should be");
    SetVersionsFolder(store.File("blocked"));
    EXPECT_THROW(KeepVersion(file, "bytes"), std::exception);
    EXPECT_TRUE(ListVersions(file).empty());
}

} // namespace
