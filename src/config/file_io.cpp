/*
 * Holds the part of reading and saving configuration files that does not depend on the platform. A
 * read goes from ReadWholeFile through the platform's OpenFileToRead to ReadWholeStream, which
 * enforces the size limit. A save goes from ReplaceFileContent, which resolves links, to the
 * platform's WriteOverFile, which calls back here for the temporary name, the comparison of what
 * was read back and the error texts. Failures are reported by throwing FileError.
 */
#include "config/file_io.h"

#include "config/file_error.h"
#include "config/file_io_system.h"
#include "config/file_io_testing.h"
#include "config/paths.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace file_io {

// An error of 0 would give a message that speaks of success, so EIO stands in for it. This happens
// when a call fails without setting errno, which callers clear beforehand.
[[noreturn]] void ThrowErrno(int error) {
    throw FileError(std::generic_category().message(error != 0 ? error : EIO));
}

// Only a full drive gets the note about room for both files; other errors keep the plain system
// message.
[[noreturn]] void ThrowWriteError(int error) {
    if (error == ENOSPC) {
        throw FileError(std::generic_category().message(error) + std::string(kRoomForBothNote));
    }
    ThrowErrno(error);
}

[[noreturn]] void ThrowNotConfirmed(int error) {
    throw FileError(std::generic_category().message(error != 0 ? error : EIO) +
                    std::string(kNotConfirmedNote));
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

namespace {

// Both pointers are process-wide and stay null unless a test sets them; null means the step is
// skipped.
ReadBackFilter readBackFilter = nullptr;
BeforeReadBackHook beforeReadBackHook = nullptr;

} // namespace

// readBack is taken by value so that the filter can alter it without touching the caller's string.
// WriteOverFile calls this before the rename, so throwing here leaves the old file in place.
void CheckKept(std::string_view meant, std::string readBack) {
    if (readBackFilter != nullptr) {
        readBackFilter(readBack);
    }
    if (readBack == meant) {
        return;
    }
    std::string detail;
    if (readBack.size() != meant.size()) {
        detail = std::to_string(meant.size()) + " bytes written, " +
                 std::to_string(readBack.size()) + " read back";
    } else {
        std::size_t offset = 0;
        // Needs no bounds check: the sizes are equal and the contents are not, so a differing byte
        // exists. For "abcd" read back as "abxd" it stops at offset 2, counted from 0.
        while (readBack[offset] == meant[offset]) {
            ++offset;
        }
        detail = std::to_string(meant.size()) + " bytes written, the first difference at byte " +
                 std::to_string(offset);
    }
    throw FileError(std::string(kDriveDidNotKeepMessage) + detail);
}

void BeforeReadBack(const fs::path& temporary) {
    if (beforeReadBackHook != nullptr) {
        beforeReadBackHook(FromFsPath(temporary));
    }
}

namespace {

// TemporaryName builds names from these four constants and IsTemporaryName recognises them by the
// same ones. After a change, temporary files left under the former pattern are no longer
// recognised.
constexpr std::string_view kTemporaryStart = ".setwright-";
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::string_view kTemporaryAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kTemporaryRandomLength = 8;

} // namespace

std::string TemporaryName(std::mt19937& random) {
    // Both bounds are inclusive, hence the - 1: the 36 characters have indexes 0 to 35.
    std::uniform_int_distribution<std::size_t> digit(0, kTemporaryAlphabet.size() - 1);
    std::string name(kTemporaryStart);
    for (std::size_t i = 0; i < kTemporaryRandomLength; ++i) {
        name += kTemporaryAlphabet[digit(random)];
    }
    return name.append(kTemporaryEnd);
}

} // namespace file_io

bool IsTemporaryName(std::string_view name) {
    using namespace file_io;
    // The exact length, 11 + 8 + 4 = 23, keeps start and end from overlapping and leaves precisely
    // the random part between them.
    if (name.size() != kTemporaryStart.size() + kTemporaryRandomLength + kTemporaryEnd.size() ||
        !name.starts_with(kTemporaryStart) || !name.ends_with(kTemporaryEnd)) {
        return false;
    }
    const std::string_view random = name.substr(kTemporaryStart.size(), kTemporaryRandomLength);
    return random.find_first_not_of(kTemporaryAlphabet) == std::string_view::npos;
}

using file_io::ThrowErrno;
using file_io::ThrowTooLarge;

void SetReadBackFilterForTests(ReadBackFilter filter) {
    file_io::readBackFilter = filter;
}

void SetBeforeReadBackHookForTests(BeforeReadBackHook hook) {
    file_io::beforeReadBackHook = hook;
}

namespace {

// How many symbolic links a path may pass through, as the system allows.
constexpr int kMaxLinks = 40;

// Closes the stream when it goes out of scope.
class StreamCloser {
public:
    explicit StreamCloser(std::FILE* stream) : stream_(stream) {}
    // The result of fclose is ignored because the stream is only read from, so no buffered data
    // can be lost.
    ~StreamCloser() { std::fclose(stream_); }
    StreamCloser(const StreamCloser&) = delete;
    StreamCloser& operator=(const StreamCloser&) = delete;

private:
    std::FILE* stream_;
};

} // namespace

fs::path FinalTarget(fs::path path) {
    // Up to 40 links are followed and the path after the 40th is still tested; if that is a link
    // too, the loop runs out and ELOOP is thrown.
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        std::error_code ec;
        // symlink_status looks at the link itself, not at what it points to. A path that does not
        // exist is no link either, so it is returned and a save can create it.
        if (!fs::is_symlink(fs::symlink_status(path, ec))) {
            return path;
        }
        const fs::path target = fs::read_symlink(path, ec);
        if (ec) {
            ThrowErrno(ec.value());
        }
        // A link /a/unit that holds "b/file" leads to /a/b/file, whatever the current directory
        // is.
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    ThrowErrno(ELOOP);
}

std::string ReadWholeStream(std::FILE* stream) {
    std::string content;
    char buffer[1 << 16];
    for (;;) {
        // Cleared so that a value left by an earlier call is not reported as the reason for this
        // read's failure.
        errno = 0;
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, stream);
        // Checked as it is read, in case the file grows while it is read.
        if (n > kMaxConfigFileBytes - content.size()) {
            ThrowTooLarge();
        }
        content.append(buffer, n);
        // A short read means the end or an error, and ferror tells which. A file of exactly 65536
        // bytes takes a second read, which returns 0.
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
    std::FILE* stream = file_io::OpenFileToRead(file);
    // Closes the stream also when ReadWholeStream throws.
    StreamCloser streamCloser(stream);
    return ReadWholeStream(stream);
}

void ReplaceFileContent(const std::string& path, std::string_view content) {
    // The link is resolved first so that the temporary file lies in the real file's folder; a
    // rename works only within one file system.
    const fs::path target = FinalTarget(ToFsPath(path));
    fs::path folder = target.parent_path();
    // A bare file name has an empty parent path, which cannot be opened as a folder when it is
    // flushed.
    if (folder.empty()) {
        folder = ".";
    }
    file_io::WriteOverFile(target, folder, content);
}

void MakeFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // ec may come from either call. If neither reports an error and the path is still no folder,
    // the message is built here.
    if (ec || !fs::is_directory(folder, ec)) {
        throw FileError(ec ? ec.message() : std::string("Not a folder: ") + FromFsPath(folder));
    }
}

void IgnoreFileSizeSignal() {
#ifdef SIGXFSZ
    // The setting holds for the whole process. A write past the limit then returns EFBIG, which
    // reaches the caller as a FileError.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
