// Fails each system call of a save, at each of its calls in turn, with each error it can really
// give there, and ends the saving process with SIGKILL just before each of them: for
// `velmora-pedals set` and for the document's save that the window uses. Whatever happens, the
// file holds its old bytes or the new ones, whole; a save that did not happen is reported as a
// failure naming the file and the error; no temporary file is left; and an earlier version is
// kept only by a save that completed.
#include "config/file_io.h"
#include "document/pedal_document.h"
#include "fault_calls.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#ifdef VELMORA_FAULTS_RUN
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace fs = std::filesystem;

namespace {

#ifdef VELMORA_FAULTS_RUN

const std::string kOldBytes =
    "[lpedal]>[a]\r\n# a note that stays as it is\r\n{mpedal}>{b}\r\n[jack1]>[f1]\r\n";

struct TProcessEnd {
    bool Killed = false; // by SIGKILL
    int Status = -1;     // exit status when it exited
    std::string Out;
    std::string Err;
};

// Runs the program with the extra environment variables; its output goes through files in
// folder.
TProcessEnd Run(const std::string& program, const std::vector<std::string>& args,
                const std::map<std::string, std::string>& extra, const fs::path& folder) {
    std::vector<std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (!extra.contains(name) && name != "LD_PRELOAD" && !name.starts_with("VELMORA_FAULT")) {
            environment.push_back(entry);
        }
    }
    for (const auto& [name, value] : extra) {
        environment.push_back(name + "=" + value);
    }
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> argStrings{program};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argStrings) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const fs::path out = folder / "out.txt";
    const fs::path err = folder / "err.txt";

    const pid_t pid = fork();
    if (pid == 0) {
        const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (outFd < 0 || errFd < 0 || dup2(outFd, 1) < 0 || dup2(errFd, 2) < 0) {
            _exit(126);
        }
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    TProcessEnd end;
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) {
        end.Err = "cannot run " + program;
        return end;
    }
    end.Killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    end.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    end.Out = ReadBytes(out);
    end.Err = ReadBytes(err);
    return end;
}

// One way of saving: the tool's `set`, or the document's save in a program of its own.
struct TSaver {
    const char* Name;
    // Runs the save of file with the plan; versions go under data.
    TProcessEnd (*Save)(const std::string& plan, const fs::path& file, const fs::path& data,
                        const fs::path& scratch);
    // Whether the file, as it is now, can be read as a pedal file again.
    bool (*Reads)(const fs::path& file, const fs::path& scratch);
    // The error text that a reported failure gives, or why the output is not one.
    std::string (*Failure)(const TProcessEnd& end, const fs::path& file, bool& ok);
};

void PrintTo(const TSaver& saver, std::ostream* os) {
    *os << saver.Name;
}

std::string Preload() {
    return std::string(VELMORA_FAULT_PLAN_LIBRARY) + ":" + VELMORA_FIU_POSIX_PRELOAD;
}

TProcessEnd ToolSave(const std::string& plan, const fs::path& file, const fs::path& data,
                     const fs::path& scratch) {
    return Run(
        VELMORA_PEDALS_PROGRAM, {"set", file.string(), "lpedal", "[f5]"},
        {{"LD_PRELOAD", Preload()}, {"VELMORA_FAULT_PLAN", plan}, {"XDG_DATA_HOME", data.string()}},
        scratch);
}

bool ToolReads(const fs::path& file, const fs::path& scratch) {
    const TProcessEnd end = Run(VELMORA_PEDALS_PROGRAM, {"show", file.string()}, {}, scratch);
    return end.Status == 0 && end.Err.empty();
}

// What the tool says when a read of the file to tell whether it changed since it was loaded
// fails: it cannot tell, so it writes nothing and says so, without the read's error.
constexpr std::string_view kChangedOutside = "changed outside";

// "velmora-pedals: Error saving file: FILE, REASON" (or loading): one line.
std::string ToolFailure(const TProcessEnd& end, const fs::path& file, bool& ok) {
    ok = false;
    if (end.Status != 2) {
        return "exit status " + std::to_string(end.Status);
    }
    if (!end.Out.empty() || !end.Err.ends_with("\n") ||
        std::count(end.Err.begin(), end.Err.end(), '\n') != 1) {
        return "not one line: " + end.Out + end.Err;
    }
    const std::string line = end.Err.substr(0, end.Err.size() - 1);
    for (const std::string& head :
         {"velmora-pedals: Error saving file: " + file.string() + ", ",
          "velmora-pedals: Error loading file: " + file.string() + ", "}) {
        if (line.starts_with(head)) {
            ok = true;
            return line.substr(head.size());
        }
    }
    if (line == "velmora-pedals: set: " + file.string() +
                    " was changed outside while it was being set; nothing written") {
        ok = true;
        return std::string(kChangedOutside);
    }
    return "not a line naming the file and the reason: " + line;
}

TProcessEnd DocumentSave(const std::string& plan, const fs::path& file, const fs::path& data,
                         const fs::path& scratch) {
    return Run(
        VELMORA_DOCUMENT_SAVE_WORKER, {file.string(), (data / "versions").string()},
        {{"LD_PRELOAD", Preload()}, {"VELMORA_FAULT_PLAN", plan}, {"VELMORA_FAULT_LATER", "1"}},
        scratch);
}

bool DocumentReads(const fs::path& file, const fs::path&) {
    TPedalDocument document;
    std::string error;
    return document.Load(file.string(), error) == TLoadResult::Loaded;
}

// "failed" and the error text, one line.
std::string DocumentFailure(const TProcessEnd& end, const fs::path& file, bool& ok) {
    ok = false;
    if (end.Status != 2) {
        return "exit status " + std::to_string(end.Status) + ": " + end.Out + end.Err;
    }
    std::vector<std::string> lines;
    std::istringstream in(end.Out);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    const std::string head = "Error saving file: " + file.string() + ", ";
    if (lines.size() != 2 || lines[0] != "failed" || !lines[1].starts_with(head)) {
        return "not a save's failure naming the file: " + end.Out;
    }
    ok = true;
    return lines[1].substr(head.size());
}

struct TState {
    std::string Bytes;
    std::vector<std::string> Temporary; // anything beside the file, and in data, not a version
    std::vector<std::string> Versions;  // bytes of each kept version
};

TState StateOf(const fs::path& file, const fs::path& data) {
    TState state;
    state.Bytes = ReadBytes(file);
    for (const std::string& name : EntryNames(file.parent_path())) {
        if (name != file.filename().string()) {
            state.Temporary.push_back(name);
        }
    }
    std::error_code ec;
    for (fs::recursive_directory_iterator it(data, ec), end; !ec && it != end; it.increment(ec)) {
        // The lock files that keep saves apart are no versions.
        if (it->is_directory() && it->path().filename() == "locks") {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file()) {
            continue;
        }
        const std::string name = it->path().filename().string();
        if (name.starts_with(".setwright-")) {
            state.Temporary.push_back(it->path().string());
        } else {
            state.Versions.push_back(ReadBytes(it->path()));
        }
    }
    return state;
}

// A case of the table: the plan, and what a failure must say when the save reports one.
struct TCase {
    explicit TCase(std::string plan, bool kill = false) : Plan(std::move(plan)), Kill(kill) {}
    std::string Plan;
    bool Kill = false;
    std::string Reason;           // empty: any
    bool ReasonIsPrefix = false;  // the reason starts with it
    bool MustSave = false;        // an error that is retried: the save goes through
    bool MustFail = false;        // the save must report a failure
    bool LeavesTemporary = false; // the temporary file could not be removed
    bool ReadsTheFile = false;    // a call that reads the file to load it or to stamp it
};

class SaveFaultsTest : public ::testing::TestWithParam<TSaver> {
protected:
    fs::path Root() const { return root.Path(); }
    fs::path File() const { return root.Path() / "drive" / "active" / "pedals.txt"; }
    fs::path Data() const { return root.Path() / "data"; }

    void Reset() const {
        fs::remove_all(root.Path() / "drive");
        fs::remove_all(Data());
        fs::create_directories(File().parent_path());
        fs::create_directories(Data());
        WriteBytes(File(), oldBytes);
    }

    // What is wrong with the outcome of one case; empty when nothing is.
    std::string Check(const TCase& c, const TProcessEnd& end, const std::string& newBytes) const {
        const TSaver& saver = GetParam();
        const TState state = StateOf(File(), Data());
        std::string problems;
        const auto problem = [&problems](const std::string& text) { problems += " " + text; };
        if (state.Bytes != oldBytes && state.Bytes != newBytes) {
            problem("the file holds neither its old nor its new bytes: " +
                    (state.Bytes.size() <= 200 ? state.Bytes
                                               : std::to_string(state.Bytes.size()) + " bytes"));
        }
        if (!state.Temporary.empty() && !c.LeavesTemporary && !c.Kill) {
            problem("left " + state.Temporary.front());
        }
        bool saved = false;
        if (c.Kill) {
            if (!end.Killed) {
                problem("was not killed (exit " + std::to_string(end.Status) + ")");
            }
            if (!saver.Reads(File(), Root())) {
                problem("the file does not read after the kill");
            }
            saved = state.Bytes == newBytes;
        } else if (end.Status == 0) {
            saved = true;
            if (c.MustFail) {
                problem("reported saved");
            }
            if (state.Bytes != newBytes) {
                problem("reported saved but the file holds the old bytes");
            }
            if (!end.Err.empty()) {
                problem("said something on a save reported done: " + end.Err);
            }
        } else {
            bool failureOk = false;
            const std::string reason = saver.Failure(end, File(), failureOk);
            // A flush that fails once the new file has replaced the old one leaves either file
            // in place, and the save is told as not confirmed.
            const bool unconfirmed = failureOk && !c.Reason.empty() &&
                                     reason == c.Reason + std::string(kNotConfirmedNote);
            // A full drive while the new file is written: the message says why a save needs
            // room for both files.
            const bool roomForBoth = failureOk && c.Reason == std::strerror(ENOSPC) &&
                                     reason == c.Reason + std::string(kRoomForBothNote);
            if (!failureOk) {
                problem(reason);
            } else if (reason == kChangedOutside && !c.ReadsTheFile) {
                problem("found the file changed outside");
            } else if (!c.Reason.empty() && reason != kChangedOutside && !unconfirmed &&
                       !roomForBoth &&
                       (c.ReasonIsPrefix ? !reason.starts_with(c.Reason) : reason != c.Reason)) {
                problem("the reason is '" + reason + "', not '" + c.Reason + "'");
            }
            if (state.Bytes != oldBytes && !unconfirmed) {
                problem("reported a failure, but the file was replaced");
            }
            if (c.MustSave) {
                problem("an error that is retried failed the save: " + reason);
            }
        }
        if (!saved && !state.Versions.empty()) {
            problem("a version was kept by a save that did not complete");
        }
        if (state.Versions.size() > 1 ||
            (state.Versions.size() == 1 && state.Versions[0] != oldBytes)) {
            problem("the kept versions are not the one old file");
        }
        return problems;
    }

    // What the file holds before each case.
    std::string oldBytes = kOldBytes;
    TempFolder root;
};

std::map<std::string, long> ReadCensus(const fs::path& file) {
    std::map<std::string, long> counts;
    std::istringstream in(ReadBytes(file));
    std::string name;
    long count = 0;
    while (in >> name >> count) {
        counts[name] = count;
    }
    return counts;
}

TEST_P(SaveFaultsTest, EveryCallFailedOrKilledLeavesTheFileWholeAndTheTruthTold) {
    const TSaver& saver = GetParam();
    Reset();
    const fs::path census = Root() / "census.txt";
    const TProcessEnd counted = saver.Save("census:" + census.string(), File(), Data(), Root());
    ASSERT_EQ(counted.Status, 0) << counted.Out << counted.Err;
    const std::string newBytes = ReadBytes(File());
    ASSERT_NE(newBytes, kOldBytes);
    ASSERT_EQ(StateOf(File(), Data()).Versions, std::vector<std::string>{kOldBytes});
    const std::map<std::string, long> counts = ReadCensus(census);
    ASSERT_EQ(counts.size(), static_cast<std::size_t>(kFaultCallCount)) << ReadBytes(census);

    std::vector<TCase> cases;
    int calls = 0;
    long occurrences = 0;
    std::size_t failures = 0; // cases that fail a call with an error
    for (const TFaultCall& call : kFaultCalls) {
        const long count = counts.at(call.Name);
        calls += count > 0 ? 1 : 0;
        occurrences += count;
        for (long n = 1; n <= count; ++n) {
            const std::string where = std::string(call.Name) + ":" + std::to_string(n);
            for (const int* e = call.Errors; *e != 0; ++e) {
                TCase c("fail:" + where + ":" + std::to_string(*e));
                c.Reason = std::strerror(*e);
                const std::string_view name = call.Name;
                c.ReadsTheFile = name == "open" || name == "fdopen" || name == "fread";
                c.MustSave = *e == EINTR && (name == "write" || name == "read");
                cases.push_back(c);
                ++failures;
            }
            cases.emplace_back("kill:" + where, true);
        }
    }
    // What the drive gave back differs from what was written.
    for (long n = 1; n <= counts.at("read"); ++n) {
        TCase c("flip:read:" + std::to_string(n));
        c.Reason = kDriveDidNotKeepMessage;
        c.ReasonIsPrefix = true;
        cases.push_back(c);
    }
    // A save fails and the temporary file cannot be removed either: the failure is still the
    // first error, and the old file is whole.
    for (const int e : {EACCES, EROFS, EIO}) {
        TCase c("fail:write:1:" + std::to_string(ENOSPC) + ";fail:unlink:1:" + std::to_string(e));
        c.Reason = std::strerror(ENOSPC);
        c.LeavesTemporary = true;
        cases.push_back(c);
    }

    int problems = 0;
    int saves = 0;
    int refusedChanges = 0;
    // Saves that went through although an open or a read was refused with EINVAL.
    std::map<std::string, int> refusedButSaved;
    for (const TCase& c : cases) {
        Reset();
        const TProcessEnd end = saver.Save(c.Plan, File(), Data(), Root());
        const std::string found = Check(c, end, newBytes);
        if (!found.empty()) {
            ++problems;
            ADD_FAILURE() << saver.Name << " with " << c.Plan << ":" << found;
        }
        if (c.Plan.starts_with("flip:") && end.Status == 2 && found.empty()) {
            ++refusedChanges;
        }
        if (!c.Kill && end.Status == 0) {
            ++saves;
            if (c.Plan.ends_with(":" + std::to_string(EINVAL))) {
                ++refusedButSaved[c.Plan.substr(0, c.Plan.find(':', 5))];
            }
        }
    }
    // The read-back's direct open and direct read are among those refused with EINVAL, as a
    // file system that takes no direct reads refuses them, and the save goes through with a
    // read through the cache.
    EXPECT_GE(refusedButSaved["fail:open"], 1);
    EXPECT_GE(refusedButSaved["fail:read"], 1);
    // One changed read-back at least is that of the file itself (the others may be of the
    // version kept), and fails the save with the drive's message.
    EXPECT_GE(refusedChanges, 1);

    std::cout << saver.Name << ": " << calls << " calls x " << occurrences
              << " occurrences x their errors = " << failures << " failures + " << occurrences
              << " kills + " << counts.at("read") << " changed read-backs + 3 unremovable "
              << "temporary files = " << cases.size() << " cases, "
              << (problems == 0 ? std::string("none failed") : std::to_string(problems) + " failed")
              << " (" << saves << " of them saved)\n";
}

// A drive that keeps the temporary file longer than it was given, by a byte or by a block, and
// a new file of a few bytes or of exactly one block: read back directly, or through the cache
// after each refusal of the direct open or read that a save gets past, the longer file fails the
// save with the drive's message and the sizes, and the old file stays whole.
TEST_P(SaveFaultsTest, ALongerFileOnTheDriveFailsTheSaveHoweverItIsReadBack) {
    constexpr std::size_t kBlock = 4096;
    const TSaver& saver = GetParam();
    const fs::path census = Root() / "census.txt";
    Reset();
    ASSERT_EQ(saver.Save("census:" + census.string(), File(), Data(), Root()).Status, 0);
    // The note's line is made longer so that the new file is one whole block.
    const std::size_t added = ReadBytes(File()).size() - kOldBytes.size();
    std::string blockOld = kOldBytes;
    blockOld.insert(blockOld.find("\r\n{mpedal}"),
                    std::string(kBlock - added - kOldBytes.size(), '.'));

    for (const std::string& old : {kOldBytes, blockOld}) {
        oldBytes = old;
        Reset();
        ASSERT_EQ(saver.Save("census:" + census.string(), File(), Data(), Root()).Status, 0);
        const std::string newBytes = ReadBytes(File());
        if (old == blockOld) {
            ASSERT_EQ(newBytes.size(), kBlock);
        }
        const std::map<std::string, long> counts = ReadCensus(census);

        // The ways of reading back: as it is, and after each refusal with EINVAL that the save
        // still gets past (a file system that takes no direct open or no direct read).
        std::vector<std::string> ways{""};
        std::map<std::string, int> refusals;
        for (const std::string call : {"open", "read"}) {
            for (long n = 1; n <= counts.at(call); ++n) {
                const std::string plan =
                    "fail:" + call + ":" + std::to_string(n) + ":" + std::to_string(EINVAL);
                Reset();
                if (saver.Save(plan, File(), Data(), Root()).Status == 0) {
                    ways.push_back(plan + ";");
                    ++refusals[call];
                }
            }
        }
        EXPECT_GE(refusals["open"], 1) << newBytes.size() << " bytes";
        EXPECT_GE(refusals["read"], 1) << newBytes.size() << " bytes";

        std::cout << saver.Name << ", " << newBytes.size()
                  << " bytes: read back directly and after " << refusals["open"]
                  << " refused opens and " << refusals["read"] << " refused reads, x 2 growths\n";
        for (const std::size_t growth : {std::size_t{1}, kBlock}) {
            for (const std::string& way : ways) {
                TCase c(way + "grow:" + std::to_string(growth));
                c.MustFail = true;
                c.Reason = std::string(kDriveDidNotKeepMessage) + std::to_string(newBytes.size()) +
                           " bytes written, " + std::to_string(newBytes.size() + growth) +
                           " read back";
                Reset();
                const TProcessEnd end = saver.Save(c.Plan, File(), Data(), Root());
                const std::string found = Check(c, end, newBytes);
                if (!found.empty()) {
                    ADD_FAILURE() << saver.Name << " of " << newBytes.size() << " bytes with "
                                  << c.Plan << ":" << found;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Savers, SaveFaultsTest,
    ::testing::Values(TSaver{"velmora-pedals set", ToolSave, ToolReads, ToolFailure},
                      TSaver{"document save", DocumentSave, DocumentReads, DocumentFailure}),
    [](const auto& info) { return std::string(info.index == 0 ? "Tool" : "Document"); });

#else

TEST(SaveFaultsTest, EveryCallFailedOrKilledLeavesTheFileWholeAndTheTruthTold) {
    GTEST_SKIP() << VELMORA_FAULTS_SKIP;
}

#endif

} // namespace
