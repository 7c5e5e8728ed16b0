#include "config/error_log.h"
#include "config/file_io.h"
#include "config/paths.h"
#include "config/unit_drive.h"
#include "support/error_box.h"
#include "support/exit_after_paint.h"
#include "ui/form_keypress.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

int main(int argc, char* argv[]) {
    IgnoreFileSizeSignal();
    // The paths come from the program's own location and must be known before any window.
    InitAppPaths();

    // The options are read before the window system is reached, so --help and --version work
    // without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("Edits the pedal and jack actions of a Velmora unit."));
    const QCommandLineOption help = options.addHelpOption();
    const QCommandLineOption version = options.addVersionOption();
    options.addPositionalArgument(
        QStringLiteral("file"),
        QStringLiteral("A configuration file to open instead of the unit's pedals.txt."),
        QStringLiteral("[file]"));
    if (!options.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(options.errorText()));
        return 2;
    }
    if (options.isSet(help)) {
        std::fputs(qPrintable(options.helpText().replace(QStringLiteral("<executable_name>"),
                                                         QStringLiteral("velmora-setwright"))),
                   stdout);
        return 0;
    }
    if (options.isSet(version)) {
        std::puts("velmora-setwright " VELMORA_VERSION_STRING);
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VM2 Setwright App (Win)"));
    QApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION_STRING));

    // An installed program does not sit on the unit's drive: use the one unit that is mounted.
    SetAppPaths(LocateUnit(TAppPaths{AppFolder(), ActiveFolder(), PedalsFile(), VersionFile()},
                           FindUnitDrives(UnitDriveSearchPlaces())));
    if (!IsWritableFolder(AppFolder())) {
        SetDefaultLogFolder((QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                             QStringLiteral("/velmora-setwright/Logs"))
                                .toStdString());
    }
    InstallErrorBox();

    const QStringList files = options.positionalArguments();
    const std::string fileToOpen =
        files.isEmpty() ? std::string()
                        : QFileInfo(files.constFirst()).absoluteFilePath().toStdString();
    TFormKeyPress form(fileToOpen);
    ExitAfterFirstPaintIfAsked(form);
    form.show();
    return QApplication::exec();
}
