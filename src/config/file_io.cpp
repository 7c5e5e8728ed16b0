#include "config/file_io.h"

#include "config/file_error.h"
#include "config/paths.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowErrno(int error) {
    throw FileError(std::generic_category().message(error != 0 ? error : EIO));
}

std::FILE* OpenFile(const fs::path& path, const char* mode) {
#ifdef _WIN32
    const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(path.c_str(), wideMode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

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

    // Closes the file and returns 0, or the error of the close.
    int Close() {
        std::FILE* file = file_;
        file_ = nullptr;
        errno = 0;
        return std::fclose(file) == 0 ? 0 : (errno != 0 ? errno : EIO);
    }

private:
    std::FILE* file_;
};

int SyncToDisk(std::FILE* file) {
#ifdef _WIN32
    return _commit(_fileno(file)) == 0 ? 0 : errno;
#else
    return fsync(fileno(file)) == 0 ? 0 : errno;
#endif
}

// Makes the rename itself durable; a folder that cannot be synced is not an error of the save.
void SyncFolder([[maybe_unused]] const fs::path& folder) {
#ifndef _WIN32
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
#endif
}

// Creates a new, empty temporary file in the folder and returns it opened for writing. The name
// is short and independent of the target's, so a target whose name is near the file system's
// limit still gets a temporary file.
std::FILE* CreateTemporaryFile(const fs::path& folder, fs::path& created) {
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<unsigned> digit(0, 35);
    constexpr std::string_view alphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
    int error = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = ".setwright-";
        for (int i = 0; i < 8; ++i) {
            name += alphabet[digit(random)];
        }
        name += ".tmp";
        created = folder / name;
        errno = 0;
        // "x": fail rather than reuse a file that is already there.
        if (std::FILE* file = OpenFile(created, "wbx")) {
            return file;
        }
        error = errno;
        if (error != EEXIST) {
            break;
        }
    }
    ThrowErrno(error);
}

} // namespace

std::string ReadWholeFile(const std::string& path) {
    const fs::path file = ToFsPath(path);
    std::error_code ec;
    if (fs::is_directory(file, ec)) {
        ThrowErrno(EISDIR);
    }
    errno = 0;
    std::FILE* handle = OpenFile(file, "rb");
    if (handle == nullptr) {
        ThrowErrno(errno);
    }
    FileCloser closer(handle);
    std::string content;
    char buffer[1 << 16];
    for (;;) {
        errno = 0;
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, handle);
        content.append(buffer, n);
        if (n < sizeof buffer) {
            if (std::ferror(handle)) {
                ThrowErrno(errno);
            }
            break;
        }
    }
    return content;
}

void ReplaceFile(const std::string& path, std::string_view content) {
    const fs::path target = ToFsPath(path);
    fs::path folder = target.parent_path();
    if (folder.empty()) {
        folder = ".";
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
        if (const int error = SyncToDisk(handle); error != 0) {
            ThrowErrno(error);
        }
        if (const int error = closer.Close(); error != 0) {
            ThrowErrno(error);
        }

        std::error_code ec;
        const auto status = fs::status(target, ec);
        if (!ec && fs::is_regular_file(status)) {
            // The new file keeps the old one's permissions.
            fs::permissions(temporary, status.permissions(), ec);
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
    SyncFolder(folder);
}
