/*
 * Writes journals of unsaved changes for a small pedal file in temporary folders, then checks what
 * can be read back after the file or the journal itself has been altered. The fixture points the
 * process's journals folder at a fresh one and builds sample journals whose base is a stamp of the
 * file at that moment. Two tables drive the parameterised tests: one alters the file after the
 * journal is written, the other swaps one line of the journal's text. The remaining tests cover
 * file identity, torn or changed text and failed writes.
 */
#include "config/file_error.h"
#include "config/file_stamp.h"
#include "config/journal_store.h"
#include "platform_skips.h"
#include "temp_folder.h"

#include <cstdio>
#include <gtest/gtest.h>

#ifndef _WIN32
#include "file_size_limit.h"
#endif

namespace fs = std::filesystem;

namespace {

class JournalStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old folder has to be read before it is replaced, because TearDown puts it back for
        // the tests that follow.
        previous = JournalsFolder();
        SetJournalsFolder(store.Text());
        fs::create_directories(units.Path() / "VM2" / "active");
        file = units.File("VM2/active/pedals.txt");
        WriteBytes(file, "[lpedal]>[a]\r\n");
    }
    void TearDown() override { SetJournalsFolder(previous); }

    // A journal of changes made on the file as it is now.
    TJournal ChangesOn(const std::string& path) const {
        // The stamp is taken when this is called, so a test that wants a journal for a missing or
        // altered file must make that change first. The values are picked to strain the round
        // trip: a time too large for 32 bits, actions with either flag, and an empty action at 7.
        TJournal journal;
        journal.Base = StampOfFile(path);
        journal.WrittenMs = 1'797'000'000'123;
        journal.Actions[1] = {"[escape]", false};
        journal.Actions[2] = {"{-ctrl}{c}{+ctrl}", true};
        journal.Actions[7] = {"", true};
        return journal;
    }

    std::string previous;
    // Journals and pedal files live in separate folders, so counting the entries in store counts
    // nothing but what the journal code left there.
    TempFolder store;
    TempFolder units;
    std::string file;
};

TEST_F(JournalStoreTest, AWrittenJournalIsReadBackWholeAndRemoved) {
    const TJournal written = ChangesOn(file);
    WriteJournal(file, written);
    EXPECT_EQ(PendingJournal(file), written);
    // The actions are kept in the file's own line form.
    EXPECT_NE(ReadBytes(JournalPath(file)).find("\n{mpedal}>{-ctrl}{c}{+ctrl}\n"),
              std::string::npos);
    RemoveJournal(file);
    EXPECT_FALSE(fs::exists(JournalPath(file)));
    EXPECT_EQ(PendingJournal(file), std::nullopt);
    // Removing what is not there is no failure.
    RemoveJournal(file);
}

TEST_F(JournalStoreTest, TwoFilesOfTheSameNameKeepJournalsOfTheirOwn) {
    fs::create_directories(units.Path() / "VM2b" / "active");
    const std::string other = units.File("VM2b/active/pedals.txt");
    WriteBytes(other, "[lpedal]>[a]\r\n");
    // Both paths end in active/pedals.txt, so the journal's path has to depend on the folders
    // above as well as the file's name.
    EXPECT_NE(JournalPath(file), JournalPath(other));
    // The same file named through another path is the same file.
    EXPECT_EQ(JournalPath(units.File("VM2/active/../active/pedals.txt")), JournalPath(file));

    TJournal first = ChangesOn(file);
    WriteJournal(file, first);
    EXPECT_EQ(PendingJournal(other), std::nullopt);
    TJournal second = ChangesOn(other);
    // Both files hold the same bytes, so a different action is what makes a mix-up between the two
    // journals show.
    second.Actions[1] = {"[f1]", false};
    WriteJournal(other, second);
    EXPECT_EQ(PendingJournal(file), first);
    RemoveJournal(file);
    EXPECT_EQ(PendingJournal(other), second);
}

// What happened to the file after the journal was written, and whether the journal still holds
// changes that no save has taken.
struct AfterJournal {
    const char* name;
    bool fileExistedBefore;
    void (*change)(const std::string& file);
    bool pending;
};

// The original line is 14 bytes. Changing [a] to [b] keeps that size, so that case needs the
// content compared, while rewriting the same bytes must not count as a save. A missing file counts
// as a state too: it matches a journal made while the file was missing, but not one made while it
// existed.
const AfterJournal kAfterJournal[] = {
    {"Untouched", true, [](const std::string&) {}, true},
    {"WrittenWithTheSameBytes", true,
     [](const std::string& f) { WriteBytes(f, "[lpedal]>[a]\r\n"); }, true},
    {"SavedSinceWithOtherBytes", true,
     [](const std::string& f) { WriteBytes(f, "[lpedal]>[b]\r\n"); }, false},
    {"SavedSinceWithOneMoreLine", true,
     [](const std::string& f) { WriteBytes(f, "[lpedal]>[a]\r\n\r\n"); }, false},
    {"RemovedSince", true, [](const std::string& f) { fs::remove(f); }, false},
    {"NewFileStillNotSaved", false, [](const std::string&) {}, true},
    {"NewFileSavedSince", false, [](const std::string& f) { WriteBytes(f, "[lpedal]>[c]\r\n"); },
     false},
};

class JournalAgeTest : public JournalStoreTest,
                       public ::testing::WithParamInterface<AfterJournal> {};

TEST_P(JournalAgeTest, OnlyAJournalNewerThanTheFilesLastSaveIsPending) {
    if (!GetParam().fileExistedBefore) {
        // Removed before ChangesOn runs, so the journal's base records that there was no file.
        fs::remove(file);
    }
    const TJournal written = ChangesOn(file);
    WriteJournal(file, written);
    GetParam().change(file);
    if (GetParam().pending) {
        EXPECT_EQ(PendingJournal(file), written);
        EXPECT_TRUE(fs::exists(JournalPath(file)));
    } else {
        // This call has to come before the check below, since reading the stale journal is what
        // deletes it.
        EXPECT_EQ(PendingJournal(file), std::nullopt);
        // A stale journal is not offered again.
        EXPECT_FALSE(fs::exists(JournalPath(file)));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, JournalAgeTest, ::testing::ValuesIn(kAfterJournal),
                         [](const auto& info) { return std::string(info.param.name); });

// The journal's text with one line replaced, the hash at its end made again to match, so that
// only the line's own fault can make it unreadable.
std::string WithLine(const std::string& text, std::size_t index, const std::string& line) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines[index] = line;
    std::string body;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        body += lines[i] + "\n";
    }
    // Sixteen hex digits, padded with zeros, and the terminating null.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a64(body)));
    return body + "end " + hash + "\n";
}

struct MalformedLine {
    const char* name;
    std::size_t index;
    const char* line;
};

const MalformedLine kMalformedLines[] = {
    {"OtherHeading", 0, "velmora-setwright unsaved changes 2"},
    {"BaseMissing", 1, "written 5"},
    {"BaseNotANumber", 1, "base 1 x 0123456789abcdef"},
    {"BaseWithoutHash", 1, "base 1 14"},
    {"BaseOfUnknownKind", 1, "base 2"},
    {"TimeWithoutDigits", 2, "written -"},
    {"TimeWithTrailingText", 2, "written 12 ms"},
    {"ActionOfAnotherInput", 3, "[mpedal]>[a]"},
    {"ActionLineNotAnInput", 5, "note"},
    {"LastActionMissing", 9, ""},
};

class MalformedJournalTest : public JournalStoreTest,
                             public ::testing::WithParamInterface<MalformedLine> {};

TEST_P(MalformedJournalTest, IsIgnoredAndRemoved) {
    const std::string text =
        WithLine(JournalText(ChangesOn(file)), GetParam().index, GetParam().line);
    EXPECT_EQ(ParseJournal(text), std::nullopt);
    WriteJournal(file, ChangesOn(file));
    // Overwrites a good journal at its real path, so the same text is tried through the file as
    // well as directly.
    WriteBytes(JournalPath(file), text);
    EXPECT_EQ(PendingJournal(file), std::nullopt);
    EXPECT_FALSE(fs::exists(JournalPath(file)));
}

INSTANTIATE_TEST_SUITE_P(Lines, MalformedJournalTest, ::testing::ValuesIn(kMalformedLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JournalStoreTest, TheLineChangedBackIsReadAgain) {
    // The table's faults are each line's own: the same line put back reads.
    const std::string text = JournalText(ChangesOn(file));
    EXPECT_EQ(ParseJournal(WithLine(text, 3, "[lpedal]>[escape]")), ChangesOn(file));
}

TEST_F(JournalStoreTest, NoPartOfATornOrChangedJournalIsTaken) {
    const std::string text = JournalText(ChangesOn(file));
    // An assertion that stops the test, since the loops below would prove nothing if the whole
    // text could not be read either.
    ASSERT_EQ(ParseJournal(text), ChangesOn(file));
    // Runs from empty text up to the text lacking just its final newline.
    for (std::size_t size = 0; size < text.size(); ++size) {
        EXPECT_EQ(ParseJournal(text.substr(0, size)), std::nullopt) << "cut at " << size;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::string changed = text;
        // A byte that is already x becomes y, so each pass really changes the text.
        changed[i] = changed[i] == 'x' ? 'y' : 'x';
        EXPECT_EQ(ParseJournal(changed), std::nullopt) << "changed at " << i;
    }
    EXPECT_EQ(ParseJournal(text + "\n"), std::nullopt);
}

TEST_F(JournalStoreTest, AnUnreadableJournalIsRemoved) {
    WriteJournal(file, ChangesOn(file));
    WriteBytes(JournalPath(file), JournalText(ChangesOn(file)).substr(0, 40));
    EXPECT_EQ(PendingJournal(file), std::nullopt);
    EXPECT_FALSE(fs::exists(JournalPath(file)));
}

TEST_F(JournalStoreTest, AFailedWriteLeavesTheOldJournalWholeAndNothingElse) {
#ifdef _WIN32
    GTEST_SKIP() << kSkipNoFileSizeLimit;
#else
    const TJournal old = ChangesOn(file);
    WriteJournal(file, old);
    TJournal large = old;
    // This action alone exceeds the 4096-byte limit, so the write must fail partway.
    large.Actions[3] = {std::string(8000, 'x'), false};
    {
        const FileSizeLimit limit(4096);
        EXPECT_THROW(WriteJournal(file, large), FileError);
    }
    EXPECT_EQ(PendingJournal(file), old);
    // The one entry is the old journal; a leftover partial file would make it two.
    EXPECT_EQ(EntryNames(store.Path()).size(), 1u);
#endif
}

TEST_F(JournalStoreTest, AJournalsFolderThatCannotBeMadeThrows) {
    // A plain file takes the folder's name, so no folder can be created there.
    WriteBytes(store.Path() / "blocked", "a file, not a folder");
    SetJournalsFolder(store.File("blocked"));
    EXPECT_THROW(WriteJournal(file, ChangesOn(file)), FileError);
}

} // namespace
