/*
 * Gathers the built-in starters and the user's kept files into one list of setups, and finds,
 * names, checks, reads and builds them. An empty Path marks a starter, whose bytes come from the
 * built-in table; those of any other setup are read from disk. The list is made anew on each call,
 * so nothing is cached here.
 */
#include "document/setups.h"

#include "config/file_io.h"
#include "config/file_service.h"
#include "config/platform.h"
#include "document/starter_setups.h"

#include <algorithm>

std::vector<TSetup> ListSetups() {
    std::vector<TSetup> setups;
    for (const TStarterSetup& starter : StarterSetups()) {
        setups.push_back({std::string(starter.Name), std::string(starter.Description), {}});
    }
    for (const TKeptSetup& kept : ListKeptSetups()) {
        setups.push_back({kept.Name, {}, kept.Path});
    }
    return setups;
}

std::optional<TSetup> FindSetup(std::string_view name) {
    // Starters come first in the list, so one wins over a kept setup of the same name. The list is
    // a temporary of this loop, so the match can be moved out.
    for (TSetup& setup : ListSetups()) {
        if (SameFileName(setup.Name, name)) {
            return std::move(setup);
        }
    }
    return std::nullopt;
}

std::string ReadSetupBytes(const TSetup& setup) {
    if (!setup.IsStarter()) {
        return ReadWholeFile(setup.Path);
    }
    for (const TStarterSetup& starter : StarterSetups()) {
        if (starter.Name == setup.Name) {
            return std::string(starter.Bytes);
        }
    }
    return {};
}

TSetupName CheckNewSetupName(std::string_view name, std::string_view renamed) {
    if (const TSetupName check = CheckSetupName(name); check != TSetupName::Fine) {
        return check;
    }
    for (const TSetup& setup : ListSetups()) {
        // The renamed setup is recognised by its exact old name, so changing only the case of it,
        // "Solo" to "solo", does not clash with itself.
        if (SameFileName(setup.Name, name) && setup.Name != renamed) {
            return setup.IsStarter() ? TSetupName::Starter : TSetupName::Kept;
        }
    }
    return TSetupName::Fine;
}

TSetupCheck CheckSetup(std::string_view bytes) {
    TPedalDocument document;
    document.LoadBytes(bytes);
    TSetupCheck check;
    const std::vector<std::string>& lines = document.File().Lines;
    check.HasInputLine = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return TFileService::InputOfLine(line) != kNoInput;
    });
    check.Problems = document.Check();
    return check;
}

TInputActions SetupActions(std::string_view bytes) {
    TFileService file;
    file.LoadBytes(bytes);
    TInputActions actions;
    for (const std::string& line : file.Lines) {
        if (const int n = TFileService::InputOfLine(line); n != kNoInput) {
            // A repeated input just takes the same record again: file.Pedals was filled before
            // this loop.
            actions[n] = file.Pedals[n];
        }
    }
    return actions;
}

std::string SetupFileBytes(const PerInput<TPedalText>& actions) {
    TFileService file;
    file.Pedals = actions;
    return file.PrepareSave();
}
