#include "config/file_io.h"

#include "config/file_error.h"
#include "config/paths.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// How many symbolic links a path may pass through, as the system allows.
constexpr int kMaxLinks = 40;

[[noreturn]] void ThrowErrno(int error) {
    throw FileError(std::generic_category().message(error != 0 ? error : EIO));
}

[[noreturn]] void ThrowTooLarge() {
    throw FileError("File is larger than 16 MiB, too large for a configuration file");
}

[[noreturn]] void ThrowNotRegular(fs::file_type type) {
    switch (type) {
    case fs::file_type::fifo:
        throw FileError("Is a FIFO, not a regular file");
    case fs::file_type::character:
    case fs::file_type::block:
        throw FileError("Is a device, not a regular file");
    case fs::file_type::socket:
        throw FileError("Is a socket, not a regular file");
    default:
        throw FileError("Is not a regular file");
    }
}

// Closes the stream when it goes out of scope.
class StreamCloser {
public:
    explicit StreamCloser(std::FILE* stream) : stream_(stream) {}
    ~StreamCloser() { std::fclose(stream_); }
    StreamCloser(const StreamCloser&) = delete;
    StreamCloser& operator=(const StreamCloser&) = delete;

private:
    std::FILE* stream_;
};

// The name of a new temporary file: short and independent of the target's, so that a target
// whose name is near the file system's limit still gets one.
std::string TemporaryName(std::mt19937& random) {
    std::uniform_int_distribution<unsigned> digit(0, 35);
    constexpr std::string_view alphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string name = ".setwright-";
    for (int i = 0; i < 8; ++i) {
        name += alphabet[digit(random)];
    }
    return name + ".tmp";
}

// The file that a path finally names: symbolic links are followed, each relative one from the
// folder that holds it, to the first path that is not a link (which need not exist yet).
fs::path FinalTarget(fs::path path) {
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(path, ec))) {
            return path;
        }
        const fs::path target = fs::read_symlink(path, ec);
        if (ec) {
            ThrowErrno(ec.value());
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    ThrowErrno(ELOOP);
}

#ifndef _WIN32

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
            ThrowErrno(errno);
        }
        content.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Makes the rename itself durable; a folder that cannot be synced is not an error of the save.
void SyncFolder(const fs::path& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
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

#else

// Closes the file when it goes out of scope unless it was closed on purpose.
class FileCloser {
public:
    explicit FileCloser(std::FILE* file) : file_(file) {}
    ~FileCloser() {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }
    FileCloser(const FileCloser&) = delete;
    FileCloser& operator=(const FileCloser&) = delete;

    int Close() {
        std::FILE* file = std::exchange(file_, nullptr);
        errno = 0;
        return std::fclose(file) == 0 ? 0 : (errno != 0 ? errno : EIO);
    }

private:
    std::FILE* file_;
};

std::FILE* CreateTemporaryFile(const fs::path& folder, fs::path& created) {
    std::random_device seed;
    std::mt19937 random(seed());
    int error = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = folder / TemporaryName(random);
        errno = 0;
        // Fails rather than reuse a file that is already there. (The C library that MinGW
        // programs use, msvcrt.dll, does not document fopen's "x" mode.)
        const int fd = _wopen(created.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                              _S_IREAD | _S_IWRITE);
        if (fd >= 0) {
            if (std::FILE* file = _fdopen(fd, "wb")) {
                return file;
            }
            error = errno;
            _close(fd);
            _wremove(created.c_str());
            break;
        }
        error = errno;
        if (error != EEXIST) {
            break;
        }
    }
    ThrowErrno(error);
}

#endif

} // namespace

std::string ReadWholeStream(std::FILE* stream) {
    std::string content;
    char buffer[1 << 16];
    for (;;) {
        errno = 0;
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, stream);
        // Checked as it is read, in case the file grows while it is read.
        if (n > kMaxConfigFileBytes - content.size()) {
            ThrowTooLarge();
        }
        content.append(buffer, n);
        if (n < sizeof buffer) {
            if (std::ferror(stream)) {
                ThrowErrno(errno);
            }
            break;
        }
    }
    return content;
}

std::string ReadWholeFile(const std::string& path) {
    const fs::path file = ToFsPath(path);
    std::uintmax_t size = 0;
#ifdef _WIN32
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (fs::is_directory(status)) {
        ThrowErrno(EISDIR);
    }
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        ThrowNotRegular(status.type());
    }
    size = fs::file_size(file, ec);
    if (!ec && size > kMaxConfigFileBytes) {
        ThrowTooLarge();
    }
    errno = 0;
    std::FILE* stream = _wfopen(file.c_str(), L"rb");
    if (stream == nullptr) {
        ThrowErrno(errno);
    }
#else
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
    size = static_cast<std::uintmax_t>(status.st_size);
    if (size > kMaxConfigFileBytes) {
        ThrowTooLarge();
    }
    errno = 0;
    std::FILE* stream = fdopen(fd, "rb");
    if (stream == nullptr) {
        ThrowErrno(errno);
    }
    closer.Release();
#endif
    StreamCloser streamCloser(stream);
    return ReadWholeStream(stream);
}

void ReplaceFileContent(const std::string& path, std::string_view content) {
    const fs::path target = FinalTarget(ToFsPath(path));
    fs::path folder = target.parent_path();
    if (folder.empty()) {
        folder = ".";
    }

#ifdef _WIN32
    std::error_code ec;
    const fs::file_status old = fs::status(target, ec);
    if (fs::is_directory(old)) {
        ThrowErrno(EISDIR);
    }
    // Renaming over a file needs only the folder to be writable; a file that its user made
    // read-only is not to be replaced.
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        ThrowErrno(EACCES);
    }
    fs::path temporary;
    std::FILE* handle = CreateTemporaryFile(folder, temporary);
    try {
        FileCloser closer(handle);
        errno = 0;
        if (std::fwrite(content.data(), 1, content.size(), handle) != content.size()) {
            ThrowErrno(errno);
        }
        errno = 0;
        if (std::fflush(handle) != 0) {
            ThrowErrno(errno);
        }
        if (_commit(_fileno(handle)) != 0) {
            ThrowErrno(errno);
        }
        if (const int error = closer.Close(); error != 0) {
            ThrowErrno(error);
        }
        if (fs::is_regular_file(old)) {
            // The new file keeps the old one's attributes.
            fs::permissions(temporary, old.permissions(), ec);
        }
        fs::rename(temporary, target, ec);
        if (ec) {
            throw FileError(ec.message());
        }
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
#else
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
    fs::path temporary;
    const int fd = CreateTemporaryFile(folder, replacing ? &old : nullptr, temporary);
    try {
        FdCloser closer(fd);
        WriteAll(fd, content);
        if (fsync(fd) != 0) {
            ThrowErrno(errno);
        }
        if (const int error = closer.Close(); error != 0) {
            ThrowErrno(error);
        }
        if (std::rename(temporary.c_str(), target.c_str()) != 0) {
            ThrowErrno(errno);
        }
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    SyncFolder(folder);
#endif
}

void IgnoreFileSizeSignal() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
