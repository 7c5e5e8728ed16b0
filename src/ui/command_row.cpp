#include "ui/command_row.h"

#include "session/edit_session.h"
#include "support/qt_text.h"
#include "ui/flat_button.h"
#include "ui/window_look.h"

#include <QHBoxLayout>
#include <QPushButton>

TCommandRow::TCommandRow(TEditSession& session, QWidget& panel)
    : QObject(&panel), session(session) {
    commandRow = new QWidget(&panel);
    commandRow->setObjectName(QStringLiteral("commandRow"));
    commandRow->setGeometry(14, 632, 556, 25);
    auto* commands = new QHBoxLayout(commandRow);
    commands->setContentsMargins(0, 0, 0, 0);
    commands->setSpacing(12);
    commands->addStretch();

    struct TCommand {
        QPushButton*& button;
        const char* caption;
        const char* name;
        const char* tip;
    };
    for (const TCommand& command :
         {TCommand{bUndo, "Undo", "bUndo", "Undo the last change to the actions (Ctrl+Z)"},
          TCommand{bRedo, "Redo", "bRedo", "Redo the change last undone (Ctrl+Shift+Z or Ctrl+Y)"},
          TCommand{bEditSteps, "Edit steps", "bEditSteps",
                   "Edit the steps of an input's action in place (double-click its box)"}}) {
        command.button = AddCommand(QString::fromLatin1(command.caption), command.name);
        command.button->setAccessibleName(QString::fromLatin1(command.caption));
        command.button->setToolTip(QString::fromLatin1(command.tip));
    }
    connect(bUndo, &QPushButton::clicked, this, [this] { this->session.Undo(); });
    connect(bRedo, &QPushButton::clicked, this, [this] { this->session.Redo(); });
    connect(bEditSteps, &QPushButton::clicked, this, [this] { this->session.EditStepsOfLast(); });
}

QPushButton* TCommandRow::AddCommand(const QString& caption, const char* name) {
    auto* button = new TFlatButton(caption, commandRow);
    button->setObjectName(QString::fromLatin1(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(look::PixelFont(look::kButtonPixels));
    button->setFixedHeight(commandRow->height());
    // In the order they are added, left-aligned: the stretch stays last.
    auto* commands = static_cast<QHBoxLayout*>(commandRow->layout());
    commands->insertWidget(commands->count() - 1, button);
    return button;
}

void TCommandRow::ShowCommands() {
    bUndo->setEnabled(session.CanUndo());
    bRedo->setEnabled(session.CanRedo());
    bEditSteps->setToolTip(QStringLiteral("Edit the steps of %1's action in place (double-click "
                                          "a box for another input)")
                               .arg(FromCore(InputDisplayName(session.LastInput()))));
}
