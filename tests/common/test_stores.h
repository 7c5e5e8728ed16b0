#pragma once

#include "config/error_log.h"
#include "config/journal_store.h"
#include "config/version_store.h"
#include "temp_folder.h"

#include <string>
#include <utility>

// While it lives, error logs, kept versions and journals go to folders of the test's own, never
// the user's: logsFolder, and "versions" and "journals" in store.
// The logs and journals go back to the program's own folders when it goes, the versions to the
// folder set before it, which a test program's main may have chosen.
class TTestStores {
public:
    TTestStores(std::string logsFolder, const TempFolder& store)
        : previousVersions(VersionsFolder()) {
        SetDefaultLogFolder(std::move(logsFolder));
        SetVersionsFolder(store.File("versions"));
        SetJournalsFolder(store.File("journals"));
    }
    ~TTestStores() {
        SetDefaultLogFolder({});
        SetVersionsFolder(previousVersions);
        SetJournalsFolder({});
    }
    TTestStores(const TTestStores&) = delete;
    TTestStores& operator=(const TTestStores&) = delete;

private:
    std::string previousVersions;
};
