// The tool's commands that write a file, list its kept versions, find the mounted units and list
// and apply setups, run as a user runs them, on files in a folder of the test's own.
#include "platform_skips.h"
#include "program_run.h"
#include "temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Drives the command-line program end to end: each test runs it as a child process on files in a
// folder of its own, then compares exit status, standard output, standard error and the bytes left
// on disk. The fixture points the platform's data variable at that folder before any run, so the
// versions kept by set land where the tests can look for them. Successful edits, refusals and a
// failed write share the sample text below, whose mixed case and CRLF endings show whether
// untouched lines keep their exact bytes. The units test builds a tree of pretend drives instead.
const std::string kFile = "# unit A\r\n"
                          "[lpedal]>[Escape]\r\n"
                          "{mpedal}>{-ctrl}{c}{+ctrl}\r\n"
                          "[jack3]>[space]\r\n";

// Where the platform keeps a user's data, which the tool's children inherit.
#ifdef _WIN32
constexpr const char* kDataVariable = "LOCALAPPDATA";
// An empty value removes the variable here, since _putenv_s treats it so; the POSIX version has to
// do that itself.
void SetVariable(const char* name, const std::string& value) {
    _putenv_s(name, value.c_str());
}
#else
constexpr const char* kDataVariable = "XDG_DATA_HOME";
void SetVariable(const char* name, const std::string& value) {
    // Empty stands for "was not set": the fixture's saved value stays empty when the variable did
    // not exist, so restoring it must remove the variable rather than leave it set to nothing.
    if (value.empty()) {
        unsetenv(name);
    } else {
        setenv(name, value.c_str(), 1);
    }
}
#endif

class LiveCommandsTest : public testing::Test {
protected:
    LiveCommandsTest() {
        std::random_device seed;
        // The random number keeps test processes running at the same time from sharing a folder.
        folder_ = fs::temp_directory_path() / ("velmora-live-test-" + std::to_string(seed()));
        fs::create_directories(folder_ / "data");
        fs::create_directories(folder_ / "files");
        // Copied into a string before the variable is changed, because the pointer from getenv may
        // not survive the change.
        if (const char* old = std::getenv(kDataVariable)) {
            oldData_ = old;
        }
        // The versions the tool keeps go into the test's folder, never the user's own.
        SetVariable(kDataVariable, Utf8Text(folder_ / "data"));
        pedals_ = Utf8Text(folder_ / "files" / "pedals.txt");
        WriteBytes(Utf8Path(pedals_), kFile);
    }
    ~LiveCommandsTest() override {
        SetVariable(kDataVariable, oldData_);
        fs::remove_all(folder_);
    }

    TRun Run(const std::vector<std::string>& args, const std::string& before = "") {
        return RunProgram(VELMORA_PEDALS_PROGRAM, args, folder_, "", before);
    }
    // A command refused: status 2, that one line on standard error, and the file as it was.
    struct TRefusal {
        std::vector<std::string> args;
        std::string err;
    };
    void ExpectRefused(const std::vector<TRefusal>& rows) {
        for (const TRefusal& row : rows) {
            const TRun run = Run(row.args);
            EXPECT_EQ(run.status, 2) << row.err;
            EXPECT_EQ(run.out, "") << row.err;
            EXPECT_EQ(run.err, row.err);
            EXPECT_EQ(ReadBytes(Utf8Path(pedals_)), kFile) << row.err;
        }
    }
    // The kept versions' files, whatever their group folder is called.
    std::vector<fs::path> KeptFiles() const {
        std::vector<fs::path> files;
        const fs::path versions = folder_ / "data" / "velmora-setwright" / "versions";
        if (!fs::exists(versions)) {
            return {};
        }
        for (const auto& entry : fs::recursive_directory_iterator(versions)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        return files;
    }

    fs::path folder_;
    std::string oldData_;
    // Held as UTF-8 text because it is passed as an argument and compared with messages; file
    // access converts it back with Utf8Path.
    std::string pedals_;
};

TEST_F(LiveCommandsTest, SetChangesOneInputsLineAndKeepsTheRest) {
    // Input and key names are given in upper case on purpose: the line must come out in lower
    // case, with its brackets turned to braces because the action is now a macro.
    const TRun run = Run({"set", pedals_, "JACK3", "{-CTRL}{v}{+ctrl}"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
    // [Escape] keeps its capital, which shows that the other lines are copied and not rewritten.
    EXPECT_EQ(ReadBytes(Utf8Path(pedals_)), "# unit A\r\n"
                                            "[lpedal]>[Escape]\r\n"
                                            "{mpedal}>{-ctrl}{c}{+ctrl}\r\n"
                                            "{jack3}>{-ctrl}{v}{+ctrl}\r\n");
    // An input without a line gets one at the end; a macro input can become a single key.
    ASSERT_EQ(Run({"set", pedals_, "jack4", "[f5]"}).status, 0);
    ASSERT_EQ(Run({"set", pedals_, "mpedal", "[a]"}).status, 0);
    EXPECT_EQ(ReadBytes(Utf8Path(pedals_)), "# unit A\r\n"
                                            "[lpedal]>[Escape]\r\n"
                                            "[mpedal]>[a]\r\n"
                                            "{jack3}>{-ctrl}{v}{+ctrl}\r\n"
                                            "[jack4]>[F5]\r\n");
    EXPECT_EQ(Run({"check", pedals_}).status, 0);
}

TEST_F(LiveCommandsTest, VersionsListsWhatEachSetReplacedNewestFirst) {
    const TRun none = Run({"versions", pedals_});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");
    ASSERT_EQ(Run({"set", pedals_, "lpedal", "[b]"}).status, 0);
    // Taken between the two sets, since this is the text that the second one replaces.
    const std::string afterFirst = ReadBytes(Utf8Path(pedals_));
    ASSERT_EQ(Run({"set", pedals_, "lpedal", "[c]"}).status, 0);
    const TRun run = Run({"versions", pedals_});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits at each newline: for "ab\ncd\n" end is 2, then 5, giving "ab" and "cd". Text after
    // the last newline is not collected, so an unterminated last line fails the count below.
    for (std::size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(run.out.substr(start, end - start));
    }
    ASSERT_EQ(lines.size(), 2u) << run.out;
    // Newest first: the second set replaced afterFirst, the first replaced kFile.
    const std::vector<std::string> replaced = {afterFirst, kFile};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t tab = lines[i].find('\t');
        // Each line is 23 characters, a tab, then the path of the kept file.
        ASSERT_EQ(tab, 23u) << lines[i];
        EXPECT_EQ(ReadBytes(Utf8Path(lines[i].substr(tab + 1))), replaced[i]) << lines[i];
    }
    // Equality is allowed, as two sets in quick succession may get the same 23 characters.
    EXPECT_LE(lines[1].substr(0, 23), lines[0].substr(0, 23));
}

TEST_F(LiveCommandsTest, SetRefusesWithOneLineAndWritesNothing) {
    const std::string missing = Utf8Text(folder_ / "files" / "missing.txt");
    const std::vector<TRefusal> rows = {
        {{"set", pedals_, "knee", "[a]"},
         "velmora-pedals: set: unknown input \"knee\" (lpedal, mpedal, rpedal, jack1, jack2, "
         "jack3, jack4)\n"},
        {{"set", pedals_, "lpedal", "escape"},
         "velmora-pedals: set: the action \"escape\" gives no step\n"},
        {{"set", pedals_, "lpedal", "[nosuchkey]"},
         "velmora-pedals: set: the action \"[nosuchkey]\" gives no step\n"},
        {{"set", pedals_, "lpedal", ""}, "velmora-pedals: set: the action \"\" gives no step\n"},
        {{"set", missing, "lpedal", "[a]"},
         "velmora-pedals: cannot read " + missing + ": no such file\n"},
        {{"set", "-", "lpedal", "[a]"},
         "velmora-pedals: set: FILE must be a file, not standard input\n"},
        {{"set", pedals_, "lpedal"},
         "velmora-pedals: set: FILE, INPUT and ACTION are needed, nothing more (see "
         "velmora-pedals --help)\n"},
    };
    ExpectRefused(rows);
    // What the editor would drop from an action is refused too, with the check's own words.
    const TRun partly = Run({"set", pedals_, "mpedal", "{a}{nosuchkey}"});
    EXPECT_EQ(partly.status, 2);
    EXPECT_EQ(partly.err.rfind("velmora-pedals: set: the action \"{a}{nosuchkey}\": ", 0), 0u)
        << partly.err;
    EXPECT_EQ(std::count(partly.err.begin(), partly.err.end(), '\n'), 1);
    EXPECT_EQ(ReadBytes(Utf8Path(pedals_)), kFile);
    EXPECT_TRUE(KeptFiles().empty());
}

TEST_F(LiveCommandsTest, AFileThatCannotBeWrittenStaysAsItWasWithoutAVersion) {
#ifdef _WIN32
    GTEST_SKIP() << kSkipNoFileSizeLimit;
#else
    // A file larger than the limit cannot be written, for root as for anyone; the one line
    // on standard error fits under it.
    const std::string large = kFile + "# " + std::string(3000, 'x') + "\r\n";
    WriteBytes(Utf8Path(pedals_), large);
    const TRun run = Run({"set", pedals_, "lpedal", "[b]"}, "ulimit -f 2; ");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "velmora-pedals: Error saving file: " + pedals_ + ", File too large\n");
    EXPECT_EQ(ReadBytes(Utf8Path(pedals_)), large);
    EXPECT_TRUE(KeptFiles().empty());
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_ / "files")) {
        names.push_back(Utf8Text(entry.path().filename()));
    }
    // Only the original name may remain, so a temporary file left beside it by the failed save
    // would fail here.
    EXPECT_EQ(names, std::vector<std::string>{"pedals.txt"});
#endif
}

TEST_F(LiveCommandsTest, UnitsListsEachMountedDriveWithItsFirmwareAndState) {
    const fs::path media = folder_ / "media";
    const auto unit = [&media](const std::string& name, const std::string& pedals) {
        fs::create_directories(media / name / "active");
        WriteBytes(media / name / "active" / "pedals.txt", pedals);
    };
    unit("A", kFile);
    WriteBytes(media / "A" / "active" / "version.txt", "VM2\r\nFirmware 2.14\r\n");
    unit("B", "{lpedal}>{a}{nosuchkey}\r\n");
    unit("C", "");
    // Larger than any configuration file: the tool does not read it.
    fs::resize_file(media / "C" / "active" / "pedals.txt", 17 * 1024 * 1024);
    fs::create_directories(media / "stick" / "photos");
#ifdef _WIN32
    const std::string delim = "\\";
#else
    const std::string delim = "/";
#endif
    const std::string root = Utf8Text(media) + delim;
    const TRun run = Run({"units", Utf8Text(media)});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, root + "A" + delim + "\t2.14\tclean\n" + root + "B" + delim +
                           "\t-\tproblems\n" + root + "C" + delim + "\t-\tunreadable\n");
    const TRun empty = Run({"units", Utf8Text(media / "stick")});
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
}

TEST_F(LiveCommandsTest, SetupsListsTheStartersThenTheKeptOnes) {
    const TRun starters = Run({"setups"});
    EXPECT_EQ(starters.status, 0);
    EXPECT_EQ(starters.err, "");
    const std::vector<std::string> names = {"Transcription", "Page turning",    "Video editing",
                                            "Push to talk",  "Editing at work", "Mouse clicks"};
    std::vector<std::string> listed;
    std::size_t start = 0;
    for (std::size_t end; (end = starters.out.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const std::string line = starters.out.substr(start, end - start);
        EXPECT_NE(line.find("\tstarter\t"), std::string::npos) << line;
        listed.push_back(line.substr(0, line.find('\t')));
    }
    EXPECT_EQ(listed, names);

    const fs::path kept = folder_ / "data" / "velmora-setwright" / "setups" / "Mine.txt";
    fs::create_directories(kept.parent_path());
    WriteBytes(kept, "[lpedal]>[a]\r\n");
    const TRun both = Run({"setups"});
    EXPECT_EQ(both.out, starters.out + "Mine\tkept\t" + Utf8Text(kept) + "\n");
}

// The starter setups as they are in the tree: each passes check, and each applied to a unit's
// file leaves a file that passes check and holds the setup's actions.
TEST_F(LiveCommandsTest, EveryStarterSetupPassesCheckAndAppliesCleanly) {
    const TRun listed = Run({"setups"});
    int count = 0;
    for (const auto& entry : fs::directory_iterator(Utf8Path(VELMORA_STARTER_SETUPS))) {
        const std::string file = Utf8Text(entry.path());
        if (entry.path().extension() != ".txt") {
            continue;
        }
        ++count;
        const TRun check = Run({"check", file});
        EXPECT_EQ(check.status, 0) << file << "\n" << check.out;
        EXPECT_EQ(check.out, "") << file;
    }
    EXPECT_EQ(count, 6);
    std::size_t start = 0;
    for (std::size_t end; (end = listed.out.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const std::string name = listed.out.substr(start, listed.out.find('\t', start) - start);
        WriteBytes(Utf8Path(pedals_), kFile);
        const TRun apply = Run({"apply", name, pedals_});
        EXPECT_EQ(apply.status, 0) << name << ": " << apply.err;
        const TRun check = Run({"check", pedals_});
        EXPECT_EQ(check.status, 0) << name << ": " << check.out;
        // The unit's own note stays.
        EXPECT_EQ(ReadBytes(Utf8Path(pedals_)).rfind("# unit A\r\n", 0), 0u) << name;
    }
}

TEST_F(LiveCommandsTest, ApplyWritesEachFileAndSaysWhatChanged) {
    const std::string held = Utf8Text(folder_ / "files" / "held.txt");
    WriteBytes(Utf8Path(held), "[lpedal]>[j]\r\n[mpedal]>[k]\r\n[rpedal]>[L]\r\n");
    const std::string missing = Utf8Text(folder_ / "files" / "missing.txt");

    const TRun run = Run({"apply", "Video editing", pedals_, held, missing});
    EXPECT_EQ(run.status, 2);
    // The setup names the three pedals only: the jack keeps its action.
    EXPECT_EQ(run.out, pedals_ + ": lpedal, mpedal, rpedal changed\n" + held + ": unchanged\n");
    EXPECT_EQ(run.err, "velmora-pedals: cannot read " + missing + ": no such file\n");
    EXPECT_EQ(ReadBytes(Utf8Path(pedals_)), "# unit A\r\n"
                                            "[lpedal]>[j]\r\n"
                                            "[mpedal]>[k]\r\n"
                                            "[jack3]>[space]\r\n"
                                            "[rpedal]>[l]\r\n");
    EXPECT_EQ(ReadBytes(Utf8Path(held)), "[lpedal]>[j]\r\n[mpedal]>[k]\r\n[rpedal]>[L]\r\n");
    // The file written keeps what it replaced; the one left alone keeps nothing.
    EXPECT_EQ(KeptFiles().size(), 1u);
    EXPECT_EQ(ReadBytes(KeptFiles().front()), kFile);
    // Every file written: success.
    EXPECT_EQ(Run({"apply", "Video editing", pedals_, held}).status, 0);
}

TEST_F(LiveCommandsTest, ApplyTellsAFileThatCannotBeWrittenAndGoesOn) {
#ifdef _WIN32
    GTEST_SKIP() << kSkipNoFileSizeLimit;
#else
    // Too large to be written under the limit, for root as for anyone.
    const std::string large = Utf8Text(folder_ / "files" / "large.txt");
    const std::string big = kFile + "# " + std::string(3000, 'x') + "\r\n";
    WriteBytes(Utf8Path(large), big);
    const TRun run = Run({"apply", "Mouse clicks", large, pedals_}, "ulimit -f 2; ");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "velmora-pedals: Error saving file: " + large + ", File too large\n");
    EXPECT_EQ(run.out, pedals_ + ": lpedal, mpedal, rpedal changed\n");
    EXPECT_EQ(ReadBytes(Utf8Path(large)), big);
#endif
}

TEST_F(LiveCommandsTest, ApplyRefusesWhatIsNoSetupAndWritesNothing) {
    const fs::path setups = folder_ / "data" / "velmora-setwright" / "setups";
    fs::create_directories(setups);
    WriteBytes(setups / "Typo.txt", "[lpedal]>[escap]\r\n");
    WriteBytes(setups / "Notes.txt", "nothing but notes\r\n");
    const std::vector<TRefusal> rows = {
        {{"apply", "Nope", pedals_},
         "velmora-pedals: apply: no setup named 'Nope' (velmora-pedals setups lists them)\n"},
        {{"apply", "Typo", pedals_},
         "velmora-pedals: apply: the setup 'Typo' cannot be used: line 1: lpedal: unknown key "
         "\"escap\" in \"[escap]\": the input has no action\n"},
        {{"apply", "Notes", pedals_},
         "velmora-pedals: apply: the setup 'Notes' cannot be used: it has no input's line\n"},
        {{"apply", "Typo"},
         "velmora-pedals: apply: SETUP and at least one FILE are needed (see velmora-pedals "
         "--help)\n"},
        {{"apply", "Mouse clicks", "-"},
         "velmora-pedals: apply: FILE must be a file, not standard input\n"},
    };
    ExpectRefused(rows);
    EXPECT_TRUE(KeptFiles().empty());
}

// The number N of the input's "[FN]" action in a file's bytes; 0 for none.
int FunctionKeyOf(const std::string& bytes, const std::string& prefix) {
    const std::size_t at = bytes.rfind(prefix + "[F");
    return at == std::string::npos ? 0 : std::atoi(bytes.c_str() + at + prefix.size() + 2);
}

TEST_F(LiveCommandsTest, TwoSetsAtOnceTakeTurnsAndLoseNothing) {
    // Two users' scripts set two inputs of one file at the same time, each its input to F1, F2,
    // ... in turn. A save that wrote over another's, from what it had read before the other
    // saved, would take the other's input back to an older key: read in the order they were
    // written, the kept versions and the file then show an input's number going down.
    constexpr int kSets = 20;
    const auto setLoop = [this](const std::string& input, const fs::path& outputs) {
        fs::create_directories(outputs);
        std::vector<int> statuses;
        for (int i = 1; i <= kSets; ++i) {
            const std::string action = "[f" + std::to_string(i) + "]";
            statuses.push_back(
                RunProgram(VELMORA_PEDALS_PROGRAM, {"set", pedals_, input, action}, outputs)
                    .status);
        }
        return statuses;
    };
    std::vector<int> left;
    std::vector<int> middle;
    {
        std::thread other([&] { middle = setLoop("mpedal", folder_ / "middle"); });
        left = setLoop("lpedal", folder_ / "left");
        other.join();
    }
    EXPECT_EQ(left, std::vector<int>(kSets, 0));
    EXPECT_EQ(middle, std::vector<int>(kSets, 0));

    // Newest first, the time then the version's path.
    const TRun listed = Run({"versions", pedals_});
    ASSERT_EQ(listed.status, 0) << listed.err;
    std::vector<std::string> written;
    std::size_t start = 0;
    for (std::size_t end; (end = listed.out.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const std::string line = listed.out.substr(start, end - start);
        written.insert(written.begin(), ReadBytes(Utf8Path(line.substr(line.find('\t') + 1))));
    }
    ASSERT_EQ(written.size(), static_cast<std::size_t>(2 * kSets)) << "a version for each set";
    written.push_back(ReadBytes(Utf8Path(pedals_)));
    int lastLeft = 0;
    int lastMiddle = 0;
    for (std::size_t i = 0; i < written.size(); ++i) {
        const int l = FunctionKeyOf(written[i], "[lpedal]>");
        const int m = FunctionKeyOf(written[i], "[mpedal]>");
        EXPECT_GE(l, lastLeft) << "save " << i << " took the left pedal back";
        EXPECT_GE(m, lastMiddle) << "save " << i << " took the middle pedal back";
        lastLeft = l;
        lastMiddle = m;
    }
    EXPECT_EQ(lastLeft, kSets);
    EXPECT_EQ(lastMiddle, kSets);
}

} // namespace
