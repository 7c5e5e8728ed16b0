#pragma once

#include "key_list_description.h"
#include "keys/action_check.h"
#include "keys/key.h"
#include "keys/key_service.h"
#include "keys/key_table.h"

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

// One step of an action list as the tests write it: the key by token (or by code where two keys
// share a token), its modifiers and its press/release mark.
struct TStep {
    std::string Token;
    std::string Modifiers = "";
    bool DifPressRel = false;
    std::uint16_t Code = 0; // when set, chooses the key instead of Token
};

// A key service with the key table built, as the main window has it.
inline void BuildTable(TKeyService& service) {
    BuildKeyTable(service.Keys);
}

inline TKeyList MakeList(const TKeyService& service, bool isMacro,
                         const std::vector<TStep>& steps) {
    TKeyList list;
    list.IsMacro = isMacro;
    for (const TStep& step : steps) {
        const TKey* key =
            step.Code != 0 ? service.FindByCode(step.Code) : service.FindByToken(step.Token);
        if (key == nullptr) {
            throw std::invalid_argument("no key " + step.Token);
        }
        auto copy = key->Clone();
        copy->Modifiers = step.Modifiers;
        copy->DifPressRel = step.DifPressRel;
        list.Add(std::move(copy));
    }
    return list;
}

// A problem found by a check, for failure messages.
inline void PrintTo(const TActionProblem& problem, std::ostream* os) {
    *os << problem.Pos << ": " << problem.Message;
}
