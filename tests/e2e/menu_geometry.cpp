// Prints where an item of the special actions menu lies inside the menu, or a control of the
// main window inside the window, as "x y" of its centre, so that the end-to-end test can click
// it in the real program. Both are built by the same code, with the same style and fonts, on the
// same display.
#include "config/paths.h"
#include "ui/window/form_keypress.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QMenu>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: menu_geometry ACTION_OR_CONTROL_NAME\n");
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
    auto* menu = form.findChild<QMenu*>(QStringLiteral("pmSpecial"));
    auto* action =
        menu != nullptr ? menu->findChild<QAction*>(QString::fromLocal8Bit(argv[1])) : nullptr;
    if (action == nullptr) {
        // A control whose place a layout decides: the window's layouts are settled first.
        if (auto* control = form.findChild<QWidget*>(QString::fromLocal8Bit(argv[1]))) {
            form.resize(form.size());
            for (QWidget* widget = control->parentWidget(); widget != nullptr;
                 widget = widget->parentWidget()) {
                if (widget->layout() != nullptr) {
                    widget->layout()->activate();
                }
            }
            const QPoint centre = control->mapTo(&form, control->rect().center());
            std::printf("%d %d\n", centre.x(), centre.y());
            return 0;
        }
        std::fprintf(stderr, "no menu item or control %s\n", argv[1]);
        return 2;
    }
    menu->ensurePolished();
    menu->adjustSize();
    const QPoint centre = menu->actionGeometry(action).center();
    std::printf("%d %d\n", centre.x(), centre.y());
    return 0;
}
