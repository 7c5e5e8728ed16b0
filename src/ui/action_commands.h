#pragma once

#include <QObject>
#include <vector>

class QPoint;
class QShortcut;
class QWidget;
class TEditSession;
class TInputRows;

// The commands on whole actions that the inputs' boxes offer: their menu (edit steps, copy,
// paste, swap, clear, undo, redo) and the shortcuts, active only while no input is edited, that
// act on the box under the mouse pointer.
class TActionCommands : public QObject {
    Q_OBJECT

public:
    // The shortcuts belong to window; a box counts as under the pointer only inside shownArea.
    TActionCommands(TEditSession& session, TInputRows& rows, QWidget& window,
                    const QWidget& shownArea);

    void ShowMenu(int input, const QPoint& where);
    void Copy(int input);
    void Paste(int input);
    // The shortcuts follow whether an input is edited: then every key is a step of its action.
    void ShowCommands();

private:
    TEditSession& session;
    TInputRows& rows;
    QWidget& window;
    const QWidget& shownArea;
    std::vector<QShortcut*> idleShortcuts;
};
