/*
 * Builds a fixed strip of flat buttons on the panel, first for the editor's own commands and then
 * for whatever callers add. The overload for an action builds on the one for a caption, which
 * places the button in the layout, and then binds it to the action.
 */
#include "ui/window/command_row.h"

#include "ui/widgets/flat_button.h"
#include "ui/widgets/window_look.h"
#include "ui/window/window_actions.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>

TCommandRow::TCommandRow(TWindowActions& actions, QWidget& panel) : QObject(&panel) {
    commandRow = new QWidget(&panel);
    commandRow->setObjectName(QStringLiteral("commandRow"));
    commandRow->setGeometry(14, 632, 556, 25);
    auto* commands = new QHBoxLayout(commandRow);
    commands->setContentsMargins(0, 0, 0, 0);
    commands->setSpacing(12);
    commands->addStretch();

    // The first entry names std::pair to give the list its type; the order here is the order on
    // screen.
    for (const auto& [command, name] : {std::pair{TCommand::Undo, "bUndo"},
                                        {TCommand::Redo, "bRedo"},
                                        {TCommand::EditSteps, "bEditSteps"}}) {
        AddCommand(actions.Action(command), name);
    }
}

QPushButton* TCommandRow::AddCommand(const QString& caption, const char* name) {
    auto* button = new TFlatButton(caption, commandRow);
    button->setObjectName(QString::fromLatin1(name));
    // A click leaves the keyboard focus where it is, so Edit steps can still find the focused box.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(look::PixelFont(look::kButtonPixels));
    button->setFixedHeight(commandRow->height());
    // In the order they are added, left-aligned: the stretch stays last.
    auto* commands = static_cast<QHBoxLayout*>(commandRow->layout());
    // The constructor's stretch is the last item: with it alone the count is 1 and the button goes
    // to index 0, the next one to index 1.
    commands->insertWidget(commands->count() - 1, button);
    return button;
}

QPushButton* TCommandRow::AddCommand(QAction& action, const char* name) {
    QPushButton* button = AddCommand(action.text(), name);
    button->setAccessibleName(action.text());
    BindButton(*button, action);
    return button;
}
