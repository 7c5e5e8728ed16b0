#pragma once

#include "document/pedal_document.h"
#include "session/session_user.h"

// The journal of a session's unsaved changes: kept while there are unsaved changes, removed
// once there are none; one left by an editor that never closed is offered back at start.
class TSessionJournal {
public:
    explicit TSessionJournal(TSessionUser& user) : user_(user) {}

    // Keeps the document's journal while it has unsaved changes, and removes it once it has
    // none.
    void Follow(TPedalDocument& document, bool unsaved);
    // Offers back the unsaved changes to the document's file that the journal holds; true when
    // the user took them: they are one step of history, which Undo takes back. A journal not
    // taken is removed.
    bool Offer(TPedalDocument& document);

private:
    TSessionUser& user_;
};
