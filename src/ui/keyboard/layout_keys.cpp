/*
 * Supports the layout lookups with three small services: it narrows a lookup to the keys the key
 * table holds, splits an accented letter into base and mark, and pairs each mark with the spacing
 * form that names its dead key.
 */
#include "ui/keyboard/layout_keys.h"

#include "keys/key_service.h"

#include <QList>
#include <array>
#include <utility>

TLayoutLookup InTable(const TLayoutLookup& lookup, const TKeyService& keys) {
    // The lookup is copied into the result, but the key service is held by reference and must
    // outlive it.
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
    // "é" gives two points, U+0065 and U+0301, and passes; "e" gives one and "ǖ" three, so both
    // return zeros.
    if (points.size() != 2) {
        return {};
    }
    return {static_cast<char32_t>(points[0]), static_cast<char32_t>(points[1])};
}

namespace {

// The accents that layouts put on dead keys: combining form, spacing form.
constexpr std::array<std::pair<char32_t, char32_t>, 13> kAccents{{
    {0x0300, 0x0060},
    {0x0301, 0x00B4},
    {0x0302, 0x005E},
    {0x0303, 0x007E},
    {0x0304, 0x00AF},
    {0x0306, 0x02D8},
    {0x0307, 0x02D9},
    {0x0308, 0x00A8},
    {0x030A, 0x02DA},
    {0x030B, 0x02DD},
    {0x030C, 0x02C7},
    {0x0327, 0x00B8},
    {0x0328, 0x02DB},
}};

} // namespace

char32_t SpacingAccent(char32_t combining) {
    for (const auto& [mark, spacing] : kAccents) {
        if (mark == combining) {
            return spacing;
        }
    }
    return 0;
}

char32_t CombiningAccent(char32_t spacing) {
    for (const auto& [mark, shown] : kAccents) {
        if (shown == spacing) {
            return mark;
        }
    }
    return 0;
}
