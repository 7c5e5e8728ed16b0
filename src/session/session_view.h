#pragma once

#include <cstdint>

// The parts of the window that show the session's state.
enum class TViewPart : unsigned {
    Actions = 1U << 0,      // the seven inputs' actions
    EditedAction = 1U << 1, // the editing area: the action under edit and its insertion point
    EditState = 1U << 2,    // which input is edited, if any, and the controls that follow it
    Mode = 1U << 3,         // single action or macro
    Marks = 1U << 4,        // the inputs' modified marks and whether Save is possible
    FileName = 1U << 5,     // the file-name line
    Commands = 1U << 6,     // the commands on whole actions: undo, redo, edit steps
};

// A set of view parts.
class TViewParts {
public:
    constexpr TViewParts() = default;
    constexpr TViewParts(TViewPart part) : bits_(static_cast<unsigned>(part)) {}

    constexpr bool Has(TViewPart part) const { return (bits_ & static_cast<unsigned>(part)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr TViewParts operator|(TViewParts other) const {
        return TViewParts(bits_ | other.bits_);
    }
    constexpr bool operator==(const TViewParts&) const = default;

private:
    constexpr explicit TViewParts(unsigned bits) : bits_(bits) {}
    unsigned bits_ = 0;
};

constexpr TViewParts operator|(TViewPart a, TViewPart b) {
    return TViewParts(a) | TViewParts(b);
}

// What shows the session: told which parts to show again after each change.
class TSessionView {
public:
    virtual ~TSessionView() = default;
    virtual void Refresh(TViewParts parts) = 0;
    // A key was added to the edited action (after the editing area has been refreshed).
    virtual void KeyAdded(std::uint16_t code) = 0;
};
