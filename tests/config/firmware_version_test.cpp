/*
 * Rewrites one version.txt in a temporary folder with each row's bytes and compares what
 * ReadFirmwareVersion returns for it, then asks for a file that does not exist.
 */
#include "config/firmware_version.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

struct FirmwareRow {
    const char* name;
    std::string bytes;
    // An empty text means that the second line is there but blank; nullopt means that there is no
    // second line.
    std::optional<std::string> version;
};

// The About box, the unit chooser and velmora-pedals units all read version.txt this way.
TEST(FirmwareVersionTest, TheSecondLineFromItsFirstDigit) {
    const FirmwareRow rows[] = {
        {"CR LF", "VM2\r\nFirmware v2.1.7\r\n", "2.1.7"},
        {"LF", "VM2\nFirmware 3.0\n", "3.0"},
        {"CR", "VM2\rFirmware 3.1\r", "3.1"},
        {"no line end after the second", "VM2\r\n4.2", "4.2"},
        {"only the second of three", "VM2\r\n1.0\r\n9.9\r\n", "1.0"},
        {"no digit: the whole line", "VM2\r\nbeta\r\n", "beta"},
        {"an empty second line", "VM2\r\n\r\n", ""},
        {"one line", "VM2 2.0\r\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    TempFolder folder;
    const std::string file = folder.File("version.txt");
    for (const FirmwareRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Writing truncates the file, so nothing of a longer earlier row is left.
        WriteBytes(file, row.bytes);
        EXPECT_EQ(ReadFirmwareVersion(file), row.version);
    }
    EXPECT_EQ(ReadFirmwareVersion(folder.File("missing.txt")), std::nullopt);
}

} // namespace
