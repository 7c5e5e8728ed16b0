/*
 * Joins each starter's name and description, written here, with the bytes of its file from a table
 * compiled into the program. The files are looked up by name at run time, on the first call, and
 * the finished list is shared by later callers.
 */
#include "document/starter_setups.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

struct TStarterFile {
    std::string_view Name;
    std::string_view Bytes;
};

// The files of src/document/setups, made into a table by the build.
constexpr TStarterFile kFiles[] = {
#include "starter_setup_files.inc"
};

// Gives an empty view when the table has no such name: a misspelt file name still compiles and
// leaves that starter without bytes.
std::string_view FileBytes(std::string_view name) {
    const auto* file = std::find_if(std::begin(kFiles), std::end(kFiles),
                                    [name](const TStarterFile& f) { return f.Name == name; });
    return file != std::end(kFiles) ? file->Bytes : std::string_view();
}

} // namespace

const std::vector<TStarterSetup>& StarterSetups() {
    // The views point at literals and at the constexpr table, which last as long as the program,
    // so callers may keep them.
    static const std::vector<TStarterSetup> setups = {
        {"Transcription",
         "Transcription players: left pedal back (F7), middle play and pause (F4), right "
         "forward (F8).",
         FileBytes("transcription.txt")},
        {"Page turning",
         "Sheet music, books and slides: left pedal previous page (Page Up), right next page "
         "(Page Down).",
         FileBytes("page-turning.txt")},
        {"Video editing",
         "Video editors: left pedal plays backwards (J), middle stops (K), right plays forwards "
         "(L).",
         FileBytes("video-editing.txt")},
        {"Push to talk",
         "Calls and meetings: the middle pedal holds Ctrl+Space down while it is held, to talk "
         "while muted.",
         FileBytes("push-to-talk.txt")},
        {"Editing at work",
         "Left pedal copies (Ctrl+C), middle pastes (Ctrl+V), right undoes (Ctrl+Z).",
         FileBytes("editing-at-work.txt")},
        {"Mouse clicks",
         "Left pedal is the left mouse button, middle double-clicks, right is the right "
         "mouse button.",
         FileBytes("mouse-clicks.txt")},
    };
    return setups;
}
