#include "config/paths.h"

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
    };
    for (const auto& c : cases) {
        const TAppPaths paths = MakeAppPaths(c.program);
        const std::string app = c.appFolder;
        EXPECT_EQ(paths.AppFolder, app) << c.program;
        EXPECT_EQ(paths.ActiveFolder, app + "active/") << c.program;
        EXPECT_EQ(paths.PedalsFile, app + "active/pedals.txt") << c.program;
        EXPECT_EQ(paths.VersionFile, app + "active/version.txt") << c.program;
    }
}

TEST(PathPartsTest, SplitsFolderAndName) {
    EXPECT_EQ(ExtractFolder("/a/b/pedals.txt"), "/a/b/");
    EXPECT_EQ(ExtractFileName("/a/b/pedals.txt"), "pedals.txt");
    EXPECT_EQ(ExtractFolder("pedals.txt"), "");
    EXPECT_EQ(ExtractFileName("pedals.txt"), "pedals.txt");
    EXPECT_EQ(ExtractFileName("/a/b/"), "");
    EXPECT_EQ(WithTrailingDelimiter("/a"), "/a/");
    EXPECT_EQ(WithTrailingDelimiter("/a/"), "/a/");
}

TEST(RunningProgramTest, PathsComeFromThisProgramsOwnFile) {
    const std::string program = RunningProgramFile();
    ASSERT_FALSE(program.empty());
    EXPECT_TRUE(std::filesystem::equivalent(program, "/proc/self/exe"));

    InitAppPaths();
    EXPECT_EQ(AppFolder(), ExtractFolder(program));
    EXPECT_EQ(PedalsFile(), ExtractFolder(program) + "active/pedals.txt");
}

TEST(PathTextTest, KeepsUtf8Bytes) {
    const std::string text = "/media/u/P\xC3\xA9"
                             "dal/pedals.txt";
    EXPECT_EQ(FromFsPath(ToFsPath(text)), text);
}

} // namespace
