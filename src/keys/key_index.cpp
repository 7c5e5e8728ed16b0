/*
 * Fills two hash maps in one pass over a key list and answers lookups from them, handing out
 * pointers to keys the list still owns.
 */
#include "keys/key_index.h"

#include "config/text.h"

TKeyIndex::TKeyIndex(const TKeyList& keys) : keys_(&keys), revision_(keys.Revision()) {
    for (int i = 0; i < keys.Count(); ++i) {
        const TKey* key = keys.Items(i);
        // try_emplace keeps an existing entry, so with 91 listed before 92, "win" finds 91 while
        // both codes stay findable.
        byCode_.try_emplace(key->Code, key);
        if (!key->Token.empty()) {
            byToken_.try_emplace(LowerCase(key->Token), key);
        }
    }
}

bool TKeyIndex::Describes(const TKeyList& keys) const {
    return keys_ == &keys && revision_ == keys.Revision();
}

const TKey* TKeyIndex::FindByCode(std::uint16_t code) const {
    const auto found = byCode_.find(code);
    return found == byCode_.end() ? nullptr : found->second;
}

const TKey* TKeyIndex::FindByToken(std::string_view token) const {
    if (token.empty()) {
        return nullptr;
    }
    const auto found = byToken_.find(LowerCase(token));
    return found == byToken_.end() ? nullptr : found->second;
}
