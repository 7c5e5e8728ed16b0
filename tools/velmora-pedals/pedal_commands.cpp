#include "pedal_commands.h"

#include "keys/action_check.h"
#include "keys/key_table.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

// Why a path cannot be read, or empty when it can.
std::string Unreadable(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        return "is a folder, not a file";
    }
    if (!TFileService::IsExistingFile(path)) {
        return "no such file";
    }
    std::ifstream probe(path, std::ios::binary);
    if (!probe) {
        return std::strerror(errno);
    }
    return {};
}

std::string Ranges(const TPedalsPos& ranges) {
    std::string text;
    for (const TPedalPos& range : ranges) {
        if (!text.empty()) {
            text += ',';
        }
        text += std::to_string(range.StartPos) + "-" + std::to_string(range.EndPos);
    }
    return text;
}

} // namespace

TPedalFile::TPedalFile() {
    BuildKeyTable(keys_.Keys);
}

bool TPedalFile::Load(const std::string& path, std::string& errorText) {
    path_ = path;
    if (const std::string why = Unreadable(path); !why.empty()) {
        errorText = "cannot read " + path + ": " + why;
        return false;
    }
    // A failure past the check above (the file vanished, a read error) comes back from the file
    // service as its error text; the caller prints that one line.
    file_.Load(path, errorText);
    if (!errorText.empty()) {
        return false;
    }
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        keys_.TextToKeys(&keys_.InputKeys[n], file_.Pedals[n]);
    }
    return true;
}

std::string TPedalFile::ShowText() const {
    std::string out;
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        const TKeyList& list = keys_.InputKeys[n];
        const TDisplayText shown = keys_.DisplayText(&list);
        out.append(InputTag(n))
            .append("\t")
            .append(list.IsMacro ? "macro" : "single")
            .append("\t")
            .append(shown.Text)
            .append("\t")
            .append(Ranges(shown.Ranges))
            .append("\n");
    }
    return out;
}

std::string TPedalFile::NormalizedBytes() {
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        file_.Pedals[n] = keys_.KeysToText(&keys_.InputKeys[n]);
    }
    file_.KeepLines.fill(false);
    return file_.PrepareSave();
}

std::string TPedalFile::CheckReport() const {
    // The editor takes an input's action from the last of its lines; earlier ones are replaced.
    PerInput<int> lineOfInput{};
    for (std::size_t i = 0; i < file_.Lines.size(); ++i) {
        if (const int n = TFileService::InputOfLine(file_.Lines[i]); n != kNoInput) {
            lineOfInput[n] = static_cast<int>(i) + 1;
        }
    }
    std::string report;
    for (std::size_t i = 0; i < file_.Lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        const int n = TFileService::InputOfLine(file_.Lines[i]);
        if (n == kNoInput || lineOfInput[n] != lineNumber) {
            continue;
        }
        for (const TActionProblem& problem : CheckActionText(keys_, file_.Pedals[n])) {
            report.append(path_)
                .append(":")
                .append(std::to_string(lineNumber))
                .append(": ")
                .append(InputTag(n))
                .append(": ")
                .append(problem.Message)
                .append("\n");
        }
    }
    return report;
}
