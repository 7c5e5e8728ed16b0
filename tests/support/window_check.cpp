#include "window_check.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

QStringList TakeLeftoverWindows() {
    // Widgets released with deleteLater are gone once the deferred deletions have run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList names;
    QList<QPointer<QWidget>> leftovers;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        names << QStringLiteral("%1 \"%2\"")
                     .arg(QString::fromLatin1(widget->metaObject()->className()),
                          widget->objectName().isEmpty() ? widget->windowTitle()
                                                         : widget->objectName());
        leftovers << widget;
    }
    // A window may own another, which goes with it.
    for (const QPointer<QWidget>& widget : leftovers) {
        delete widget.data();
    }
    return names;
}
