#include "ui/action_commands.h"

#include "session/edit_session.h"
#include "support/qt_text.h"
#include "support/user_dialog.h"
#include "ui/input_rows.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QShortcut>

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
                                 const QWidget& shownArea)
    : QObject(&window), session(session), rows(rows), window(window), shownArea(shownArea) {
    connect(&rows, &TInputRows::MenuAsked, this, &TActionCommands::ShowMenu);
    auto addShortcut = [this](const QKeySequence& keys, auto handler) {
        auto* shortcut = new QShortcut(keys, &this->window);
        connect(shortcut, &QShortcut::activated, this, handler);
        idleShortcuts.push_back(shortcut);
    };
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { this->session.Undo(); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { this->session.Redo(); });
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { this->session.Redo(); });
    // Copy and paste act on the box under the mouse pointer: the boxes take no focus.
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_C), [this] {
        if (const int input = this->rows.InputUnderPointer(this->shownArea); input != kNoInput) {
            Copy(input);
        }
    });
    addShortcut(QKeySequence(Qt::CTRL | Qt::Key_V), [this] {
        if (const int input = this->rows.InputUnderPointer(this->shownArea); input != kNoInput) {
            Paste(input);
        }
    });
}

void TActionCommands::ShowCommands() {
    for (QShortcut* shortcut : idleShortcuts) {
        shortcut->setEnabled(!session.Editing());
    }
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
    ShowUserDialog(
        QStringLiteral("Paste action"),
        read.Problem == TWholeAction::TProblem::NoStep
            ? QStringLiteral("The clipboard holds no action to paste: \"%1\"").arg(quoted)
            : QStringLiteral("The clipboard's text \"%1\" is not pasted: %2")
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
    menu->setAccessibleName(FromCore(InputDisplayName(input)) + QStringLiteral(" commands"));
    auto add = [](QMenu* to, const QString& caption, const char* name, bool enabled) {
        QAction* action = to->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(enabled);
        return action;
    };
    // What changes the actions waits for the edit in progress to end.
    const bool idle = !session.Editing();
    connect(add(menu, QStringLiteral("Edit steps"), "miEditSteps", true), &QAction::triggered, this,
            [this, input] { session.EditSteps(input); });
    menu->addSeparator();
    connect(add(menu, QStringLiteral("Copy action\tCtrl+C"), "miCopyAction", true),
            &QAction::triggered, this, [this, input] { Copy(input); });
    connect(add(menu, QStringLiteral("Paste action\tCtrl+V"), "miPasteAction", idle),
            &QAction::triggered, this, [this, input] { Paste(input); });
    QMenu* swapMenu = menu->addMenu(QStringLiteral("Swap with"));
    swapMenu->setObjectName(QStringLiteral("pmSwapWith"));
    swapMenu->menuAction()->setObjectName(QStringLiteral("miSwapWith"));
    swapMenu->setEnabled(idle);
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        if (n != input) {
            const QByteArray name = "miSwapWith" + QByteArray::number(n);
            connect(add(swapMenu, FromCore(InputDisplayName(n)), name.constData(), idle),
                    &QAction::triggered, this, [this, input, n] { session.Swap(input, n); });
        }
    }
    connect(add(menu, QStringLiteral("Clear input"), "miClearInput", idle), &QAction::triggered,
            this, [this, input] { session.ClearInput(input); });
    menu->addSeparator();
    connect(add(menu, QStringLiteral("Undo\tCtrl+Z"), "miUndo", session.CanUndo()),
            &QAction::triggered, this, [this] { session.Undo(); });
    connect(add(menu, QStringLiteral("Redo\tCtrl+Shift+Z"), "miRedo", session.CanRedo()),
            &QAction::triggered, this, [this] { session.Redo(); });
    menu->popup(where);
}
