#include "ui/window/keyboard_focus.h"

#include "ui/keyboard/enter_key.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Where a control comes when the window is read: its column, then its line, then its place on
// the line.
std::tuple<int, int, int> ReadingPlace(const QWidget* control, const QList<QWidget*>& columns) {
    for (int column = 0; column < columns.size(); ++column) {
        if (columns[column]->isAncestorOf(control)) {
            const QPoint at = control->mapTo(columns[column], QPoint(0, 0));
            return {column, at.y(), at.x()};
        }
    }
    return {static_cast<int>(columns.size()), 0, 0};
}

} // namespace

TKeyboardFocus::TKeyboardFocus(QWidget& window, const QList<QWidget*>& columns,
                               QList<QWidget*> controlsInWindow)
    : QObject(&window), window(window), controls(std::move(controlsInWindow)) {
    // Controls on the same place (a row whose layout has not run yet) keep the order given.
    std::vector<std::pair<std::tuple<int, int, int>, qsizetype>> order;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        order.emplace_back(ReadingPlace(controls[i], columns), i);
    }
    std::sort(order.begin(), order.end());
    QList<QWidget*> given = std::move(controls);
    controls.clear();
    for (const auto& [place, index] : order) {
        controls << given[index];
    }
    // Qt orders only controls that take the focus.
    SetFocusPolicies(true);
    for (qsizetype i = 0; i + 1 < controls.size(); ++i) {
        QWidget::setTabOrder(controls[i], controls[i + 1]);
    }
    // The controls' keys, and whether the keyboard or the mouse was used last in any of the
    // program's windows.
    qApp->installEventFilter(this);
}

TKeyboardFocus::~TKeyboardFocus() {
    qApp->removeEventFilter(this);
}

void TKeyboardFocus::SetFocusPolicies(bool takeFocus) {
    for (QWidget* control : controls) {
        control->setFocusPolicy(takeFocus ? Qt::TabFocus : Qt::NoFocus);
    }
}

bool TKeyboardFocus::IsControl(const QObject* object) const {
    return std::find(controls.begin(), controls.end(), object) != controls.end();
}

void TKeyboardFocus::ShowEditState(bool nowEditing, QWidget* fallback) {
    if (nowEditing == editing) {
        return;
    }
    editing = nowEditing;
    if (editing) {
        // Nothing may act on the keys of the edit, not even their releases.
        QWidget* focused = window.focusWidget();
        focusBefore = IsControl(focused) ? focused : nullptr;
        if (auto* button = qobject_cast<QAbstractButton*>(focused)) {
            button->setDown(false);
        }
        SetFocusPolicies(false);
        if (focused != nullptr) {
            focused->clearFocus();
        }
        return;
    }
    SetFocusPolicies(true);
    QWidget* target = focusBefore;
    focusBefore = nullptr;
    if (target != nullptr && (!target->isEnabled() || !target->isVisible())) {
        target = nullptr;
    }
    if (!keyboardInUse) {
        // Back where it was, unseen, as before the edit.
        if (target != nullptr) {
            target->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    if (target == nullptr) {
        target = fallback;
    }
    if (target != nullptr) {
        // As after a Tab, so that the focus shows.
        window.setAttribute(Qt::WA_KeyboardFocusChange);
        target->setFocus(Qt::TabFocusReason);
    }
}

bool TKeyboardFocus::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        keyboardInUse = false;
        break;
    case QEvent::KeyPress:
        if (event->spontaneous()) {
            keyboardInUse = true;
            // The focus moved by the keys shows, as the style shows it after a Tab.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (!editing && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
                window.setAttribute(Qt::WA_KeyboardFocusChange);
            }
        }
        break;
    default:
        break;
    }
    // Enter presses a button as Space does: down at the press, clicked at the release.
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button == nullptr || !IsControl(button) || editing) {
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress && IsEnterKey(static_cast<QKeyEvent*>(event))) {
        button->setDown(true);
        return true;
    }
    if (event->type() == QEvent::KeyRelease && IsEnterKey(static_cast<QKeyEvent*>(event)) &&
        button->isDown()) {
        button->setDown(false);
        button->click();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
