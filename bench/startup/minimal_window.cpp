// A Qt Widgets window of the editor's client size (1106 x 675) with one label: what every
// Qt Widgets program pays to start. With VELMORA_BENCH_EXIT_AFTER_PAINT=1 it ends once its
// first paint has reached the window system, as the editor does for the start-up benchmark.
#include "support/exit_after_paint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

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
    ExitAfterFirstPaintIfAsked(window);
    window.show();
    return QApplication::exec();
}
