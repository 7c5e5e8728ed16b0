#pragma once

#include "keys/key.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

// Constant-time lookups over a key list, with the answers of a walk from the first key: where
// several keys share a code or a token, the first one wins. Valid while the list is unchanged.
class TKeyIndex {
public:
    explicit TKeyIndex(const TKeyList& keys);

    // True while the index still describes the list (same list, no key added or removed).
    bool Describes(const TKeyList& keys) const;

    const TKey* FindByCode(std::uint16_t code) const;
    // Matched without regard to ASCII case; an empty text matches nothing.
    const TKey* FindByToken(std::string_view token) const;

private:
    const TKeyList* keys_;
    std::uint64_t revision_;
    std::unordered_map<std::uint16_t, const TKey*> byCode_;
    std::unordered_map<std::string, const TKey*> byToken_; // lower-case token
};
