#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// What the command line asks the program to do.
struct TCommandLine {
    enum class TAction { Run, ShowHelp, ShowVersion, Refuse };

    TAction Action = TAction::Run;
    // The help or version text to print, or why the command line is refused.
    QString Output;
    // The file to open instead of the unit's pedals.txt, as an absolute path in the system's
    // own form (the core's text of it); empty for none.
    std::string File;
};

// The arguments less the options that the application object takes for itself (-style,
// -platform, -reverse, -qwindowgeometry and the like) and their values. kept, when given, gets
// the index in arguments of each argument kept.
QStringList WithoutToolkitOptions(const QStringList& arguments,
                                  std::vector<qsizetype>* kept = nullptr);

// Reads the program's own command line, arguments[0] being the program: --help, --version and
// at most one file. Anything else is refused with the reason. systemForms, when given, holds
// each argument as the system gave it, for the file's name: a name that is not text in the
// system's encoding (Latin-1 bytes on a drive mounted without UTF-8) is then opened as it is.
TCommandLine ReadCommandLine(const QStringList& arguments,
                             const std::vector<std::string>* systemForms = nullptr);

// ReadCommandLine of the program's own argv, less the toolkit's options, with each argument's
// system form (on Windows, the wide command line's).
TCommandLine ReadProgramCommandLine(int argc, char** argv);

// The application's title and version, under which the platform lists the running program.
void SetApplicationTitle();

// Where an installed program finds the unit and keeps its logs: the one unit drive found among
// the places, when there is no active folder beside the program; and a Logs folder in the
// user's data folder when the program's own folder cannot take files. Returns the unit drives
// found, for the window to offer when there are several.
std::vector<std::string> LocateUnitAndLogFolder(const std::vector<std::string>& unitPlaces,
                                                const std::string& dataFolder);
