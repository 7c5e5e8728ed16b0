// The file functions' half for Windows.
#include "config/file_error.h"
#include "config/file_io.h"
#include "config/file_io_system.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

std::string Utf8Of(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int length = static_cast<int>(wide.size());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, text.data(), size, nullptr, nullptr);
    return text;
}

// The system's own message for a Win32 error, in the user's language, on one line and without
// the line end that the system's texts have: what Windows itself says ("Access is denied."),
// where the C library would give its own wording.
std::string SystemMessage(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                           FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message(text != nullptr ? text : L"", length);
    LocalFree(text);
    for (wchar_t& c : message) {
        if (c == L'\r' || c == L'\n' || c == L'\t') {
            c = L' ';
        }
    }
    while (!message.empty() && message.back() == L' ') {
        message.pop_back();
    }
    if (message.empty()) {
        // An error the system has no text for.
        return "Windows error " + std::to_string(error);
    }
    return Utf8Of(message);
}

// A system message that the program's own note is to follow, less the period that ends the
// system's sentence.
std::string BeforeNote(std::string message) {
    if (!message.empty() && message.back() == '.') {
        message.pop_back();
    }
    return message;
}

[[noreturn]] void ThrowSystemError(DWORD error) {
    throw FileError(SystemMessage(error));
}

// The C library keeps the system's error of a failed call in _doserrno beside the errno it maps
// it to, and leaves _doserrno as it was for a failure of its own: each call below clears it
// first. A failure that did not come from the system keeps the library's text.
void ClearSystemError() {
    _doserrno = 0;
}

DWORD SystemErrorOf(int error) {
    const auto system = static_cast<DWORD>(_doserrno);
    // A write that the system took only in part is the library's ENOSPC: the drive is full.
    return system == 0 && error == ENOSPC ? DWORD{ERROR_DISK_FULL} : system;
}

[[noreturn]] void ThrowLibraryError(int error) {
    if (const DWORD system = SystemErrorOf(error); system != 0) {
        ThrowSystemError(system);
    }
    ThrowErrno(error);
}

// ThrowWriteError with the system's message: a full drive's gets kRoomForBothNote.
[[noreturn]] void ThrowLibraryWriteError(int error) {
    const DWORD system = SystemErrorOf(error);
    if (system == 0) {
        file_io::ThrowWriteError(error);
    }
    if (system == ERROR_DISK_FULL || system == ERROR_HANDLE_DISK_FULL) {
        throw FileError(BeforeNote(SystemMessage(system)) + std::string(kRoomForBothNote));
    }
    ThrowSystemError(system);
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

    int Close() {
        std::FILE* file = std::exchange(file_, nullptr);
        errno = 0;
        ClearSystemError();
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
        ClearSystemError();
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
            ThrowLibraryError(error);
        }
    }
    ThrowErrno(error);
}

struct AlignedFree {
    void operator()(char* p) const {
        ::operator delete[](p, std::align_val_t{file_io::kReadBackAlignment});
    }
};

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
                        SystemMessage(GetLastError()));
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
    ClearSystemError();
    std::FILE* stream = _wfopen(file.c_str(), L"rb");
    if (stream == nullptr) {
        ThrowLibraryError(errno);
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
        // What the system answers an attempt to replace it.
        ThrowSystemError(ERROR_ACCESS_DENIED);
    }
    fs::path temporary;
    std::FILE* handle = CreateTemporaryFile(folder, temporary);
    try {
        FileCloser closer(handle);
        errno = 0;
        ClearSystemError();
        if (std::fwrite(content.data(), 1, content.size(), handle) != content.size()) {
            ThrowLibraryWriteError(errno);
        }
        errno = 0;
        ClearSystemError();
        if (std::fflush(handle) != 0) {
            ThrowLibraryWriteError(errno);
        }
        ClearSystemError();
        if (_commit(_fileno(handle)) != 0) {
            ThrowLibraryWriteError(errno);
        }
        if (const int error = closer.Close(); error != 0) {
            ThrowLibraryWriteError(error);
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
        // The system's own call, so that its error is what the user is told: the library's
        // rename keeps only a C error number.
        if (!MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
            ThrowSystemError(GetLastError());
        }
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}
