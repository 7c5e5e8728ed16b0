#pragma once

#include "keys/key.h"
#include "keys/key_service.h"

#include <cstdint>
#include <initializer_list>

// A list of the table's keys for the codes, in the mode given.
inline TKeyList KeyListOf(const TKeyService& keys, std::initializer_list<std::uint16_t> codes,
                          bool macro) {
    TKeyList list;
    list.IsMacro = macro;
    for (const std::uint16_t code : codes) {
        list.Add(keys.FindByCode(code)->Clone());
    }
    return list;
}
