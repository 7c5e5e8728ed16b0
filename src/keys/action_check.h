#pragma once

#include "config/pedal_records.h"

#include <cstddef>
#include <string>
#include <vector>

class TKeyService;

// Something in an action text that reading it skips or drops.
struct TActionProblem {
    std::size_t Pos = 0; // where in the text it begins
    std::string Message;

    bool operator==(const TActionProblem&) const = default;
};

// Everything in the action that TKeyService::ParseText cannot read and leaves out of the list,
// in the order of the text. Empty when the text is read completely.
std::vector<TActionProblem> CheckActionText(const TKeyService& service, const TPedalText& action);
