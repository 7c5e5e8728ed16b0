#include "ui/widgets/current_item_spoken.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QTimer>

TCurrentItemSpoken::TCurrentItemSpoken(QAbstractItemView& list) : QObject(&list), list(list) {
    list.installEventFilter(this);
}

bool TCurrentItemSpoken::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &list && event->type() == QEvent::FocusIn) {
        // After the list's own focus has been told.
        QTimer::singleShot(0, this, &TCurrentItemSpoken::SayCurrent);
    }
    return QObject::eventFilter(watched, event);
}

void TCurrentItemSpoken::SayCurrent() {
    const QModelIndex current = list.currentIndex();
    if (!QAccessible::isActive() || !list.hasFocus() || !current.isValid()) {
        return;
    }
    // The entry as a child of the list's interface: rows of a one-column list, in order.
    QAccessibleEvent focus(&list, QAccessible::Focus);
    focus.setChild(current.row());
    QAccessible::updateAccessibility(&focus);
}
