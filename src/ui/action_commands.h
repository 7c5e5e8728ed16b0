#pragma once

#include <QObject>

class QPoint;
class QWidget;
class TEditSession;
class TInputRows;
class TShortcuts;

// The commands on whole actions that the inputs' boxes offer: their menu (edit steps, copy,
// paste, swap, clear, undo, redo) and their shortcuts, which act on the box that has the focus,
// or else on the box under the mouse pointer (copy and paste) or the input last chosen (edit
// steps).
class TActionCommands : public QObject {
    Q_OBJECT

public:
    // The menus belong to window; a box counts as under the pointer only inside shownArea.
    TActionCommands(TEditSession& session, TInputRows& rows, QWidget& window,
                    const QWidget& shownArea, TShortcuts& shortcuts);

    void ShowMenu(int input, const QPoint& where);
    void Copy(int input);
    void Paste(int input);

private:
    // The input whose box has the focus, or else the one under the pointer; kNoInput for none.
    int InputAtHand() const;

    TEditSession& session;
    TInputRows& rows;
    QWidget& window;
    const QWidget& shownArea;
};
