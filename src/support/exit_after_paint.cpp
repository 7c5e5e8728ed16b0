#include "support/exit_after_paint.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdlib>

namespace {

// An application-wide filter, so that it does not matter which widget of the window is painted
// first.
class TExitAfterFirstPaint : public QObject {
public:
    explicit TExitAfterFirstPaint(QWidget& window) : QObject(&window), window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!painted && event->type() == QEvent::Paint && widget != nullptr &&
            widget->window() == &window) {
            painted = true;
            // Queued: the whole window is painted and handed over before this runs; sync
            // waits until the window system has drawn it.
            QMetaObject::invokeMethod(
                this,
                [] {
                    QGuiApplication::sync();
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window;
    bool painted = false;
};

} // namespace

void ExitAfterFirstPaintIfAsked(QWidget& window) {
    if (qEnvironmentVariableIntValue("VELMORA_BENCH_EXIT_AFTER_PAINT") == 1) {
        QApplication::instance()->installEventFilter(new TExitAfterFirstPaint(window));
    }
}
