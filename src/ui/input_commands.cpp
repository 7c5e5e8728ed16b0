// Commands on whole actions: undo and redo of applied changes, editing an action's steps in
// place, copy and paste through the clipboard, swap and clear; the boxes' context menu, the
// shortcuts, and the line on a key that the keyboard layout types differently.
#include "keys/action_check.h"
#include "keys/key_service.h"
#include "support/user_dialog.h"
#include "ui/action_box.h"
#include "ui/form_keypress.h"
#include "ui/keyboard_capture.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <cstdlib>

namespace {

// How much of a refused clipboard text the message quotes.
constexpr qsizetype kQuotedLength = 60;

// The view's length is passed along because a string_view need not end in a null character.
QString InputName(int input) {
    const std::string_view name = InputDisplayName(input);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The clipboard's text as one short line: line breaks and other control characters become
// spaces, and a long text is cut with an ellipsis.
QString QuotedClipboard(const QString& text) {
    QString line;
    for (const QChar c : text) {
        line += c.isPrint() ? c : QChar(' ');
    }
    // Runs of spaces shrink to one and the ends are trimmed, so a clipboard of nothing but blanks
    // is quoted as an empty text.
    line = line.simplified();
    // The limit counts the text without the ellipsis: 75 characters become 60 plus the sign, 61 in
    // all, while exactly 60 stay uncut.
    if (line.size() > kQuotedLength) {
        line = line.left(kQuotedLength) + QChar(0x2026);
    }
    return line;
}

} // namespace

// Runs once the buttons, the seven rows, memoConfig and pnlRight exist, since it uses them all
// without a check.
void TFormKeyPress::CreateInputCommands() {
    struct Described {
        QPushButton* button;
        const char* accessible;
        const char* tip;
    };
    for (const Described& command :
         {Described{bUndo, "Undo", "Undo the last change to the actions (Ctrl+Z)"},
          Described{bRedo, "Redo", "Redo the change last undone (Ctrl+Shift+Z or Ctrl+Y)"},
          Described{bEditSteps, "Edit steps",
                    "Edit the steps of an input's action in place (double-click its box)"}}) {
        command.button->setAccessibleName(QString::fromLatin1(command.accessible));
        command.button->setToolTip(QString::fromLatin1(command.tip));
    }
    connect(bUndo, &QPushButton::clicked, this, &TFormKeyPress::bUndoClick);
    connect(bRedo, &QPushButton::clicked, this, &TFormKeyPress::bRedoClick);
    connect(bEditSteps, &QPushButton::clicked, this, &TFormKeyPress::bEditStepsClick);

    for (int n = kFirstInput; n <= kLastInput; ++n) {
        // The box's own events arrive at its viewport.
        rows[n].box->viewport()->installEventFilter(this);
    }
    // Left clicks in the editing area reach PlaceInsertPoint this way while steps are edited in
    // place.
    memoConfig->viewport()->installEventFilter(this);

    // Takes a member function or a lambda alike, as connect accepts both with the window as
    // context. Each shortcut is also kept in idleShortcuts; one left out of that list would stay
    // active during an edit and take its keys away from the action.
    auto addShortcut = [this](const QKeySequence& keys, auto handler) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, handler);
        idleShortcuts.push_back(shortcut);
    };
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &TFormKeyPress::bUndoClick);
    addShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &TFormKeyPress::bRedoClick);
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), &TFormKeyPress::bRedoClick);
    // Copy and paste act on the box under the mouse pointer: the boxes take no focus.
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_C), [this] {
        if (const int input = InputUnderPointer(); input != kNoInput) {
            CopyAction(input);
        }
    });
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_V), [this] {
        if (const int input = InputUnderPointer(); input != kNoInput) {
            PasteAction(input);
        }
    });

    // In the free gap between Cancel and Done.
    lblLayoutHint = new QLabel(pnlRight);
    lblLayoutHint->setObjectName(QStringLiteral("lblLayoutHint"));
    lblLayoutHint->setTextFormat(Qt::PlainText);
    lblLayoutHint->setWordWrap(true);
    QFont small = lblLayoutHint->font();
    small.setPixelSize(10);
    lblLayoutHint->setFont(small);
    lblLayoutHint->setGeometry(254, 128, 146, 27);
    lblLayoutHint->setAccessibleName(QStringLiteral("Keyboard layout hint"));
    // Stays hidden until ShowLayoutHint has a difference to tell.
    lblLayoutHint->hide();
}

// Brings the buttons, the tooltip and the shortcuts in line with editing, lastInput and the
// document's history. Whatever changes one of these has to call it afterwards, as EditInput and
// ShowActions(false) do at their end.
void TFormKeyPress::UpdateInputCommands() {
    if (bUndo == nullptr || document == nullptr) {
        return;
    }
    bUndo->setEnabled(!editing && document->CanUndo());
    bRedo->setEnabled(!editing && document->CanRedo());
    bEditSteps->setToolTip(QStringLiteral("Edit the steps of %1's action in place (double-click "
                                          "a box for another input)")
                               .arg(InputName(lastInput)));
    // While an input is edited every key is a step of its action.
    for (QShortcut* shortcut : idleShortcuts) {
        shortcut->setEnabled(!editing);
    }
}

// The editing test stands here as well as in the button's enabling, so that history cannot move
// under an open edit whichever way the call comes. When Undo returns false nothing is redrawn.
void TFormKeyPress::bUndoClick() {
    if (!editing && document != nullptr && document->Undo()) {
        ShowActions(false);
        ShowMarksAgainstFile();
    }
}

void TFormKeyPress::bRedoClick() {
    if (!editing && document != nullptr && document->Redo()) {
        ShowActions(false);
        ShowMarksAgainstFile();
    }
}

// Works the marks out afresh from the file, because a step of history can bring an input back to
// its saved action or take it away from it. If undoing the only change makes every input match,
// changeState becomes 0, Save is disabled and the journal is dropped. It sets changeState itself:
// SetChangeState(0) would also end an edit, and SetChangeState(1) would enable Save without
// comparing.
void TFormKeyPress::ShowMarksAgainstFile() {
    bool any = false;
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        const bool changed = !document->MatchesFile(n);
        rows[n].modified->setVisible(changed);
        any = any || changed;
    }
    changeState = any ? 1 : 0;
    bSave->setEnabled(any);
    FollowJournal();
}

// During an edit this starts over on the same input, after the question whether to apply the
// changes; otherwise it takes the input last edited or last given a context menu.
void TFormKeyPress::bEditStepsClick() {
    EditSteps(editing ? keyService->CurrentInput : lastInput);
}

// The one way into editing in place, for the button, the menu and the double click. A number that
// is no input is ignored. EditInput is told to start, so an edit already open is asked about
// first.
void TFormKeyPress::EditSteps(int input) {
    if (keyService != nullptr && IsInputNumber(input)) {
        EditInput(true, input, TEditStart::KeepSteps);
    }
}

// The common end of paste, swap and clear: all the lists given go to the document as one step, so
// a single Undo takes back both halves of a swap. Callers make sure that no edit is open.
void TFormKeyPress::ApplyActions(std::vector<std::pair<int, TKeyList>> changes) {
    std::vector<int> changed;
    // The comparison has to come before ApplyStep: afterwards the document holds the new lists and
    // no input would seem changed. An input given the action it already has gets no new mark.
    for (const auto& [input, list] : changes) {
        if (IsInputNumber(input) && !document->Actions(input).SameAs(&list)) {
            changed.push_back(input);
        }
    }
    if (!document->ApplyStep(changes)) {
        return;
    }
    for (const int input : changed) {
        rows[input].modified->show();
    }
    // Enables Save and lets the journal follow; the journal must be written after the step, or it
    // would miss it.
    SetChangeState(1);
    ShowActions(false);
}

// Only reads the input's list, which is why the menu offers it during an edit too.
void TFormKeyPress::CopyAction(int input) {
    const TPedalText text = keyService->KeysToText(&keyService->InputKeys[input]);
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(text.Text.data(), static_cast<qsizetype>(text.Text.size())));
}

void TFormKeyPress::PasteAction(int input) {
    if (editing) {
        return;
    }
    const QString clipboard = QGuiApplication::clipboard()->text();
    // Taken only whole, as velmora-pedals takes an action: a text partly read would change the
    // input into something the user did not copy.
    TWholeAction read = ReadWholeAction(*keyService, clipboard.toStdString());
    if (read.Problem != TWholeAction::TProblem::None) {
        const QString quoted = QuotedClipboard(clipboard);
        // With both values given to one arg call they are filled in together, so a clipboard text
        // that itself contains "%2" is quoted as it is and not replaced by the reason. The reason
        // is given only when there was something to read; a text without any step gets the shorter
        // message.
        ShowUserDialog(
            QStringLiteral("Paste action"),
            read.Problem == TWholeAction::TProblem::NoStep
                ? QStringLiteral("The clipboard holds no action to paste: \"%1\"").arg(quoted)
                : QStringLiteral("The clipboard's text \"%1\" is not pasted: %2")
                      .arg(quoted, QString::fromStdString(read.Message)),
            dkWarning, dbOK);
        return;
    }
    std::vector<std::pair<int, TKeyList>> change;
    change.emplace_back(input, std::move(read.List));
    ApplyActions(std::move(change));
}

// Both lists are copied before anything is applied, so neither overwrites the other's source. With
// A on input 2 and B on input 5 the step is (2, B), (5, A). Swapping an input with itself does
// nothing.
void TFormKeyPress::SwapActions(int input, int other) {
    if (editing || input == other) {
        return;
    }
    std::vector<std::pair<int, TKeyList>> swap;
    swap.emplace_back(input, TKeyList());
    swap.back().second.CopyFrom(&keyService->InputKeys[other]);
    swap.emplace_back(other, TKeyList());
    swap.back().second.CopyFrom(&keyService->InputKeys[input]);
    ApplyActions(std::move(swap));
}

// Applies an empty list as a step, so Undo brings the action back. bClearClick differs: it empties
// the list being edited, which counts only once Done is pressed.
void TFormKeyPress::ClearInput(int input) {
    if (editing) {
        return;
    }
    std::vector<std::pair<int, TKeyList>> clear;
    clear.emplace_back(input, TKeyList());
    // The mode is carried over, so clearing removes the steps without also switching between
    // single key and macro.
    clear.back().second.IsMacro = keyService->InputKeys[input].IsMacro;
    ApplyActions(std::move(clear));
}

// Builds a new menu at each call, with the enabled states of that moment.
void TFormKeyPress::ShowInputMenu(int input, const QPoint& where) {
    if (keyService == nullptr) {
        return;
    }
    // Edit steps acts on lastInput later, so the input of a context menu becomes its target, but
    // not during an edit, where the edited input keeps that place. The update that follows renews
    // the tooltip and also the states of bUndo and bRedo, which the menu's own entries copy below.
    lastInput = editing ? lastInput : input;
    UpdateInputCommands();
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("pmInput"));
    // The menu outlives this function and deletes itself when closed. For the same reason the
    // handlers capture the input numbers by value.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(InputName(input) + QStringLiteral(" commands"));
    auto add = [menu](QMenu* to, const QString& caption, const char* name, bool enabled) {
        QAction* action = to->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(enabled);
        return action;
    };
    // What changes the actions waits for the edit in progress to end.
    const bool idle = !editing;
    // Open even during an edit, because EditInput asks about the unfinished one before it starts.
    connect(add(menu, QStringLiteral("Edit steps"), "miEditSteps", true), &QAction::triggered, this,
            [this, input] { EditSteps(input); });
    menu->addSeparator();
    // What follows the tab is only shown beside the caption. The keys themselves belong to the
    // shortcuts made in CreateInputCommands, and those act on the box under the pointer, not on
    // the menu's input.
    connect(add(menu, QStringLiteral("Copy action\tCtrl+C"), "miCopyAction", true),
            &QAction::triggered, this, [this, input] { CopyAction(input); });
    connect(add(menu, QStringLiteral("Paste action\tCtrl+V"), "miPasteAction", idle),
            &QAction::triggered, this, [this, input] { PasteAction(input); });
    QMenu* swapMenu = menu->addMenu(QStringLiteral("Swap with"));
    swapMenu->setObjectName(QStringLiteral("pmSwapWith"));
    swapMenu->menuAction()->setObjectName(QStringLiteral("miSwapWith"));
    swapMenu->setEnabled(idle);
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        if (n != input) {
            // Held in a variable so that the pointer from constData stays valid during the call
            // that reads it.
            const QByteArray name = "miSwapWith" + QByteArray::number(n);
            connect(add(swapMenu, InputName(n), name.constData(), idle), &QAction::triggered, this,
                    [this, input, n] { SwapActions(input, n); });
        }
    }
    connect(add(menu, QStringLiteral("Clear input"), "miClearInput", idle), &QAction::triggered,
            this, [this, input] { ClearInput(input); });
    menu->addSeparator();
    connect(add(menu, QStringLiteral("Undo\tCtrl+Z"), "miUndo", bUndo->isEnabled()),
            &QAction::triggered, this, &TFormKeyPress::bUndoClick);
    connect(add(menu, QStringLiteral("Redo\tCtrl+Shift+Z"), "miRedo", bRedo->isEnabled()),
            &QAction::triggered, this, &TFormKeyPress::bRedoClick);
    // popup returns at once, without waiting for a choice; the handlers run later from the event
    // loop.
    menu->popup(where);
}

// Gives the input whose box or viewport the object is, and kNoInput for anything else.
int TFormKeyPress::InputOfBox(const QObject* object) const {
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        if (object == rows[n].box || object == rows[n].box->viewport()) {
            return n;
        }
    }
    return kNoInput;
}

int TFormKeyPress::InputUnderPointer() const {
    const QPoint pointer = QCursor::pos();
    // The panels scroll in a small window: a box outside the shown part is not under it.
    if (const QWidget* shown = scrollArea != nullptr ? scrollArea->viewport() : nullptr;
        shown != nullptr && !shown->rect().contains(shown->mapFromGlobal(pointer))) {
        return kNoInput;
    }
    // The loop goes on after a hit, since an expanded box can overlap others. If box 1 is expanded
    // over box 4, under becomes 1 and box 4, at its normal height, does not replace it. If box 4
    // is the expanded one, it replaces box 1. This relies on ResizeControlMemo leaving no more
    // than one box expanded.
    int under = kNoInput;
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        const TActionBox* box = rows[n].box;
        if (box->isVisible() && box->rect().contains(box->mapFromGlobal(pointer))) {
            // An expanded box lies in front of the ones it covers.
            if (under == kNoInput || box->height() != memoHeight) {
                under = n;
            }
        }
    }
    return under;
}

// Returning true ends the event here; everything not handled goes on to QMainWindow and then to
// the widget.
bool TFormKeyPress::eventFilter(QObject* watched, QEvent* event) {
    if (watched == memoConfig->viewport()) {
        // The click is taken from the text widget, which would otherwise set its own cursor or
        // begin a selection. Outside editing in place there is no insertion point to move, so the
        // click passes.
        if (event->type() == QEvent::MouseButtonPress && editingSteps &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            PlaceInsertPoint(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        }
        return QMainWindow::eventFilter(watched, event);
    }
    const int input = InputOfBox(watched);
    if (input == kNoInput) {
        return QMainWindow::eventFilter(watched, event);
    }
    switch (event->type()) {
    // Taking the event keeps the box's built-in text menu from opening instead.
    case QEvent::ContextMenu:
        ShowInputMenu(input, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            EditSteps(input);
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Turns a click into an insertion point. The click gives a character position in the shown text,
// StepStarts holds the position of each boundary, and the index of the nearest one is the new
// insertion point.
void TFormKeyPress::PlaceInsertPoint(const QPoint& viewportPoint) {
    const int position = memoConfig->cursorForPosition(viewportPoint).position();
    const TDisplayText shown = keyService->DisplayText(keyService->CurrentKeys());
    // The nearest boundary; of equally near ones the last, so that a click on a double click's
    // end goes past all three of its steps.
    int best = 0;
    // With starts 0, 2 and 5 a click at position 4 has the distances 4, 2 and 1 and gives 2. With
    // starts 0 and 4 a click at 2 is equally far from both and gives 1. An action without starts
    // skips the loop and keeps 0.
    for (int k = 0; k < static_cast<int>(shown.StepStarts.size()); ++k) {
        const int distance = std::abs(shown.StepStarts[static_cast<std::size_t>(k)] - position);
        const int bestDistance =
            std::abs(shown.StepStarts[static_cast<std::size_t>(best)] - position);
        if (distance <= bestDistance) {
            best = k;
        }
    }
    keyService->SetInsertPoint(best);
    // Redraws the mark at the new place and scrolls it into view.
    ShowActions(true);
}

// A code of 0 with an empty text, as EditInput passes it, takes the line away.
void TFormKeyPress::ShowLayoutHint(std::uint16_t code, const QString& typed) {
    if (lblLayoutHint == nullptr) {
        return;
    }
    const TKey* key = code != 0 ? keyService->FindByCode(code) : nullptr;
    auto text = [](std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    };
    // An unknown key, or one without a character of its own, leaves this empty, and the test below
    // then hides the line.
    const QString recorded = key != nullptr ? text(key->TypedChar) : QString();
    const QString shifted = key != nullptr ? text(key->ShiftedChar) : QString();
    // Only a printable character says what the layout types: with Ctrl the text is a control
    // character, and Shift's character is the key's own shifted one.
    if (recorded.isEmpty() || typed.size() != 1 || !typed[0].isPrint() ||
        typed.compare(recorded, Qt::CaseInsensitive) == 0 || typed == shifted) {
        // The tooltip and the description are emptied with it, so that neither still speaks of an
        // earlier key.
        lblLayoutHint->hide();
        lblLayoutHint->setToolTip(QString());
        lblLayoutHint->setAccessibleDescription(QString());
        return;
    }
    const QString sentence =
        QStringLiteral(
            "Recorded by position as %1 \u2014 on your keyboard layout this key types %2")
            .arg(recorded, typed.toLower());
    // The label is small, so it has the short form and the tooltip the full sentence. With "z"
    // recorded and "Y" typed it reads "Recorded as z; your layout types y"; a typed "Z" differs
    // only in case and shows nothing.
    lblLayoutHint->setText(
        QStringLiteral("Recorded as %1; your layout types %2").arg(recorded, typed.toLower()));
    lblLayoutHint->setToolTip(sentence);
    lblLayoutHint->setAccessibleDescription(sentence);
    lblLayoutHint->show();
}
