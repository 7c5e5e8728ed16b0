// The file functions' half for Windows.
#include "config/file_error.h"
#include "config/file_io.h"
#include "config/file_io_system.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <memory>
#include <new>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <utility>
#include <windows.h>

namespace fs = std::filesystem;
using file_io::TemporaryName;
using file_io::ThrowErrno;
using file_io::ThrowNotRegular;
using file_io::ThrowTooLarge;

namespace {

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

struct AlignedFree {
    void operator()(char* p) const {
        ::operator delete[](p, std::align_val_t{file_io::kReadBackAlignment});
    }
};

[[noreturn]] void ThrowSystemError(DWORD error) {
    throw FileError(std::system_category().message(static_cast<int>(error)));
}

// What the drive holds of a file that should hold expectedSize bytes, read without the system's
// cache (FILE_FLAG_NO_BUFFERING, with sector-aligned reads into an aligned buffer) where the
// file system allows it, and through the cache where it refuses: the whole file, or one block
// more than expected when it is longer.
std::string ReadBack(const fs::path& file, std::size_t expectedSize) {
    constexpr std::size_t kBlock = file_io::kReadBackAlignment;
    const std::size_t capacity = (expectedSize / kBlock + 2) * kBlock;
    const std::unique_ptr<char[], AlignedFree> buffer(
        static_cast<char*>(::operator new[](capacity, std::align_val_t{kBlock})));
    for (const DWORD flags : {DWORD{FILE_FLAG_NO_BUFFERING}, DWORD{FILE_ATTRIBUTE_NORMAL}}) {
        const bool unbuffered = flags == FILE_FLAG_NO_BUFFERING;
        const HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                          OPEN_EXISTING, flags, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (unbuffered && error == ERROR_INVALID_PARAMETER) {
                continue;
            }
            ThrowSystemError(error);
        }
        std::size_t got = 0;
        DWORD error = ERROR_SUCCESS;
        while (got < capacity) {
            DWORD n = 0;
            if (!ReadFile(handle, buffer.get() + got, static_cast<DWORD>(capacity - got), &n,
                          nullptr)) {
                error = GetLastError();
                break;
            }
            if (n == 0) {
                break;
            }
            got += n;
            // An unbuffered read ends at the file's end with a part of a sector.
            if (unbuffered && got % kBlock != 0) {
                break;
            }
        }
        CloseHandle(handle);
        if (error == ERROR_SUCCESS) {
            return std::string(buffer.get(), got);
        }
        if (!unbuffered || error != ERROR_INVALID_PARAMETER) {
            ThrowSystemError(error);
        }
    }
    ThrowErrno(EIO);
}

// Gives the new file the hidden, system and archive attributes as the old file had them: a unit
// may mark its file hidden or system, and a new file gets neither by itself.
void KeepAttributes(const fs::path& file, DWORD old) {
    constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
    const DWORD now = GetFileAttributesW(file.c_str());
    if (now == INVALID_FILE_ATTRIBUTES) {
        ThrowSystemError(GetLastError());
    }
    // Set even when they look the same already: Wine shows a file whose name starts with a dot,
    // as the temporary file's does, as hidden without keeping it so after the rename.
    DWORD wanted = (now & ~(kKept | FILE_ATTRIBUTE_NORMAL)) | (old & kKept);
    if (wanted == 0) {
        wanted = FILE_ATTRIBUTE_NORMAL;
    }
    if (!SetFileAttributesW(file.c_str(), wanted)) {
        throw FileError("Cannot keep the file's hidden and system attributes: " +
                        std::system_category().message(static_cast<int>(GetLastError())));
    }
}

} // namespace

std::FILE* file_io::OpenFileToRead(const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (fs::is_directory(status)) {
        ThrowErrno(EISDIR);
    }
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        ThrowNotRegular(status.type());
    }
    const std::uintmax_t size = fs::file_size(file, ec);
    if (!ec && size > kMaxConfigFileBytes) {
        ThrowTooLarge();
    }
    errno = 0;
    std::FILE* stream = _wfopen(file.c_str(), L"rb");
    if (stream == nullptr) {
        ThrowErrno(errno);
    }
    return stream;
}

void file_io::WriteOverFile(const fs::path& target, const fs::path& folder,
                            std::string_view content) {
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
            file_io::ThrowWriteError(errno);
        }
        errno = 0;
        if (std::fflush(handle) != 0) {
            file_io::ThrowWriteError(errno);
        }
        if (_commit(_fileno(handle)) != 0) {
            file_io::ThrowWriteError(errno);
        }
        if (const int error = closer.Close(); error != 0) {
            file_io::ThrowWriteError(error);
        }
        // A drive may accept a write and keep something else. What it holds is compared with
        // what was meant before the rename, so that a difference leaves the old file whole.
        file_io::BeforeReadBack(temporary);
        file_io::CheckKept(content, ReadBack(temporary, content.size()));
        if (fs::is_regular_file(old)) {
            // The new file keeps the old one's attributes.
            fs::permissions(temporary, old.permissions(), ec);
            if (attributes != INVALID_FILE_ATTRIBUTES) {
                KeepAttributes(temporary, attributes);
            }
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
}
