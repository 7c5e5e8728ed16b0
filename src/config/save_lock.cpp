/*
 * Lets one process at a time save in a folder, through a lock file named after the folder's
 * resolved path. A TFolderLock first looks in a table shared by the whole process and asks the
 * system for the lock only when the folder has no entry there; later holders just raise a count.
 * The destructor that brings the count to zero gives the system lock back.
 */
#include "config/save_lock.h"

#include "config/file_error.h"
#include "config/file_io.h"
#include "config/paths.h"
#include "config/platform.h"
#include "config/version_store.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace {

// The locks this process holds, by lock file, with how many holders each has.
struct THeldLock {
    // One system lock serves all the holders, so it is released once, when Holders reaches 0.
    TLockHandle Handle = 0;
    int Holders = 0;
};

// Guards the map below: the constructor and the destructor take it before they touch HeldLocks.
std::mutex& HeldLocksMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, THeldLock>& HeldLocks() {
    static std::map<std::string, THeldLock> locks;
    return locks;
}

// The folder that holds the file a save of filePath writes, absolute and with links resolved, so
// that every name of one folder takes one lock.
fs::path SaveFolderOf(const std::string& filePath) {
    fs::path target;
    try {
        target = FinalTarget(ToFsPath(filePath));
    } catch (const FileError&) {
        target = ToFsPath(filePath);
    }
    fs::path folder = target.parent_path();
    // A bare name such as "pedals.txt" has no parent path; "." makes it the current folder,
    // resolved below like any other.
    if (folder.empty()) {
        folder = ".";
    }
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(folder, ec);
    return ec ? fs::absolute(folder, ec).lexically_normal() : canonical;
}

} // namespace

std::string LocksFolder() {
    fs::path versions = ToFsPath(VersionsFolder());
    // A path that ends in a delimiter has an empty last part, and parent_path would strip only
    // that: "data/versions/" must become "data/versions" before its parent is "data".
    if (!versions.has_filename()) {
        versions = versions.parent_path();
    }
    return WithTrailingDelimiter(FromFsPath(versions.parent_path() / "locks"));
}

std::string LockFileOf(const std::string& filePath) {
    return LocksFolder() + VersionGroupName(FromFsPath(SaveFolderOf(filePath))) + ".lock";
}

TFolderLock::TFolderLock(const std::string& filePath, TWait wait) {
    const std::string folder = FromFsPath(SaveFolderOf(filePath));
    const std::string lockFile = LockFileOf(filePath);
    // Held until the constructor ends, the wait included, so that two threads cannot both miss the
    // entry and both ask the system for the same lock.
    std::lock_guard guard(HeldLocksMutex());
    auto held = HeldLocks().find(lockFile);
    if (held != HeldLocks().end()) {
        ++held->second.Holders;
        key_ = lockFile;
        held_ = true;
        return;
    }
    try {
        MakeFolder(ToFsPath(LocksFolder()));
    } catch (const FileError&) {
        return; // no lock to be had: the save goes on without it
    }
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kSaveLockWaitMs);
    for (;;) {
        TLockHandle handle = 0;
        // The try comes before the deadline check, so a free lock is taken at the first pass
        // whatever the limit.
        switch (TryLockFile(lockFile, handle)) {
        case TLockTry::Locked:
            HeldLocks()[lockFile] = {handle, 1};
            key_ = lockFile;
            held_ = true;
            return;
        case TLockTry::Failed:
            return;
        case TLockTry::Busy:
            break;
        }
        if (wait == TWait::NotAtAll) {
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            throw FileError("another program has been saving in " + folder + " for " +
                            std::to_string(kSaveLockWaitMs / 1000) +
                            " seconds; nothing written, try again");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
}

TFolderLock::~TFolderLock() {
    if (!held_) {
        return;
    }
    std::lock_guard guard(HeldLocksMutex());
    auto held = HeldLocks().find(key_);
    // With two holders the first destructor only brings the count to 1; the lock and its entry
    // stay for the other.
    if (held != HeldLocks().end() && --held->second.Holders == 0) {
        UnlockFile(held->second.Handle);
        HeldLocks().erase(held);
    }
}

void RemoveStaleTemporaryFiles(const std::string& filePath) {
    std::error_code ec;
    // Only an error in opening the folder or stepping through it ends the walk; a file that cannot
    // be removed is passed over.
    for (fs::directory_iterator entry(SaveFolderOf(filePath), ec), end; !ec && entry != end;
         entry.increment(ec)) {
        if (IsTemporaryName(FromFsPath(entry->path().filename())) && entry->is_regular_file(ec)) {
            fs::remove(entry->path(), ec);
        }
        ec.clear();
    }
}
