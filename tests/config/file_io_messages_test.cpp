// The texts of failed reads and saves on Windows are the system's own for its error, as the
// user sees them elsewhere on the system, not the C library's wording of the errno it maps them
// to.
#include "config/file_error.h"
#include "config/file_io.h"
#include "system_text.h"
#include "temp_folder.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

#ifdef _WIN32
// The text of the FileError that the call throws; empty when it throws none.
std::string FailureText(const std::function<void()>& call) {
    try {
        call();
    } catch (const FileError& failure) {
        return failure.what();
    }
    return {};
}

// Another program that has the file open and lets no one else open it.
class HeldOpen {
public:
    explicit HeldOpen(const std::string& file)
        : handle_(CreateFileW(ToFsPath(file).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~HeldOpen() { CloseHandle(handle_); }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};
#endif

TEST(FileIoMessagesTest, AreTheSystemsOwnForItsError) {
#ifndef _WIN32
    GTEST_SKIP() << "the C library's texts are the system's own messages on POSIX systems";
#else
    const TempFolder drive;
    const std::string pedals = drive.File("pedals.txt");
    const std::string missingFolder = drive.File("gone/pedals.txt");
    const std::string readOnly = drive.File("read-only.txt");
    WriteBytes(ToFsPath(pedals), "[lpedal]>[a]\r\n");
    WriteBytes(ToFsPath(readOnly), "[lpedal]>[a]\r\n");
    ASSERT_TRUE(SetFileAttributesW(ToFsPath(readOnly).c_str(), FILE_ATTRIBUTE_READONLY));
    struct Row {
        const char* name;
        std::function<void()> call;
        DWORD error;
        int mappedTo; // the errno that the C library gives for it
    };
    const Row rows[] = {
        {"read a missing file", [&] { ReadWholeFile(drive.File("missing.txt")); },
         ERROR_FILE_NOT_FOUND, ENOENT},
        {"read in a missing folder", [&] { ReadWholeFile(missingFolder); }, ERROR_PATH_NOT_FOUND,
         ENOENT},
        {"save into a missing folder", [&] { ReplaceFileContent(missingFolder, "[b]\r\n"); },
         ERROR_PATH_NOT_FOUND, ENOENT},
        {"save over a read-only file", [&] { ReplaceFileContent(readOnly, "[b]\r\n"); },
         ERROR_ACCESS_DENIED, EACCES},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string text = FailureText(row.call);
        EXPECT_EQ(text, SystemText(row.error));
        EXPECT_NE(text, std::generic_category().message(row.mappedTo));
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    }

    // A file that another program holds open, which the C library calls "Permission denied".
    const HeldOpen held(pedals);
    ASSERT_TRUE(held.IsOpen());
    EXPECT_EQ(FailureText([&] { ReadWholeFile(pedals); }), SystemText(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(ReadBytes(ToFsPath(readOnly)), "[lpedal]>[a]\r\n");
    SetFileAttributesW(ToFsPath(readOnly).c_str(), FILE_ATTRIBUTE_NORMAL);
#endif
}

} // namespace
