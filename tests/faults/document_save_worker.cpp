// Saves a change to a pedal file as the window does, for tests/faults: loads FILE, applies one
// step, and saves it with the fault plan armed around the save alone. Prints "saved", or
// "failed" and the error text the window would show, one a line; exits 0 when saved and 2 when
// not.
#include "config/error_log.h"
#include "config/version_store.h"
#include "document/pedal_document.h"
#include "document_change.h"

#include <dlfcn.h>
#include <iostream>
#include <string>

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
    if (!LoadAndChangeAsTheWindowDoes(document, argv[1], 5, error)) {
        std::cerr << "document_save_worker: " << error << "\n";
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
