#include "ui/escape_hold.h"

#include <QApplication>
#include <QKeyEvent>

TEscapeHold::TEscapeHold(QObject* parent) : QObject(parent) {
    timer.setSingleShot(true);
    timer.setInterval(kHoldTime);
    connect(&timer, &QTimer::timeout, this, [this] {
        afterHold = true;
        emit Held();
    });
    qApp->installEventFilter(this);
}

TEscapeHold::~TEscapeHold() {
    qApp->removeEventFilter(this);
}

void TEscapeHold::Pressed() {
    afterHold = false;
    timer.start();
}

void TEscapeHold::Cancel() {
    timer.stop();
}

bool TEscapeHold::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::ShortcutOverride) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape) {
        return QObject::eventFilter(watched, event);
    }
    if (type == QEvent::KeyRelease && !key->isAutoRepeat()) {
        // The capture sees the release too: its registers must learn that the key is up.
        timer.stop();
        afterHold = false;
        return QObject::eventFilter(watched, event);
    }
    // The key still held repeats: what the hold opened must not take it for a new press.
    if (afterHold && key->isAutoRepeat()) {
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
