/*
 * Checks how paths are derived from a program's file name, first as pure text and then for the
 * running test program. MakeAppPaths cuts the name after its last delimiter and builds the active
 * folder's paths from the rest. InitAppPaths does the same for the real executable and fills the
 * process-wide values that AppFolder and PedalsFile return, so it must run before them.
 */
#include "config/paths.h"
#include "temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

struct PathsCase {
    const char* program;
    const char* appFolder;
};

TEST(MakeAppPathsTest, DerivesEveryPathFromTheProgramsFolder) {
    const PathsCase cases[] = {
        {"/media/u/PEDAL/editor", "/media/u/PEDAL/"},
        {"/editor", "/"},
        {"/opt/velmora/bin/velmora-setwright", "/opt/velmora/bin/"},
        {"/media/u/My Pedal/editor", "/media/u/My Pedal/"},
#ifdef _WIN32
        // The program on the unit's drive, at its root or deeper.
        {"E:\\editor.exe", "E:\\"},
        {"E:\\Tools\\Setwright\\editor.exe", "E:\\Tools\\Setwright\\"},
        {"\\\\server\\share\\editor.exe", "\\\\server\\share\\"},
#endif
    };
    for (const auto& c : cases) {
        // Works on text alone: these folders need not exist on the machine that runs the test.
        const TAppPaths paths = MakeAppPaths(c.program);
        const std::string app = c.appFolder;
        EXPECT_EQ(paths.AppFolder, app) << c.program;
        EXPECT_EQ(paths.ActiveFolder, app + "active" + PathDelim) << c.program;
        EXPECT_EQ(paths.PedalsFile, app + "active" + PathDelim + "pedals.txt") << c.program;
        EXPECT_EQ(paths.VersionFile, app + "active" + PathDelim + "version.txt") << c.program;
    }
}

TEST(PathPartsTest, SplitsFolderAndName) {
    EXPECT_EQ(ExtractFolder("/a/b/pedals.txt"), "/a/b/");
    EXPECT_EQ(ExtractFileName("/a/b/pedals.txt"), "pedals.txt");
    // Without a delimiter the folder is empty, not "." or the current folder, so folder plus name
    // still gives back the input.
    EXPECT_EQ(ExtractFolder("pedals.txt"), "");
    EXPECT_EQ(ExtractFileName("pedals.txt"), "pedals.txt");
    EXPECT_EQ(ExtractFileName("/a/b/"), "");
    EXPECT_EQ(WithTrailingDelimiter("/a"), std::string("/a") + PathDelim);
    EXPECT_EQ(WithTrailingDelimiter("/a/"), "/a/");
#ifdef _WIN32
    // Either slash separates components; a drive letter alone is a folder.
    EXPECT_EQ(ExtractFolder("E:\\active/pedals.txt"), "E:\\active/");
    EXPECT_EQ(ExtractFileName("E:\\active\\pedals.txt"), "pedals.txt");
    EXPECT_EQ(ExtractFolder("E:pedals.txt"), "E:");
    EXPECT_EQ(WithTrailingDelimiter("E:\\active"), "E:\\active\\");
#endif
}

TEST(RunningProgramTest, PathsComeFromThisProgramsOwnFile) {
    const std::string program = RunningProgramFile();
    ASSERT_FALSE(program.empty());
    const std::filesystem::path file = ToFsPath(program);
    EXPECT_TRUE(file.is_absolute()) << program;
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << program;
    EXPECT_EQ(FromFsPath(file.filename()), VELMORA_TEST_PROGRAM_NAME);
#ifdef __linux__
    // Compares the files themselves, not the spelling of their paths, so a link on the way does
    // not matter.
    EXPECT_TRUE(std::filesystem::equivalent(file, "/proc/self/exe"));
#endif

    InitAppPaths();
    EXPECT_EQ(AppFolder(), ExtractFolder(program));
    EXPECT_EQ(PedalsFile(), ExtractFolder(program) + "active" + PathDelim + "pedals.txt");
}

TEST(PathTextTest, KeepsUtf8Bytes) {
    // The literal is split because "d" and "a" are hex digits: joined, \xA9 would run on into "da"
    // and no longer be one byte.
    const std::string text = "/media/u/P\xC3\xA9"
                             "dal \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xB9/pedals.txt";
    EXPECT_EQ(FromFsPath(ToFsPath(text)), text);
    // The file system gets the characters, not the bytes: on Windows the wide name holds é.
    EXPECT_EQ(ToFsPath("P\xC3\xA9").u16string(), u"P\u00E9");
}

} // namespace
