#include "config/error_log.h"
#include "config/file_io.h"
#include "config/file_io_testing.h"
#include "config/file_service.h"
#include "config/paths.h"
#include "platform_skips.h"
#include "system_text.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include "child_process.h"
#include "file_size_limit.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
const std::string kMissingFileReason = SystemText(ERROR_FILE_NOT_FOUND);
const std::string kMissingFolderReason = SystemText(ERROR_PATH_NOT_FOUND);
const std::string kAccessDeniedReason = SystemText(ERROR_ACCESS_DENIED);
#else
const std::string kMissingFileReason = "No such file or directory";
const std::string kMissingFolderReason = "No such file or directory";
#endif

class FileServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetAppPaths(MakeAppPaths(drive.File("editor")));
        fs::create_directory(drive.Path() / "active");
        pedals = drive.File("active/pedals.txt");
    }

    // Writes the bytes to pedals.txt and loads it; the load must succeed.
    void LoadBytes(const std::string& bytes) {
        WriteBytes(pedals, bytes);
        std::string error;
        service.Load(pedals, error);
        ASSERT_EQ(error, "");
    }

    std::vector<std::string> LogFiles() const { return EntryNames(drive.Path() / "Logs"); }
    // The message of each log file: its first line.
    std::vector<std::string> LoggedMessages() const {
        std::vector<std::string> messages;
        for (const std::string& name : LogFiles()) {
            const std::string log = ReadBytes(drive.Path() / "Logs" / name);
            messages.push_back(log.substr(0, log.find("\r\n")));
        }
        return messages;
    }

    // Entries of the folder that a save left behind besides the ones expected.
    static std::vector<std::string> TemporaryFiles(const fs::path& folder) {
        std::vector<std::string> found;
        for (const auto& name : EntryNames(folder)) {
            if (name.find(".tmp") != std::string::npos) {
                found.push_back(name);
            }
        }
        return found;
    }

    TempFolder drive;
    std::string pedals;
    TFileService service;
};

TEST_F(FileServiceTest, WorkedExampleLoadsAndSavesByteForByte) {
    LoadBytes("[lpedal]>[escape]\r\n"
              "{MPedal}>{-lctrl}{c}{+lctrl}\r\n"
              "notes: left = escape\r\n"
              "[rpedal]>\r\n"
              " [jack1]>[a]\r\n"
              "[jack2]>[b]\r\n"
              "[jack2]>[c]\r\n");

    EXPECT_EQ(service.Pedals[1], (TPedalText{"[escape]", false}));
    EXPECT_EQ(service.Pedals[2], (TPedalText{"{-lctrl}{c}{+lctrl}", true}));
    EXPECT_EQ(service.Pedals[3], (TPedalText{"", false}));
    EXPECT_EQ(service.Pedals[4], (TPedalText{"", false}));
    EXPECT_EQ(service.Pedals[5], (TPedalText{"[c]", false}));
    EXPECT_EQ(service.Pedals[6], (TPedalText{"", false}));
    EXPECT_EQ(service.Pedals[7], (TPedalText{"", false}));
    EXPECT_EQ(service.Lines.size(), 7u);

    service.Pedals[1] = {"{lmouse}", true};
    service.Pedals[3] = {"[space]", false};
    service.Pedals[4] = {"[a]", false};
    service.Pedals[5] = {"[d]", false};
    service.Pedals[6] = {"[e]", false};
    std::string error = "stale";
    ASSERT_TRUE(service.Save(error));
    EXPECT_EQ(error, "");

    EXPECT_EQ(ReadBytes(pedals), "{lpedal}>{lmouse}\r\n"
                                 "{mpedal}>{-lctrl}{c}{+lctrl}\r\n"
                                 "notes: left = escape\r\n"
                                 "[rpedal]>[space]\r\n"
                                 " [jack1]>[a]\r\n"
                                 "[jack2]>[d]\r\n"
                                 "[jack2]>[d]\r\n"
                                 "[jack1]>[a]\r\n"
                                 "[jack3]>[e]\r\n");
    EXPECT_TRUE(TemporaryFiles(drive.Path() / "active").empty());
}

// Folder and file names outside ASCII reach the file system as the characters they are: a
// load, a save, a new file and the log of a failure all find their way, and the texts name the
// paths as given.
TEST_F(FileServiceTest, PathsWithCharactersOutsideAsciiWork) {
    const std::string unit = drive.File("P\xC3\xA9"
                                        "dales \xC3\xBC \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xB9");
    fs::create_directories(ToFsPath(unit) / "active");
    SetAppPaths(MakeAppPaths(unit + Native("/editor.exe")));
    const std::string file = unit + Native("/active/r\xC3\xA9glage.txt");
    WriteBytes(ToFsPath(file), "[lpedal]>[a]\r\nnote \xC3\xA9\r\n");

    std::string error;
    service.Load(file, error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(service.Folder, unit + Native("/active/"));
    EXPECT_EQ(service.FileName, "r\xC3\xA9glage.txt");
    EXPECT_EQ(service.Pedals[1], (TPedalText{"[a]", false}));
    EXPECT_TRUE(service.IsValid());
    service.Pedals[1] = {"[b]", false};
    ASSERT_TRUE(service.Save(error)) << error;
    EXPECT_EQ(ReadBytes(ToFsPath(file)), "[lpedal]>[b]\r\nnote \xC3\xA9\r\n");
    EXPECT_TRUE(TemporaryFiles(ToFsPath(unit) / "active").empty());

    const std::string fresh = unit + Native("/active/neu \xC3\xB6.txt");
    ASSERT_TRUE(service.SetPath(fresh));
    EXPECT_TRUE(service.IsNew);
    ASSERT_TRUE(service.Save(error)) << error;
    EXPECT_EQ(ReadBytes(ToFsPath(fresh)), "[lpedal]>[b]\r\nnote \xC3\xA9\r\n");

    const std::string missing = unit + Native("/active/fehlt \xC3\xA4.txt");
    service.Load(missing, error);
    const std::string expected = "Error loading file: " + missing + ", " + kMissingFileReason;
    EXPECT_EQ(error, expected);
    const auto logs = EntryNames(ToFsPath(unit) / "Logs");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_TRUE(ReadBytes(ToFsPath(unit) / "Logs" / logs[0]).starts_with(expected + "\r\n"));
    EXPECT_TRUE(LogFiles().empty());
}

// The new file takes the old one's place whole: a shorter content leaves nothing of the longer
// one behind, and a longer one is not cut at the old length.
TEST_F(FileServiceTest, ASaveOverAnExistingFileReplacesItWhole) {
    LoadBytes("[lpedal]>" + std::string(5000, 'x') + "\r\nnote\r\n");
    for (const std::size_t length : {3u, 9000u, 0u}) {
        service.Pedals[1] = {std::string(length, 'y'), false};
        std::string error;
        ASSERT_TRUE(service.Save(error)) << error;
        EXPECT_EQ(ReadBytes(pedals), "[lpedal]>" + std::string(length, 'y') + "\r\nnote\r\n");
        EXPECT_TRUE(TemporaryFiles(drive.Path() / "active").empty());
    }
    EXPECT_TRUE(LogFiles().empty());
}

// An action of an input without a recognised line gets a line of its own after the last line,
// in input order; inputs without an action get none. The new line is then the input's line.
TEST_F(FileServiceTest, ActionsOfInputsWithoutALineAreAppended) {
    LoadBytes("note\r\n{jack2}>{a}\r\n [lpedal]>[x]");
    service.Pedals[7] = {"[F5]", false};
    service.Pedals[1] = {"{-ctrl}{c}{+ctrl}", true};
    service.Pedals[3] = {"", true}; // no action: no line, whatever its mode
    service.Pedals[5] = {"{b}", true};
    std::string error;
    ASSERT_TRUE(service.Save(error)) << error;
    EXPECT_EQ(ReadBytes(pedals), "note\r\n{jack2}>{b}\r\n [lpedal]>[x]\r\n"
                                 "{lpedal}>{-ctrl}{c}{+ctrl}\r\n[jack4]>[F5]\r\n");

    // The appended lines are rewritten in place by the next save, and nothing is added twice.
    service.Pedals[1] = {"[y]", false};
    service.Pedals[7] = {"", false};
    ASSERT_TRUE(service.Save(error)) << error;
    EXPECT_EQ(ReadBytes(pedals),
              "note\r\n{jack2}>{b}\r\n [lpedal]>[x]\r\n[lpedal]>[y]\r\n[jack4]>\r\n");

    // Read back, every action is where the save put it.
    TFileService reread;
    reread.Load(pedals, error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(reread.Pedals[1], (TPedalText{"[y]", false}));
    EXPECT_EQ(reread.Pedals[5], (TPedalText{"{b}", true}));
    EXPECT_EQ(reread.Pedals[7], (TPedalText{"", false}));
}

// An empty file keeps its one empty line; an action given to it follows that line.
TEST_F(FileServiceTest, AnEmptyFileGetsTheNewActionAfterItsEmptyLine) {
    LoadBytes("");
    service.Pedals[2] = {"[a]", false};
    std::string error;
    ASSERT_TRUE(service.Save(error)) << error;
    EXPECT_EQ(ReadBytes(pedals), "\r\n[mpedal]>[a]\r\n");
}

// Input 1's record after a load. Plain pointers: with std::string members, GCC 12 warns about
// strings it takes for uninitialized when it optimises the table's clean-up.
struct ExpectedText {
    const char* Text = "";
    bool IsMacro = false;
};

struct LoadCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
    ExpectedText left; // input 1 after the load
    std::string saved; // the file after an unchanged save
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadAndSaveTest : public FileServiceTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadAndSaveTest, ReadsLinesAndRecordsAndWritesCrLf) {
    const LoadCase& c = GetParam();
    LoadBytes(c.bytes);
    EXPECT_EQ(service.Lines, c.lines);
    EXPECT_EQ(service.Pedals[1], (TPedalText{c.left.Text, c.left.IsMacro}));

    std::string error;
    ASSERT_TRUE(service.Save(error)) << error;
    EXPECT_EQ(ReadBytes(pedals), c.saved);
}

const std::string kBom = "\xEF\xBB\xBF";

INSTANTIATE_TEST_SUITE_P(
    FileFormat, LoadAndSaveTest,
    ::testing::Values(
        LoadCase{"EmptyFile", "", {""}, {}, "\r\n"},
        LoadCase{"LfOnly",
                 "[lpedal]>[a]\nnote\n",
                 {"[lpedal]>[a]", "note"},
                 {"[a]", false},
                 "[lpedal]>[a]\r\nnote\r\n"},
        LoadCase{"CrOnly",
                 "note\r[lpedal]>[b]\r",
                 {"note", "[lpedal]>[b]"},
                 {"[b]", false},
                 "note\r\n[lpedal]>[b]\r\n"},
        LoadCase{"MixedEnds", "a\r\nb\nc\rd", {"a", "b", "c", "d"}, {}, "a\r\nb\r\nc\r\nd\r\n"},
        LoadCase{
            "NoFinalLineEnd", "[lpedal]>[c]", {"[lpedal]>[c]"}, {"[c]", false}, "[lpedal]>[c]\r\n"},
        LoadCase{"EmptyLineBeforeTheLastLineEnd", "x\r\n\r\n", {"x", ""}, {}, "x\r\n\r\n"},
        // What follows it is not read, and a save writes it back as it was, after the lines.
        LoadCase{"ByteTwentySixEndsTheReading",
                 "[lpedal]>[a]\r\nkeep\x1A[lpedal]>[z]\r\nstays\r\n",
                 {"[lpedal]>[a]", "keep"},
                 {"[a]", false},
                 "[lpedal]>[a]\r\nkeep\r\n\x1A[lpedal]>[z]\r\nstays\r\n"},
        LoadCase{"ByteTwentySixFirst", "\x1A[lpedal]>[z]", {""}, {}, "\r\n\x1A[lpedal]>[z]"},
        LoadCase{"ByteOrderMarkHidesTheFirstLine",
                 kBom + "[lpedal]>[a]\r\n[mpedal]>[b]\r\n",
                 {kBom + "[lpedal]>[a]", "[mpedal]>[b]"},
                 {},
                 kBom + "[lpedal]>[a]\r\n[mpedal]>[b]\r\n"},
        LoadCase{"MacroThenSingleLineOfOneInput",
                 "{lpedal}>{a}\r\n[LPEDAL]>[B]\r\n",
                 {"{lpedal}>{a}", "[LPEDAL]>[B]"},
                 {"[b]", true},
                 "{lpedal}>[b]\r\n{lpedal}>[b]\r\n"},
        LoadCase{"TrailingSpacesStayInTheText",
                 "[lpedal]>[a]  \r\n",
                 {"[lpedal]>[a]  "},
                 {"[a]  ", false},
                 "[lpedal]>[a]  \r\n"},
        LoadCase{"CapitalsAreLowered",
                 "[LPedal]>[ESCAPE]\r\n",
                 {"[LPedal]>[ESCAPE]"},
                 {"[escape]", false},
                 "[lpedal]>[escape]\r\n"},
        LoadCase{"TagAlone", "[lpedal]", {"[lpedal]"}, {}, "[lpedal]>\r\n"},
        LoadCase{"AnyCharacterInPlaceOfTheArrow",
                 "{lpedal}x{a}",
                 {"{lpedal}x{a}"},
                 {"{a}", true},
                 "{lpedal}>{a}\r\n"},
        LoadCase{"MismatchedBracketsAreNotATag",
                 "[lpedal}>[a]\r\n",
                 {"[lpedal}>[a]"},
                 {},
                 "[lpedal}>[a]\r\n"},
        LoadCase{"NonAsciiNoteKeptByteForByte",
                 "caf\xC3\xA9 \xE2\x90\xA3\r\n",
                 {"caf\xC3\xA9 \xE2\x90\xA3"},
                 {},
                 "caf\xC3\xA9 \xE2\x90\xA3\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileServiceTest, InputsThatKeepTheirLinesAreWrittenAsRead) {
    const std::string untouched = "{MPEDAL}>{-LCtrl}{c}{+lctrl}{nosuchkey}  ";
    LoadBytes("[lpedal]>[a]\r\n" + untouched + "\r\nnote\r\n{mpedal}>{b}\n");
    service.KeepLines[2] = true;
    service.Pedals[1] = {"[z]", false};
    service.Pedals[2] = {"ignored", false};

    std::string error;
    ASSERT_TRUE(service.Save(error));
    EXPECT_EQ(ReadBytes(pedals), "[lpedal]>[z]\r\n" + untouched + "\r\nnote\r\n{mpedal}>{b}\r\n");

    // A new file has no lines to keep: every input is written.
    TFileService fresh;
    fresh.KeepLines.fill(true);
    fresh.Pedals[3] = {"[c]", false};
    ASSERT_TRUE(fresh.SetPath(drive.File("fresh.txt")));
    ASSERT_TRUE(fresh.Save(error));
    EXPECT_EQ(fresh.Lines.size(), 7u);
    EXPECT_EQ(fresh.Lines[2], "[rpedal]>[c]");
}

TEST_F(FileServiceTest, JacksUseTheirShorterPrefix) {
    LoadBytes("[jack1]>[a]\r\n{jack2}>{b}\r\n[JACK3]>[F5]\r\n{jack4}>\r\n");
    EXPECT_EQ(service.Pedals[4], (TPedalText{"[a]", false}));
    EXPECT_EQ(service.Pedals[5], (TPedalText{"{b}", true}));
    EXPECT_EQ(service.Pedals[6], (TPedalText{"[f5]", false}));
    EXPECT_EQ(service.Pedals[7], (TPedalText{"", true}));
    EXPECT_EQ(service.Pedals[1], TPedalText{});
}

struct LineCase {
    const char* line;
    int input;
};

// A line is an input's when it begins with the input's tag in "[]" or "{}", in any case.
TEST(InputOfLineTest, TheTagInMatchingBracketsAtTheStartNamesTheInput) {
    const LineCase cases[] = {
        {"[lpedal]>[a]", 1},     {"{MPedal}>{b}", 2},      {"[rpedal]", 3},
        {"[jack1]>", 4},         {"{JACK4}x{a}", 7},       {"[lpedal]]>", 1},
        {"[lpedal}>", kNoInput}, {"{lpedal]>", kNoInput},  {"[lpedal", kNoInput},
        {"[lpedal>]", kNoInput}, {" [lpedal]>", kNoInput}, {"[[lpedal]>", kNoInput},
        {"lpedal>", kNoInput},   {"[]>", kNoInput},        {"[jack]>", kNoInput},
        {"[jack10]>", kNoInput}, {"", kNoInput},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TFileService::InputOfLine(c.line), c.input) << '"' << c.line << '"';
    }
}

TEST_F(FileServiceTest, NewFileSavesSevenLinesInInputOrder) {
    ASSERT_TRUE(service.SetPath(drive.File("new.txt")));
    EXPECT_TRUE(service.IsNew);
    service.Pedals[1] = {"[a]", false};
    service.Pedals[4] = {"{-ctrl}{c}{+ctrl}", true};
    std::string error;
    ASSERT_TRUE(service.Save(error));
    EXPECT_FALSE(service.IsNew);
    EXPECT_EQ(ReadBytes(drive.File("new.txt")), "[lpedal]>[a]\r\n[mpedal]>\r\n[rpedal]>\r\n"
                                                "{jack1}>{-ctrl}{c}{+ctrl}\r\n[jack2]>\r\n"
                                                "[jack3]>\r\n[jack4]>\r\n");

    // A second save rewrites those seven lines in place.
    service.Pedals[2] = {"[b]", false};
    ASSERT_TRUE(service.Save(error));
    EXPECT_EQ(service.Lines.size(), 7u);
    EXPECT_EQ(service.Lines[1], "[mpedal]>[b]");
}

TEST_F(FileServiceTest, SaveKeepsTheFilesPermissions) {
#ifdef _WIN32
    GTEST_SKIP() << kSkipNoFileModes;
#else
    LoadBytes("[lpedal]>[a]\r\n");
    fs::permissions(pedals, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::string error;
    ASSERT_TRUE(service.Save(error));
    EXPECT_EQ(fs::status(pedals).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif
}

TEST_F(FileServiceTest, SetPathNeedsAnExistingFolder) {
    service.Folder = "/kept/";
    service.FileName = "kept.txt";
    EXPECT_FALSE(service.SetPath(""));
    EXPECT_FALSE(service.SetPath(drive.File("missing/pedals.txt")));
    EXPECT_FALSE(service.SetPath("pedals.txt"));
    EXPECT_EQ(service.FullPath(), "/kept/kept.txt");
    EXPECT_FALSE(service.IsNew);

    WriteBytes(pedals, "x");
    ASSERT_TRUE(service.SetPath(pedals));
    EXPECT_EQ(service.Folder, drive.Text() + Native("active/"));
    EXPECT_EQ(service.FileName, "pedals.txt");
    EXPECT_FALSE(service.IsNew);

    ASSERT_TRUE(service.SetPath(drive.Text() + Native("active//other.txt")));
    EXPECT_EQ(service.Folder, drive.Text() + Native("active/"));
    EXPECT_TRUE(service.IsNew);
    // Never set back to false here.
    ASSERT_TRUE(service.SetPath(pedals));
    EXPECT_TRUE(service.IsNew);
}

TEST_F(FileServiceTest, ValidityFollowsTheFileOnDisk) {
    EXPECT_FALSE(service.IsValid());
    LoadBytes("[lpedal]>[a]\r\n");
    EXPECT_TRUE(service.IsValid());
    fs::remove(pedals);
    EXPECT_FALSE(service.IsValid());
    service.IsNew = true;
    EXPECT_TRUE(service.IsValid());

    EXPECT_FALSE(TFileService::IsExistingFile(""));
    EXPECT_FALSE(TFileService::IsExistingFile(drive.Text() + "active"));
    WriteBytes(pedals, "");
    EXPECT_TRUE(TFileService::IsExistingFile(pedals));
}

TEST_F(FileServiceTest, FailedLoadReportsLogsAndKeepsTheRecords) {
    LoadBytes("[lpedal]>[a]\r\n");
    const std::string missing = drive.File("gone/pedals.txt");
    std::string error;
    service.Load(missing, error);

    const std::string expected = "Error loading file: " + missing + ", " + kMissingFolderReason;
    EXPECT_EQ(error, expected);
    ASSERT_EQ(LogFiles().size(), 1u);
    EXPECT_TRUE(ReadBytes(drive.Path() / "Logs" / LogFiles()[0]).starts_with(expected + "\r\n"));
    EXPECT_EQ(service.Folder, drive.Text() + Native("gone/"));
    EXPECT_EQ(service.FileName, "pedals.txt");
    EXPECT_TRUE(service.Lines.empty());
    EXPECT_EQ(service.Pedals[1], (TPedalText{"[a]", false}));
}

TEST_F(FileServiceTest, LoadingAFolderFails) {
    std::string error;
    service.Load(drive.Text() + "active", error);
    EXPECT_EQ(error, "Error loading file: " + drive.Text() + "active, Is a directory");
    EXPECT_EQ(LogFiles().size(), 1u);
}

// A save that cannot write leaves the old file as it was, no temporary file and one log.
struct SaveFailure {
    const char* name;
    // Prepares the failure once the service has loaded "active/pedals.txt"; returns the folder
    // that must hold no temporary file afterwards.
    fs::path (*arrange)(const TempFolder& drive, TFileService& service);
    const char* reason;
};

void PrintTo(const SaveFailure& c, std::ostream* os) {
    *os << c.name;
}

class SaveFailureTest : public FileServiceTest,
                        public ::testing::WithParamInterface<SaveFailure> {};

TEST_P(SaveFailureTest, KeepsTheOldFileAndReports) {
    const std::string original = "[lpedal]>[a]\r\nnote\r\n";
    LoadBytes(original);
    const fs::path folder = GetParam().arrange(drive, service);
    service.Pedals[1] = {std::string(4000, 'x'), false};

    std::string error;
    EXPECT_FALSE(service.Save(error));

    const std::string expected =
        "Error saving file: " + service.Folder + service.FileName + ", " + GetParam().reason;
    EXPECT_EQ(error, expected);
    ASSERT_EQ(LogFiles().size(), 1u);
    EXPECT_TRUE(ReadBytes(drive.Path() / "Logs" / LogFiles()[0]).starts_with(expected + "\r\n"));
    if (fs::is_regular_file(pedals)) {
        EXPECT_EQ(ReadBytes(pedals), original);
    }
    EXPECT_TRUE(TemporaryFiles(folder).empty());
    EXPECT_FALSE(service.IsNew);
    // The records went into the lines all the same, so the save can be repeated.
    EXPECT_EQ(service.Lines[0].size(), 9u + 4000u);
}

fs::path FolderGone(const TempFolder& drive, TFileService&) {
    fs::remove_all(drive.Path() / "active");
    return drive.Path();
}

fs::path ParentIsAFile(const TempFolder& drive, TFileService& service) {
    WriteBytes(drive.Path() / "plain", "");
    service.Folder = drive.Text() + Native("plain/");
    return drive.Path();
}

fs::path FolderInPlaceOfTheFile(const TempFolder& drive, TFileService& service) {
    fs::create_directory(drive.Path() / "active" / "folder.txt");
    service.FileName = "folder.txt";
    return drive.Path() / "active";
}

// Windows reports a file in the place of a folder, and a name longer than the file system
// takes, as a path that does not exist.
#ifdef _WIN32
const char* const kNotAFolderReason = kMissingFolderReason.c_str();
const std::string kNameTooLongReason = kMissingFileReason;
#else
constexpr const char* kNotAFolderReason = "Not a directory";
constexpr const char* kNameTooLongReason = "File name too long";
#endif

INSTANTIATE_TEST_SUITE_P(
    Failures, SaveFailureTest,
    ::testing::Values(SaveFailure{"FolderNoLongerExists", FolderGone, kMissingFolderReason.c_str()},
                      SaveFailure{"ParentIsAFile", ParentIsAFile, kNotAFolderReason},
                      SaveFailure{"FolderInPlaceOfTheFile", FolderInPlaceOfTheFile,
                                  "Is a directory"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileServiceTest, DiskFullDuringWriteKeepsTheOldFile) {
#ifdef _WIN32
    GTEST_SKIP() << kSkipNoFileSizeLimit;
#else
    const std::string original = "[lpedal]>[a]\r\n";
    LoadBytes(original);
    service.Pedals[1] = {std::string(8000, 'x'), false};
    std::string error;
    {
        const FileSizeLimit limit(4096); // room for a log, not for the new file
        EXPECT_FALSE(service.Save(error));
    }
    EXPECT_EQ(error, "Error saving file: " + pedals + ", File too large");
    EXPECT_EQ(ReadBytes(pedals), original);
    EXPECT_TRUE(TemporaryFiles(drive.Path() / "active").empty());
    EXPECT_EQ(LogFiles().size(), 1u);
#endif
}

// A drive that keeps something else than it was given: what a save reads back is changed by
// the filter before it is compared.
struct ReadBackChange {
    const char* name;
    ReadBackFilter filter;
    const char* detail; // for the 4017 bytes of the new file
};

void PrintTo(const ReadBackChange& c, std::ostream* os) {
    *os << c.name;
}

class ReadBackTest : public FileServiceTest, public ::testing::WithParamInterface<ReadBackChange> {
protected:
    void TearDown() override {
        SetReadBackFilterForTests(nullptr);
        FileServiceTest::TearDown();
    }
};

TEST_P(ReadBackTest, ADifferenceFailsTheSaveAndKeepsTheOldFile) {
    const std::string original = "[lpedal]>[a]\r\nnote\r\n";
    LoadBytes(original);
    service.Pedals[1] = {std::string(4000, 'x'), false};
    SetReadBackFilterForTests(GetParam().filter);

    std::string error;
    EXPECT_FALSE(service.Save(error));

    const std::string expected = "Error saving file: " + pedals + ", " +
                                 std::string(kDriveDidNotKeepMessage) + GetParam().detail;
    EXPECT_EQ(error, expected);
    EXPECT_EQ(LoggedMessages(), std::vector<std::string>{expected});
    EXPECT_EQ(ReadBytes(pedals), original);
    EXPECT_TRUE(TemporaryFiles(drive.Path() / "active").empty());

    // The same save goes through once the drive keeps what it is given.
    SetReadBackFilterForTests(nullptr);
    EXPECT_TRUE(service.Save(error)) << error;
    EXPECT_EQ(ReadBytes(pedals).size(), 4017u);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ReadBackTest,
    ::testing::Values(ReadBackChange{"OneByteFlipped", [](std::string& b) { b[3000] ^= 0x20; },
                                     "4017 bytes written, the first difference at byte 3000"},
                      ReadBackChange{"LastByteChanged", [](std::string& b) { b.back() = '\0'; },
                                     "4017 bytes written, the first difference at byte 4016"},
                      ReadBackChange{"Shorter", [](std::string& b) { b.resize(4096 - 512); },
                                     "4017 bytes written, 3584 read back"},
                      ReadBackChange{"Longer", [](std::string& b) { b += "\r\n"; },
                                     "4017 bytes written, 4019 read back"},
                      ReadBackChange{"Nothing", [](std::string& b) { b.clear(); },
                                     "4017 bytes written, 0 read back"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileServiceTest, EveryByteOfTheFileIsReadBackWhateverItsSize) {
    // Sizes about the blocks that a read past the cache takes, and the largest file there is.
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{1}, std::size_t{4095}, std::size_t{4096}, std::size_t{4097},
          std::size_t{8192 + 7}, kMaxConfigFileBytes}) {
        std::string content(size, 'a');
        for (std::size_t i = 0; i < size; i += 997) {
            content[i] = static_cast<char>('b' + i % 20);
        }
        ASSERT_NO_THROW(ReplaceFileContent(pedals, content)) << size;
        EXPECT_EQ(ReadBytes(pedals), content) << size;
    }
    EXPECT_TRUE(TemporaryFiles(drive.Path() / "active").empty());
}

TEST_F(FileServiceTest, AFileSystemInMemorySavesAsWell) {
#ifndef __linux__
    GTEST_SKIP() << "only Linux's direct reads are refused by some file systems (tmpfs)";
#else
    // /dev/shm is a tmpfs, which refused O_DIRECT before Linux 6.6; there the read-back reads
    // through the cache. (tests/faults refuses that open with EINVAL on any kernel.)
    TempFolder shared;
    const fs::path folder = fs::path("/dev/shm") / shared.Path().filename();
    std::error_code ec;
    if (!fs::create_directory(folder, ec)) {
        GTEST_SKIP() << "no writable /dev/shm here: " << ec.message();
    }
    const std::string file = (folder / "pedals.txt").string();
    std::string error;
    ASSERT_TRUE(service.SetPath(file));
    service.Pedals[2] = {"[f5]", false};
    const bool saved = service.Save(error);
    const std::string written = ReadBytes(file);
    fs::remove_all(folder, ec);
    EXPECT_TRUE(saved) << error;
    EXPECT_NE(written.find("[mpedal]>[f5]\r\n"), std::string::npos) << written;
#endif
}

TEST_F(FileServiceTest, LongPathsWorkAsFarAsTheFileSystemAllows) {
    // Over 255 characters in all, every component within the file system's limit.
    fs::path deep = drive.Path();
    for (int i = 0; i < 6; ++i) {
        deep /= std::string(60, static_cast<char>('a' + i));
    }
    fs::create_directories(deep);
    const std::string file = (deep / "pedals.txt").string();
    ASSERT_GT(file.size(), 255u);
    WriteBytes(file, "[lpedal]>[a]\r\n");

    std::string error;
    service.Load(file, error);
    ASSERT_EQ(error, "");
    service.Pedals[1] = {"[b]", false};
    ASSERT_TRUE(service.Save(error)) << error;
    EXPECT_EQ(ReadBytes(file), "[lpedal]>[b]\r\n");

    // A name longer than the file system takes is refused by the system, and said so.
    const std::string tooLong = drive.File(std::string(300, 'n') + ".txt");
    service.Load(tooLong, error);
    EXPECT_EQ(error, "Error loading file: " + tooLong + ", " + kNameTooLongReason);
}

// A file of the given size whose bytes take no room on disk.
void MakeSparseFile(const fs::path& file, std::uintmax_t size) {
    WriteBytes(file, "");
    fs::resize_file(file, size);
}

// A file that exists but could not be read is not replaced by a save of what little is known of
// it: it is not valid until a load succeeds or a path is chosen for it.
TEST_F(FileServiceTest, AFileThatFailedToLoadIsNotValidUntilReadOrChosen) {
    LoadBytes("[lpedal]>[a]\r\n");
    const std::string big = drive.File("active/big.txt");
    MakeSparseFile(big, kMaxConfigFileBytes + 1);
    std::string error;
    service.Load(big, error);
    ASSERT_NE(error, "");
    EXPECT_TRUE(TFileService::IsExistingFile(big));
    EXPECT_EQ(service.FullPath(), big);
    EXPECT_FALSE(service.IsValid());
    // The user chose to start a new file: the next save asks for a path, so that is safe.
    service.IsNew = true;
    EXPECT_TRUE(service.IsValid());
    service.IsNew = false;

    // A load that succeeds makes the file valid again, and one that fails invalid again.
    service.Load(pedals, error);
    ASSERT_EQ(error, "");
    EXPECT_TRUE(service.IsValid());
    service.Load(big, error);
    EXPECT_FALSE(service.IsValid());
    EXPECT_EQ(service.Pedals[1], (TPedalText{"[a]", false}));

    // Saving under a chosen path works and makes that path the file in use; the file that
    // could not be read is left alone.
    const std::string chosen = drive.File("active/chosen.txt");
    WriteBytes(chosen, "old\r\n");
    ASSERT_TRUE(service.SetPath(chosen));
    EXPECT_TRUE(service.IsValid());
    EXPECT_FALSE(service.IsNew);
    ASSERT_TRUE(service.Save(error)) << error;
    EXPECT_EQ(ReadBytes(chosen), "[lpedal]>[a]\r\n[mpedal]>\r\n[rpedal]>\r\n[jack1]>\r\n"
                                 "[jack2]>\r\n[jack3]>\r\n[jack4]>\r\n");
    EXPECT_EQ(fs::file_size(big), kMaxConfigFileBytes + 1);
    EXPECT_TRUE(service.IsValid());
}

// A file of more than 16 MiB is refused at once, before a byte is read, with a message that
// says why; the records keep the previous file's actions.
TEST_F(FileServiceTest, FilesOfMoreThanSixteenMebibytesAreRefused) {
    const std::string big = drive.File("active/big.txt");
    MakeSparseFile(big, kMaxConfigFileBytes + 1);
    LoadBytes("[lpedal]>[a]\r\n");
    std::string error;
    service.Load(big, error);
    EXPECT_EQ(error, "Error loading file: " + big +
                         ", File is larger than 16 MiB, too large for a configuration file");
    EXPECT_TRUE(service.Lines.empty());
    EXPECT_EQ(service.Pedals[1], (TPedalText{"[a]", false}));
    EXPECT_EQ(LogFiles().size(), 1u);
}

// Only a regular file (or a link to one) is read; anything else is refused at once, before a
// byte is read, with a message that says why.
TEST_F(FileServiceTest, OnlyRegularFilesAreRead) {
#ifdef _WIN32
    GTEST_SKIP() << kSkipNoSpecialFiles;
#else
    const fs::path active = drive.Path() / "active";
    const std::string fifo = (active / "fifo.txt").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = (active / "big.txt").string();
    MakeSparseFile(big, kMaxConfigFileBytes + 1);
    fs::create_symlink(big, active / "link-to-big.txt");
    fs::create_symlink("fifo.txt", active / "link-to-fifo.txt");

    struct Row {
        std::string path;
        std::string reason;
    };
    const std::vector<Row> rows = {
        {fifo, "Is a FIFO, not a regular file"},
        {(active / "link-to-fifo.txt").string(), "Is a FIFO, not a regular file"},
        {"/dev/zero", "Is a device, not a regular file"},
        {"/dev/null", "Is a device, not a regular file"},
        {(active / "link-to-big.txt").string(),
         "File is larger than 16 MiB, too large for a configuration file"},
    };
    for (const Row& row : rows) {
        LoadBytes("[lpedal]>[a]\r\n");
        std::string error;
        service.Load(row.path, error);
        EXPECT_EQ(error, "Error loading file: " + row.path + ", " + row.reason);
        EXPECT_TRUE(service.Lines.empty()) << row.path;
        EXPECT_EQ(service.Pedals[1], (TPedalText{"[a]", false})) << row.path;
    }
    EXPECT_EQ(LogFiles().size(), rows.size());
#endif
}

TEST_F(FileServiceTest, AFileOfExactlySixteenMebibytesIsRead) {
    const std::string file = drive.File("active/full.txt");
    std::string bytes = "[lpedal]>[a]\r\n";
    bytes += std::string(kMaxConfigFileBytes - bytes.size() - 2, 'x') + "\r\n";
    WriteBytes(file, bytes);
    std::string error;
    service.Load(file, error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(service.Lines.size(), 2u);
    EXPECT_EQ(service.Pedals[1], (TPedalText{"[a]", false}));
}

// A read-only file is not replaced, even though its folder would let a new file take its
// place. Root may write any file, so the save runs as an ordinary user.
TEST_F(FileServiceTest, AReadOnlyFileIsNotReplaced) {
#ifdef _WIN32
    GTEST_SKIP() << kSkipNoFileModes;
#else
    const std::string original = "[lpedal]>[a]\r\nnote\r\n";
    WriteBytes(pedals, original);
    const bool asRoot = geteuid() == 0;
    if (asRoot) {
        for (fs::path up = drive.Path().parent_path(); !up.empty() && up != up.root_path();
             up = up.parent_path()) {
            if ((fs::status(up).permissions() & fs::perms::others_exec) == fs::perms::none) {
                GTEST_SKIP() << up << " is closed to other users, so no other user can reach "
                             << "the test's files (set TMPDIR to a folder they can reach)";
            }
        }
        for (const auto& entry : fs::recursive_directory_iterator(drive.Path())) {
            ASSERT_EQ(lchown(entry.path().c_str(), kNobodyUser, kNobodyGroup), 0);
        }
        ASSERT_EQ(chown(drive.Path().c_str(), kNobodyUser, kNobodyGroup), 0);
    }
    fs::permissions(pedals, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const TChildOutcome outcome = RunInChild(
        [&]() {
            TChildChecks check;
            std::string error;
            service.Load(pedals, error);
            check.EqualText(error, "", "load");
            service.Pedals[1] = {"[b]", false};
            check.True(!service.Save(error), "the save reports failure");
            const std::string expected = "Error saving file: " + pedals + ", Permission denied";
            check.EqualText(error, expected, "error text");
            check.Equal(LoggedMessages(), std::vector<std::string>{expected}, "error logged once");
            check.EqualText(ReadBytes(pedals), original, "the old file");
            check.Equal(TemporaryFiles(drive.Path() / "active"), std::vector<std::string>{},
                        "temporary files");
            return check.Failures();
        },
        true);
    if (outcome.End == TChildOutcome::TEnd::Skipped) {
        GTEST_SKIP() << outcome.Message;
    }
    EXPECT_EQ(outcome.End, TChildOutcome::TEnd::Passed) << outcome.Message;
    EXPECT_EQ(fs::status(pedals).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
#endif
}

// On Windows a file whose read-only attribute is set is not replaced, although its folder would
// let a new file take its place; the attribute stays, and once it is cleared the save goes on.
TEST_F(FileServiceTest, TheReadOnlyAttributeRefusesASave) {
#ifndef _WIN32
    GTEST_SKIP() << kSkipNoReadOnlyAttribute;
#else
    const std::string original = "[lpedal]>[a]\r\nnote\r\n";
    LoadBytes(original);
    const std::wstring file = ToFsPath(pedals).wstring();
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    service.Pedals[1] = {"[b]", false};

    std::string error;
    EXPECT_FALSE(service.Save(error));
    const std::string expected = "Error saving file: " + pedals + ", " + kAccessDeniedReason;
    EXPECT_EQ(error, expected);
    EXPECT_EQ(LoggedMessages(), std::vector<std::string>{expected});
    EXPECT_EQ(ReadBytes(pedals), original);
    EXPECT_TRUE(TemporaryFiles(drive.Path() / "active").empty());
    EXPECT_NE(GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);

    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_TRUE(service.Save(error)) << error;
    EXPECT_EQ(ReadBytes(pedals), "[lpedal]>[b]\r\nnote\r\n");
#endif
}

// A unit may mark its file hidden or system; the new file has the hidden, system and archive
// attributes as the old one had them, whichever of them it had.
TEST_F(FileServiceTest, ASaveKeepsTheHiddenSystemAndArchiveAttributes) {
#ifndef _WIN32
    GTEST_SKIP() << "Linux keeps only a FAT file's attributes, which scripts/test-fat.sh tries "
                    "on FAT drives";
#else
    constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
    const std::wstring file = ToFsPath(pedals).wstring();
    // Each has the archive attribute, which Wine gives every file whatever it is told.
    for (const DWORD attributes :
         {kKept, DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE},
          DWORD{FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE}, DWORD{FILE_ATTRIBUTE_ARCHIVE}}) {
        SCOPED_TRACE(attributes);
        LoadBytes("[lpedal]>[a]\r\nnote\r\n");
        ASSERT_TRUE(SetFileAttributesW(file.c_str(), attributes));
        ASSERT_EQ(GetFileAttributesW(file.c_str()) & kKept, attributes & kKept);
        service.Pedals[1] = {"[b]", false};

        std::string error;
        EXPECT_TRUE(service.Save(error)) << error;
        EXPECT_EQ(ReadBytes(pedals), "[lpedal]>[b]\r\nnote\r\n");
        EXPECT_EQ(GetFileAttributesW(file.c_str()) & kKept, attributes & kKept);
        EXPECT_TRUE(TemporaryFiles(drive.Path() / "active").empty());
        ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL));
    }
#endif
}

// A file-size limit would end the program with a signal in the middle of a save. With the
// signal ignored, as both programs do at start, the save fails like any other.
TEST_F(FileServiceTest, AFileSizeLimitFailsTheSaveInsteadOfEndingTheProgram) {
#ifdef _WIN32
    GTEST_SKIP() << kSkipNoFileSizeLimit;
#else
    const std::string original = "[lpedal]>[a]\r\n";
    LoadBytes(original);
    service.Pedals[1] = {std::string(64 * 1024, 'x'), false};
    const auto saveUnderLimit = [&](bool ignoreSignal) {
        return RunInChild([&]() {
            std::signal(SIGXFSZ, SIG_DFL);
            if (ignoreSignal) {
                IgnoreFileSizeSignal();
            }
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 16 * 1024; // room for a log, not for the new file
            setrlimit(RLIMIT_FSIZE, &limit);
            TChildChecks check;
            std::string error;
            check.True(!service.Save(error), "the save reports failure");
            const std::string expected = "Error saving file: " + pedals + ", File too large";
            check.EqualText(error, expected, "error text");
            check.Equal(LoggedMessages(), std::vector<std::string>{expected}, "error logged once");
            return check.Failures();
        });
    };

    // Without the signal ignored the child dies mid-save: the limit is real.
    const TChildOutcome killed = saveUnderLimit(false);
    ASSERT_EQ(killed.End, TChildOutcome::TEnd::Signalled) << killed.Message;
    EXPECT_EQ(killed.Signal, SIGXFSZ);
    for (const std::string& name : TemporaryFiles(drive.Path() / "active")) {
        fs::remove(drive.Path() / "active" / name);
    }

    const TChildOutcome outcome = saveUnderLimit(true);
    EXPECT_EQ(outcome.End, TChildOutcome::TEnd::Passed) << outcome.Message;
    EXPECT_EQ(ReadBytes(pedals), original);
    EXPECT_TRUE(TemporaryFiles(drive.Path() / "active").empty());
#endif
}

// The new content is never readable by more users than the old: the temporary file has the
// target's mode and owner before anything is written to it. A child killed mid-write leaves
// its temporary file behind to show how it was made.
TEST_F(FileServiceTest, TheTemporaryFileHasTheTargetsModeAndOwnerBeforeItIsWritten) {
#ifdef _WIN32
    GTEST_SKIP() << kSkipNoFileModes;
#else
    LoadBytes("[lpedal]>[a]\r\n");
    ASSERT_EQ(chmod(pedals.c_str(), 0600), 0);
    const bool asRoot = geteuid() == 0;
    if (asRoot) {
        ASSERT_EQ(chown(pedals.c_str(), kNobodyUser, kNobodyGroup), 0);
    }
    service.Pedals[1] = {std::string(256 * 1024, 'x'), false};
    const TChildOutcome killed = RunInChild([&]() {
        std::signal(SIGXFSZ, SIG_DFL);
        umask(022);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        service.Save(error);
        return std::string("the save was not stopped: ") + error;
    });
    ASSERT_EQ(killed.End, TChildOutcome::TEnd::Signalled) << killed.Message;

    const auto left = TemporaryFiles(drive.Path() / "active");
    ASSERT_EQ(left.size(), 1u);
    const fs::path temporary = drive.Path() / "active" / left[0];
    struct stat status {};
    ASSERT_EQ(stat(temporary.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_GT(status.st_size, 0);
    if (asRoot) {
        EXPECT_EQ(status.st_uid, kNobodyUser);
        EXPECT_EQ(status.st_gid, kNobodyGroup);
    }
    EXPECT_EQ(ReadBytes(pedals), "[lpedal]>[a]\r\n");
#endif
}

// A new file gets the mode that any new file gets.
TEST_F(FileServiceTest, ANewFileGetsTheDefaultMode) {
#ifdef _WIN32
    GTEST_SKIP() << kSkipNoFileModes;
#else
    const mode_t saved = umask(027);
    ASSERT_TRUE(service.SetPath(drive.File("active/new.txt")));
    std::string error;
    const bool saved_ok = service.Save(error);
    umask(saved);
    ASSERT_TRUE(saved_ok) << error;
    struct stat status {};
    ASSERT_EQ(stat(drive.File("active/new.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
#endif
}

// A save through a symbolic link replaces the file that the link finally names, beside which
// the temporary file is made; the links stay links.
struct LinkCase {
    const char* name;
    // Makes "active/pedals.txt" a link; returns the file that it finally names.
    fs::path (*arrange)(const fs::path& drive);
};

void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveThroughLinkTest : public FileServiceTest,
                            public ::testing::WithParamInterface<LinkCase> {};

TEST_P(SaveThroughLinkTest, ReplacesTheLinksTarget) {
#ifdef _WIN32
    GTEST_SKIP() << kSkipNoSymbolicLinks;
#else
    const fs::path target = GetParam().arrange(drive.Path());
    const bool existed = fs::exists(target);
    std::string error;
    if (existed) {
        service.Load(pedals, error);
        ASSERT_EQ(error, "");
        EXPECT_EQ(service.Pedals[1], (TPedalText{"[a]", false}));
    } else {
        ASSERT_TRUE(service.SetPath(pedals));
        EXPECT_TRUE(service.IsNew);
    }
    service.Pedals[1] = {"[b]", false};
    ASSERT_TRUE(service.Save(error)) << error;

    EXPECT_TRUE(fs::is_symlink(pedals));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
    const std::string expected = existed ? "[lpedal]>[b]\r\nnote\r\n"
                                         : "[lpedal]>[b]\r\n[mpedal]>\r\n[rpedal]>\r\n[jack1]>\r\n"
                                           "[jack2]>\r\n[jack3]>\r\n[jack4]>\r\n";
    EXPECT_EQ(ReadBytes(target), expected);
    EXPECT_TRUE(TemporaryFiles(drive.Path() / "active").empty());
    EXPECT_TRUE(TemporaryFiles(target.parent_path()).empty());

    // Read again through the link, the file holds what was saved.
    TFileService reread;
    reread.Load(pedals, error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(reread.Pedals[1], (TPedalText{"[b]", false}));
#endif
}

fs::path AbsoluteLink(const fs::path& drive) {
    fs::create_directory(drive / "store");
    WriteBytes(drive / "store" / "unit.txt", "[lpedal]>[a]\r\nnote\r\n");
    fs::create_symlink(drive / "store" / "unit.txt", drive / "active" / "pedals.txt");
    return drive / "store" / "unit.txt";
}

fs::path RelativeLink(const fs::path& drive) {
    fs::create_directory(drive / "store");
    WriteBytes(drive / "store" / "unit.txt", "[lpedal]>[a]\r\nnote\r\n");
    fs::create_symlink("../store/unit.txt", drive / "active" / "pedals.txt");
    return drive / "store" / "unit.txt";
}

// pedals.txt -> ../links/second.txt -> ../store/unit.txt, each relative to its own folder.
fs::path ChainOfTwoLinks(const fs::path& drive) {
    fs::create_directory(drive / "store");
    fs::create_directory(drive / "links");
    WriteBytes(drive / "store" / "unit.txt", "[lpedal]>[a]\r\nnote\r\n");
    fs::create_symlink("../store/unit.txt", drive / "links" / "second.txt");
    fs::create_symlink("../links/second.txt", drive / "active" / "pedals.txt");
    return drive / "store" / "unit.txt";
}

fs::path DanglingLink(const fs::path& drive) {
    fs::create_directory(drive / "store");
    fs::create_symlink("../store/new.txt", drive / "active" / "pedals.txt");
    return drive / "store" / "new.txt";
}

INSTANTIATE_TEST_SUITE_P(Links, SaveThroughLinkTest,
                         ::testing::Values(LinkCase{"Absolute", AbsoluteLink},
                                           LinkCase{"Relative", RelativeLink},
                                           LinkCase{"ChainOfTwo", ChainOfTwoLinks},
                                           LinkCase{"DanglingCreatesItsTarget", DanglingLink}),
                         [](const auto& info) { return std::string(info.param.name); });

// A loop of links is reported with the system's reason, by a load and by a save.
TEST_F(FileServiceTest, ALoopOfLinksIsReportedAsSuch) {
#ifdef _WIN32
    GTEST_SKIP() << kSkipNoSymbolicLinks;
#else
    const fs::path active = drive.Path() / "active";
    fs::create_symlink("other.txt", active / "pedals.txt");
    fs::create_symlink("pedals.txt", active / "other.txt");
    std::string error;
    service.Load(pedals, error);
    EXPECT_EQ(error, "Error loading file: " + pedals + ", Too many levels of symbolic links");

    ASSERT_TRUE(service.SetPath(pedals));
    EXPECT_FALSE(service.Save(error));
    EXPECT_EQ(error, "Error saving file: " + pedals + ", Too many levels of symbolic links");
    EXPECT_TRUE(fs::is_symlink(active / "pedals.txt"));
    EXPECT_TRUE(TemporaryFiles(active).empty());
#endif
}

} // namespace
