#pragma once

#include "config/pedal_records.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <utility>

class QLabel;
class QPoint;
class QPushButton;
class QWidget;
class TActionBox;
class TEditSession;
class TToggleButton;
class TWindowActions;

// The seven inputs: on the unit's picture a Configure button for each, and beside the editing
// area each input's row (its title, the modified mark, the box showing its action and the
// button that shows more of it). A double click on a box, or Space or Enter while it has the
// focus, edits its steps in place; the menu key or Shift+F10 asks for its commands.
class TInputRows : public QObject {
    Q_OBJECT

public:
    // The picture and its buttons go into left, the rows into right; the Configure buttons show
    // the Configure commands' actions.
    TInputRows(TEditSession& session, QWidget& left, QWidget& right, TWindowActions& actions);

    void ShowActions();
    void ShowMarks();
    // The Configure button of the input being edited shows pressed.
    void ShowEditedInput();
    // The input whose box is under the mouse pointer and inside the shown area; kNoInput for none.
    int InputUnderPointer(const QWidget& shownArea) const;
    // The input whose box has the keyboard focus; kNoInput for none.
    int FocusedInput() const;
    // The seven boxes, which the keyboard reaches too.
    QList<QWidget*> Boxes() const;
    QWidget* ConfigureButton(int input) const;

signals:
    // The user asked for the input's commands (right click on its box) at a global position.
    void MenuAsked(int input, const QPoint& where);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TRow {
        TToggleButton* configure = nullptr;
        QLabel* title = nullptr;
        QLabel* modified = nullptr;
        TActionBox* box = nullptr;
        QPushButton* more = nullptr;
    };

    void MakePicture(QWidget& left);
    void MakeRow(int input, QWidget& left, QWidget& right, TWindowActions& actions);
    int InputOfBox(const QObject* object) const;
    // Shows the whole action of the box in front of the others, or puts it back.
    void ShowMore(TActionBox* box);
    void RestoreBox(TActionBox* box);

    TEditSession& session;
    PerInput<TRow> rows;
    int boxHeight = 0;
    QColor boxColor;
    // The box and key of an activation key pressed and not yet released.
    std::pair<int, int> pressedKey;
};
