/*
 * Cuts items out of an action text as views into it, so the text must outlive them.
 */
#include "keys/action_items.h"

TMacroItem ReadMacroItem(std::string_view text, std::size_t start) {
    TMacroItem item;
    item.Open = text.find('{', start);
    item.Close = text.find('}', start);
    // In "ab{-x}{y}" read from 0, Open is 2, Close 5 and Next 6, with the token "x" as a Press.
    item.Next = item.Close == std::string_view::npos ? text.size() : item.Close + 1;
    if (item.Open == std::string_view::npos || item.Close == std::string_view::npos ||
        item.Close < item.Open) {
        return item;
    }
    std::string_view body = text.substr(item.Open + 1, item.Close - item.Open - 1);
    // "{-}" leaves an empty token, which ends the reading just as "{}" does.
    if (!body.empty() && body.front() == '-') {
        item.Kind = TItemKind::Press;
        body.remove_prefix(1);
    } else if (!body.empty() && body.front() == '+') {
        item.Kind = TItemKind::Release;
        body.remove_prefix(1);
    }
    item.Token = body;
    return item;
}

TSingleItem ReadSingleItem(std::string_view text) {
    TSingleItem item;
    item.Close = text.find(']');
    // Close of 0 would make the length wrap around.
    if (item.Close != std::string_view::npos && item.Close >= 1) {
        item.Token = text.substr(1, item.Close - 1);
    }
    return item;
}
