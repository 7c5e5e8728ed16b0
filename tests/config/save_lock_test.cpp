// The turns that saves of one folder take between processes, and the stale temporary files a
// killed save leaves.
#include "config/file_io.h"
#include "config/platform.h"
#include "config/save_lock.h"
#include "config/version_store.h"
#include "temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class SaveLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousVersions = VersionsFolder();
        SetVersionsFolder(store.File("versions"));
        std::filesystem::create_directories(drive.Path() / "active");
        pedals = drive.File("active/pedals.txt");
    }
    void TearDown() override { SetVersionsFolder(previousVersions); }

    // Whether another open of the lock file, as another process makes, gets the lock now.
    bool OthersMayLock() const {
        MakeFolder(ToFsPath(LocksFolder()));
        TLockHandle handle = 0;
        const TLockTry tried = TryLockFile(LockFileOf(pedals), handle);
        if (tried == TLockTry::Locked) {
            UnlockFile(handle);
        }
        EXPECT_NE(tried, TLockTry::Failed);
        return tried == TLockTry::Locked;
    }

    TempFolder drive;
    TempFolder store;
    std::string pedals;
    std::string previousVersions;
};

TEST_F(SaveLockTest, AFolderIsLockedAgainstOthersUntilItsLastHolderLetsGo) {
    EXPECT_TRUE(OthersMayLock());
    {
        const TFolderLock lock(pedals);
        ASSERT_TRUE(lock.Held());
        EXPECT_EQ(std::filesystem::path(LockFileOf(pedals)).parent_path(),
                  std::filesystem::path(store.File("locks")));
        EXPECT_FALSE(OthersMayLock());
        {
            // The tool holds it from its read and the save takes it again.
            const TFolderLock again(drive.File("active/other.txt"), TFolderLock::TWait::NotAtAll);
            EXPECT_TRUE(again.Held());
        }
        EXPECT_FALSE(OthersMayLock()) << "still held by the outer holder";
    }
    EXPECT_TRUE(OthersMayLock());
}

TEST_F(SaveLockTest, AFolderLockedByAnotherIsNotTakenWithoutWaiting) {
    MakeFolder(ToFsPath(LocksFolder()));
    TLockHandle other = 0;
    ASSERT_EQ(TryLockFile(LockFileOf(pedals), other), TLockTry::Locked);
    {
        const TFolderLock lock(pedals, TFolderLock::TWait::NotAtAll);
        EXPECT_FALSE(lock.Held());
    }
    UnlockFile(other);
    const TFolderLock lock(pedals, TFolderLock::TWait::NotAtAll);
    EXPECT_TRUE(lock.Held());
}

TEST_F(SaveLockTest, WithoutAPlaceForTheLockFileTheSaveGoesOnUnlocked) {
    // A file where the lock files' folder would be.
    WriteBytes(store.Path() / "locks", "not a folder");
    const TFolderLock lock(pedals);
    EXPECT_FALSE(lock.Held());
}

TEST_F(SaveLockTest, OnlyTheProgramsOwnTemporaryFilesAreRemoved) {
    struct Row {
        const char* name;
        bool removed;
    };
    const std::vector<Row> rows = {
        {".setwright-0a1b2c3d.tmp", true},      {".setwright-zzzzzzzz.tmp", true},
        {".setwright-QRSTUVWX.tmp", false}, // not a name the program makes
        {".setwright-0a1b2c3.tmp", false},      {".setwright-0a1b2c3de.tmp", false},
        {".setwright-0a1b2c3d.tmp.bak", false}, {"setwright-0a1b2c3d.tmp", false},
        {".setwright-0a1b_c3d.tmp", false},     {"pedals.txt", false},
    };
    for (const Row& row : rows) {
        WriteBytes(drive.Path() / "active" / row.name, "x");
    }
    // A folder of such a name is no file of the program's.
    std::filesystem::create_directory(drive.Path() / "active" / ".setwright-folder00.tmp");

    RemoveStaleTemporaryFiles(pedals);

    for (const Row& row : rows) {
        EXPECT_EQ(std::filesystem::exists(drive.Path() / "active" / row.name), !row.removed)
            << row.name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(drive.Path() / "active" / ".setwright-folder00.tmp"));
}

} // namespace
