// Editing one input's action: Configure, the two modes, Backspace, Clear, Done and Cancel, the
// "*Modified" marks and Save's enabling, the seven boxes and Show more.
#include "config/file_service.h"
#include "config/paths.h"
#include "support/user_dialog.h"
#include "ui/action_box.h"
#include "ui/form_keypress.h"
#include "ui/keyboard_capture.h"
#include "ui/toggle_button.h"

#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <algorithm>

namespace {

const QColor kEditingColor(255, 255, 0);
const QColor kExpandedColor(255, 255, 200);
constexpr int kPixelsPerShownLine = 25;
// A single UTF-16 unit, like the space it stands for. A longer sign would shift the text against
// the ranges and step starts.
const QString kOpenBox = QString(QChar(0x2423));

} // namespace

void TFormKeyPress::ConfigureClick(int input) {
    EditInput(true, input);
}

// Both starts and ends an edit; ending is start false with kNoInput. It neither applies nor
// restores the list: bDoneClick and bCancelClick do that before they call it.
void TFormKeyPress::EditInput(bool start, int input, TEditStart how) {
    if (start && !fileService->IsValid() && !OpenConfigFile(PedalsFile())) {
        return;
    }
    // Comes before any state is set here, because a Yes or No ends the old edit through a nested
    // EditInput(false, kNoInput), which would otherwise undo the settings of the new one.
    if (!AskApplyChanges(start)) {
        return;
    }
    editing = start;
    editingSteps = start && how == TEditStart::KeepSteps;
    // Set first, since BeginEdit and CurrentKeys take no argument and work on the current input.
    // BeginEdit in turn comes before Clear, so that Cancel can bring back the action as it was
    // before it was emptied.
    keyService->CurrentInput = input;
    memoConfig->clear();
    memoConfig->SetInsertionMark(-1);
    if (editing) {
        keyService->BeginEdit();
        if (!editingSteps) {
            keyService->CurrentKeys()->Clear(); // Configure starts from an empty action
        }
        lastInput = input;
    }
    ShowLayoutHint(0, QString());
    SetEditingControlsEnabled(editing);
    // Keys remembered or held from before must not count in the edit that starts now.
    capture.LastKeyDown = 0;
    capture.PreviousKey = 0;
    keyService->ClearHeld();
    if (editing) {
        memoConfig->SetBackground(kEditingColor);
    } else {
        memoConfig->SetBackground(configIdleColor);
        for (int n = kFirstInput; n <= kLastInput; ++n) {
            rows[n].configure->setChecked(false);
        }
    }
    if (IsInputNumber(input)) {
        lblPedal->setText(
            QString::fromLatin1(InputDisplayName(input).data(),
                                static_cast<qsizetype>(InputDisplayName(input).size())));
        for (int n = kFirstInput; n <= kLastInput; ++n) {
            rows[n].configure->setChecked(n == input && editing);
        }
    } else {
        lblPedal->clear();
    }
    if (editingSteps) {
        // The buttons are set directly from the list. SetActionMode(false) on a kept macro would
        // see a change of mode and offer to empty it.
        const bool macro = keyService->CurrentKeys()->IsMacro;
        bMultipleKeys->setChecked(macro);
        bSingleKey->setChecked(!macro);
        ShowActions(true);
    } else {
        // Configure begins in single key mode even on an input that held a macro.
        SetActionMode(false);
    }
    UpdateInputCommands();
}

void TFormKeyPress::SetEditingControlsEnabled(bool enabled) {
    for (QWidget* control : std::initializer_list<QWidget*>{
             bBackspace, bClear, bCancel, bDone, bSpecialAction, bSingleKey, bMultipleKeys}) {
        control->setEnabled(enabled);
    }
}

// Returns whether the caller may go on. Only a start asks: when Done or Cancel ends the edit,
// editing is still true, and without the ask flag the question would come up again from inside its
// own answer. Any answer but Yes or No leaves the edit open.
bool TFormKeyPress::AskApplyChanges(bool ask) {
    if (!editing || !ask) {
        return true;
    }
    switch (ShowUserDialog(QStringLiteral("Apply changes"),
                           QStringLiteral("Key modification in progress, apply changes?"),
                           dkQuestion, dbYes | dbNo | dbCancel)) {
    case drYes:
        bDoneClick();
        return true;
    case drNo:
        bCancelClick();
        return true;
    default:
        return false;
    }
}

void TFormKeyPress::bDoneClick() {
    if (keyService->IsModified()) {
        // The input goes back to what it was and takes the edited list as a step of history.
        const int input = keyService->CurrentInput;
        // The edited list is copied out before CancelEdit puts the old one back. The document then
        // sees the change from old to new as one step, and Undo can return to the old action. An
        // unmodified edit adds no step.
        std::vector<std::pair<int, TKeyList>> change;
        change.emplace_back(input, TKeyList());
        change.back().second.CopyFrom(keyService->CurrentKeys());
        keyService->CancelEdit();
        document->ApplyStep(change);
        rows[input].modified->show();
        SetChangeState(1);
    }
    EditInput(false, kNoInput);
    ShowActions(false);
}

// The seven boxes need no redraw, because ShowActions(true) draws only the editing area during an
// edit.
void TFormKeyPress::bCancelClick() {
    keyService->CancelEdit();
    EditInput(false, kNoInput);
}

// State 1 means unsaved changes; 0 means none, and also ends an open edit without applying it and
// hides every mark.
void TFormKeyPress::SetChangeState(int state) {
    changeState = state;
    bSave->setEnabled(state == 1);
    if (state == 0) {
        EditInput(false, kNoInput);
        for (int n = kFirstInput; n <= kLastInput; ++n) {
            rows[n].modified->hide();
        }
    }
    // Last, because it reads changeState to decide whether the journal is kept or dropped.
    FollowJournal();
}

// Changing the mode empties the action; choosing the mode it already has only sets the buttons. A
// fresh Configure edit is emptied without a question.
void TFormKeyPress::SetActionMode(bool macro) {
    TKeyList* list = keyService->CurrentKeys();
    if (list == nullptr) {
        return;
    }
    if (list->IsMacro != macro) {
        // An action kept for editing in place is not emptied without asking.
        if (editingSteps && list->Count() > 0 &&
            ShowUserDialog(QStringLiteral("Switch mode"),
                           QStringLiteral("Switching the mode empties the action. Switch?"),
                           dkQuestion, dbYes | dbNo) != drYes) {
            // After a refusal the buttons go back to the list's own mode, whichever one was
            // clicked.
            bMultipleKeys->setChecked(list->IsMacro);
            bSingleKey->setChecked(!list->IsMacro);
            return;
        }
        bClearClick();
    }
    bMultipleKeys->setChecked(macro);
    bSingleKey->setChecked(!macro);
    list->IsMacro = macro;
}

void TFormKeyPress::bBackspaceClick() {
    if (keyService->RemoveLastKey()) {
        ShowActions(true);
    }
}

// Empties the edited list without a step of history; Cancel still restores the old action. In
// place the insertion mark moves to the start, otherwise there is none.
void TFormKeyPress::bClearClick() {
    memoConfig->clear();
    memoConfig->SetInsertionMark(editingSteps ? 0 : -1);
    keyService->ClearHeld();
    if (TKeyList* list = keyService->CurrentKeys()) {
        list->Clear();
    }
}

void TFormKeyPress::bSingleKeyClick() {
    SetActionMode(false);
}

void TFormKeyPress::bMultipleKeysClick() {
    SetActionMode(true);
}

// A key that AddKey refuses changes nothing on the screen. TakeTypedText gives the text just once
// and only for the code last pressed; otherwise it is empty, which hides the hint.
void TFormKeyPress::AddKeyToAction(std::uint16_t code, const std::string& modifiers) {
    if (editing && keyService->AddKey(code, modifiers)) {
        ShowActions(true);
        ShowLayoutHint(code, keyboardCapture ? keyboardCapture->TakeTypedText(code) : QString());
    }
}

// With true it draws the edited list into the editing area only; with false it draws the seven
// boxes from the stored actions and updates the commands.
void TFormKeyPress::ShowActions(bool editingArea) {
    if (editingArea) {
        const TDisplayText shown = keyService->DisplayText(keyService->CurrentKeys());
        QString text = QString::fromStdString(shown.Text);
        if (!TActionBox::ShowsAsIs(text)) {
            // The signs are replaced in the text as the box shows it.
            memoConfig->SetActionText(text);
            text = memoConfig->toPlainText();
        }
        // Spaces are shown as a visible sign; it takes one position, so the ranges still fit.
        text.replace(QChar(' '), kOpenBox);
        // Only what changed is redrawn: a long macro stays quick to add to.
        memoConfig->ShowAction(text, shown.Ranges);
        QTextCursor end = memoConfig->textCursor();
        end.movePosition(QTextCursor::End);
        if (editingSteps) {
            // The insertion point is shown and kept in view instead of the end.
            const int mark =
                shown.StepStarts.empty()
                    ? 0
                    : shown.StepStarts[static_cast<std::size_t>(keyService->InsertPoint())];
            memoConfig->SetInsertionMark(mark);
            // The text may have been changed for display above, so the position is held within it:
            // a mark of 12 in a text of 10 gives 10.
            end.setPosition(std::min(mark, static_cast<int>(text.size())));
        }
        // textCursor returned a copy, so nothing moves until it is set here, and only then can the
        // view scroll to it.
        memoConfig->setTextCursor(end);
        memoConfig->ensureCursorVisible();
        return;
    }
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        const TDisplayText shown = keyService->DisplayText(&keyService->InputKeys[n]);
        rows[n].box->SetActionText(QString::fromStdString(shown.Text));
        HighlightRanges(rows[n].box, shown.Ranges);
    }
    UpdateInputCommands();
}

void TFormKeyPress::HighlightRanges(TActionBox* box, const TPedalsPos& ranges) {
    box->HighlightRanges(ranges);
}

// Show more as a toggle. The other boxes are restored first, so at most one is expanded, and a
// height other than memoHeight is what marks it as such.
void TFormKeyPress::ResizeControlMemo(TActionBox* box) {
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        if (rows[n].box != box) {
            RestoreControlMemo(rows[n].box);
        }
    }
    if (box->height() != memoHeight) {
        RestoreControlMemo(box);
        return;
    }
    // Grows only if the lines need more room: with a memoHeight of 100, five lines want 125 and
    // expand the box, while four want 100 and leave it alone.
    const int wanted = box->ShownLineCount() * kPixelsPerShownLine;
    if (memoHeight < wanted) {
        box->resize(box->width(), wanted);
        // Without this the neighbours it now overlaps could be drawn over it.
        box->raise();
        box->SetBackground(kExpandedColor);
    }
}

void TFormKeyPress::RestoreControlMemo(TActionBox* box) {
    box->resize(box->width(), memoHeight);
    box->SetBackground(memoColor);
}
