#pragma once

#include <QObject>
#include <cstdint>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QString;
class QWidget;
class TActionBox;
class TEditSession;
class TToggleButton;

// The editing area and its controls: the input's name, Single Action and Multiple Actions,
// Special Actions with its menu, the area showing the action under edit, Backspace, Clear,
// Cancel and Done, Record pauses, the line on a key that the keyboard layout types differently
// and the one on the desktop keeping its shortcuts. A click in the area places the insertion point
// while steps are edited in place.
class TEditingPanel : public QObject {
    Q_OBJECT

public:
    TEditingPanel(TEditSession& session, QWidget& panel);

    // Whether an input is edited, and which: the area's colour, the controls, the name.
    void ShowEditState();
    void ShowMode();
    void ShowEditedAction();
    // Shows or hides the line on a captured key whose character differs by keyboard layout.
    void ShowLayoutHint(std::uint16_t code, const QString& typed);
    // Says that the edit became a macro for a key typed with a modifier, while it is so.
    void ShowMadeMacro();
    // Shows or hides the line saying that the desktop keeps its own shortcuts during the edit.
    void ShowShortcutsKept(bool kept);

    // The controls of the edit, for the commands that reach them from the keyboard.
    struct TEditControls {
        TActionBox* area;
        QPushButton* done;
        QPushButton* cancel;
        QPushButton* single;
        QPushButton* multiple;
        QPushButton* special;
        QMenu* specialMenu;
        QPushButton* backspace;
        QPushButton* clear;
        QPushButton* recordPauses;
        // The special actions' Delay…, which the edit's commands offer of their own too.
        QAction* delay;
    };
    TEditControls EditControls() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeModeButtons(QWidget& panel);
    void MakeSpecialButton(QWidget& panel);
    void MakeEditButtons(QWidget& panel);
    void MakeLayoutHint(QWidget& panel);
    void MakeShortcutsLine(QWidget& panel);
    void MakeRecordPauses(QWidget& panel);
    // The layout hint and the desktop's shortcuts share a line under the buttons: a hint shown
    // hides the other until it goes.
    void ShowHintLine(bool shown);
    void ShowRecordPauses();

    TEditSession& session;
    QLabel* lblPedal = nullptr;
    TToggleButton* bSingleKey = nullptr;
    TToggleButton* bMultipleKeys = nullptr;
    QPushButton* bSpecialAction = nullptr;
    QMenu* pmSpecial = nullptr;
    TActionBox* memoConfig = nullptr;
    QPushButton* bBackspace = nullptr;
    QPushButton* bClear = nullptr;
    QPushButton* bCancel = nullptr;
    QPushButton* bDone = nullptr;
    QLabel* lblLayoutHint = nullptr;
    QLabel* lblShortcutsKept = nullptr;
    bool shortcutsKept = false;
    TToggleButton* bRecordPauses = nullptr;
};
