// Saves a change to a pedal file as the window does, for scripts/test-fat.sh: loads FILE, gives
// the left pedal F5 and the jack 1 a macro, and saves through the document, keeping the earlier
// version under VERSIONS_FOLDER. Prints "saved", or "failed" and the error text the window would
// show, one a line; exits 0 when saved, 2 when not and 64 when it could not try.
#include "config/error_log.h"
#include "config/version_store.h"
#include "document/pedal_document.h"

#include <iostream>
#include <string>
#include <utility>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: fat_document_save FILE VERSIONS_FOLDER\n";
        return 64;
    }
    SetLogFilesWritten(false);
    SetVersionsFolder(argv[2]);

    TPedalDocument document;
    std::string error;
    if (document.Load(argv[1], error) != TLoadResult::Loaded) {
        std::cerr << "fat_document_save: " << error << "\n";
        return 64;
    }
    std::vector<std::pair<int, TKeyList>> step(2);
    step[0].first = 1;
    document.Keys().TextToKeys(&step[0].second, TPedalText{"[f5]", false});
    step[1].first = 4;
    document.Keys().TextToKeys(&step[1].second, TPedalText{"{-ctrl}{c}{+ctrl}", true});
    if (!document.ApplyStep(step)) {
        std::cerr << "fat_document_save: the step changed nothing\n";
        return 64;
    }
    if (document.Save(error) == TSaveResult::Saved) {
        std::cout << "saved\n";
        return 0;
    }
    std::cout << "failed\n" << error << "\n";
    return 2;
}
