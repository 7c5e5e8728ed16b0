#include "config/file_error.h"
#include "config/setup_store.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct NameRow {
    std::string name;
    TSetupName check;
};

// A setup's name becomes a file's name: nothing in it may reach another folder, make a name
// that one system takes and another does not, or act on the terminal that lists it.
TEST(SetupNameTest, OnlyNamesThatAreSafeFileNamesEverywhere) {
    const NameRow rows[] = {
        {"Transcription", TSetupName::Fine},
        {"Mixing desk 2", TSetupName::Fine},
        {"a..b", TSetupName::Fine},
        {"con-tract", TSetupName::Fine},
        {"COM10", TSetupName::Fine},
        {"Übersetzung ✓", TSetupName::Fine},
        {std::string(60, 'x'), TSetupName::Fine},
        {"caf\xe9 latin-1", TSetupName::Control},
        {"", TSetupName::Empty},
        {std::string(61, 'x'), TSetupName::TooLong},
        {"../up", TSetupName::Separator},
        {"a/b", TSetupName::Separator},
        {"a\\b", TSetupName::Separator},
        {"C:here", TSetupName::Forbidden},
        {"what?", TSetupName::Forbidden},
        {"a*b", TSetupName::Forbidden},
        {"\"quoted\"", TSetupName::Forbidden},
        {"<b>", TSetupName::Forbidden},
        {"a|b", TSetupName::Forbidden},
        {"tab\there", TSetupName::Control},
        {"line\nbreak", TSetupName::Control},
        {std::string("nul\0byte", 8), TSetupName::Control},
        {"del\x7f", TSetupName::Control},
        {"c1 \xc2\x9b", TSetupName::Control},
        {"cut \xe2\x9c", TSetupName::Control},
        {".", TSetupName::Edges},
        {"..", TSetupName::Edges},
        {".hidden", TSetupName::Edges},
        {"ends.", TSetupName::Edges},
        {"ends ", TSetupName::Edges},
        {" begins", TSetupName::Edges},
        {"CON", TSetupName::Reserved},
        {"nul", TSetupName::Reserved},
        {"Aux.notes", TSetupName::Reserved},
        {"com1", TSetupName::Reserved},
        {"LPT9", TSetupName::Reserved},
        {"prn .x", TSetupName::Reserved},
        {"CONOUT$", TSetupName::Reserved},
    };
    for (const NameRow& row : rows) {
        EXPECT_EQ(CheckSetupName(row.name), row.check) << row.name;
    }
    // Characters, not bytes, are counted.
    std::string long3;
    for (int i = 0; i < 60; ++i) {
        long3 += "\xe2\x9c\x93";
    }
    EXPECT_EQ(CheckSetupName(long3), TSetupName::Fine);
    EXPECT_EQ(CheckSetupName(long3 + "x"), TSetupName::TooLong);
}

class SetupStoreTest : public ::testing::Test {
protected:
    void SetUp() override { SetSetupsFolder(store.File("setups")); }
    void TearDown() override { SetSetupsFolder({}); }

    TempFolder store;
};

TEST_F(SetupStoreTest, KeptSetupsAreFilesNamedAfterThemListedByName) {
    EXPECT_TRUE(ListKeptSetups().empty()); // no folder yet
    WriteKeptSetup("video", "[lpedal]>[j]\r\n");
    WriteKeptSetup("Calls", "[lpedal]>[a]\r\n");
    WriteKeptSetup("b-side", "[lpedal]>[b]\r\n");
    // What else lies in the folder is no setup.
    WriteBytes(store.File("setups/notes.md"), "");
    WriteBytes(store.File("setups/ends..txt"), "");
    std::filesystem::create_directories(store.Path() / "setups" / "folder.txt");

    const std::vector<TKeptSetup> listed = ListKeptSetups();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0], (TKeptSetup{"b-side", store.File("setups/b-side.txt")}));
    EXPECT_EQ(listed[1].Name, "Calls");
    EXPECT_EQ(listed[2].Name, "video");
    EXPECT_EQ(ReadBytes(listed[2].Path), "[lpedal]>[j]\r\n");
    EXPECT_EQ(KeptSetupPath("Calls"), listed[1].Path);

    // Writing again replaces it.
    WriteKeptSetup("video", "[lpedal]>[k]\r\n");
    EXPECT_EQ(ReadBytes(listed[2].Path), "[lpedal]>[k]\r\n");
}

TEST_F(SetupStoreTest, RenameAndDelete) {
    WriteKeptSetup("one", "[lpedal]>[a]\r\n");
    WriteKeptSetup("two", "[lpedal]>[b]\r\n");

    // Another setup's file is not replaced by a rename.
    EXPECT_THROW(RenameKeptSetup("one", "two"), FileError);
    EXPECT_EQ(ReadBytes(KeptSetupPath("two")), "[lpedal]>[b]\r\n");

    RenameKeptSetup("one", "first");
    EXPECT_EQ(ReadBytes(KeptSetupPath("first")), "[lpedal]>[a]\r\n");
    EXPECT_FALSE(std::filesystem::exists(ToFsPath(KeptSetupPath("one"))));
    // Another case of the same name is a rename of its own, wherever names differ by case only.
    RenameKeptSetup("first", "First");
    EXPECT_EQ(ListKeptSetups().front().Name, "First");
    EXPECT_THROW(RenameKeptSetup("gone", "here"), FileError);

    DeleteKeptSetup("two");
    DeleteKeptSetup("two"); // already gone: no failure
    ASSERT_EQ(ListKeptSetups().size(), 1u);
    EXPECT_EQ(ListKeptSetups().front().Name, "First");
}

} // namespace
