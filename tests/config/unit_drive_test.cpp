#include "config/unit_drive.h"
#include "temp_folder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class UnitDriveTest : public ::testing::Test {
protected:
    // A mounted volume named name under media/user, with or without a unit's pedals.txt.
    std::string Volume(const std::string& name, bool unit) {
        const fs::path root = root_.Path() / "media" / "user" / name;
        fs::create_directories(root / "active");
        if (unit) {
            WriteBytes(root / "active" / "pedals.txt", "[lpedal]>[a]\r\n");
        }
        return FromFsPath(root) + PathDelim;
    }
    std::string Media() const { return FromFsPath(root_.Path() / "media" / "user"); }

    TempFolder root_;
};

TEST_F(UnitDriveTest, FindsTheVolumesThatHoldAUnitsFile) {
    const std::string pedal = Volume("PEDAL", true);
    Volume("STICK", false);
    WriteBytes(fs::path(Media()) / "loose.txt", "");
    // A pedals.txt that is a folder is no unit.
    fs::create_directories(fs::path(Volume("ODD", false)) / "active" / "pedals.txt");

    EXPECT_EQ(FindUnitDrives({Media(), root_.Text() + "missing"}), std::vector<std::string>{pedal});
    // A place given with a trailing delimiter is a volume itself.
    EXPECT_EQ(FindUnitDrives({pedal}), std::vector<std::string>{pedal});
    EXPECT_TRUE(FindUnitDrives({Volume("STICK", false)}).empty());
}

TEST_F(UnitDriveTest, AnInstalledProgramUsesTheOneUnitFound) {
    const std::string pedal = Volume("PEDAL", true);
    const TAppPaths installed = MakeAppPaths(root_.Text() + Native("usr/bin/velmora-setwright"));

    const TAppPaths located = LocateUnit(installed, FindUnitDrives({Media()}));
    EXPECT_EQ(located.AppFolder, installed.AppFolder);
    EXPECT_EQ(located.ActiveFolder, pedal + Native("active/"));
    EXPECT_EQ(located.PedalsFile, pedal + Native("active/pedals.txt"));
    EXPECT_EQ(located.VersionFile, pedal + Native("active/version.txt"));
}

TEST_F(UnitDriveTest, KeepsItsOwnPathsWhenTheChoiceIsNotClear) {
    const TAppPaths installed = MakeAppPaths(root_.Text() + Native("usr/bin/velmora-setwright"));
    const std::string one = Volume("ONE", true);
    const std::string two = Volume("TWO", true);

    // No unit, or two of them: nothing to choose.
    EXPECT_EQ(LocateUnit(installed, {}).PedalsFile, installed.PedalsFile);
    auto both = FindUnitDrives({Media()});
    std::sort(both.begin(), both.end());
    EXPECT_EQ(both, (std::vector<std::string>{one, two}));
    EXPECT_EQ(LocateUnit(installed, both).PedalsFile, installed.PedalsFile);

    // A program that sits beside an active folder uses that one.
    fs::create_directories(root_.Path() / "usr" / "bin" / "active");
    EXPECT_EQ(LocateUnit(installed, {one}).PedalsFile, installed.PedalsFile);
}

TEST_F(UnitDriveTest, AUnitIsToldByItsFolderItsPlaceAndItsFirmware) {
    const std::string one = Volume("VM2", true);
    const std::string two = Volume("VM2 (2)", true);
    WriteBytes(fs::path(one) / "active" / "version.txt", "VM2\r\nFirmware v2.1.7\r\n");
    // A version.txt that cannot be read counts as none.
    fs::create_directories(fs::path(two) / "active" / "version.txt");

    // In the order of their names, whatever order the system lists them in.
    ASSERT_EQ(FindUnitDrives({Media()}), (std::vector<std::string>{one, two}));
    const TUnitDrive first = DescribeUnitDrive(one);
    EXPECT_EQ(first.Root, one);
    EXPECT_EQ(first.Name, "VM2");
    EXPECT_EQ(first.Firmware, "2.1.7");
    const TUnitDrive second = DescribeUnitDrive(two);
    EXPECT_EQ(second.Name, "VM2 (2)");
    EXPECT_EQ(second.Firmware, std::nullopt);
    EXPECT_EQ(UnitPaths(one).PedalsFile, one + Native("active/pedals.txt"));
    EXPECT_EQ(UnitPaths(one).VersionFile, one + Native("active/version.txt"));
}

TEST_F(UnitDriveTest, WritableFolders) {
    EXPECT_TRUE(IsWritableFolder(root_.Text()));
    EXPECT_FALSE(IsWritableFolder(root_.Text() + Native("missing/")));
}

} // namespace
