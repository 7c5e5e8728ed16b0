// Prints where a control of the editor's window lies in the window, as "x y" of its centre, so
// that the end-to-end test can click it in the real program. The window is built by the same
// code, with the same style and fonts, on the same display, and laid out without being shown.
#include "config/paths.h"
#include "ui/form_keypress.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: control_geometry CONTROL_NAME\n");
        return 2;
    }
    QTemporaryDir drive;
    QDir(drive.path()).mkdir(QStringLiteral("active"));
    QFile pedals(drive.path() + QStringLiteral("/active/pedals.txt"));
    if (!pedals.open(QIODevice::WriteOnly)) {
        return 2;
    }
    pedals.close();
    SetAppPaths(MakeAppPaths((drive.path() + QStringLiteral("/editor")).toStdString()));

    TFormKeyPress form;
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.show();
    QApplication::processEvents();
    auto* control = form.findChild<QWidget*>(QString::fromLocal8Bit(argv[1]));
    if (control == nullptr) {
        std::fprintf(stderr, "no control %s\n", argv[1]);
        return 2;
    }
    const QPoint centre = control->mapTo(&form, control->rect().center());
    std::printf("%d %d\n", centre.x(), centre.y());
    return 0;
}
