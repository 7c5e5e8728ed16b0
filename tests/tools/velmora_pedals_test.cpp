#include "config/file_service.h"
#include "keys/key_service.h"
#include "keys/key_table.h"
#include "platform_skips.h"
#include "program_run.h"
#include "version.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Used only by tests that need a POSIX shell.
[[maybe_unused]] std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

class VelmoraPedalsTest : public testing::Test {
protected:
    VelmoraPedalsTest() {
        std::random_device seed;
        folder_ = fs::temp_directory_path() / ("velmora-pedals-test-" + std::to_string(seed()));
        fs::create_directories(folder_);
    }
    ~VelmoraPedalsTest() override { fs::remove_all(folder_); }

    static std::string Fixture(const std::string& name) {
        return std::string(VELMORA_PEDALS_FIXTURES) + "/" + name;
    }

    // A copy of the text in the test's own folder.
    std::string FileWith(const std::string& name, const std::string& bytes) {
        WriteBytes(folder_ / name, bytes);
        return (folder_ / name).string();
    }

    // Runs the program with the arguments. Shell text in before comes first (limits, a time
    // limit; POSIX only); input names a file for standard input, if any.
    TRun Run(const std::vector<std::string>& args, const std::string& before = "",
             const std::string& input = "") {
        return RunProgram(VELMORA_PEDALS_PROGRAM, args, folder_, input, before);
    }

    fs::path folder_;
};

TEST_F(VelmoraPedalsTest, ShowListsTheSevenInputs) {
    const TRun run = Run({"show", Fixture("clean.txt")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "lpedal\tsingle\t[escape]\t0-8\n"
                       "mpedal\tmacro\t{ctrl+c}\t0-8\n"
                       "rpedal\tsingle\t[-]\t0-3\n"
                       "jack1\tmacro\tHi{d500}{lmouse-dblclick}\t2-8,8-25\n"
                       "jack2\tmacro\t{ctrl+a+{ }}\t0-12\n"
                       "jack3\tsingle\t[space]\t0-7\n"
                       "jack4\tmacro\t\t\n");
}

TEST_F(VelmoraPedalsTest, ShowGivesInputsWithoutALineNoAction) {
    const TRun run = Run({"show", Fixture("sparse.txt")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "lpedal\tsingle\t\t\n"
                       "mpedal\tsingle\t\t\n"
                       "rpedal\tsingle\t\t\n"
                       "jack1\tmacro\tab\t\n"
                       "jack2\tsingle\t[prtscr]\t0-8\n"
                       "jack3\tsingle\t\t\n"
                       "jack4\tsingle\t\t\n");
}

TEST_F(VelmoraPedalsTest, NormalizeWritesWhatASaveWouldAndLeavesTheFileAlone) {
    struct Row {
        std::string fixture;
        std::string expected;
    };
    const std::vector<Row> rows = {
        {"clean.txt", "[lpedal]>[escape]\r\n{mpedal}>{-ctrl}{c}{+ctrl}\r\nnotes: left = "
                      "escape\r\n[rpedal]>[hyphen]\r\n{jack1}>{-shift}{h}{+shift}{i}{d500}{lmouse}"
                      "{d125}{lmouse}\r\n{jack2}>{-ctrl}{-a}{ }{+a}{+ctrl}\r\n[jack3]>[space]\r\n{"
                      "jack4}>\r\n"},
        {"sparse.txt", "Notes only\r\n\r\n{jack1}>{a}{b}\r\n[jack2]>[prtscr]\r\n"},
        {"problems.txt",
         "{lpedal}>{c}\r\n[mpedal]>[F5]\r\nfree text\r\n{rpedal}>{a}\r\n[jack1]>\r\n{jack2}>{a}\r\n"
         "{jack3}>\r\n{jack3}>\r\n{jack4}>\r\n"},
    };
    std::set<std::string> expectedNames = {"stdout", "stderr"};
    for (const Row& row : rows) {
        const std::string original = ReadBytes(Fixture(row.fixture));
        const std::string path = FileWith(row.fixture, original);
        const TRun run = Run({"normalize", path});
        EXPECT_EQ(run.status, 0) << row.fixture;
        EXPECT_EQ(run.err, "") << row.fixture;
        EXPECT_EQ(run.outBytes, row.expected) << row.fixture;
        EXPECT_EQ(ReadBytes(path), original) << row.fixture;
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.insert(entry.path().filename().string());
        }
        expectedNames.insert(row.fixture);
        EXPECT_EQ(names, expectedNames) << "nothing is written beside the file";
    }
}

// The editor's own save of the records it read, done here with the core, writes exactly what
// normalize prints.
TEST_F(VelmoraPedalsTest, NormalizeIsWhatASaveOfTheReadRecordsWrites) {
    const std::vector<std::string> files = {
        ReadBytes(Fixture("clean.txt")),
        ReadBytes(Fixture("sparse.txt")),
        ReadBytes(Fixture("problems.txt")),
        "",
        "{lpedal}>{3}{-shift}{ }\r\n{mpedal}>{-alt}{lalt}{ }\n[jack3]>[A]\rnote",
    };
    TKeyService keys;
    BuildKeyTable(keys.Keys);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string path = FileWith("file" + std::to_string(i) + ".txt", files[i]);
        const TRun run = Run({"normalize", path});
        ASSERT_EQ(run.status, 0) << files[i];

        TFileService service;
        std::string error;
        service.Load(path, error);
        ASSERT_EQ(error, "");
        for (int n = kFirstInput; n <= kLastInput; ++n) {
            TKeyList list;
            keys.TextToKeys(&list, service.Pedals[n]);
            service.Pedals[n] = keys.KeysToText(&list);
        }
        ASSERT_TRUE(service.Save(error)) << error;
        EXPECT_EQ(run.outBytes, ReadBytes(path)) << files[i];
    }
}

TEST_F(VelmoraPedalsTest, NormalizeOfAnEmptyFileIsOneEmptyLine) {
    const TRun run = Run({"normalize", FileWith("empty.txt", "")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.outBytes, "\r\n");
}

TEST_F(VelmoraPedalsTest, CheckFindsNothingInACleanFile) {
    const TRun run = Run({"check", Fixture("clean.txt")});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
}

TEST_F(VelmoraPedalsTest, CheckListsWhatTheEditorWouldDropInFileOrder) {
    const std::string file = Fixture("problems.txt");
    const TRun run = Run({"check", file});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    // Line 7 is not reported: the later line 8 of the same input replaces it. Line 7 still
    // makes jack3 a macro, so line 8's single key is not read.
    EXPECT_EQ(run.out,
              file +
                  ":1: lpedal: \"{-lctrl}\" is held around keys that do not keep it (use "
                  "\"{-ctrl}\")\n" +
                  file + ":2: mpedal: text after \"]\" is not read: \"x\"\n" + file +
                  ":4: rpedal: text between items is skipped: \" \"\n" + file +
                  ":4: rpedal: unknown key \"foo\" in \"{foo}\" is skipped\n" + file +
                  ":4: rpedal: empty item \"{}\" ends the macro; \"{b}\" is not read\n" + file +
                  ":5: jack1: unknown key \"nokey\" in \"[nokey]\": the input has no action\n" +
                  file + ":6: jack2: missing \"}\": \"{b\" is not read\n" + file +
                  ":8: jack3: the input is a macro, whose text must begin with \"{\": \"[a]\" is "
                  "not read\n" +
                  file +
                  ":9: jack4: the input is a macro, whose text must begin with \"{\": \"[a]\" is "
                  "not read\n");
}

TEST_F(VelmoraPedalsTest, VersionAndHelp) {
    const TRun version = Run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string(VELMORA_VERSION_STRING) + "\n");
    const TRun help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: velmora-pedals COMMAND FILE\n", 0), 0u);
    for (const char* command : {"show", "normalize", "check"}) {
        EXPECT_NE(help.out.find(std::string("  ") + command + " FILE"), std::string::npos);
    }
}

TEST_F(VelmoraPedalsTest, WrongUseAndUnreadableFilesGiveOneLineAndStatusTwo) {
    const std::string missing = (folder_ / "missing.txt").string();
    struct Row {
        std::vector<std::string> args;
        std::string err;
    };
    const std::vector<Row> rows = {
        {{}, "velmora-pedals: missing command (see velmora-pedals --help)\n"},
        {{"frob", "x"}, "velmora-pedals: unknown command 'frob' (see velmora-pedals --help)\n"},
        {{"show"}, "velmora-pedals: show: missing FILE (see velmora-pedals --help)\n"},
        {{"check", "a", "b"},
         "velmora-pedals: check: only one FILE is read (see velmora-pedals --help)\n"},
        {{"--version", "x"},
         "velmora-pedals: unexpected argument after --version (see velmora-pedals --help)\n"},
        {{"show", missing}, "velmora-pedals: cannot read " + missing + ": no such file\n"},
        {{"normalize", folder_.string()},
         "velmora-pedals: cannot read " + folder_.string() + ": is a folder, not a file\n"},
    };
    for (const Row& row : rows) {
        const TRun run = Run(row.args);
        EXPECT_EQ(run.status, 2) << row.err;
        EXPECT_EQ(run.out, "") << row.err;
        EXPECT_EQ(run.err, row.err);
    }
}

// The file opens but its reading fails: the error goes to standard error, and no log folder
// appears where the tool runs (a folder there may hold the user's own text files).
TEST_F(VelmoraPedalsTest, AReadErrorLeavesNoLogBehind) {
#ifndef __linux__
    GTEST_SKIP() << kSkipNoProcFileSystem;
#else
    const fs::path logs = folder_ / "Logs";
    fs::create_directories(logs);
    for (int i = 0; i < 105; ++i) {
        WriteBytes(logs / ("note" + std::to_string(i) + ".txt"), "mine");
    }
    const fs::path before = fs::current_path();
    fs::current_path(folder_);
    const TRun run = Run({"check", "/proc/self/mem"});
    fs::current_path(before);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "velmora-pedals: Error loading file: /proc/self/mem, Input/output error\n");
    std::size_t kept = 0;
    for (const auto& entry : fs::directory_iterator(logs)) {
        kept += entry.path().filename().string().starts_with("note") ? 1 : 0;
    }
    EXPECT_EQ(kept, 105u);
    EXPECT_EQ(std::distance(fs::directory_iterator(logs), fs::directory_iterator()), 105);
#endif
}

// A path outside ASCII given on the command line names the file, on Windows too, where the
// program's narrow arguments are in the ANSI code page; messages name the path as given.
TEST_F(VelmoraPedalsTest, PathsWithCharactersOutsideAsciiAreRead) {
    const std::string utf8Folder = "P\xC3\xA9"
                                   "dales \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xB9";
    const fs::path folder = folder_ / Utf8Path(utf8Folder);
    fs::create_directories(folder);
    const std::string file = Utf8Text(folder / Utf8Path("r\xC3\xA9glage.txt"));
    WriteBytes(Utf8Path(file), ReadBytes(Fixture("clean.txt")));

    for (const char* command : {"show", "normalize", "check"}) {
        const TRun expected = Run({command, Fixture("clean.txt")});
        const TRun run = Run({command, file});
        EXPECT_EQ(run.status, expected.status) << command;
        EXPECT_EQ(run.err, "") << command;
        EXPECT_EQ(run.outBytes, expected.outBytes) << command;
    }
    const TRun fromInput = Run({"show", "-"}, "", file);
    EXPECT_EQ(fromInput.out, Run({"show", Fixture("clean.txt")}).out);

    const std::string missing = Utf8Text(folder / Utf8Path("fehlt \xC3\xA4.txt"));
    const TRun run = Run({"show", missing});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "velmora-pedals: cannot read " + missing + ": no such file\n");
}

// The texts that reading and writing once disagreed on: normalize settles them at once, and
// check names what a save would change.
TEST_F(VelmoraPedalsTest, NormalizeIsIdempotentAndCheckNamesChangedMeaning) {
    const std::string path =
        FileWith("pedals.txt", "{lpedal}>{3}{-shift}{ }\r\n{mpedal}>{-alt}{lalt}{ }\r\n");
    const TRun once = Run({"normalize", path});
    ASSERT_EQ(once.status, 0);
    EXPECT_EQ(once.outBytes,
              "{lpedal}>{3}{-shift}{ }{+shift}\r\n{mpedal}>{lalt}{-alt}{ }{+alt}\r\n");
    const TRun twice = Run({"normalize", FileWith("once.txt", once.outBytes)});
    EXPECT_EQ(twice.outBytes, once.outBytes);

    const TRun check = Run({"check", path});
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out, path + ":2: mpedal: a save drops the held \"{-alt}\" around \"{lalt}\"\n");
    EXPECT_EQ(Run({"check", FileWith("once.txt", once.outBytes)}).out, "");
}

// "-" reads standard input, with the same limit as a file.
TEST_F(VelmoraPedalsTest, ADashReadsStandardInput) {
    const std::string input = Fixture("problems.txt");
    for (const char* command : {"show", "normalize"}) {
        const TRun fromFile = Run({command, input});
        const TRun fromInput = Run({command, "-"}, "", input);
        EXPECT_EQ(fromInput.status, 0) << command;
        EXPECT_EQ(fromInput.err, "") << command;
        EXPECT_EQ(fromInput.outBytes, fromFile.outBytes) << command;
    }
    const TRun check = Run({"check", "-"}, "", input);
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.out.rfind("(standard input):1: lpedal: ", 0), 0u) << check.out;

    // Too much from a file given as standard input and, where there is a shell, from a pipe.
    const std::string zeros = FileWith("zeros.txt", "");
    fs::resize_file(zeros, 17000000);
    std::vector<TRun> tooMuch = {Run({"check", "-"}, "", zeros)};
#ifndef _WIN32
    tooMuch.push_back(Run({"check", "-"}, "head -c 17000000 /dev/zero | "));
#endif
    for (const TRun& run : tooMuch) {
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "velmora-pedals: cannot read standard input: File is larger than 16 "
                           "MiB, too large for a configuration file\n");
    }
}

// A file of more than 16 MiB is refused before a byte is read, with the reason.
TEST_F(VelmoraPedalsTest, FilesOfMoreThanSixteenMebibytesAreRefused) {
    const std::string big = FileWith("big.txt", "");
    fs::resize_file(big, 16 * 1024 * 1024 + 1);
    const TRun run = Run({"check", big});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "velmora-pedals: Error loading file: " + big +
                           ", File is larger than 16 MiB, too large for a configuration file\n");
}

// What is not a regular file is refused at once, with the reason; nothing waits on a FIFO that
// has no writer, nor reads a device without end.
TEST_F(VelmoraPedalsTest, OnlyRegularFilesAreRead) {
#ifdef _WIN32
    GTEST_SKIP() << kSkipNoSpecialFiles;
#else
    const std::string fifo = (folder_ / "fifo.txt").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("loop-b", folder_ / "loop-a");
    fs::create_symlink("loop-a", folder_ / "loop-b");
    const std::string loop = (folder_ / "loop-a").string();
    struct Row {
        std::string file;
        std::string err;
    };
    const std::vector<Row> rows = {
        {fifo, "velmora-pedals: Error loading file: " + fifo + ", Is a FIFO, not a regular file\n"},
        {"/dev/zero",
         "velmora-pedals: Error loading file: /dev/zero, Is a device, not a regular file\n"},
        {loop, "velmora-pedals: cannot read " + loop + ": Too many levels of symbolic links\n"},
    };
    for (const Row& row : rows) {
        // The time limit only keeps a failing test from hanging.
        const TRun run = Run({"check", row.file}, "timeout 60 ");
        EXPECT_EQ(run.status, 2) << row.file;
        EXPECT_EQ(run.out, "") << row.file;
        EXPECT_EQ(run.err, row.err);
    }
#endif
}

// A file-size limit on standard output makes the write fail, which the tool reports, instead
// of ending it with a signal.
TEST_F(VelmoraPedalsTest, AFileSizeLimitOnTheOutputIsAFailureToWrite) {
#ifdef _WIN32
    GTEST_SKIP() << kSkipNoFileSizeLimit;
#else
    const std::string path = FileWith("long.txt", "{lpedal}>" + Repeated("{a}", 7000) + "\r\n");
    const TRun run = Run({"normalize", path}, "ulimit -f 4; ");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "velmora-pedals: cannot write to standard output\n");
#endif
}

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_ADDRESS_SANITIZER 1
#endif
#endif

// Reading takes memory by what it reads: a line of braces that hold nothing reads as no
// steps within a limit that room for a step per brace would break, and running out of memory
// while reading is a failure that the tool reports.
TEST_F(VelmoraPedalsTest, MemoryGoesByWhatIsRead) {
#if defined(_WIN32)
    GTEST_SKIP() << kSkipNoMemoryLimit;
#elif defined(VELMORA_ADDRESS_SANITIZER)
    GTEST_SKIP() << "a limit on address space cannot be set under AddressSanitizer";
#else
    constexpr std::size_t kBytes = 16 * 1024 * 1024;
    const std::string braces =
        FileWith("braces.txt", "{lpedal}>" + std::string(kBytes - 11, '{') + "\r\n");
    std::string steps = "{lpedal}>";
    while (steps.size() + 5 <= kBytes) {
        steps += "{a}";
    }
    const std::string many = FileWith("steps.txt", steps + "\r\n");
    const std::string limit = "ulimit -v 200000; ";

    const TRun empty = Run({"show", braces}, limit);
    EXPECT_EQ(empty.status, 0) << empty.err;
    EXPECT_EQ(empty.out.substr(0, empty.out.find('\n')), "lpedal\tmacro\t\t");

    const TRun tooMany = Run({"check", many}, limit);
    EXPECT_EQ(tooMany.status, 2);
    EXPECT_EQ(tooMany.out, "");
    EXPECT_EQ(tooMany.err, "velmora-pedals: cannot read " + many + ": Cannot allocate memory\n");

    // Read within the limit, but a check needs about twice that: it stops with the reason.
    const std::string fewer = FileWith("fewer.txt", "{lpedal}>" + Repeated("{a}", 2000000));
    const std::string between = "ulimit -v 240000; ";
    EXPECT_EQ(Run({"show", fewer}, between).status, 0);
    const TRun check = Run({"check", fewer}, between);
    EXPECT_EQ(check.status, 2);
    EXPECT_EQ(check.err, "velmora-pedals: Cannot allocate memory\n");
#endif
}

// A piece of a line quoted in a message never reaches the terminal as control characters or
// broken UTF-8, even where the character after the tag is cut in two.
TEST_F(VelmoraPedalsTest, QuotedPiecesAreEscaped) {
    const std::string path = FileWith("pedals.txt", "[lpedal]\xC3\xA9[a]\r\n{mpedal}>{a}\xC2\x9B"
                                                    "31m\x1B[0m{b}\r\n");
    const TRun run = Run({"check", path});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, path +
                           ":1: lpedal: the input is a single key, written \"[key]\": "
                           "\"\\xA9[a]\" is not read\n" +
                           path +
                           ":2: mpedal: text between items is skipped: "
                           "\"\\xC2\\x9B31m\\x1B[0m\"\n");
}

} // namespace
