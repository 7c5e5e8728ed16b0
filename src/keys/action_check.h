#pragma once

#include "config/pedal_records.h"
#include "keys/key.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TKeyService;

// A piece of a text from outside in double quotes, cut short so that one message stays one
// readable line. The cut never splits a UTF-8 character; control characters (C0, DEL and C1) and
// bytes that are not part of a valid UTF-8 character are written as \xHH, so that nothing from
// the text acts on the terminal that shows the message.
std::string QuoteForMessage(std::string_view piece);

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

// An action text given on its own, as a pasted action or velmora-pedals' argument, read as the
// editor reads an input's line: lower case, and a text that begins with "{" is a macro. White
// space around it is no part of it. It is taken only whole: when anything in it is not read,
// or it gives no step, Problem says so and List is not to be used.
struct TWholeAction {
    enum class TProblem { None, NoStep, NotRead };

    TKeyList List;
    TProblem Problem = TProblem::None;
    std::string Message; // with NotRead: the first thing that is not read
};
TWholeAction ReadWholeAction(TKeyService& service, std::string_view text);
