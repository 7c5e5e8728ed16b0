#include "app/start_up.h"
#include "config/file_io.h"
#include "config/paths.h"
#include "config/unit_drive.h"
#include "support/exit_after_paint.h"
#include "support/qt_text.h"
#include "ui/i18n/translations.h"
#include "ui/window/form_keypress.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <cstdio>

int main(int argc, char* argv[]) {
    IgnoreFileSizeSignal();
    // The paths come from the program's own location and must be known before any window.
    InitAppPaths();

    // The program's own options are read before the window system is reached, so that --help
    // and --version work without a display; the application object takes its own options
    // (-style, -platform, ...) from argv when it is made.
    const TCommandLine line = ReadProgramCommandLine(argc, argv);
    switch (line.Action) {
    case TCommandLine::TAction::Refuse:
        std::fprintf(stderr, "%s\n", qPrintable(line.Output));
        return 2;
    case TCommandLine::TAction::ShowHelp:
    case TCommandLine::TAction::ShowVersion:
        std::fputs(qPrintable(line.Output), stdout);
        return 0;
    case TCommandLine::TAction::Run:
        break;
    }

    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(VELMORA_APP_ID));
    // The window speaks the system's language where it has a translation, English elsewhere.
    InstallTranslations(QLocale::system());
    SetApplicationTitle();
    // Qt gives the data folder with "/": the paths the program shows are in the system's form.
    const std::vector<std::string> unitDrives = LocateUnitAndLogFolder(
        UnitDriveSearchPlaces(), ToCore(QDir::toNativeSeparators(QStandardPaths::writableLocation(
                                     QStandardPaths::GenericDataLocation))));

    TFormKeyPress form(line.File, unitDrives);
    ExitAfterFirstPaintIfAsked(form);
    form.show();
    return QApplication::exec();
}
