// Editing one input's action: Configure, the two modes, Backspace, Clear, Done and Cancel, the
// "*Modified" marks and Save's enabling, the seven boxes and Show more.
#include "config/file_service.h"
#include "config/paths.h"
#include "support/user_dialog.h"
#include "ui/action_box.h"
#include "ui/form_keypress.h"
#include "ui/toggle_button.h"

#include <QLabel>
#include <QPushButton>
#include <QTextCursor>

namespace {

const QColor kEditingColor(255, 255, 0);
const QColor kExpandedColor(255, 255, 200);
constexpr int kPixelsPerShownLine = 25;
const QString kOpenBox = QString(QChar(0x2423));

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void TFormKeyPress::ConfigureClick(int input) {
    EditInput(true, input);
}

void TFormKeyPress::EditInput(bool start, int input) {
    if (start && !fileService->IsValid() && !OpenConfigFile(PedalsFile())) {
        return;
    }
    if (!AskApplyChanges(start)) {
        return;
    }
    editing = start;
    keyService->CurrentInput = input;
    memoConfig->clear();
    if (editing) {
        keyService->BeginEdit();
        keyService->CurrentKeys()->Clear(); // every edit starts from an empty action
    }
    SetEditingControlsEnabled(editing);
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
    SetActionMode(false);
}

void TFormKeyPress::SetEditingControlsEnabled(bool enabled) {
    for (QWidget* control : std::initializer_list<QWidget*>{
             bBackspace, bClear, bCancel, bDone, bSpecialAction, bSingleKey, bMultipleKeys}) {
        control->setEnabled(enabled);
    }
}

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
        rows[keyService->CurrentInput].modified->show();
        SetChangeState(1);
    }
    EditInput(false, kNoInput);
    ShowActions(false);
}

void TFormKeyPress::bCancelClick() {
    keyService->CancelEdit();
    EditInput(false, kNoInput);
}

void TFormKeyPress::SetChangeState(int state) {
    changeState = state;
    bSave->setEnabled(state == 1);
    if (state == 0) {
        EditInput(false, kNoInput);
        for (int n = kFirstInput; n <= kLastInput; ++n) {
            rows[n].modified->hide();
        }
    }
}

void TFormKeyPress::SetActionMode(bool macro) {
    TKeyList* list = keyService->CurrentKeys();
    if (list == nullptr) {
        return;
    }
    if (list->IsMacro != macro) {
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

void TFormKeyPress::bClearClick() {
    memoConfig->clear();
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

void TFormKeyPress::AddKeyToAction(std::uint16_t code, const std::string& modifiers) {
    if (editing && keyService->AddKey(code, modifiers)) {
        ShowActions(true);
    }
}

void TFormKeyPress::ShowActions(bool editingArea) {
    if (editingArea) {
        const TDisplayText shown = keyService->DisplayText(keyService->CurrentKeys());
        QString text = FromUtf8(shown.Text);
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
        memoConfig->setTextCursor(end);
        memoConfig->ensureCursorVisible();
        return;
    }
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        const TDisplayText shown = keyService->DisplayText(&keyService->InputKeys[n]);
        rows[n].box->SetActionText(FromUtf8(shown.Text));
        HighlightRanges(rows[n].box, shown.Ranges);
    }
}

void TFormKeyPress::HighlightRanges(TActionBox* box, const TPedalsPos& ranges) {
    box->HighlightRanges(ranges);
}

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
    const int wanted = box->ShownLineCount() * kPixelsPerShownLine;
    if (memoHeight < wanted) {
        box->resize(box->width(), wanted);
        box->raise();
        box->SetBackground(kExpandedColor);
    }
}

void TFormKeyPress::RestoreControlMemo(TActionBox* box) {
    box->resize(box->width(), memoHeight);
    box->SetBackground(memoColor);
}
