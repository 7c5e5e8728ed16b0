#include "config/paths.h"
#include "support/error_box.h"
#include "support/form_about.h"

#include <QApplication>
#include <exception>

int main(int argc, char* argv[]) {
    // The paths come from the program's own location and must be known before any window.
    InitAppPaths();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VM2 Setwright App (Win)"));
    InstallErrorBox();

    // Until the main window exists, the program shows its About box.
    try {
        TFormAbout about;
        about.exec();
    } catch (const std::exception& failure) {
        ShowStandardErrorBox(failure.what());
        return 1;
    }
    return 0;
}
