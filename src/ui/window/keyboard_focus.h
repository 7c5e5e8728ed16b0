#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// The keyboard's way through the window while no input is edited: Tab and Shift+Tab move the
// focus through the controls in reading order (column by column, then line by line), Space or
// Enter presses the focused button. A control takes the focus only from the keyboard, so the
// window looks to a mouse user as it always did. While an input is edited no control takes
// the focus, since every key is a step of the action; afterwards the focus comes back.
class TKeyboardFocus : public QObject {
    Q_OBJECT

public:
    // The controls lie in the columns, which are read from left to right.
    TKeyboardFocus(QWidget& window, const QList<QWidget*>& columns, QList<QWidget*> controls);
    ~TKeyboardFocus() override;

    // An edit began or ended. When one ends the focus goes back where it was, or, when the
    // keyboard was in use and that control cannot take it, to the fallback.
    void ShowEditState(bool editing, QWidget* fallback);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetFocusPolicies(bool takeFocus);
    bool IsControl(const QObject* object) const;

    QWidget& window;
    QList<QWidget*> controls;
    QPointer<QWidget> focusBefore;
    bool editing = false;
    bool keyboardInUse = false;
};
