/*
 * Turns an exception into a text file in a log folder and keeps that folder from growing without
 * end. LogError drives the work: it settles the folder, creates it, takes a free name made from
 * the time, writes the content and then prunes the oldest logs. The default folder and the on/off
 * switch are statics inside functions, without a lock, and are read anew on each call. File system
 * errors land in error codes and do not reach the caller, since logging already happens on a
 * failure path.
 */
#include "config/error_log.h"

#include "config/local_time.h"
#include "config/os_version.h"
#include "config/paths.h"
#include "config/platform.h"
#include "config/text.h"

#include <fstream>
#include <system_error>
#include <thread>
#include <typeinfo>
#include <utility>

#if defined(__GNUG__) || defined(__clang__)
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#endif

namespace fs = std::filesystem;

namespace {

const std::string kSeparator(69, '-');

// Getter and setter share this one string through the reference. It is built at the first call, so
// code that runs during static initialisation can use it too.
std::string& DefaultLogFolderSetting() {
    static std::string folder;
    return folder;
}

bool& LogFilesWritten() {
    static bool written = true;
    return written;
}

// The length test comes first because the subtraction below would wrap around for a shorter name.
// For "a.txt" the tail starts at 5 - 4 = 1.
bool IsLogFileName(const std::string& name) {
    constexpr std::string_view extension = ".txt";
    if (name.size() < extension.size()) {
        return false;
    }
    return SameFileName(std::string_view(name).substr(name.size() - extension.size()), extension);
}

// The log's name: the folder and the moment. Two failures in one millisecond would share a name,
// and the second would replace the first's log; the second waits for a moment of its own. The
// wait is bounded, so that a clock that stands still cannot hold the caller up.
std::string FreeLogName(const std::string& folder) {
    std::string name = folder + PathDelim + CompactTimeStamp(LocalNow());
    // Each sleep lasts at least 1 ms, so fifty of them give the clock some 50 ms or more to move
    // on. The name made after the last sleep is returned unchecked.
    for (int tries = 0; tries < 50; ++tries) {
        std::error_code ec;
        if (!fs::exists(ToFsPath(name + ".txt"), ec)) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        name = folder + PathDelim + CompactTimeStamp(LocalNow());
    }
    return name;
}

} // namespace

std::string DefaultLogFolder() {
    const std::string& set = DefaultLogFolderSetting();
    // "Logs" is appended without a delimiter, so this relies on AppFolder() ending in one.
    return set.empty() ? AppFolder() + "Logs" : set;
}

void SetDefaultLogFolder(std::string folder) {
    DefaultLogFolderSetting() = std::move(folder);
}

void SetLogFilesWritten(bool written) {
    LogFilesWritten() = written;
}

// typeid on a reference to a polymorphic class gives the object's real type, so a FileError passed
// as std::exception is still logged as FileError.
std::string ExceptionClassName(const std::exception& failure) {
    const char* raw = typeid(failure).name();
#if defined(__GNUG__) || defined(__clang__)
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, which has to go back through free, not delete.
    // With a status other than 0 the raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(raw, nullptr, nullptr, &status), &std::free);
    if (status == 0 && demangled) {
        return demangled.get();
    }
    return raw;
#else
    std::string name = raw;
    // Here the raw name may carry its keyword: "class FileError" becomes "FileError".
    for (const std::string_view prefix : {"class ", "struct "}) {
        if (name.starts_with(prefix)) {
            return name.substr(prefix.size());
        }
    }
    return name;
#endif
}

std::string LogFileContent(const std::exception& failure, const std::string& message) {
    std::string content;
    const auto line = [&content](std::string_view text) {
        content += text;
        content += kLineEnd;
    };
    // Without a message its separator goes as well, so the log starts at the date line.
    if (!message.empty()) {
        line(message);
        line(kSeparator);
    }
    line("Current date/time: " +
         LocaleDateTime(LocalNow(), LocaleDateSeparator(), LocaleTimeSeparator()));
    line("Exception class  : " + ExceptionClassName(failure));
    line(std::string("Exception message: ") + failure.what());
    line(kSeparator);
    line(OsVersionLine());
    return content;
}

void WriteLogFile(const std::string& name, const std::exception& failure,
                  const std::string& message) {
    const std::string content = LogFileContent(failure, message);
    const fs::path file = ToFsPath(name + ".txt");
    std::error_code ec;
    if (!fs::is_directory(file.parent_path(), ec)) {
        // Creates one level only. LogError has made the whole path by now, so this serves callers
        // that come here directly.
        fs::create_directory(file.parent_path(), ec);
    }
    // Binary mode keeps the CR LF endings as built; text mode on Windows would expand each LF
    // again.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    // A log that cannot be written is simply missing: there is nobody left to tell.
}

// After each pass of the outer loop, files[i] holds the oldest of the files from i on. Times 3, 1,
// 2 become 1, 3, 2 in the first pass and 1, 2, 3 in the second.
void SortLogFiles(TLogFiles& files) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        for (std::size_t j = i + 1; j < files.size(); ++j) {
            if (files[j].WriteTime < files[i].WriteTime) {
                std::swap(files[i], files[j]);
            }
        }
    }
}

void PruneLogFolder(const std::string& folder) {
    const fs::path dir = ToFsPath(WithTrailingDelimiter(folder));
    TLogFiles files;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = FromFsPath(it->path().filename());
        std::error_code entryError;
        if (!IsLogFileName(name) || it->is_directory(entryError)) {
            continue;
        }
        const auto time = it->last_write_time(entryError);
        // A file whose time cannot be read has no place in the order, so it is neither counted nor
        // deleted.
        if (!entryError) {
            files.push_back({std::move(name), time});
        }
    }
    // A listing that broke off may lack the oldest files, and newer ones would be deleted in their
    // place.
    if (ec) {
        return;
    }
    SortLogFiles(files);
    // files.size() - i is the number still kept. With 103 files, i runs through 0, 1 and 2 and
    // stops at 100 left; with 40 nothing is deleted. The loop ends before the unsigned subtraction
    // could wrap.
    for (std::size_t i = 0; files.size() - i > static_cast<std::size_t>(MaxLogFiles); ++i) {
        // A file that cannot be deleted still counts as gone: pruning goes on with the next one.
        fs::remove(dir / ToFsPath(files[i].FileName), ec);
    }
}

void LogError(const std::exception& failure, const std::string& message,
              const std::string& folder) {
    if (!LogFilesWritten()) {
        return;
    }
    std::string logFolder = folder;
    if (logFolder.empty()) {
        logFolder = DefaultLogFolder();
    }
    // FreeLogName puts its own delimiter between folder and name, so one at the end is dropped
    // here.
    if (!logFolder.empty() && IsPathDelimiter(logFolder.back())) {
        logFolder.pop_back();
    }
    std::error_code ec;
    fs::create_directories(ToFsPath(logFolder), ec);

    // Writing comes before pruning, so the new log counts towards the limit: in a folder already
    // holding 100 logs, the oldest makes room for it.
    WriteLogFile(FreeLogName(logFolder), failure, message);
    PruneLogFolder(logFolder);
}
