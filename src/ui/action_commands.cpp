#include "ui/action_commands.h"

#include "session/edit_session.h"
#include "support/qt_text.h"
#include "support/user_dialog.h"
#include "ui/input_names.h"
#include "ui/input_rows.h"
#include "ui/shortcuts.h"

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
    line = line.simplified();
    if (line.size() > kQuotedLength) {
        line = line.left(kQuotedLength) + QChar(0x2026);
    }
    return line;
}

} // namespace

TActionCommands::TActionCommands(TEditSession& session, TInputRows& rows, QWidget& window,
                                 const QWidget& shownArea, TShortcuts& shortcuts)
    : QObject(&window), session(session), rows(rows), window(window), shownArea(shownArea) {
    connect(&rows, &TInputRows::MenuAsked, this, &TActionCommands::ShowMenu);
    shortcuts.Add(TCommand::Undo, [this] { this->session.Undo(); });
    shortcuts.Add(TCommand::Redo, [this] { this->session.Redo(); });
    shortcuts.Add(TCommand::CopyAction, [this] {
        if (const int input = InputAtHand(); input != kNoInput) {
            Copy(input);
        }
    });
    shortcuts.Add(TCommand::PasteAction, [this] {
        if (const int input = InputAtHand(); input != kNoInput) {
            Paste(input);
        }
    });
    shortcuts.Add(TCommand::EditSteps, [this] {
        if (const int input = this->rows.FocusedInput(); input != kNoInput) {
            this->session.EditSteps(input);
        } else {
            this->session.EditStepsOfLast();
        }
    });
}

int TActionCommands::InputAtHand() const {
    const int focused = rows.FocusedInput();
    return focused != kNoInput ? focused : rows.InputUnderPointer(shownArea);
}

void TActionCommands::Copy(int input) {
    QGuiApplication::clipboard()->setText(FromCore(session.CopyText(input)));
}

void TActionCommands::Paste(int input) {
    if (session.Editing()) {
        return;
    }
    const QString clipboard = QGuiApplication::clipboard()->text();
    const TWholeAction read = session.Paste(input, ToCore(clipboard));
    if (read.Problem == TWholeAction::TProblem::None) {
        return;
    }
    const QString quoted = QuotedClipboard(clipboard);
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
    connect(add(menu, MenuCaption(tr("Edit steps"), TCommand::EditSteps), "miEditSteps", true),
            &QAction::triggered, this, [this, input] { session.EditSteps(input); });
    menu->addSeparator();
    connect(add(menu, MenuCaption(tr("Copy action"), TCommand::CopyAction), "miCopyAction", true),
            &QAction::triggered, this, [this, input] { Copy(input); });
    connect(
        add(menu, MenuCaption(tr("Paste action"), TCommand::PasteAction), "miPasteAction", idle),
        &QAction::triggered, this, [this, input] { Paste(input); });
    QMenu* swapMenu = menu->addMenu(tr("Swap with"));
    swapMenu->setObjectName(QStringLiteral("pmSwapWith"));
    swapMenu->menuAction()->setObjectName(QStringLiteral("miSwapWith"));
    swapMenu->setEnabled(idle);
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        if (n != input) {
            const QByteArray name = "miSwapWith" + QByteArray::number(n);
            connect(add(swapMenu, InputName(n), name.constData(), idle), &QAction::triggered, this,
                    [this, input, n] { session.Swap(input, n); });
        }
    }
    connect(add(menu, tr("Clear input"), "miClearInput", idle), &QAction::triggered, this,
            [this, input] { session.ClearInput(input); });
    menu->addSeparator();
    connect(add(menu, MenuCaption(tr("Undo"), TCommand::Undo), "miUndo", session.CanUndo()),
            &QAction::triggered, this, [this] { session.Undo(); });
    connect(add(menu, MenuCaption(tr("Redo"), TCommand::Redo), "miRedo", session.CanRedo()),
            &QAction::triggered, this, [this] { session.Redo(); });
    menu->popup(where);
}
