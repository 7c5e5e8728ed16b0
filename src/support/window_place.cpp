#include "support/window_place.h"

#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

void CentreOnScreen(QWidget& window) {
    const QWindow* handle = window.windowHandle();
    const QScreen* screen = window.screen();
    if (handle == nullptr || screen == nullptr) {
        return;
    }
    const QMargins frame = handle->frameMargins();
    if (frame.isNull()) {
        return;
    }
    const QRect free = screen->availableGeometry();
    QRect outer = QRect(QPoint(), window.size()).marginsAdded(frame);
    outer.moveCenter(free.center());
    outer.moveTopLeft(
        QPoint(std::max(outer.left(), free.left()), std::max(outer.top(), free.top())));
    // The window's own geometry is its client area, inside the frame.
    window.setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), window.size()));
}

void CentreOverParent(QWidget& window) {
    const QWidget* parent =
        window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
    const QWindow* handle = window.windowHandle();
    if (parent == nullptr || !parent->isVisible() || handle == nullptr) {
        CentreOnScreen(window);
        return;
    }
    const QMargins frame = handle->frameMargins();
    QRect outer = QRect(QPoint(), window.size()).marginsAdded(frame);
    outer.moveCenter(parent->frameGeometry().center());
    if (const QScreen* screen = parent->screen()) {
        const QRect free = screen->availableGeometry();
        outer.moveRight(std::min(outer.right(), free.right()));
        outer.moveBottom(std::min(outer.bottom(), free.bottom()));
        outer.moveLeft(std::max(outer.left(), free.left()));
        outer.moveTop(std::max(outer.top(), free.top()));
    }
    window.setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), window.size()));
}
