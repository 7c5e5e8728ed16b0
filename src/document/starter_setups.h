#pragma once

#include <string_view>
#include <vector>

// A setup that comes with the program, for a common use of the pedals.
struct TStarterSetup {
    std::string_view Name;
    std::string_view Description; // one line: what it is for and the keys it gives
    std::string_view Bytes;       // its file: the seven input lines, as a save writes them
};

// The starter setups, in the order they are offered.
const std::vector<TStarterSetup>& StarterSetups();
