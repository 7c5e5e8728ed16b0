#include "ui/command_row.h"

#include "session/edit_session.h"
#include "ui/flat_button.h"
#include "ui/input_names.h"
#include "ui/shortcuts.h"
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

    struct TRowCommand {
        QPushButton*& button;
        QString caption;
        const char* name;
        QString tip;
        TCommand command;
    };
    for (const TRowCommand& command :
         {TRowCommand{bUndo, tr("Undo"), "bUndo", tr("Undo the last change to the actions"),
                      TCommand::Undo},
          TRowCommand{bRedo, tr("Redo"), "bRedo", tr("Redo the change last undone"),
                      TCommand::Redo}}) {
        command.button = AddCommand(command.caption, command.name);
        command.button->setAccessibleName(command.caption);
        command.button->setToolTip(WithKeys(command.tip, command.command));
    }
    bEditSteps = AddCommand(tr("Edit steps"), "bEditSteps");
    bEditSteps->setAccessibleName(bEditSteps->text());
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
    bEditSteps->setToolTip(WithKeys(tr("Edit the steps of %1's action in place (double-click a "
                                       "box for another input)")
                                        .arg(InputName(session.LastInput())),
                                    TCommand::EditSteps));
}
