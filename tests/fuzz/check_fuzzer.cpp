// A whole file read and each input's action checked: the messages are safe to print, in text
// order, and a text that a save writes is found clean.
#include "config/file_service.h"
#include "config/text.h"
#include "fuzz_support.h"
#include "keys/action_check.h"

#include <cstddef>
#include <cstdint>

namespace {

// Valid UTF-8 without control characters (C0, DEL, C1): nothing in it acts on a terminal.
bool IsPrintable(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, i);
        const auto lead = static_cast<unsigned char>(text[i]);
        if (length == 0 || (length == 1 && (lead < 0x20 || lead == 0x7F)) ||
            (length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0)) {
            return false;
        }
        i += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TKeyService& keys = FuzzKeyService();
    TFileService file;
    file.LoadBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        const TPedalText& action = file.Pedals[n];
        std::size_t last = 0;
        for (const TActionProblem& problem : CheckActionText(keys, action)) {
            if (problem.Pos < last || problem.Pos > action.Text.size()) {
                FuzzFailure("a problem out of place: " + problem.Message);
            }
            if (!IsPrintable(problem.Message)) {
                FuzzFailure("a message that is not safe to print: " + problem.Message);
            }
            last = problem.Pos;
        }

        TKeyList list;
        keys.TextToKeys(&list, action);
        const TPedalText written = keys.KeysToText(&list);
        const auto found = CheckActionText(keys, written);
        if (!found.empty()) {
            FuzzFailure("a written text is not clean\ntext:    " + action.Text +
                        "\nwritten: " + written.Text + "\nfound:   " + found.front().Message);
        }
    }
    return 0;
}
