// velmora-pedals: reads a pedal configuration file the way the editor does, without writing it.
#include "config/error_log.h"
#include "config/file_io.h"
#include "config/platform.h"
#include "pedal_commands.h"
#include "version.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr int kOk = 0;
constexpr int kFoundProblems = 1;
constexpr int kUsageError = 2;

constexpr std::string_view kHelp =
    "Usage: velmora-pedals COMMAND FILE\n"
    "       velmora-pedals --help | --version\n"
    "\n"
    "Reads a pedal configuration file (pedals.txt) as the editor reads it. The file is never\n"
    "written. FILE may be - for standard input; at most 16 MiB are read.\n"
    "\n"
    "Commands:\n"
    "  show FILE       one line per input, lpedal to jack4: tag, mode (single or macro),\n"
    "                  the action as the editor shows it and its highlighted ranges\n"
    "                  (start-end, comma-separated), separated by tabs\n"
    "  normalize FILE  writes to standard output the file as the editor would save it\n"
    "  check FILE      lists what the editor cannot read in the actions and would drop,\n"
    "                  and where a save would change what an action does, one line each\n"
    "                  as FILE:LINE: TAG: message\n"
    "\n"
    "Exit status: 0 success (check: nothing found), 1 check found something,\n"
    "2 wrong usage or a file that cannot be read.\n";

int UsageError(const std::string& message) {
    std::cerr << "velmora-pedals: " << message << " (see velmora-pedals --help)\n";
    return kUsageError;
}

int Run(const std::vector<std::string_view>& args) {
    if (args.empty()) {
        return UsageError("missing command");
    }
    const std::string_view command = args[0];
    if (command == "--help" || command == "--version") {
        if (args.size() > 1) {
            return UsageError("unexpected argument after " + std::string(command));
        }
        std::cout << (command == "--help" ? kHelp : VELMORA_VERSION_STRING "\n");
        return kOk;
    }
    if (command != "show" && command != "normalize" && command != "check") {
        return UsageError("unknown command '" + std::string(command) + "'");
    }
    if (args.size() < 2) {
        return UsageError(std::string(command) + ": missing FILE");
    }
    if (args.size() > 2) {
        return UsageError(std::string(command) + ": only one FILE is read");
    }

    // The file service shows its failures in an error box and logs them beside the program;
    // here the one line below says it, and a tool that only reads leaves no files behind.
    SetErrorBoxHandler([](const std::string&) {});
    SetLogFilesWritten(false);
    TPedalDocument document;
    const std::string path(args[1]);
    std::string errorText;
    if (!LoadPedalFile(document, path, errorText)) {
        std::cerr << "velmora-pedals: " << errorText << "\n";
        return kUsageError;
    }
    if (command == "show") {
        std::cout << ShowText(document);
    } else if (command == "normalize") {
        const std::string bytes = document.NormalizedBytes();
        // The file's own bytes: in text mode each CR LF would become CR CR LF on Windows.
        SetBinaryMode(stdout);
        std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    } else {
        const std::string report = CheckReport(document, path);
        std::cout << report;
        return report.empty() ? kOk : kFoundProblems;
    }
    return kOk;
}

} // namespace

int main(int argc, char** argv) {
    IgnoreFileSizeSignal();
    const std::vector<std::string> arguments = ProgramArguments(argc, argv);
    const std::vector<std::string_view> args(arguments.begin(), arguments.end());
    int status = kOk;
    try {
        status = Run(args);
    } catch (const std::bad_alloc&) {
        // A file near the size limit can hold more steps than memory takes: say so and stop.
        std::cerr << "velmora-pedals: " << std::generic_category().message(ENOMEM) << "\n";
        return kUsageError;
    }
    std::cout.flush();
    // A write that failed before (a full disk, a size limit) leaves the stream's error set.
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::cerr << "velmora-pedals: cannot write to standard output\n";
        return kUsageError;
    }
    return status;
}
