#pragma once

#include <string>

// How long a save waits for another of the program's processes to finish saving in the same
// folder before it gives up.
inline constexpr int kSaveLockWaitMs = 10000;

// Holds the saves of the files in one folder to one at a time between the program's processes
// (the editor, velmora-pedals): an advisory lock on a lock file of the program's own, beside
// its kept versions, named after the folder that holds the file's final target. A whole folder
// rather than one file, so that the program's own temporary files there can be told stale: none
// of its saves is writing one while the lock is held. The same process may take a folder's lock
// again while it holds it (the tool holds it from its read to its save, and the save takes it
// too); the system's locks would refuse that.
class TFolderLock {
public:
    enum class TWait { UpToLimit, NotAtAll };

    // Takes the lock of the folder that holds filePath's final target. With UpToLimit, waits up
    // to kSaveLockWaitMs and throws FileError when another process holds it all that time; with
    // NotAtAll, Held() is false when another holds it. Where the lock file cannot be made (no
    // user data folder, a read-only home), goes on without the lock: a save is not refused for
    // want of it.
    explicit TFolderLock(const std::string& filePath, TWait wait = TWait::UpToLimit);
    ~TFolderLock();
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

    // True when this process holds the folder's lock.
    bool Held() const { return held_; }

private:
    std::string key_;
    bool held_ = false;
};

// The folder of the lock files, ending in a delimiter: "locks" beside the versions folder.
std::string LocksFolder();
// The lock file of the folder that holds filePath's final target.
std::string LockFileOf(const std::string& filePath);

// Removes the temporary files that a save of the program's own left in the folder of filePath's
// final target when it was killed: files of its temporary name pattern only, never another. The
// caller holds the folder's lock. Failures are ignored: a file that stays is only clutter.
void RemoveStaleTemporaryFiles(const std::string& filePath);
