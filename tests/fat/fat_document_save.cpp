// Saves a change to a pedal file as the window does, for scripts/test-fat.sh: loads FILE, gives
// the left pedal F5 and the jack 1 a macro, and saves through the document, keeping the earlier
// version under VERSIONS_FOLDER. Prints "saved", or "failed" and the error text the window would
// show, one a line; exits 0 when saved, 2 when not and 64 when it could not try.
#include "config/error_log.h"
#include "config/version_store.h"
#include "document/pedal_document.h"
#include "document_change.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: fat_document_save FILE VERSIONS_FOLDER\n";
        return 64;
    }
    SetLogFilesWritten(false);
    SetVersionsFolder(argv[2]);

    TPedalDocument document;
    std::string error;
    if (!LoadAndChangeAsTheWindowDoes(document, argv[1], 4, error)) {
        std::cerr << "fat_document_save: " << error << "\n";
        return 64;
    }
    if (document.Save(error) == TSaveResult::Saved) {
        std::cout << "saved\n";
        return 0;
    }
    std::cout << "failed\n" << error << "\n";
    return 2;
}
