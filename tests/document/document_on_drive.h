#pragma once

#include "config/error_log.h"
#include "config/journal_store.h"
#include "config/paths.h"
#include "config/version_store.h"
#include "document/pedal_document.h"
#include "temp_folder.h"
#include "test_stores.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// What pedals.txt holds at the start of each test.
inline const std::string kDriveFile = "[lpedal]>[a]\r\n# kept\r\n{mpedal}>{b}\r\n";

// A document loaded from pedals.txt on a unit drive in a temporary folder. Error logs, kept
// versions and journals go to folders of the test's own, never the user's.
class DocumentOnDriveTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetAppPaths(MakeAppPaths(drive.File("VM2/editor")));
        std::filesystem::create_directories(drive.Path() / "VM2" / "active");
        pedals = drive.File("VM2/active/pedals.txt");
        WriteBytes(pedals, kDriveFile);
        Load(document);
    }
    void Load(TPedalDocument& into) {
        std::string error;
        ASSERT_EQ(into.Load(pedals, error), TLoadResult::Loaded) << error;
    }

    // The content of each error log written, in no particular order.
    std::vector<std::string> LogTexts() const {
        std::vector<std::string> texts;
        for (const auto& entry : std::filesystem::directory_iterator(logs.Path())) {
            texts.push_back(ReadBytes(entry.path()));
        }
        return texts;
    }

    TempFolder drive;
    TempFolder logs;
    TempFolder store;
    TTestStores stores{logs.Text(), store};
    std::string pedals;
    TPedalDocument document;
};
