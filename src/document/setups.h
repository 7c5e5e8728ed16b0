#pragma once

#include "config/pedal_records.h"
#include "config/setup_store.h"
#include "document/pedal_document.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Seven actions kept under a name, as a file of the configuration file's own form: one of the
// starter setups that come with the program, or one the user keeps in the setups folder.
struct TSetup {
    std::string Name;
    std::string Description; // a starter's one line; empty for a kept setup
    std::string Path;        // a kept setup's file; empty for a starter

    bool IsStarter() const { return Path.empty(); }
};

// The starter setups in their own order, then the kept ones by name.
std::vector<TSetup> ListSetups();
// The setup of that name, its letters compared as the system compares file names; none when
// there is no such setup.
std::optional<TSetup> FindSetup(std::string_view name);
// The setup's file: a starter's as built in, a kept one's as read. Throws FileError.
std::string ReadSetupBytes(const TSetup& setup);

// Whether a name may be given to a setup kept anew or renamed: a file name as CheckSetupName
// wants it and the name of no other setup (the one renamed aside).
TSetupName CheckNewSetupName(std::string_view name, std::string_view renamed = {});

// What keeps a file from being a setup: what velmora-pedals check would report in it, or not one
// line of it being an input's.
struct TSetupCheck {
    bool HasInputLine = false;
    std::vector<TLineProblem> Problems;

    bool Fine() const { return HasInputLine && Problems.empty(); }
};
TSetupCheck CheckSetup(std::string_view bytes);

// The actions of a setup's file, read as the configuration file is, for the inputs it has a
// line for; an input without one has none here, and keeps its own action where the setup is
// applied. A setup kept from the window names all seven.
TInputActions SetupActions(std::string_view bytes);
// The file of a setup of these actions: the seven input lines as the save of a new file writes
// them.
std::string SetupFileBytes(const PerInput<TPedalText>& actions);
