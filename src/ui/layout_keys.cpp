/*
 * Narrows a character lookup to the keys that the key table has, and splits an accented character
 * into base and accent.
 */
#include "ui/layout_keys.h"

#include "keys/key_service.h"

#include <QList>

TLayoutLookup InTable(const TLayoutLookup& lookup, const TKeyService& keys) {
    // Holds the key service by reference: it must outlive the returned lookup.
    return [lookup, &keys](char32_t character) {
        TCharKey key = lookup(character);
        if (key.Reach == TCharKey::TReach::Typed && keys.FindByCode(key.Code) == nullptr) {
            key = TCharKey{};
        }
        return key;
    };
}

TAccented Decompose(char32_t character) {
    const QString decomposed =
        QString::fromUcs4(&character, 1).normalized(QString::NormalizationForm_D);
    const QList<uint> points = decomposed.toUcs4();
    // U+00E9 gives "e" and U+0301; a plain letter gives one point and a doubly accented one three,
    // so both come back empty.
    if (points.size() != 2) {
        return {};
    }
    return {static_cast<char32_t>(points[0]), static_cast<char32_t>(points[1])};
}
