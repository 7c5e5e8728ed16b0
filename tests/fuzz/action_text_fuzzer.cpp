// An action text read, written and read again: the second reading gives the list of the first,
// and what the list shows stays within its text.
#include "config/text.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    TKeyService& keys = FuzzKeyService();
    // The first byte chooses the form; the rest is the text.
    const TPedalText action{std::string(reinterpret_cast<const char*>(data) + 1, size - 1),
                            (data[0] & 1) != 0};

    TKeyList once;
    keys.TextToKeys(&once, action);
    const TPedalText written = keys.KeysToText(&once);
    TKeyList twice;
    keys.TextToKeys(&twice, written);
    if (!twice.SameAs(&once)) {
        FuzzFailure("read back differently\ntext:    " + action.Text +
                    "\nwritten: " + written.Text + "\nonce:    " + Describe(once) +
                    "\ntwice:   " + Describe(twice));
    }
    if (!(keys.KeysToText(&twice) == written)) {
        FuzzFailure("written differently the second time: " + written.Text);
    }
    if (keys.HeldKeys.Count() != 0) {
        FuzzFailure("modifiers still held after reading");
    }

    const TDisplayText shown = keys.DisplayText(&once);
    const int length = Utf16Length(shown.Text);
    int last = 0;
    for (const TPedalPos& range : shown.Ranges) {
        if (range.StartPos < last || range.EndPos < range.StartPos || range.EndPos > length) {
            FuzzFailure("a highlighted range outside the shown text: " + shown.Text);
        }
        last = range.EndPos;
    }
    return 0;
}
