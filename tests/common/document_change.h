#pragma once

#include "document/pedal_document.h"

#include <string>
#include <utility>
#include <vector>

// For the programs that save as the window does under a harness (tests/faults, tests/fat): loads
// the file and gives the document one step of history, as Done gives it: the left pedal F5 and
// macroInput the macro Ctrl+C. False, with why in error, when the file cannot be loaded or the
// step changes nothing.
inline bool LoadAndChangeAsTheWindowDoes(TPedalDocument& document, const std::string& path,
                                         int macroInput, std::string& error) {
    if (document.Load(path, error) != TLoadResult::Loaded) {
        return false;
    }
    TActionChanges step(2);
    step[0].Input = 1;
    document.Keys().TextToKeys(&step[0].List, TPedalText{"[f5]", false});
    step[1].Input = macroInput;
    document.Keys().TextToKeys(&step[1].List, TPedalText{"{-ctrl}{c}{+ctrl}", true});
    if (!document.ApplyStep(step)) {
        error = "the step changed nothing";
        return false;
    }
    return true;
}
