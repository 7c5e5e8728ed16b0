// A drive that keeps a longer file than it was given: the tests' hook appends bytes to the
// temporary file on disk after the save wrote and flushed it and before the save reads it back.
// Sizes about the blocks that the read past the cache takes (a whole number of them is where a
// read that stops one block early would miss the growth) and the largest configuration file.
#include "config/file_error.h"
#include "config/file_io.h"
#include "config/file_io_testing.h"
#include "config/file_service.h"
#include "config/paths.h"
#include "temp_folder.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBlock = 4096;

// Appends the bytes to the file and flushes them, so that the drive itself holds the longer
// file and not only the system's cache. Returns what failed, or an empty text.
std::string AppendOnTheDrive(const std::string& path, const std::string& bytes) {
#ifdef _WIN32
    const HANDLE handle = CreateFileW(ToFsPath(path).c_str(), FILE_APPEND_DATA,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return "open: error " + std::to_string(GetLastError());
    }
    DWORD written = 0;
    const bool ok =
        WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == bytes.size() && FlushFileBuffers(handle);
    const DWORD error = GetLastError();
    CloseHandle(handle);
    return ok ? "" : "append: error " + std::to_string(error);
#else
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) {
        return std::string("open: ") + std::strerror(errno);
    }
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const ssize_t n = write(fd, rest.data(), rest.size());
        if (n < 0) {
            const int error = errno;
            close(fd);
            return std::string("write: ") + std::strerror(error);
        }
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    const bool synced = fsync(fd) == 0;
    const int error = errno;
    close(fd);
    return synced ? "" : std::string("fsync: ") + std::strerror(error);
#endif
}

// What the hook saw and did; a hook is a plain function, so it lives here.
struct HookRun {
    std::size_t growBy = 0;
    int calls = 0;
    std::string path;
    std::uintmax_t sizeSeen = 0; // the temporary file's size when the hook got it
    std::string failure;
};
HookRun hookRun;

void GrowTheTemporaryFile(const std::string& temporaryPath) {
    ++hookRun.calls;
    hookRun.path = temporaryPath;
    std::error_code ec;
    hookRun.sizeSeen = fs::file_size(ToFsPath(temporaryPath), ec);
    if (ec) {
        hookRun.failure = "size: " + ec.message();
        return;
    }
    // Zeros, as a drive that rounds a file up or keeps stale blocks past its end would show.
    hookRun.failure = AppendOnTheDrive(temporaryPath, std::string(hookRun.growBy, '\0'));
}

struct Growth {
    const char* name;
    std::size_t bytes;
};

void PrintTo(const Growth& growth, std::ostream* os) {
    *os << growth.name;
}

class LongerOnTheDriveTest : public ::testing::TestWithParam<std::tuple<std::size_t, Growth>> {
protected:
    void SetUp() override {
        hookRun = HookRun{};
        target = drive.File("pedals.txt");
        WriteBytes(ToFsPath(target), kOldBytes);
    }
    void TearDown() override { SetBeforeReadBackHookForTests(nullptr); }

    // Names in the folder other than the target.
    std::vector<std::string> LeftBeside() const {
        std::vector<std::string> left;
        for (const std::string& name : EntryNames(drive.Path())) {
            if (name != "pedals.txt") {
                left.push_back(name);
            }
        }
        return left;
    }

    const std::string kOldBytes = "[lpedal]>[a]\r\n# the old file\r\n";
    TempFolder drive;
    std::string target;
};

TEST_P(LongerOnTheDriveTest, FailsTheSaveAndKeepsTheOldFile) {
    const auto [size, growth] = GetParam();
    std::string content(size, 'a');
    for (std::size_t i = 0; i < size; i += 997) {
        content[i] = static_cast<char>('b' + i % 20);
    }
    hookRun.growBy = growth.bytes;
    SetBeforeReadBackHookForTests(GrowTheTemporaryFile);

    std::string error;
    try {
        ReplaceFileContent(target, content);
    } catch (const FileError& failure) {
        error = failure.what();
    }

    // The hook got the temporary file, whole and beside the target, once.
    ASSERT_EQ(hookRun.calls, 1);
    EXPECT_EQ(hookRun.failure, "");
    EXPECT_EQ(ToFsPath(hookRun.path).parent_path(), drive.Path());
    EXPECT_NE(ToFsPath(hookRun.path).filename(), "pedals.txt");
    EXPECT_EQ(hookRun.sizeSeen, size);

    const std::string head =
        std::string(kDriveDidNotKeepMessage) + std::to_string(size) + " bytes written, ";
    ASSERT_TRUE(error.starts_with(head) && error.ends_with(" read back")) << error;
    // The read back takes at least one block past the size written, so that a file longer by
    // up to a block is read to its end and the message tells its real size.
    const std::size_t readBack = std::stoull(error.substr(head.size()));
    EXPECT_GT(readBack, size) << error;
    EXPECT_LE(readBack, size + growth.bytes) << error;
    if (growth.bytes <= kBlock) {
        EXPECT_EQ(readBack, size + growth.bytes) << error;
    }
    EXPECT_EQ(ReadBytes(ToFsPath(target)), kOldBytes);
    EXPECT_EQ(LeftBeside(), std::vector<std::string>{});

    // The same save goes through once the drive keeps what it is given.
    SetBeforeReadBackHookForTests(nullptr);
    ASSERT_NO_THROW(ReplaceFileContent(target, content));
    EXPECT_TRUE(ReadBytes(ToFsPath(target)) == content);
    EXPECT_EQ(LeftBeside(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    SizesAndGrowths, LongerOnTheDriveTest,
    ::testing::Combine(::testing::Values(std::size_t{0}, std::size_t{1}, kBlock - 1, kBlock,
                                         kBlock + 1, 2 * kBlock - 1, 2 * kBlock, 2 * kBlock + 1,
                                         kMaxConfigFileBytes - 1, kMaxConfigFileBytes),
                       ::testing::Values(Growth{"OneByte", 1}, Growth{"LineEnd", 2},
                                         Growth{"OneBlock", kBlock},
                                         Growth{"ThreeBlocksAndAByte", 3 * kBlock + 1})),
    [](const auto& info) {
        return std::to_string(std::get<0>(info.param)) + "Bytes" + std::get<1>(info.param).name;
    });

// As the editor saves: a file of two whole blocks, which the drive keeps one block longer. The
// save reports the file and the drive's message, logs it, and leaves the old file as it was.
TEST(LongerOnTheDriveServiceTest, TheSaveReportsTheDriveAndKeepsTheOldFile) {
    TempFolder drive;
    SetAppPaths(MakeAppPaths(drive.File("editor")));
    fs::create_directory(drive.Path() / "active");
    const std::string pedals = drive.File("active/pedals.txt");
    const std::string original = "[lpedal]>[a]\r\nnote\r\n";
    WriteBytes(ToFsPath(pedals), original);
    TFileService service;
    std::string error;
    service.Load(pedals, error);
    ASSERT_EQ(error, "");
    // "[lpedal]>" and its line end, then the note's line: 17 bytes besides the keys.
    service.Pedals[1] = {std::string(2 * kBlock - 17, 'x'), false};
    hookRun = HookRun{};
    hookRun.growBy = kBlock;
    SetBeforeReadBackHookForTests(GrowTheTemporaryFile);

    const bool saved = service.Save(error);
    SetBeforeReadBackHookForTests(nullptr);

    EXPECT_FALSE(saved);
    EXPECT_EQ(hookRun.failure, "");
    const std::string expected = "Error saving file: " + pedals + ", " +
                                 std::string(kDriveDidNotKeepMessage) +
                                 "8192 bytes written, 12288 read back";
    EXPECT_EQ(error, expected);
    const std::vector<std::string> logs = EntryNames(drive.Path() / "Logs");
    ASSERT_EQ(logs.size(), 1u);
    const std::string log = ReadBytes(drive.Path() / "Logs" / logs[0]);
    EXPECT_EQ(log.substr(0, log.find("\r\n")), expected);
    EXPECT_EQ(ReadBytes(ToFsPath(pedals)), original);
    EXPECT_EQ(EntryNames(drive.Path() / "active"), std::vector<std::string>{"pedals.txt"});

    ASSERT_TRUE(service.Save(error)) << error;
    EXPECT_EQ(ReadBytes(ToFsPath(pedals)).size(), 2 * kBlock);
}

} // namespace
