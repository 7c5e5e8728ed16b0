// The file functions' half for POSIX systems (Linux, macOS and the other Unix-likes). How a save
// reads its file back past the cache differs between them: file_io_linux.cpp (O_DIRECT, or a
// plain read after dropping the cached pages where the file system refuses it) and
// file_io_macos.cpp (F_NOCACHE).
#include "config/file_error.h"
#include "config/file_io.h"
#include "config/file_io_system.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;
using file_io::TemporaryName;
using file_io::ThrowErrno;
using file_io::ThrowNotRegular;
using file_io::ThrowTooLarge;

namespace {

// Closes the descriptor when it goes out of scope unless it was closed on purpose.
class FdCloser {
public:
    explicit FdCloser(int fd) : fd_(fd) {}
    ~FdCloser() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    FdCloser(const FdCloser&) = delete;
    FdCloser& operator=(const FdCloser&) = delete;

    // Closes the descriptor and returns 0, or the error of the close.
    int Close() {
        const int fd = fd_;
        fd_ = -1;
        return close(fd) == 0 ? 0 : errno;
    }
    // Hands the descriptor on to an owner of its own.
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

fs::file_type TypeOf(mode_t mode) {
    if (S_ISFIFO(mode)) {
        return fs::file_type::fifo;
    }
    if (S_ISCHR(mode)) {
        return fs::file_type::character;
    }
    if (S_ISBLK(mode)) {
        return fs::file_type::block;
    }
    if (S_ISSOCK(mode)) {
        return fs::file_type::socket;
    }
    return fs::file_type::unknown;
}

void WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t n = write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            file_io::ThrowWriteError(errno);
        }
        content.remove_prefix(static_cast<std::size_t>(n));
    }
}

struct AlignedFree {
    void operator()(char* p) const {
        ::operator delete[](p, std::align_val_t{file_io::kReadBackAlignment});
    }
};

// Reads the open file into buffer, at most capacity bytes; returns how many, or -1 with errno.
ssize_t ReadInto(int fd, char* buffer, std::size_t capacity, bool aligned) {
    std::size_t got = 0;
    while (got < capacity) {
        const ssize_t n = read(fd, buffer + got, capacity - got);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return -1;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
        // Reads past the cache end at the file's end with a part of a block; another read from
        // there would not be aligned.
        if (aligned && got % file_io::kReadBackAlignment != 0) {
            break;
        }
    }
    return static_cast<ssize_t>(got);
}

// What the drive holds of a file that should hold expectedSize bytes: the whole file, or one
// block more than expected when it is longer, which is enough to tell that it differs. The
// descriptor it was read through goes to opened, which the caller closes.
std::string ReadBack(const fs::path& file, std::size_t expectedSize, int& opened) {
    constexpr std::size_t kBlock = file_io::kReadBackAlignment;
    const std::size_t capacity = (expectedSize / kBlock + 2) * kBlock;
    const std::unique_ptr<char[], AlignedFree> buffer(
        static_cast<char*>(::operator new[](capacity, std::align_val_t{kBlock})));
    for (const bool direct : {true, false}) {
        bool aligned = false;
        const int fd = file_io::OpenUncached(file, direct, aligned);
        if (fd < 0) {
            ThrowErrno(errno);
        }
        FdCloser closer(fd);
        const ssize_t got = ReadInto(fd, buffer.get(), capacity, aligned);
        if (got >= 0) {
            opened = closer.Release();
            return std::string(buffer.get(), static_cast<std::size_t>(got));
        }
        // A file system may take the direct open and refuse the direct read itself (a block
        // larger than the alignment): the file is read once more through the cache.
        if (!aligned || errno != EINVAL) {
            ThrowErrno(errno);
        }
    }
    ThrowErrno(EINVAL);
}

// Writes the renamed file and its folder through to the drive; returns 0, or the error of the
// first flush that failed. On FAT the renamed file's directory entry is written with the file,
// not with the folder: until then the drive's entry still names the old file's clusters, which
// the rename has freed. The folder's flush makes the rename durable where the folder holds it.
int SyncRenamed(int file, const fs::path& folder) {
    if (fsync(file) != 0) {
        return errno;
    }
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    FdCloser closer(fd);
    // A file system that cannot flush a folder says so with EINVAL; it has nothing else to
    // write for the rename.
    if (fsync(fd) != 0 && errno != EINVAL) {
        return errno;
    }
    return 0;
}

// Creates a new, empty temporary file in the folder, opened for writing. It gets the mode and,
// where this process may give it, the owner of the file that it will replace before anything
// is written to it, so that the new content is never readable by more users than the old.
int CreateTemporaryFile(const fs::path& folder, const struct stat* replaced, fs::path& created) {
    std::random_device seed;
    std::mt19937 random(seed());
    int error = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = folder / TemporaryName(random);
        // Without a file to replace, the new file gets the mode that any new file gets.
        const mode_t mode = replaced != nullptr ? S_IRUSR | S_IWUSR : 0666;
        const int fd = open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            if (replaced != nullptr) {
                // A change of owner clears the set-user and set-group bits, so it comes first.
                // Either may be refused to a user who does not own the file; the save goes on.
                [[maybe_unused]] const int owned = fchown(fd, replaced->st_uid, replaced->st_gid);
                fchmod(fd, replaced->st_mode & 07777);
            }
            return fd;
        }
        error = errno;
        if (error != EEXIST) {
            break;
        }
    }
    ThrowErrno(error);
}

} // namespace

std::FILE* file_io::OpenFileToRead(const fs::path& file) {
    // Opened without waiting, so that a FIFO with no writer cannot hold the program; what is
    // not a regular file is then refused before anything is read.
    const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        ThrowErrno(errno);
    }
    FdCloser closer(fd);
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        ThrowErrno(errno);
    }
    if (S_ISDIR(status.st_mode)) {
        ThrowErrno(EISDIR);
    }
    if (!S_ISREG(status.st_mode)) {
        ThrowNotRegular(TypeOf(status.st_mode));
    }
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > kMaxConfigFileBytes) {
        ThrowTooLarge();
    }
    errno = 0;
    std::FILE* stream = fdopen(fd, "rb");
    if (stream == nullptr) {
        ThrowErrno(errno);
    }
    closer.Release();
    return stream;
}

void file_io::WriteOverFile(const fs::path& target, const fs::path& folder,
                            std::string_view content) {
    struct stat old {};
    const bool replacing = stat(target.c_str(), &old) == 0;
    if (replacing) {
        if (S_ISDIR(old.st_mode)) {
            ThrowErrno(EISDIR);
        }
        // Renaming over a file needs only the folder to be writable; a file that this process
        // may not write (made read-only by its user or the system) is not to be replaced.
        if (access(target.c_str(), W_OK) != 0) {
            ThrowErrno(errno);
        }
    }
    const unsigned attributes = replacing ? file_io::FatAttributesToKeep(target) : 0;
    fs::path temporary;
    const int fd = CreateTemporaryFile(folder, replacing ? &old : nullptr, temporary);
    // The new file as read back, kept open to write it through once more after the rename.
    int readBack = -1;
    try {
        FdCloser closer(fd);
        file_io::GiveFatAttributes(fd, attributes);
        WriteAll(fd, content);
        if (fsync(fd) != 0) {
            file_io::ThrowWriteError(errno);
        }
        if (const int error = closer.Close(); error != 0) {
            file_io::ThrowWriteError(error);
        }
        // A drive may accept a write and keep something else. What it holds is compared with
        // what was meant before the rename, so that a difference leaves the old file whole.
        file_io::BeforeReadBack(temporary);
        const std::string kept = ReadBack(temporary, content.size(), readBack);
        FdCloser readBackCloser(readBack);
        file_io::CheckKept(content, kept);
        if (std::rename(temporary.c_str(), target.c_str()) != 0) {
            ThrowErrno(errno);
        }
        readBackCloser.Release();
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    FdCloser readBackCloser(readBack);
    // The save is done only once the drive holds the new file under the old one's name.
    if (const int error = SyncRenamed(readBack, folder); error != 0) {
        file_io::ThrowNotConfirmed(error);
    }
}
