#pragma once

#include "config/pedal_records.h"
#include "session/session_view.h"

#include <string>
#include <vector>

class TEditSession;
struct TDisplayText;

// An action as it is said: the window's items of it without the brackets and braces that mark
// them, a space between each ("ctrl+c", "a b", "enter", "space").
std::string SpokenAction(const TDisplayText& shown);

// One thing that happened to the actions, as a screen reader tells it. Texts are the window's
// own items of an action as said: "ctrl+c", "a b", "enter", "space".
struct TNarration {
    enum class TKind {
        EditStarted,    // Input is edited now, in the mode Macro says
        ModeChanged,    // the edit's mode is now Macro's
        StepsAdded,     // Text: the steps just added
        StepsTakenBack, // Text: the steps just taken back
        Emptied,        // the edited action has no step left
        ActionNow,      // Text: the edited action as a whole, where steps do not tell it
        EditEnded,      // Input's edit ended; Changed: it has another action now; Text: that one
        ActionChanged,  // Input has another action, Text, made by a command on whole actions
    };
    TKind Kind = TKind::EditStarted;
    int Input = kNoInput;
    bool Macro = false;
    bool Changed = false;
    std::string Text;

    bool operator==(const TNarration&) const = default;
};

// Follows the session from one refresh of the view to the next and says what changed in words
// a listener can follow: the edit's start and end, each step added or taken back, the mode, and
// the actions a command changed. What opening another file changes is not told input by input.
class TEditNarrator {
public:
    // What differs from the state last followed; the first call takes the state in and tells
    // nothing.
    std::vector<TNarration> Follow(const TEditSession& session);

private:
    struct TState {
        bool Open = false;
        std::string Path;
        bool Editing = false;
        int Input = kNoInput;
        bool Macro = false;
        std::vector<std::string> Steps;  // the edited action's items as said
        PerInput<std::string> Actions{}; // each input's action as said
    };
    static TState StateOf(const TEditSession& session);

    bool followed_ = false;
    TState last_;
    // The edited input's action as it was when its edit began.
    std::string beforeEdit_;
};
