#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdlib>
#include <sys/wait.h>
#endif

// What a program run by RunProgram came to.
struct TRun {
    int status = -1;      // exit status; -1 when it did not start or did not end normally
    std::string out;      // standard output read as text, as this system reads text files
    std::string outBytes; // standard output byte for byte
    std::string err;      // standard error read as text
};

// A path given as UTF-8 text, and the UTF-8 text of a path, whatever the system's own form.
inline std::filesystem::path Utf8Path(const std::string& text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

inline std::string Utf8Text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

namespace program_run_detail {

inline std::string ReadFile(const std::filesystem::path& file, std::ios::openmode mode) {
    std::ifstream in(file, mode);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

#ifdef _WIN32

inline std::wstring Wide(const std::string& utf8) {
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

// One argument quoted so that the C library's command-line parser gives it back unchanged:
// backslashes are doubled only where a quote follows them.
inline std::wstring QuotedArgument(const std::wstring& arg) {
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

inline HANDLE InheritableFile(const std::filesystem::path& file, bool write) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(file.c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

inline int Start(const std::string& program, const std::vector<std::string>& args,
                 const std::string& input, const std::filesystem::path& out,
                 const std::filesystem::path& err) {
    std::wstring commandLine = QuotedArgument(Wide(program));
    for (const std::string& arg : args) {
        commandLine += L" " + QuotedArgument(Wide(arg));
    }
    const HANDLE in =
        InheritableFile(input.empty() ? std::filesystem::path(L"NUL") : Utf8Path(input), false);
    const HANDLE outFile = InheritableFile(out, true);
    const HANDLE errFile = InheritableFile(err, true);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = outFile;
    startup.hStdError = errFile;
    PROCESS_INFORMATION process{};
    const std::wstring application = Wide(program);
    const BOOL started = CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr,
                                        TRUE, 0, nullptr, nullptr, &startup, &process);
    for (const HANDLE h : {in, outFile, errFile}) {
        if (h != INVALID_HANDLE_VALUE) {
            CloseHandle(h);
        }
    }
    if (!started) {
        return -1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    const BOOL known = GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return known ? static_cast<int>(code) : -1;
}

#else

inline std::string ShellQuoted(const std::string& arg) {
    std::string quoted = "'";
    for (const char c : arg) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

#endif

} // namespace program_run_detail

// Runs a program with the arguments (UTF-8 text), standard input from the file input (none:
// empty), standard output and error into files "stdout" and "stderr" of folder. Shell text in
// before comes first (limits, a pipe into the program); only where there is a POSIX shell, and
// it must be empty elsewhere.
inline TRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                       const std::filesystem::path& folder, const std::string& input = "",
                       const std::string& before = "") {
    namespace detail = program_run_detail;
    const std::filesystem::path out = folder / "stdout";
    const std::filesystem::path err = folder / "stderr";
    TRun run;
#ifdef _WIN32
    run.status = before.empty() ? detail::Start(program, args, input, out, err) : -1;
#else
    std::string command = before + detail::ShellQuoted(program);
    for (const std::string& arg : args) {
        command.append(" ").append(detail::ShellQuoted(arg));
    }
    if (!input.empty()) {
        command.append(" <").append(detail::ShellQuoted(input));
    }
    command.append(" >").append(detail::ShellQuoted(out.string()));
    command.append(" 2>").append(detail::ShellQuoted(err.string()));
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
    run.out = detail::ReadFile(out, std::ios::in);
    run.outBytes = detail::ReadFile(out, std::ios::in | std::ios::binary);
    run.err = detail::ReadFile(err, std::ios::in);
    return run;
}
