#include "modal_helper.h"

#include "support/dialog_pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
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

// A dialog that has closed may be shown again (the program keeps its file dialogs): it is then
// a new dialog to answer.
void ForgetClosedDialogs() {
    AnsweredDialogs().removeIf(
        [](const QPointer<QWidget>& d) { return d.isNull() || !d->isVisible(); });
}

bool AlreadyAnswered(QWidget* dialog) {
    ForgetClosedDialogs();
    auto& dialogs = AnsweredDialogs();
    return std::any_of(dialogs.cbegin(), dialogs.cend(),
                       [dialog](const QPointer<QWidget>& d) { return d.data() == dialog; });
}

} // namespace

void CloseModalsDownTo(QWidget* dialog) {
    // A dialog that another one opened on top of it ends only after that one has ended.
    for (int left = 10; left > 0; --left) {
        QWidget* top = QApplication::activeModalWidget();
        if (top == nullptr) {
            break;
        }
        if (auto* closing = qobject_cast<QDialog*>(top)) {
            closing->done(-1);
        } else {
            top->close();
        }
        if (top == dialog) {
            return;
        }
    }
    if (dialog != nullptr && dialog->isVisible()) {
        dialog->close();
    }
}

TDialogWatch::TDialogWatch(std::chrono::milliseconds limit) : limit(limit) {
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, &timer, [this] { Check(); });
    timer.start();
}

void TDialogWatch::Check() {
    QWidget* top = QApplication::activeModalWidget();
    const auto now = std::chrono::steady_clock::now();
    if (top != watched.data()) {
        watched = top;
        since = now;
        return;
    }
    if (top != nullptr && now - since > limit) {
        QTest::qFail(qPrintable(QStringLiteral("the dialog %1 was left open: nothing answered it")
                                    .arg(DescribeWindow(top))),
                     __FILE__, __LINE__);
        watched = nullptr;
        CloseModalsDownTo(top);
    }
}

TModalAnswer::TModalAnswer(Action action, std::chrono::milliseconds timeout)
    : action(std::move(action)), timeout(timeout) {
    ForgetClosedDialogs();
    WaitingAnswers().append(this);
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, &timer, [this] { Poll(); });
    timer.start();
}

TModalAnswer::~TModalAnswer() {
    WaitingAnswers().removeAll(this);
}

void TModalAnswer::FailAndClose(QWidget* dialog, const QString& why) {
    timer.stop();
    WaitingAnswers().removeAll(this);
    QTest::qFail(qPrintable(QStringLiteral("the dialog %1 %2").arg(DescribeWindow(dialog), why)),
                 __FILE__, __LINE__);
    CloseModalsDownTo(dialog);
}

void TModalAnswer::Poll() {
    const auto now = std::chrono::steady_clock::now();
    if (!answered) {
        if (WaitingAnswers().value(0) != this) {
            return; // not this answer's turn yet: its time has not begun
        }
        if (!deadline) {
            deadline = now + timeout;
        }
        QWidget* active = QApplication::activeModalWidget();
        if (active == nullptr || !active->isVisible() || AlreadyAnswered(active)) {
            // No dialog yet. Past the time-out the answer has given up, and the test sees
            // Answered() false; it still watches, so that a late dialog cannot hang the test.
            gaveUp = gaveUp || now > *deadline;
            return;
        }
        if (gaveUp) {
            FailAndClose(active, QStringLiteral("came after its answer had given up waiting"));
            return;
        }
        WaitingAnswers().removeAll(this);
        answered = true;
        modal = active;
        AnsweredDialogs().append(QPointer<QWidget>(active));
        deadline = now + timeout;
        const bool failedBefore = QTest::currentTestFailed();
        action(active);
        if (!failedBefore && QTest::currentTestFailed() && !modal.isNull() && modal->isVisible() &&
            QApplication::activeModalWidget() == modal.data()) {
            FailAndClose(modal, QStringLiteral("did not take the answer"));
        }
        return;
    }
    if (modal.isNull() || !modal->isVisible()) {
        timer.stop();
        return;
    }
    if (now > *deadline) {
        FailAndClose(modal, QStringLiteral("was still open after it had been answered"));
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

TSeenMessage SeeMessage(QWidget* modal) {
    TSeenMessage seen;
    seen.caption = modal->windowTitle();
    if (const auto* message = modal->findChild<QLabel*>(QStringLiteral("lblMessage"))) {
        seen.message = message->text();
    }
    if (const auto* image = modal->findChild<QLabel*>(QStringLiteral("imgDialog"))) {
        const QImage shown = image->pixmap().toImage();
        for (int index : {DialogPictureWarning, DialogPictureError, DialogPictureInformation,
                          DialogPictureQuestion}) {
            if (!shown.isNull() && shown == DialogPicture(index).toImage()) {
                seen.picture = index;
            }
        }
    }
    for (const QString& caption : {QStringLiteral("Yes"), QStringLiteral("No"),
                                   QStringLiteral("OK"), QStringLiteral("Cancel")}) {
        if (FindButton(modal, caption) != nullptr) {
            seen.buttons << caption;
        }
    }
    return seen;
}

TModalAnswer::Action Note(TSeenMessage& seen, const QString& button) {
    return [&seen, button](QWidget* modal) {
        seen = SeeMessage(modal);
        if (button.isEmpty()) {
            CloseWindowByCloseBox(modal);
        } else {
            ClickButtonIn(modal, button);
        }
    };
}

TModalAnswer::Action NoteErrorBox(QString& text) {
    return [&text](QWidget* modal) {
        const auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY2(box != nullptr && box->icon() == QMessageBox::Critical &&
                     box->textFormat() == Qt::PlainText,
                 qPrintable(QStringLiteral("not the error box: ") + DescribeWindow(modal)));
        text = box->text();
        ClickButtonIn(modal, QStringLiteral("OK"));
    };
}

QString DescribeWindow(const QWidget* window) {
    QString name = QString::fromLatin1(window->metaObject()->className());
    if (!window->objectName().isEmpty()) {
        name += QStringLiteral(" \"%1\"").arg(window->objectName());
    }
    return name + QStringLiteral(" (%1)").arg(window->windowTitle());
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
        QTest::qFail(qPrintable(QStringLiteral("no button \"%1\" in the dialog %2")
                                    .arg(caption, DescribeWindow(window))),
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
