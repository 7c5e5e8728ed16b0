#include "modal_helper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWindow>
#include <algorithm>

namespace {

// Dialogs that an answer has acted on: while one is still closing, another answer waiting for
// the next dialog must not take it for its own.
QList<QPointer<QWidget>>& AnsweredDialogs() {
    static QList<QPointer<QWidget>> dialogs;
    return dialogs;
}

// Answers still waiting for their dialog, oldest first: only the oldest may take the next one.
QList<const TModalAnswer*>& WaitingAnswers() {
    static QList<const TModalAnswer*> answers;
    return answers;
}

bool AlreadyAnswered(QWidget* dialog) {
    auto& dialogs = AnsweredDialogs();
    dialogs.removeIf([](const QPointer<QWidget>& d) { return d.isNull() || !d->isVisible(); });
    return std::any_of(dialogs.cbegin(), dialogs.cend(),
                       [dialog](const QPointer<QWidget>& d) { return d.data() == dialog; });
}

} // namespace

TModalAnswer::TModalAnswer(Action action, std::chrono::milliseconds timeout)
    : action(std::move(action)), timeout(timeout),
      deadline(std::chrono::steady_clock::now() + timeout) {
    WaitingAnswers().append(this);
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, &timer, [this] { Poll(); });
    timer.start();
}

TModalAnswer::~TModalAnswer() {
    WaitingAnswers().removeAll(this);
}

void TModalAnswer::Poll() {
    const bool late = std::chrono::steady_clock::now() > deadline;
    if (!answered) {
        QWidget* active = QApplication::activeModalWidget();
        const bool myTurn = WaitingAnswers().value(0) == this;
        if (myTurn && active != nullptr && active->isVisible() && !AlreadyAnswered(active)) {
            WaitingAnswers().removeAll(this);
            answered = true;
            modal = active;
            AnsweredDialogs().append(QPointer<QWidget>(active));
            deadline = std::chrono::steady_clock::now() + timeout;
            action(active);
        } else if (late) {
            timer.stop(); // no dialog came; the test sees Answered() false
            WaitingAnswers().removeAll(this);
        }
        return;
    }
    if (modal.isNull() || !modal->isVisible()) {
        timer.stop();
        return;
    }
    if (late) {
        timer.stop();
        QTest::qFail("the modal dialog was still open after it had been answered", __FILE__,
                     __LINE__);
        if (auto* dialog = qobject_cast<QDialog*>(modal.data())) {
            dialog->done(-1);
        } else {
            modal->close();
        }
    }
}

TModalAnswer::Action ClickButton(const QString& caption) {
    return [caption](QWidget* modal) { ClickButtonIn(modal, caption); };
}

TModalAnswer::Action PressKey(int key) {
    return [key](QWidget* modal) { PressKeyIn(modal, key); };
}

TModalAnswer::Action CloseByCloseBox() {
    return [](QWidget* modal) { CloseWindowByCloseBox(modal); };
}

QAbstractButton* FindButton(QWidget* window, const QString& caption) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        QString shown = button->text();
        shown.remove(QLatin1Char('&'));
        if (shown == caption && button->isVisible()) {
            return button;
        }
    }
    return nullptr;
}

void ClickButtonIn(QWidget* window, const QString& caption) {
    QAbstractButton* button = FindButton(window, caption);
    if (button == nullptr) {
        QTest::qFail(
            qPrintable(QStringLiteral("no button \"%1\" in the dialog %2 \"%3\"")
                           .arg(caption, QString::fromLatin1(window->metaObject()->className()),
                                window->windowTitle())),
            __FILE__, __LINE__);
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

void PressKeyIn(QWidget* window, int key) {
    // A user's key goes to the widget that has the focus, and from there up to the dialog.
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || target->window() != window) {
        target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    }
    QTest::keyClick(target, static_cast<Qt::Key>(key));
}

void CloseWindowByCloseBox(QWidget* window) {
    // Through the platform window, so the widget gets the same close event as from the close box.
    if (QWindow* handle = window->windowHandle()) {
        handle->close();
    } else {
        window->close();
    }
}
