// Saves a change to a pedal file as the window does, for tests/faults: loads FILE, applies one
// step, and saves it with the fault plan armed around the save alone. Prints "saved", or
// "failed" and the error text the window would show, one a line; exits 0 when saved and 2 when
// not.
#include "config/error_log.h"
#include "config/version_store.h"
#include "document/pedal_document.h"

#include <dlfcn.h>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: document_save_worker FILE VERSIONS_FOLDER\n";
        return 64;
    }
    using TStep = void (*)();
    const auto arm = reinterpret_cast<TStep>(dlsym(RTLD_DEFAULT, "velmora_fault_arm"));
    const auto finish = reinterpret_cast<TStep>(dlsym(RTLD_DEFAULT, "velmora_fault_finish"));
    if (arm == nullptr || finish == nullptr) {
        std::cerr << "document_save_worker: the fault plan library is not loaded\n";
        return 64;
    }
    SetLogFilesWritten(false);
    SetVersionsFolder(argv[2]);

    TPedalDocument document;
    std::string error;
    if (document.Load(argv[1], error) != TLoadResult::Loaded) {
        std::cerr << "document_save_worker: " << error << "\n";
        return 64;
    }
    std::vector<std::pair<int, TKeyList>> step(2);
    step[0].first = 1;
    document.Keys().TextToKeys(&step[0].second, TPedalText{"[f5]", false});
    step[1].first = 5;
    document.Keys().TextToKeys(&step[1].second, TPedalText{"{-ctrl}{c}{+ctrl}", true});
    if (!document.ApplyStep(step)) {
        std::cerr << "document_save_worker: the step changed nothing\n";
        return 64;
    }

    arm();
    const bool saved = document.Save(error) == TSaveResult::Saved;
    finish();

    if (saved) {
        std::cout << "saved\n";
        return 0;
    }
    std::cout << "failed\n" << error << "\n";
    return 2;
}
