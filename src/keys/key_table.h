#pragma once

class TKeyList;

// Appends the 137 keys of the vocabulary to the list, in their fixed order. Lookups return the
// first match, so the order decides which of two keys with the same token ("prtscr", "win") a
// token stands for.
void BuildKeyTable(TKeyList& keys);
