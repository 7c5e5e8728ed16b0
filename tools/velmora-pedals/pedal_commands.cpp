#include "pedal_commands.h"

#include "config/file_error.h"
#include "config/file_io.h"
#include "config/paths.h"
#include "config/platform.h"
#include "keys/action_check.h"
#include "keys/key_table.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <new>
#include <system_error>

namespace {

constexpr std::string_view kStandardInput = "-";

// Why a path cannot be read, or empty when it can be tried. Files of the wrong kind or size are
// refused by the file service itself, in its own words.
std::string Unreadable(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(ToFsPath(path), ec);
    if (ec == std::errc::no_such_file_or_directory) {
        return "no such file";
    }
    if (ec) {
        return ec.message();
    }
    if (std::filesystem::is_directory(status)) {
        return "is a folder, not a file";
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
    errorText.clear();
    path_ = path;
    try {
        if (path == kStandardInput) {
            path_ = "(standard input)";
            // The file's own bytes: in text mode each CR LF would become LF on Windows.
            SetBinaryMode(stdin);
            try {
                file_.LoadBytes(ReadWholeStream(stdin));
            } catch (const FileError& failure) {
                errorText = std::string("cannot read standard input: ") + failure.what();
                return false;
            }
        } else {
            if (const std::string why = Unreadable(path); !why.empty()) {
                errorText = "cannot read " + path + ": " + why;
                return false;
            }
            // A failure past the check above (a file of the wrong kind or size, a read error)
            // comes back from the file service as its error text; the caller prints that line.
            file_.Load(path, errorText);
            if (!errorText.empty()) {
                return false;
            }
        }
        for (int n = kFirstInput; n <= kLastInput; ++n) {
            keys_.TextToKeys(&keys_.InputKeys[n], file_.Pedals[n]);
        }
    } catch (const std::bad_alloc&) {
        errorText = "cannot read " + path_ + ": " + std::generic_category().message(ENOMEM);
        return false;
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

std::string TPedalFile::CheckReport() {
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
