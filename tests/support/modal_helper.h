#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

class QAbstractButton;
class QWidget;

// Answers the next modal dialog the way a user would. Several answers made one after the other
// answer the dialogs in that order. Create it just before the call that shows the dialog: once a
// dialog is the active modal widget, the action runs on it from that dialog's own event loop.
//
// An answer waits for its dialog from the moment its turn comes (the answers before it have
// taken theirs). A dialog that comes after the answer has given up, or that is still open after
// its action has failed or after the time-out, fails the test, named, and is closed, so that the
// test goes on instead of hanging.
class TModalAnswer {
public:
    using Action = std::function<void(QWidget* modal)>;

    explicit TModalAnswer(Action action,
                          std::chrono::milliseconds timeout = std::chrono::seconds(10));
    ~TModalAnswer();
    TModalAnswer(const TModalAnswer&) = delete;
    TModalAnswer& operator=(const TModalAnswer&) = delete;

    // True once the action has run on a modal dialog.
    bool Answered() const { return answered; }

private:
    void Poll();
    // Fails the test with the dialog named and closes the dialog.
    void FailAndClose(QWidget* dialog, const QString& why);

    Action action;
    std::chrono::milliseconds timeout;
    // Set when this answer's turn comes, and again when it acts.
    std::optional<std::chrono::steady_clock::time_point> deadline;
    QTimer timer;
    QPointer<QWidget> modal;
    bool answered = false;
    bool gaveUp = false;
};

// Fails the test when a modal dialog stays open longer than the limit, whatever kept it open (a
// dialog that no answer expected, one that an action opened and left), names it and closes it,
// so that the test goes on instead of hanging until the test runner's limit.
class TDialogWatch {
public:
    explicit TDialogWatch(std::chrono::milliseconds limit = std::chrono::seconds(20));
    TDialogWatch(const TDialogWatch&) = delete;
    TDialogWatch& operator=(const TDialogWatch&) = delete;

private:
    void Check();

    std::chrono::milliseconds limit;
    QTimer timer;
    QPointer<QWidget> watched;
    std::chrono::steady_clock::time_point since;
};

// Closes the active modal dialogs from the top down to the dialog, that one included.
void CloseModalsDownTo(QWidget* dialog);

// Actions for TModalAnswer.
TModalAnswer::Action ClickButton(const QString& caption);
TModalAnswer::Action PressKey(int key);
TModalAnswer::Action CloseByCloseBox();

// What a message dialog of the program showed.
struct TSeenMessage {
    QString caption;
    QString message;
    // The DialogPicture index of its picture; -1 when it shows none of them.
    int picture = -1;
    QStringList buttons;
};
TSeenMessage SeeMessage(QWidget* modal);
// Notes what the dialog shows, then clicks the button (an empty caption: the close box).
TModalAnswer::Action Note(TSeenMessage& seen, const QString& button);
// Notes the text of the standard error box, then clicks its OK; a dialog that is not that box
// (a critical message box showing plain text) fails the test.
TModalAnswer::Action NoteErrorBox(QString& text);

// "QFileDialog "pedalSaveDialog" (Save As)": a window as a failure message names it.
QString DescribeWindow(const QWidget* window);
// The visible button of the window whose caption, without "&" marks, is the text; null if none.
QAbstractButton* FindButton(QWidget* window, const QString& caption);
// A left click in the middle of the button with that caption; fails the test when it is absent.
void ClickButtonIn(QWidget* window, const QString& caption);
// A key press and release in the window's focus widget (the window itself when it has none).
void PressKeyIn(QWidget* window, int key);
// What the window system does when the user clicks the window's close box.
void CloseWindowByCloseBox(QWidget* window);
