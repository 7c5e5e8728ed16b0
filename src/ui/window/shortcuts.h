#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <vector>

// The window's commands that keys reach while no input is edited. Their keys have one home,
// the table behind CommandKeys.
enum class TCommand {
    OpenAnother,
    Save,
    SaveAs,
    Exit,
    Help,
    Undo,
    Redo,
    EditSteps,
    CopyAction,
    PasteAction,
    EarlierVersions,
    TestPedals,
    Setups,
    KeepAsSetup,
    WriteToEveryUnit,
    // Configure of each input, in input order.
    ConfigureLeft,
    ConfigureMiddle,
    ConfigureRight,
    ConfigureJack1,
    ConfigureJack2,
    ConfigureJack3,
    ConfigureJack4,
};

// Every command of the table, in its order.
const std::vector<TCommand>& AllCommands();
// The Configure command of input 1 to 7.
TCommand ConfigureCommand(int input);

// The command's keys: the platform's standard keys where Qt has them for it, else the
// program's own. The first is the one shown.
QList<QKeySequence> CommandKeys(TCommand command);
// The command's keys as the platform writes them, joined by "or".
QString CommandKeysText(TCommand command);
// A tooltip followed by the command's keys in brackets.
QString WithKeys(const QString& tip, TCommand command);
// A menu item's caption with the command's first key at its right.
QString MenuCaption(const QString& caption, TCommand command);
