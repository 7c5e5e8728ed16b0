#include "pedal_commands.h"

#include "config/file_error.h"
#include "config/file_io.h"
#include "config/paths.h"
#include "config/platform.h"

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

std::string ShownPath(const std::string& path) {
    return path == kStandardInput ? "(standard input)" : path;
}

} // namespace

bool LoadPedalFile(TPedalDocument& document, const std::string& path, std::string& errorText) {
    errorText.clear();
    try {
        if (path == kStandardInput) {
            // The file's own bytes: in text mode each CR LF would become LF on Windows.
            SetBinaryMode(stdin);
            std::string bytes;
            try {
                bytes = ReadWholeStream(stdin);
            } catch (const FileError& failure) {
                errorText = std::string("cannot read standard input: ") + failure.what();
                return false;
            }
            document.LoadBytes(bytes);
            return true;
        }
        if (const std::string why = Unreadable(path); !why.empty()) {
            errorText = "cannot read " + path + ": " + why;
            return false;
        }
        // A failure past the check above (a file of the wrong kind or size, a read error) comes
        // back from the file service as its error text; the caller prints that line.
        switch (document.Load(path, errorText)) {
        case TLoadResult::Loaded:
            return true;
        case TLoadResult::Failed:
            return false;
        case TLoadResult::OutOfMemory:
            break;
        }
    } catch (const std::bad_alloc&) {
    }
    errorText = "cannot read " + ShownPath(path) + ": " + std::generic_category().message(ENOMEM);
    return false;
}

std::string ShowText(const TPedalDocument& document) {
    std::string out;
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        const TKeyList& list = document.Actions(n);
        const TDisplayText shown = document.Keys().DisplayText(&list);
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

std::string CheckReport(TPedalDocument& document, const std::string& path) {
    std::string report;
    for (const TLineProblem& problem : document.Check()) {
        report.append(ShownPath(path))
            .append(":")
            .append(std::to_string(problem.LineNumber))
            .append(": ")
            .append(InputTag(problem.Input))
            .append(": ")
            .append(problem.Message)
            .append("\n");
    }
    return report;
}
