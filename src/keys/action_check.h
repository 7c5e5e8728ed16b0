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
// in the order of the text, and the first point where the text that a save writes for the
// action would do something else than this text does. Empty when the text is read completely
// and a save keeps its meaning. The service reads the text as the editor does.
std::vector<TActionProblem> CheckActionText(TKeyService& service, const TPedalText& action);
