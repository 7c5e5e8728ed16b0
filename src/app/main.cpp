#include "config/paths.h"
#include "support/error_box.h"
#include "ui/form_keypress.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The paths come from the program's own location and must be known before any window.
    InitAppPaths();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VM2 Setwright App (Win)"));
    InstallErrorBox();

    TFormKeyPress form;
    form.show();
    return QApplication::exec();
}
