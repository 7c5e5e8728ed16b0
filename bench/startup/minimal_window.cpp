// A Qt Widgets window of the editor's client size (1106 x 675) with one label: what every
// Qt Widgets program pays to start. With VELMORA_BENCH_EXIT_AFTER_PAINT=1 it ends once its
// first paint has reached the window system, as the editor does for the start-up benchmark.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <cstdlib>

namespace {

// The same hook as the editor's: an application-wide filter, so that it does not matter which
// widget of the window is painted first.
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

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    QPalette white = window.palette();
    white.setColor(QPalette::Window, Qt::white);
    window.setPalette(white);
    auto* label = new QLabel(QStringLiteral("Minimal window"), &window);
    label->move(10, 10);
    window.resize(1106, 675);
    if (qEnvironmentVariableIntValue("VELMORA_BENCH_EXIT_AFTER_PAINT") == 1) {
        QApplication::instance()->installEventFilter(new TExitAfterFirstPaint(window));
    }
    window.show();
    return QApplication::exec();
}
