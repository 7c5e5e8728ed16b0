#include "config/error_log.h"
#include "config/file_service.h"
#include "config/paths.h"
#include "file_size_limit.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class FileServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetAppPaths(MakeAppPaths(drive.File("editor")));
        SetErrorBoxHandler([this](const std::string& m) { shown.push_back(m); });
        fs::create_directory(drive.Path() / "active");
        pedals = drive.File("active/pedals.txt");
    }
    void TearDown() override { SetErrorBoxHandler(nullptr); }

    // Writes the bytes to pedals.txt and loads it; the load must succeed.
    void LoadBytes(const std::string& bytes) {
        WriteBytes(pedals, bytes);
        std::string error;
        service.Load(pedals, error);
        ASSERT_EQ(error, "");
    }

    std::vector<std::string> LogFiles() const { return EntryNames(drive.Path() / "Logs"); }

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
    std::vector<std::string> shown;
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
                                 "[jack2]>[d]\r\n");
    EXPECT_TRUE(TemporaryFiles(drive.Path() / "active").empty());
}

struct LoadCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
    TPedalText left;   // input 1 after the load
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
    EXPECT_EQ(service.Pedals[1], c.left);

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
        LoadCase{"ByteTwentySixEndsTheFile",
                 "[lpedal]>[a]\r\nkeep\x1A[lpedal]>[z]\r\nlost\r\n",
                 {"[lpedal]>[a]", "keep"},
                 {"[a]", false},
                 "[lpedal]>[a]\r\nkeep\r\n"},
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
    LoadBytes("[lpedal]>[a]\r\n");
    fs::permissions(pedals, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::string error;
    ASSERT_TRUE(service.Save(error));
    EXPECT_EQ(fs::status(pedals).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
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
    EXPECT_EQ(service.Folder, drive.Text() + "active/");
    EXPECT_EQ(service.FileName, "pedals.txt");
    EXPECT_FALSE(service.IsNew);

    ASSERT_TRUE(service.SetPath(drive.Text() + "active//other.txt"));
    EXPECT_EQ(service.Folder, drive.Text() + "active/");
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

    const std::string expected = "Error loading file: " + missing + ", No such file or directory";
    EXPECT_EQ(error, expected);
    EXPECT_EQ(shown, std::vector<std::string>{expected});
    ASSERT_EQ(LogFiles().size(), 1u);
    EXPECT_TRUE(ReadBytes(drive.Path() / "Logs" / LogFiles()[0]).starts_with(expected + "\r\n"));
    EXPECT_EQ(service.Folder, drive.Text() + "gone/");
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
    EXPECT_EQ(shown, std::vector<std::string>{expected});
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
    service.Folder = drive.Text() + "plain/";
    return drive.Path();
}

fs::path FolderInPlaceOfTheFile(const TempFolder& drive, TFileService& service) {
    fs::create_directory(drive.Path() / "active" / "folder.txt");
    service.FileName = "folder.txt";
    return drive.Path() / "active";
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SaveFailureTest,
    ::testing::Values(SaveFailure{"FolderNoLongerExists", FolderGone, "No such file or directory"},
                      SaveFailure{"ParentIsAFile", ParentIsAFile, "Not a directory"},
                      SaveFailure{"FolderInPlaceOfTheFile", FolderInPlaceOfTheFile,
                                  "Is a directory"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileServiceTest, DiskFullDuringWriteKeepsTheOldFile) {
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
    EXPECT_EQ(error, "Error loading file: " + tooLong + ", File name too long");
}

} // namespace
