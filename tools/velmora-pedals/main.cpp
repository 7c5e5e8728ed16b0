// velmora-pedals: reads a pedal configuration file the way the editor does; set writes one action.
#include "config/error_log.h"
#include "config/file_io.h"
#include "config/platform.h"
#include "config/unit_drive.h"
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

// The exit statuses that Run returns and main hands on. Status 1 comes from check alone, when its
// report has text; wrong usage and a file that cannot be read or written share 2, so a script
// learns which it was from the line on standard error.
constexpr int kOk = 0;
constexpr int kFoundProblems = 1;
constexpr int kUsageOrFileError = 2;

// Printed unchanged by --help. The command names are tested again as literals in Run and the
// statuses are the constants above, so a change to either needs the same change in this text.
constexpr std::string_view kHelp =
    "Usage: velmora-pedals COMMAND FILE\n"
    "       velmora-pedals set FILE INPUT ACTION\n"
    "       velmora-pedals units [FOLDER...]\n"
    "       velmora-pedals setups | apply SETUP FILE...\n"
    "       velmora-pedals --help | --version\n"
    "\n"
    "Reads a pedal configuration file (pedals.txt) as the editor reads it. Only set writes\n"
    "the file. FILE may be - for standard input, except for set and versions; at most\n"
    "16 MiB are read.\n"
    "\n"
    "Commands:\n"
    "  show FILE       one line per input, lpedal to jack4: tag, mode (single or macro),\n"
    "                  the action as the editor shows it and its highlighted ranges\n"
    "                  (start-end, comma-separated), separated by tabs\n"
    "  normalize FILE  writes to standard output the file as the editor would save it\n"
    "  check FILE      lists what the editor cannot read in the actions and would drop,\n"
    "                  and where a save would change what an action does, one line each\n"
    "                  as FILE:LINE: TAG: message\n"
    "  set FILE INPUT ACTION\n"
    "                  gives the input (lpedal, mpedal, rpedal, jack1 to jack4) the action,\n"
    "                  written as in the file: [escape] for a single key, {-ctrl}{c}{+ctrl}\n"
    "                  for a macro; saves as the editor does, other lines kept, and keeps\n"
    "                  the replaced file as an earlier version; writes nothing when the\n"
    "                  file changes while it is set\n"
    "  versions FILE   lists the earlier versions kept of the file, newest first: local\n"
    "                  time and the version's path, separated by a tab\n"
    "  units [FOLDER...]\n"
    "                  lists the mounted units, one line each: drive, the firmware version\n"
    "                  as the editor's About box shows it (the second line of version.txt\n"
    "                  from its first digit on; - when none) and clean, problems or\n"
    "                  unreadable for its pedals.txt as check reads it, separated by tabs;\n"
    "                  looks in the FOLDERs given (their sub-folders are drives) instead of\n"
    "                  the system's mount folders\n"
    "  setups          lists the setups, those that come with the program first: name,\n"
    "                  starter or kept, and what a starter is for or a kept setup's file,\n"
    "                  separated by tabs\n"
    "  apply SETUP FILE...\n"
    "                  writes the setup's seven actions into each FILE as set does, each\n"
    "                  keeping its own other lines; prints a line per file saying which\n"
    "                  inputs changed (FILE: lpedal, mpedal changed) or FILE: unchanged\n"
    "\n"
    "Exit status: 0 success (check: nothing found), 1 check found something,\n"
    "2 wrong usage, a file that cannot be read or written (apply: any of them), an unknown\n"
    "INPUT or SETUP, an ACTION that gives no step.\n";

// Prints the message on standard error, leaving standard output to reports, and returns the
// status, so that a caller can complain and leave in one statement.
int UsageError(const std::string& message) {
    std::cerr << "velmora-pedals: " << message << " (see velmora-pedals --help)\n";
    return kUsageOrFileError;
}

// Picks the command from args[0]; the program's own name is not in the list. Commands with
// arguments of their own shape (setups, apply, units) are handled before args[1] is taken as FILE.
// What remains at the end is show, normalize and check, which share one load.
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
    // A new command needs its name here or in the test below, and its own branch as well: a name
    // that is let through without a branch ends in the last else and is run as check.
    const bool readsOneFile = command == "show" || command == "normalize" || command == "check";
    if (!readsOneFile && command != "set" && command != "versions" && command != "units" &&
        command != "setups" && command != "apply") {
        return UsageError("unknown command '" + std::string(command) + "'");
    }
    if (command == "setups") {
        if (args.size() > 1) {
            return UsageError("setups: no argument is taken");
        }
        std::cout << SetupsReport();
        return kOk;
    }
    if (command == "apply") {
        // Three counts the command itself: apply, SETUP and one FILE.
        if (args.size() < 3) {
            return UsageError("apply: SETUP and at least one FILE are needed");
        }
        // As for set: one line per file says what failed; nothing is logged besides.
        SetLogFilesWritten(false);
        std::string out;
        std::string err;
        // False means that at least one file failed, not that nothing was written. With two files
        // of which the second is missing, out holds the first file's line, err the second's, and
        // the status is 2, so both texts are printed whatever the result.
        const bool written =
            ApplySetup(args[1], std::vector<std::string>(args.begin() + 2, args.end()), out, err);
        std::cout << out;
        std::cerr << err;
        return written ? kOk : kUsageOrFileError;
    }
    if (command == "units") {
        // With no FOLDER the range is empty, which is what makes the next test fall back to the
        // system's places.
        std::vector<std::string> places(args.begin() + 1, args.end());
        if (places.empty()) {
            places = UnitDriveSearchPlaces();
        }
        SetLogFilesWritten(false);
        std::cout << UnitsReport(places);
        return kOk;
    }
    // The commands below read args[1], so this test has to come before it is used.
    if (args.size() < 2) {
        return UsageError(std::string(command) + ": missing FILE");
    }
    const std::string path(args[1]);
    if (command == "versions") {
        if (args.size() > 2) {
            return UsageError("versions: only one FILE is read");
        }
        std::cout << VersionsReport(path);
        return kOk;
    }
    if (command == "set") {
        // The command, FILE, INPUT and ACTION make four. An action that holds a space must be
        // quoted in the shell, or it arrives as two arguments and is refused here.
        if (args.size() != 4) {
            return UsageError("set: FILE, INPUT and ACTION are needed, nothing more");
        }
        // The file service's failures come back as one line; nothing is logged besides, a
        // failure to keep a version included.
        SetLogFilesWritten(false);
        TPedalDocument document;
        std::string errorText;
        // SetAction loads, changes and saves the document itself; it is passed in empty. Success
        // prints nothing.
        if (!SetAction(document, path, args[2], args[3], errorText)) {
            std::cerr << "velmora-pedals: " << errorText << "\n";
            return kUsageOrFileError;
        }
        return kOk;
    }
    // An extra argument is refused, not ignored, so that nobody takes a second file as read when
    // it was not.
    if (args.size() > 2) {
        return UsageError(std::string(command) + ": only one FILE is read");
    }

    // The file service logs its failures beside the program; here the one line below says it,
    // and a tool that only reads leaves no files behind.
    SetLogFilesWritten(false);
    TPedalDocument document;
    std::string errorText;
    if (!LoadPedalFile(document, path, errorText)) {
        std::cerr << "velmora-pedals: " << errorText << "\n";
        return kUsageOrFileError;
    }
    if (command == "show") {
        std::cout << ShowReport(document);
    } else if (command == "normalize") {
        const std::string bytes = document.Normalize();
        // The file's own bytes: in text mode each CR LF would become CR CR LF on Windows.
        SetBinaryMode(stdout);
        // The length is passed, so a zero byte in the content does not cut the output short. The
        // result is not looked at here: a failed write leaves the error mark on stdout, which main
        // tests before it returns.
        std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    } else {
        const std::string report = CheckReport(document, path);
        std::cout << report;
        // The text itself decides the status: an empty report is 0, one line or more is 1. If
        // writing the report fails, main replaces either with 2.
        return report.empty() ? kOk : kFoundProblems;
    }
    return kOk;
}

} // namespace

int main(int argc, char** argv) {
    // Comes before the first output. On POSIX systems a write past the file size limit raises a
    // signal that by default ends the process; the test at the end of main needs such a write to
    // come back as an error.
    IgnoreFileSizeSignal();
    const std::vector<std::string> arguments = ProgramArguments(argc, argv);
    // These are views into the strings of arguments, which therefore has to stay alive and
    // unchanged until Run has returned.
    const std::vector<std::string_view> args(arguments.begin(), arguments.end());
    int status = kOk;
    try {
        status = Run(args);
    } catch (const std::bad_alloc&) {
        // A file near the size limit can hold more steps than memory takes: say so and stop.
        std::cerr << "velmora-pedals: " << std::generic_category().message(ENOMEM) << "\n";
        return kUsageOrFileError;
    }
    // The C++ stream is flushed first, then the C one below it, since reports go through std::cout
    // and normalize writes to stdout directly. Without this a full disk could go unnoticed until
    // exit, after the status was already chosen.
    std::cout.flush();
    // A write that failed before (a full disk, a size limit) leaves the stream's error set.
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::cerr << "velmora-pedals: cannot write to standard output\n";
        return kUsageOrFileError;
    }
    return status;
}
