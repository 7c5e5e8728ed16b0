#include "config/file_service.h"

#include "config/error_log.h"
#include "config/file_error.h"
#include "config/file_io.h"
#include "config/paths.h"
#include "config/text.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <new>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr char kEndOfFile = 26; // Ctrl-Z: nothing after it is read

// Where reading a file's bytes stops: at its first Ctrl-Z, or its end.
std::size_t ReadEnd(std::string_view content) {
    return std::min(content.find(kEndOfFile), content.size());
}

// Lines as a text file reader sees them: a line ends at CR LF, LF or CR; a line end at the very
// end does not start another line; an empty file is one empty line; a Ctrl-Z ends the file.
std::vector<std::string> SplitLines(std::string_view content) {
    content = content.substr(0, ReadEnd(content));
    std::vector<std::string> lines;
    std::size_t start = 0;
    do {
        const std::size_t end = content.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(content.substr(start));
            break;
        }
        lines.emplace_back(content.substr(start, end - start));
        start = end + 1;
        if (content[end] == '\r' && start < content.size() && content[start] == '\n') {
            ++start;
        }
    } while (start < content.size());
    return lines;
}

// The prefix of an input's lines is "[tag]" or "{tag}", then one character that is skipped.
std::size_t PrefixLength(int n) {
    return InputTag(n).size() + 2;
}

// The folder part of a path with exactly one trailing delimiter.
std::string FolderOf(const std::string& path) {
    std::string folder = ExtractFolder(path);
    while (folder.size() > 1 && IsPathDelimiter(folder.back()) &&
           IsPathDelimiter(folder[folder.size() - 2])) {
        folder.pop_back();
    }
    return folder;
}

} // namespace

std::string TFileService::FullPath() const {
    return Folder + FileName;
}

bool TFileService::IsValid() const {
    return IsNew ||
           (!loadFailed_ && !FileName.empty() && !Folder.empty() && IsExistingFile(FullPath()));
}

bool TFileService::IsExistingFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(ToFsPath(path), ec) && !fs::is_directory(ToFsPath(path), ec);
}

bool TFileService::SetPath(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    const std::string folder = FolderOf(path);
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(ToFsPath(folder), ec)) {
        return false;
    }
    Folder = folder;
    FileName = ExtractFileName(path);
    loadFailed_ = false;
    if (!IsExistingFile(path)) {
        IsNew = true;
    }
    return true;
}

void TFileService::Load(const std::string& path, std::string& errorText) {
    errorText.clear();
    Folder = FolderOf(path);
    FileName = ExtractFileName(path);
    Lines.clear();
    Tail.clear();
    try {
        // Read and parsed aside, so that a failure at any point, running out of memory
        // included, leaves the records as they were.
        const std::string bytes = ReadWholeFile(FullPath());
        std::vector<std::string> lines = SplitLines(bytes);
        PerInput<TPedalText> pedals = ParseLines(lines);
        std::string tail = bytes.substr(ReadEnd(bytes));
        Lines = std::move(lines);
        Pedals = std::move(pedals);
        Tail = std::move(tail);
        Stamp = StampOfBytes(bytes);
        loadFailed_ = false;
    } catch (const std::bad_alloc&) {
        loadFailed_ = true;
        const FileError failure(std::generic_category().message(ENOMEM));
        errorText = LogLoadFailure(path, failure);
    } catch (const std::exception& failure) {
        loadFailed_ = true;
        errorText = LogLoadFailure(path, failure);
    }
}

void TFileService::LoadBytes(std::string_view bytes) {
    std::vector<std::string> lines = SplitLines(bytes);
    PerInput<TPedalText> pedals = ParseLines(lines);
    std::string tail(bytes.substr(ReadEnd(bytes)));
    Lines = std::move(lines);
    Pedals = std::move(pedals);
    Tail = std::move(tail);
    Stamp = StampOfBytes(bytes);
    loadFailed_ = false;
}

bool TFileService::Save(std::string& errorText) {
    errorText.clear();
    try {
        const std::string content = PrepareSave();
        // What the program could not read back is not written: the unit's file would be lost
        // to the editor and the tool alike.
        if (content.size() > kMaxConfigFileBytes) {
            throw FileError("the file would be " + std::to_string(content.size()) +
                            " bytes, larger than the 16 MiB a configuration file may be; "
                            "nothing written");
        }
        ReplaceFileContent(FullPath(), content);
        Stamp = StampOfBytes(content);
    } catch (const std::exception& failure) {
        errorText = "Error saving file: " + Folder + FileName + ", " + failure.what();
        LogError(failure, errorText, "");
        return false;
    }
    IsNew = false;
    return true;
}

std::string TFileService::PrepareSave() {
    if (Lines.empty()) {
        for (int n = kFirstInput; n <= kLastInput; ++n) {
            Lines.push_back(MakeLine(Pedals[n], n));
        }
    } else {
        PerInput<bool> hasLine{};
        for (std::string& line : Lines) {
            if (const int n = InputOfLine(line); n != kNoInput) {
                hasLine[n] = true;
                if (!KeepLines[n]) {
                    line = MakeLine(Pedals[n], n);
                }
            }
        }
        // An action of an input that has no line of its own would otherwise be lost: it gets a
        // line after the last one, which is then its line for later saves.
        for (int n = kFirstInput; n <= kLastInput; ++n) {
            if (!hasLine[n] && !Pedals[n].Text.empty()) {
                Lines.push_back(MakeLine(Pedals[n], n));
            }
        }
    }
    std::string content;
    for (const std::string& line : Lines) {
        content += line;
        content += kLineEnd;
    }
    return content + Tail;
}

int TFileService::InputOfLine(const std::string& line) {
    // "[tag]" or "{tag}" at the very start, the tag in any case.
    if (line.empty() || (line[0] != '[' && line[0] != '{')) {
        return kNoInput;
    }
    const std::size_t close = line.find(line[0] == '[' ? ']' : '}', 1);
    if (close == std::string::npos) {
        return kNoInput;
    }
    return InputOfTag(std::string_view(line).substr(1, close - 1));
}

std::string TFileService::MakeLine(const TPedalText& r, int n) {
    if (!IsInputNumber(n)) {
        return {};
    }
    const std::string tag(InputTag(n));
    return r.IsMacro ? "{" + tag + "}>" + r.Text : "[" + tag + "]>" + r.Text;
}

PerInput<TPedalText> TFileService::ParseLines(const std::vector<std::string>& lines) {
    PerInput<TPedalText> pedals{};
    for (const std::string& line : lines) {
        const int n = InputOfLine(line);
        if (n == kNoInput) {
            continue;
        }
        const std::size_t textStart = PrefixLength(n) + 1;
        pedals[n].Text =
            line.size() > textStart ? LowerCase(line.substr(textStart)) : std::string();
        // The prefix follows the rule of an action's text: "{tag}" makes the input a macro.
        if (IsMacroText(line)) {
            pedals[n].IsMacro = true;
        }
    }
    return pedals;
}

std::string LogLoadFailure(const std::string& path, const std::exception& failure) {
    std::string text = "Error loading file: " + path + ", " + failure.what();
    LogError(failure, text, "");
    return text;
}
