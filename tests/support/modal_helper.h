#pragma once

#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>

class QAbstractButton;
class QWidget;

// Answers the next modal dialog the way a user would. Several answers made one after the other
// answer the dialogs in that order. Create it just before the call that shows
// the dialog: once a dialog is the active modal widget, the action runs on it from that dialog's
// own event loop. An action that leaves the dialog open fails the test, and the dialog is then
// closed after the time-out so that the test goes on.
class TModalAnswer {
public:
    using Action = std::function<void(QWidget* modal)>;

    explicit TModalAnswer(Action action,
                          std::chrono::milliseconds timeout = std::chrono::seconds(5));
    ~TModalAnswer();
    TModalAnswer(const TModalAnswer&) = delete;
    TModalAnswer& operator=(const TModalAnswer&) = delete;

    // True once the action has run on a modal dialog.
    bool Answered() const { return answered; }

private:
    void Poll();

    Action action;
    std::chrono::milliseconds timeout;
    std::chrono::steady_clock::time_point deadline;
    QTimer timer;
    QPointer<QWidget> modal;
    bool answered = false;
};

// Actions for TModalAnswer.
TModalAnswer::Action ClickButton(const QString& caption);
TModalAnswer::Action PressKey(int key);
TModalAnswer::Action CloseByCloseBox();

// The visible button of the window whose caption, without "&" marks, is the text; null if none.
QAbstractButton* FindButton(QWidget* window, const QString& caption);
// A left click in the middle of the button with that caption; fails the test when it is absent.
void ClickButtonIn(QWidget* window, const QString& caption);
// A key press and release in the window's focus widget (the window itself when it has none).
void PressKeyIn(QWidget* window, int key);
// What the window system does when the user clicks the window's close box.
void CloseWindowByCloseBox(QWidget* window);
