#include "config/local_time.h"
#include "config/paths.h"
#include "config/platform.h"
#include "config/unit_drive.h"

#include <cctype>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <iomanip>
#include <locale>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The first punctuation character of a date or time formatted by the user's locale, which the
// environment (LC_ALL, LC_TIME, LANG) names.
char SeparatorOfLocaleFormat(const char* format, char fallback) {
    try {
        std::tm sample{};
        sample.tm_year = 2001 - 1900;
        sample.tm_mon = 11;
        sample.tm_mday = 31;
        sample.tm_hour = 13;
        sample.tm_min = 45;
        sample.tm_sec = 56;
        std::ostringstream out;
        out.imbue(std::locale(""));
        out << std::put_time(&sample, format);
        for (const char c : out.str()) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 128 && std::ispunct(u)) {
                return c;
            }
        }
    } catch (const std::exception&) {
        // An unknown locale name in the environment: keep the fallback.
    }
    return fallback;
}

} // namespace

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void SetBinaryMode(std::FILE*) {
    // POSIX streams make no difference between text and bytes.
}

char LocaleDateSeparator() {
    return SeparatorOfLocaleFormat("%x", '/');
}

char LocaleTimeSeparator() {
    return SeparatorOfLocaleFormat("%X", ':');
}

std::tm LocalCalendarTime(std::time_t moment) {
    std::tm tm{};
    localtime_r(&moment, &tm);
    return tm;
}

const char PathDelim = '/';

bool IsPathDelimiter(char c) {
    return c == '/';
}

std::size_t DrivePrefixLength(std::string_view) {
    return 0;
}

std::string VolumeLabel(const std::string&) {
    // A volume is mounted on a folder named after its label.
    return {};
}

bool IsWritableFolder(const std::string& folder) {
    return access(ToFsPath(folder).c_str(), W_OK) == 0;
}

bool SameFileName(std::string_view a, std::string_view b) {
    return a == b;
}

std::string FileDialogFallbackFolder() {
    return {};
}

TLockTry TryLockFile(const std::string& path, TLockHandle& handle) {
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) {
        return TLockTry::Failed;
    }
    int result = 0;
    do {
        result = flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const bool busy = errno == EWOULDBLOCK;
        close(fd);
        return busy ? TLockTry::Busy : TLockTry::Failed;
    }
    handle = fd;
    return TLockTry::Locked;
}

void UnlockFile(TLockHandle handle) {
    // Closing the only descriptor of the open file lets go of its lock.
    close(static_cast<int>(handle));
}
