#include "session/session_journal.h"

#include "config/journal_store.h"

#include <optional>
#include <string>

void TSessionJournal::Follow(TPedalDocument& document, bool unsaved) {
    if (unsaved) {
        document.KeepJournal();
    } else {
        document.DropJournal();
    }
}

bool TSessionJournal::Offer(TPedalDocument& document) {
    const TFileService& file = document.File();
    // Only a file that could be saved in place has changes worth bringing back.
    if (!file.IsValid() || file.FileName.empty()) {
        return false;
    }
    const std::string path = file.FullPath();
    const std::optional<TJournal> journal = PendingJournal(path);
    if (!journal) {
        return false;
    }
    if (!user_.AskRestoreJournal(path, journal->WrittenMs) || !document.RestoreJournal(*journal)) {
        RemoveJournal(path);
        return false;
    }
    return true;
}
