#pragma once

#include <QObject>

class QAction;
class QMenu;
class QPoint;
class QWidget;
class TEditSession;
class TInputRows;
class TWindowActions;
enum class TCommand;

// The commands on whole actions that the inputs' boxes offer: their menu (edit steps, copy,
// paste, swap, clear, undo, redo) and what the actions of edit steps, copy and paste do: act on
// the box whose menu they were chosen in, or else the box that has the focus, or else the box
// under the mouse pointer (copy and paste) or the input last chosen (edit steps).
class TActionCommands : public QObject {
    Q_OBJECT

public:
    // The menus belong to window; a box counts as under the pointer only inside shownArea.
    TActionCommands(TEditSession& session, TInputRows& rows, QWidget& window,
                    const QWidget& shownArea, TWindowActions& actions);

    void ShowMenu(int input, const QPoint& where);
    void Copy(int input);
    void Paste(int input);

private:
    // The input of the menu an item was chosen in, or else the one whose box has the focus, or
    // else the one under the pointer; kNoInput for none.
    int InputAtHand() const;
    // Edits the steps of the menu's input, or else the focused box's, or else the last chosen.
    void EditStepsAtHand();
    // An item of the menu of input that shows the command's action and triggers it for input.
    void AddItem(QMenu& menu, const QString& caption, const char* name, TCommand command,
                 int input);

    TEditSession& session;
    TWindowActions& actions;
    TInputRows& rows;
    QWidget& window;
    const QWidget& shownArea;
    // The input whose menu an item was chosen in, while its action acts.
    int menuInput;
};
