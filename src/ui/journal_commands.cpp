// Unsaved changes that outlive a crash: the journal follows the window's unsaved changes, and
// one left behind by a window that never closed is offered back at the next start.
#include "config/file_service.h"
#include "config/journal_store.h"
#include "support/user_dialog.h"
#include "ui/form_keypress.h"

#include <QDateTime>
#include <QLocale>
#include <optional>

void TFormKeyPress::FollowJournal() {
    if (document == nullptr) {
        return;
    }
    if (changeState == 1) {
        document->KeepJournal();
    } else {
        document->DropJournal();
    }
}

void TFormKeyPress::OfferJournal() {
    // Only a file that could be saved in place has changes worth bringing back.
    if (!fileService->IsValid() || fileService->FileName.empty()) {
        return;
    }
    const std::string path = fileService->FullPath();
    const std::optional<TJournal> journal = PendingJournal(path);
    if (!journal) {
        return;
    }
    const QString when = QLocale().toString(QDateTime::fromMSecsSinceEpoch(journal->WrittenMs),
                                            QLocale::ShortFormat);
    const bool restore =
        ShowUserDialog(QStringLiteral("Unsaved changes"),
                       QStringLiteral("Unsaved changes to %1 from %2 were found. Restore them?")
                           .arg(EscapeAmpersands(QString::fromStdString(path)), when),
                       dkQuestion, dbYes | dbNo) == drYes;
    if (!restore || !document->RestoreJournal(*journal)) {
        RemoveJournal(path);
        return;
    }
    // As an earlier version restored: unsaved changes, one step that Undo takes back.
    ShowMarksAgainstFile();
    ShowActions(false);
    UpdateInputCommands();
}
