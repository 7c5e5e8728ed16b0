/*
 * Checks the wording of an error log, the writing of log files and the clearing of old ones from a
 * log folder. The content tests cut the text of LogFileContent into lines and compare them one by
 * one. The file tests point the program's paths into a temporary folder, call LogError or
 * PruneLogFolder there and look at which files are left. An empty folder argument sends a log to
 * the default folder. That folder and the switch for log files are settings of the whole program,
 * so a test that changes one puts it back before it ends.
 */
#include "config/error_log.h"
#include "config/file_error.h"
#include "config/local_time.h"
#include "config/os_version.h"
#include "config/paths.h"
#include "temp_folder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>

#ifdef _WIN32
#include <cwctype>
#include <string_view>
#include <windows.h>
#endif

namespace fs = std::filesystem;

namespace {

// Cuts the text at each CR LF. "a\r\nb" gives "a" and "b<no CR LF>", so a last line without its
// end fails the comparison. A final CR LF adds no empty line, and an empty text gives no lines.
std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start) + "<no CR LF>");
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// A regular expression for a date and time with the user's separators; with "/" and ":" it matches
// "2024/01/31, 09:05:07". The backslash before each separator makes one such as "." stand for
// itself. This holds for punctuation only, as a letter after a backslash can have a meaning of its
// own.
std::string DateTimePattern() {
    const std::string d(1, LocaleDateSeparator());
    const std::string t(1, LocaleTimeSeparator());
    return "\\d{4}\\" + d + "\\d{2}\\" + d + "\\d{2}, \\d{2}\\" + t + "\\d{2}\\" + t + "\\d{2}";
}

TEST(LogFileContentTest, HasTheLinesInOrder) {
    const FileError failure("No space left on device");
    const std::string message = "Error saving file: /m/active/pedals.txt, No space left on device";
    const auto lines = SplitCrLf(LogFileContent(failure, message));

    // An ASSERT, because the indexes below would read past the end of a shorter list.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], message);
    EXPECT_EQ(lines[1], std::string(69, '-'));
    EXPECT_TRUE(std::regex_match(lines[2], std::regex("Current date/time: " + DateTimePattern())))
        << lines[2];
    EXPECT_EQ(lines[3], "Exception class  : FileError");
    EXPECT_EQ(lines[4], "Exception message: No space left on device");
    EXPECT_EQ(lines[5], std::string(69, '-'));
    EXPECT_EQ(lines[6], OsVersionLine());
#ifdef _WIN32
    // regex_match takes the whole line, so "10.0" passes and a third number after it would not.
    EXPECT_TRUE(std::regex_match(lines[6], std::regex("Windows version: \\d+\\.\\d+"))) << lines[6];
#endif
}

// On Windows the separators are the user's own from the regional settings, which the C library
// of MinGW programs does not see: the first punctuation of the user's short date and time
// patterns. (The Windows test run sets them to other than "/" and ":".)
TEST(LocaleSeparatorsTest, AreThoseOfTheUsersRegionalSettings) {
#ifndef _WIN32
    GTEST_SKIP() << "regional settings are Windows's; elsewhere the environment names the locale";
#else
    // Gives the first ASCII punctuation of the pattern: "dd.MM.yyyy" gives '.', "HH:mm:ss" gives
    // ':'. The limit of 128 also keeps the cast to char from changing the character.
    const auto firstPunctuation = [](LCTYPE type) {
        // Filled with zeros, so that a failed call leaves an empty pattern, and the loop then
        // finds nothing.
        wchar_t pattern[128] = {};
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, pattern, 128);
        for (const wchar_t c : std::wstring_view(pattern)) {
            // A quote only encloses literal text in a pattern.
            if (c < 128 && c != L'\'' && std::iswpunct(static_cast<wint_t>(c))) {
                return static_cast<char>(c);
            }
        }
        // No separator was found; the comparison below then fails for a separator other than '?'.
        return '?';
    };
    EXPECT_EQ(LocaleDateSeparator(), firstPunctuation(LOCALE_SSHORTDATE));
    EXPECT_EQ(LocaleTimeSeparator(), firstPunctuation(LOCALE_STIMEFORMAT));
#endif
}

// Without a message the rule beneath it goes too: 7 - 2 = 5 lines, and the date comes first.
TEST(LogFileContentTest, EmptyMessageLeavesOutTheFirstTwoLines) {
    const auto lines = SplitCrLf(LogFileContent(std::runtime_error("disk gone"), ""));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[0].starts_with("Current date/time: "));
    EXPECT_EQ(lines[1], "Exception class  : std::runtime_error");
    EXPECT_EQ(lines[2], "Exception message: disk gone");
}

// GoogleTest builds a new fixture object for each test, so the log files of one test do not enter
// the counts of another.
class LogErrorTest : public ::testing::Test {
protected:
    // Only the path of "editor" matters, no such file is made: the default log folder is "Logs"
    // beside it.
    void SetUp() override { SetAppPaths(MakeAppPaths(drive.File("editor"))); }

    // Creates count log files "name<i>.txt" whose times grow with i, all older than now.
    void MakeOldLogs(const fs::path& folder, int count, const std::string& prefix = "old") {
        fs::create_directories(folder);
        // Thirty days back leaves ample room: the minutes added below come to 149 at most for 150
        // files, so a log written now is still the newest.
        const auto base = fs::file_time_type::clock::now() - std::chrono::hours(24 * 30);
        for (int i = 0; i < count; ++i) {
            const fs::path file = folder / (prefix + std::to_string(i) + ".txt");
            WriteBytes(file, "x");
            // Set after the write, which would itself set the time to now. Steps of a minute stay
            // distinct even where a file system keeps coarse times.
            fs::last_write_time(file, base + std::chrono::minutes(i));
        }
    }

    // Names of the entries that count towards the limit; a folder called "folder.txt" is not among
    // them.
    static std::vector<std::string> TxtFiles(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& name : EntryNames(folder)) {
            if (name.ends_with(".txt") && !fs::is_directory(folder / name)) {
                names.push_back(name);
            }
        }
        return names;
    }

    TempFolder drive;
};

TEST_F(LogErrorTest, WritesOneNamedFileIntoANewLogsFolder) {
    const fs::path logs = drive.Path() / "Logs";
    ASSERT_FALSE(fs::exists(logs));
    // Stamps taken on both sides of the call enclose the one in the file name. Being digits of
    // equal width, they can be compared as text.
    const std::string before = CompactTimeStamp(LocalNow());

    LogError(FileError("Permission denied"), "Error saving file: x, Permission denied", "");

    const std::string after = CompactTimeStamp(LocalNow());
    const auto files = EntryNames(logs);
    ASSERT_EQ(files.size(), 1u);
    ASSERT_TRUE(std::regex_match(files[0], std::regex("\\d{17}\\.txt"))) << files[0];
    const std::string stamp = files[0].substr(0, 17);
    EXPECT_LE(before, stamp);
    EXPECT_LE(stamp, after);
    EXPECT_TRUE(
        ReadBytes(logs / files[0]).starts_with("Error saving file: x, Permission denied\r\n"));
}

// Failures that come faster than the clock's milliseconds each keep a log of their own: none
// replaces another's.
TEST_F(LogErrorTest, FailuresWithinOneMillisecondEachKeepTheirOwnLog) {
    constexpr int kFailures = 12;
    for (int i = 0; i < kFailures; ++i) {
        LogError(FileError("e"), "failure " + std::to_string(i), "");
    }
    const auto files = EntryNames(drive.Path() / "Logs");
    ASSERT_EQ(files.size(), static_cast<std::size_t>(kFailures));
    std::vector<std::string> firstLines;
    for (const auto& name : files) {
        EXPECT_TRUE(std::regex_match(name, std::regex("\\d{17}\\.txt"))) << name;
        const std::string bytes = ReadBytes(drive.Path() / "Logs" / name);
        firstLines.push_back(bytes.substr(0, bytes.find('\r')));
    }
    // binary_search needs sorted input, and the order is that of text: "failure 10" comes before
    // "failure 2".
    std::sort(firstLines.begin(), firstLines.end());
    for (int i = 0; i < kFailures; ++i) {
        EXPECT_TRUE(std::binary_search(firstLines.begin(), firstLines.end(),
                                       "failure " + std::to_string(i)))
            << i;
    }
}

// The message reaches the user only through its caller: logging it, with log files on or off,
// writes nothing to the console.
TEST_F(LogErrorTest, SaysNothingOnTheConsole) {
    for (const bool written : {true, false}) {
        SetLogFilesWritten(written);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        LogError(FileError("gone"), "Error loading file: /x, gone", "");
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        // Switched on again for the next round and for later tests.
        SetLogFilesWritten(true);
        EXPECT_EQ(out, "") << "log files written: " << written;
        EXPECT_EQ(err, "") << "log files written: " << written;
    }
    // Two calls but one file: only the round with log files on wrote one.
    EXPECT_EQ(EntryNames(drive.Path() / "Logs").size(), 1u);
}

TEST_F(LogErrorTest, GivenFolderIsCreatedWithItsParentsAndATrailingDelimiterChangesNothing) {
    const fs::path nested = drive.Path() / "a" / "b";
    // The same folder with and without the delimiter at its end; neither call may fall back to the
    // default folder.
    LogError(FileError("e"), "m", FromFsPath(nested) + PathDelim);
    LogError(FileError("e"), "m", nested.string());
    EXPECT_GE(EntryNames(nested).size(), 1u);
    EXPECT_FALSE(fs::exists(drive.Path() / "Logs"));
    for (const auto& name : EntryNames(nested)) {
        EXPECT_TRUE(std::regex_match(name, std::regex("\\d{17}\\.txt"))) << name;
    }
}

TEST_F(LogErrorTest, ADefaultFolderSetElsewhereTakesTheLogs) {
    const fs::path elsewhere = drive.Path() / "user data" / "Logs";
    SetDefaultLogFolder(elsewhere.string());
    LogError(FileError("e"), "m", "");
    // An empty name brings back the default beside the program, which the last check confirms.
    SetDefaultLogFolder("");
    EXPECT_EQ(EntryNames(elsewhere).size(), 1u);
    EXPECT_FALSE(fs::exists(drive.Path() / "Logs"));
    EXPECT_EQ(DefaultLogFolder(), drive.Text() + "Logs");
}

TEST_F(LogErrorTest, WithLogFilesOffTheFolderIsLeftAlone) {
    const fs::path logs = drive.Path() / "Logs";
    // Five above the limit, so that either effect would show: pruning would lower the count, and a
    // new log alone would raise it by one.
    MakeOldLogs(logs, MaxLogFiles + 5);
    SetLogFilesWritten(false);
    LogError(FileError("e"), "Error loading file: x, e", "");
    LogError(FileError("e"), "m", logs.string());
    SetLogFilesWritten(true);
    EXPECT_EQ(TxtFiles(logs).size(), static_cast<std::size_t>(MaxLogFiles + 5));
    EXPECT_TRUE(fs::exists(logs / "old0.txt"));
}

TEST_F(LogErrorTest, KeepsTheHundredNewestFiles) {
    struct Case {
        int existing;
        int deletedOldest;
    };
    // The new log counts as well: 150 + 1 - 100 = 51 old files go, 100 + 1 - 100 = 1, and 99 + 1
    // just fits.
    const Case cases[] = {{150, 51}, {100, 1}, {99, 0}, {0, 0}};
    for (const auto& c : cases) {
        // A folder for each case, since files left by the case before would change the count.
        const fs::path logs = drive.Path() / ("Logs" + std::to_string(c.existing));
        MakeOldLogs(logs, c.existing);
        LogError(FileError("e"), "m", logs.string());

        const auto files = TxtFiles(logs);
        EXPECT_EQ(static_cast<int>(files.size()), std::min(c.existing + 1, MaxLogFiles))
            << c.existing;
        for (int i = 0; i < c.existing; ++i) {
            const bool kept = fs::exists(logs / ("old" + std::to_string(i) + ".txt"));
            // A higher number means a newer file, so with 150 files old0 to old50 go and old51
            // onwards stay.
            EXPECT_EQ(kept, i >= c.deletedOldest) << c.existing << " files, old" << i;
        }
    }
}

TEST_F(LogErrorTest, PruningLeavesOtherExtensionsAndFoldersAlone) {
    const fs::path logs = drive.Path() / "Logs";
    // With the new log there are 101, so exactly one file must go. It has to be old0, although the
    // three entries below are older still.
    MakeOldLogs(logs, 100);
    // Older than every log, but not a log file.
    const auto ancient = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    WriteBytes(logs / "notes.log", "keep");
    WriteBytes(logs / "readme.txt.bak", "keep");
    fs::create_directory(logs / "folder.txt");
    for (const char* name : {"notes.log", "readme.txt.bak", "folder.txt"}) {
        SetWriteTime(logs / name, ancient);
    }

    LogError(FileError("e"), "m", "");

    EXPECT_TRUE(fs::exists(logs / "notes.log"));
    EXPECT_TRUE(fs::exists(logs / "readme.txt.bak"));
    EXPECT_TRUE(fs::is_directory(logs / "folder.txt"));
    EXPECT_FALSE(fs::exists(logs / "old0.txt"));
    EXPECT_TRUE(fs::exists(logs / "old1.txt"));
    EXPECT_EQ(TxtFiles(logs).size(), 100u);
}

TEST_F(LogErrorTest, FilesOfEqualTimeAreDeletedTogetherWhenOldest) {
    const fs::path logs = drive.Path() / "Logs";
    MakeOldLogs(logs, 99, "newer");
    // Far older than the "newer" files, which start thirty days back.
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    for (const char* name : {"same-a.txt", "same-b.txt", "same-c.txt"}) {
        WriteBytes(logs / name, "x");
        fs::last_write_time(logs / name, oldest);
    }

    PruneLogFolder(logs.string()); // 102 files: the three of equal time go first

    EXPECT_EQ(TxtFiles(logs).size(), 100u);
    int sameLeft = 0;
    for (const char* name : {"same-a.txt", "same-b.txt", "same-c.txt"}) {
        sameLeft += fs::exists(logs / name) ? 1 : 0;
    }
    // 102 - 100 = 2 files go, both from the three of equal time. Which one stays is left open.
    EXPECT_EQ(sameLeft, 1);
    EXPECT_TRUE(fs::exists(logs / "newer0.txt"));
}

TEST(SortLogFilesTest, OrdersOldestFirstWithoutSwappingEqualNeighbours) {
    using Time = fs::file_time_type;
    const auto at = [](int s) { return Time(std::chrono::seconds(s)); };
    // a1 and a2 have the same time and stand apart in the list; a1 comes first and must still do
    // so after sorting.
    TLogFiles files{{"c", at(30)}, {"a1", at(10)}, {"b", at(20)}, {"a2", at(10)}, {"d", at(40)}};
    SortLogFiles(files);
    std::vector<std::string> names;
    for (const auto& f : files) {
        names.push_back(f.FileName);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a1", "a2", "b", "c", "d"}));

    // An empty list must pass through the sort unharmed.
    TLogFiles none;
    SortLogFiles(none);
    EXPECT_TRUE(none.empty());
}

} // namespace
