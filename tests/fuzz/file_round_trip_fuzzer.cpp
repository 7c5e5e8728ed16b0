// A whole file read, its actions written anew and saved, and read again: the actions come back
// as they were saved, the lines that are no action's stay, what follows a Ctrl-Z is written
// back as it was, and a second save writes the same bytes. A file on disk takes the same road
// through Load and Save.
#include "config/error_log.h"
#include "config/file_service.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

// Writes every action anew from what reading it gives, as the editor's save does.
PerInput<TKeyList> Normalize(TFileService& file) {
    TKeyService& keys = FuzzKeyService();
    PerInput<TKeyList> lists;
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        keys.TextToKeys(&lists[n], file.Pedals[n]);
        file.Pedals[n] = keys.KeysToText(&lists[n]);
    }
    return lists;
}

// A folder for the files of this run, on a memory file system where there is one.
const std::filesystem::path& WorkFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::path("/dev/shm");
        if (!std::filesystem::is_directory(base, ec)) {
            base = std::filesystem::temp_directory_path();
        }
        const auto made = base / ("velmora-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    return folder;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A failure of a file operation is a finding of its own: its error text says so below.
    SetLogFilesWritten(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TFileService first;
    first.LoadBytes(bytes);
    const std::size_t lineCount = first.Lines.size();
    const PerInput<TKeyList> lists = Normalize(first);
    const std::string saved = first.PrepareSave();
    // The lines end in CR LF; what followed a Ctrl-Z comes after them as it was.
    const std::size_t tail = bytes.find('\x1A');
    const std::string_view after =
        tail == std::string_view::npos ? std::string_view() : bytes.substr(tail);
    const std::string_view lines = std::string_view(saved).substr(0, saved.size() - after.size());
    if (!saved.ends_with(after) || lines.size() < 2 || !lines.ends_with("\r\n") ||
        first.Lines.size() < lineCount) {
        FuzzFailure("a save lost lines, their ends or what followed a Ctrl-Z");
    }

    TFileService second;
    second.LoadBytes(saved);
    if (second.Lines != first.Lines) {
        FuzzFailure("the saved lines read back differently");
    }
    TKeyService& keys = FuzzKeyService();
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        TKeyList list;
        keys.TextToKeys(&list, second.Pedals[n]);
        if (!list.SameAs(&lists[n])) {
            FuzzFailure("input " + std::to_string(n) + " read back as " + Describe(list) +
                        ", saved as " + Describe(lists[n]));
        }
    }
    Normalize(second);
    if (second.PrepareSave() != saved) {
        FuzzFailure("a second save wrote other bytes");
    }

    // The same through the file on disk: Load and Save. The disk is slow beside the rest, so
    // every sixteenth input takes this road, the first one included (a single input given to
    // reproduce a finding always does).
    static unsigned count = 0;
    if (count++ % 16 != 0) {
        return 0;
    }
    const auto path = WorkFolder() / "pedals.txt";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    TFileService onDisk;
    std::string error;
    onDisk.Load(path.string(), error);
    if (!error.empty()) {
        FuzzFailure("reported: " + error);
    }
    Normalize(onDisk);
    if (!onDisk.Save(error) || ReadFile(path) != saved) {
        FuzzFailure("the file on disk was saved otherwise: " + error);
    }
    return 0;
}
