/*
 * Runs the commands that act on one input's whole action, whether they come from a box's popup
 * menu or from the window's shared actions. Both routes end in the same handlers: a menu item
 * stores its input in menuInput, triggers the shared action and resets menuInput, and the handlers
 * for copy, paste and edit steps look there before they ask for the focused box. Swap and clear go
 * from the menu straight to the session. The session does the work on the actions; the clipboard
 * and the message about a refused paste are handled here.
 */
#include "ui/window/action_commands.h"

#include "session/edit_session.h"
#include "support/qt_text.h"
#include "support/user_dialog.h"
#include "ui/i18n/input_names.h"
#include "ui/window/input_rows.h"
#include "ui/window/window_actions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

namespace {

// How much of a refused clipboard text the message quotes.
constexpr qsizetype kQuotedLength = 60;

// The clipboard's text as one short line: line breaks and other control characters become
// spaces, and a long text is cut with an ellipsis.
QString QuotedClipboard(const QString& text) {
    QString line;
    for (const QChar c : text) {
        line += c.isPrint() ? c : QChar(' ');
    }
    // Collapses each run of whitespace and trims the ends, so "a", a line break, a tab and "b"
    // come out as "a b". It comes before the length check so that blanks do not use up the quota.
    line = line.simplified();
    if (line.size() > kQuotedLength) {
        // The ellipsis comes on top of the limit: a text of 200 characters is quoted as 60 and the
        // sign, 61 in all.
        line = line.left(kQuotedLength) + QChar(0x2026);
    }
    return line;
}

} // namespace

TActionCommands::TActionCommands(TEditSession& session, TInputRows& rows, QWidget& window,
                                 const QWidget& shownArea, TWindowActions& actions)
    : QObject(&window), session(session), actions(actions), rows(rows), window(window),
      shownArea(shownArea), menuInput(kNoInput) {
    connect(&rows, &TInputRows::MenuAsked, this, &TActionCommands::ShowMenu);
    connect(&actions.Action(TCommand::CopyAction), &QAction::triggered, this, [this] {
        if (const int input = InputAtHand(); input != kNoInput) {
            Copy(input);
        }
    });
    connect(&actions.Action(TCommand::PasteAction), &QAction::triggered, this, [this] {
        if (const int input = InputAtHand(); input != kNoInput) {
            Paste(input);
        }
    });
    connect(&actions.Action(TCommand::EditSteps), &QAction::triggered, this,
            &TActionCommands::EditStepsAtHand);
}

// Does not go through InputAtHand, because the fallback differs: with no menu and no focus the
// session picks the last input, and the pointer plays no part.
void TActionCommands::EditStepsAtHand() {
    if (menuInput != kNoInput) {
        session.EditSteps(menuInput);
    } else if (const int input = rows.FocusedInput(); input != kNoInput) {
        session.EditSteps(input);
    } else {
        session.EditStepsOfLast();
    }
}

int TActionCommands::InputAtHand() const {
    if (menuInput != kNoInput) {
        return menuInput;
    }
    const int focused = rows.FocusedInput();
    return focused != kNoInput ? focused : rows.InputUnderPointer(shownArea);
}

// The item is a separate QAction with its own caption, tied to the shared one. As the receiver of
// the changed signal it also ends that connection when it is deleted with its menu, so the
// long-lived action keeps no link to a dead item.
void TActionCommands::AddItem(QMenu& menu, const QString& caption, const char* name,
                              TCommand command, int input) {
    QAction& action = actions.Action(command);
    QAction* item = menu.addAction(MenuCaption(caption, command));
    item->setObjectName(QString::fromLatin1(name));
    item->setEnabled(action.isEnabled());
    connect(&action, &QAction::changed, item,
            [item, &action] { item->setEnabled(action.isEnabled()); });
    connect(item, &QAction::triggered, this, [this, &action, input] {
        // The trigger runs the connected handlers before it returns, so menuInput is valid just
        // for that time. Left set, it would send a later shortcut to this input instead of the
        // focused box.
        menuInput = input;
        action.trigger();
        menuInput = kNoInput;
    });
}

void TActionCommands::Copy(int input) {
    QGuiApplication::clipboard()->setText(FromCore(session.CopyText(input)));
}

void TActionCommands::Paste(int input) {
    if (session.Editing()) {
        return;
    }
    // Read once, so that the message quotes the same text that the session judged.
    const QString clipboard = QGuiApplication::clipboard()->text();
    const TWholeAction read = session.Paste(input, ToCore(clipboard));
    if (read.Problem == TWholeAction::TProblem::None) {
        return;
    }
    const QString quoted = QuotedClipboard(clipboard);
    // Two values go into one arg call, which fills both places in a single pass: a "%2" inside the
    // quoted clipboard text stays as it is.
    ShowUserDialog(tr("Paste action"),
                   read.Problem == TWholeAction::TProblem::NoStep
                       ? tr("The clipboard holds no action to paste: \"%1\"").arg(quoted)
                       : tr("The clipboard's text \"%1\" is not pasted: %2")
                             .arg(quoted, FromCore(read.Message)),
                   dkWarning, dbOK);
}

void TActionCommands::ShowMenu(int input, const QPoint& where) {
    if (session.Closed()) {
        return;
    }
    session.ChooseInput(input);
    auto* menu = new QMenu(&window);
    menu->setObjectName(QStringLiteral("pmInput"));
    // The menu outlives this method, since popup returns at once, so it lives on the heap and
    // deletes itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(tr("%1 commands").arg(InputName(input)));
    auto add = [](QMenu* to, const QString& caption, const char* name, bool enabled) {
        QAction* action = to->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(enabled);
        return action;
    };
    // What changes the actions waits for the edit in progress to end.
    const bool idle = !session.Editing();
    // The commands that are the window's show their actions; the menu words them its own way.
    AddItem(*menu, tr("Edit steps"), "miEditSteps", TCommand::EditSteps, input);
    menu->addSeparator();
    AddItem(*menu, tr("Copy action"), "miCopyAction", TCommand::CopyAction, input);
    AddItem(*menu, tr("Paste action"), "miPasteAction", TCommand::PasteAction, input);
    QMenu* swapMenu = menu->addMenu(tr("Swap with"));
    swapMenu->setObjectName(QStringLiteral("pmSwapWith"));
    swapMenu->menuAction()->setObjectName(QStringLiteral("miSwapWith"));
    // Set once as the menu opens, unlike the items from AddItem, which follow their shared action
    // while the menu is open.
    swapMenu->setEnabled(idle);
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        if (n != input) {
            // Kept in a variable because add takes a bare pointer into it; for input 3 the name is
            // "miSwapWith3".
            const QByteArray name = "miSwapWith" + QByteArray::number(n);
            connect(add(swapMenu, InputName(n), name.constData(), idle), &QAction::triggered, this,
                    [this, input, n] { session.Swap(input, n); });
        }
    }
    connect(add(menu, tr("Clear input"), "miClearInput", idle), &QAction::triggered, this,
            [this, input] { session.ClearInput(input); });
    menu->addSeparator();
    AddItem(*menu, tr("Undo"), "miUndo", TCommand::Undo, input);
    AddItem(*menu, tr("Redo"), "miRedo", TCommand::Redo, input);
    menu->popup(where);
}
