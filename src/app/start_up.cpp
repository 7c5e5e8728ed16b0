#include "app/start_up.h"

#include "config/error_log.h"
#include "config/paths.h"
#include "config/platform.h"
#include "config/unit_drive.h"
#include "support/qt_text.h"
#include "version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <array>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

struct TToolkitOption {
    const char* name;
    // Tells the filter whether a separate next argument belongs to the option and must go with it.
    bool takesValue;
};

// The options that the application object and its platform plugins take from the command line.
// Each may be written with one dash or two, and one that takes a value as "-name value" or
// "-name=value".
constexpr std::array<TToolkitOption, 22> kToolkitOptions{{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"widgetcount", false},
    {"testability", false},
    {"nograb", false},
    {"dograb", false},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
}};

// Returns the table entry that the argument names, or null when it is no toolkit option. For
// "--style=fusion" the dashes go, the equals sign is found at 5, the name is "style" and
// valueAttached becomes true. Without a leading dash valueAttached is left untouched, so the
// caller sets it first.
const TToolkitOption* ToolkitOption(QStringView argument, bool& valueAttached) {
    if (!argument.startsWith(u'-')) {
        return nullptr;
    }
    argument = argument.mid(argument.startsWith(u"--") ? 2 : 1);
    const qsizetype equals = argument.indexOf(u'=');
    valueAttached = equals >= 0;
    const QStringView name = valueAttached ? argument.left(equals) : argument;
    for (const TToolkitOption& option : kToolkitOptions) {
        // A flag written with a value, such as "-reverse=1", doesn't match and stays for
        // ReadCommandLine to judge.
        if (name == QLatin1String(option.name) && (!valueAttached || option.takesValue)) {
            return &option;
        }
    }
    return nullptr;
}

// Where among the arguments the one file named is: after "--" if there is one, else the one
// that is no option.
qsizetype FileArgumentIndex(const QStringList& arguments, const QString& file) {
    bool afterDashes = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (!afterDashes && arguments[i] == QStringLiteral("--")) {
            afterDashes = true;
        } else if (arguments[i] == file && (afterDashes || !file.startsWith(QLatin1Char('-')))) {
            return i;
        }
    }
    return -1;
}

} // namespace

QStringList WithoutToolkitOptions(const QStringList& arguments, std::vector<qsizetype>* kept) {
    QStringList left;
    const auto keep = [&](qsizetype i) {
        left << arguments[i];
        if (kept != nullptr) {
            kept->push_back(i);
        }
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (i > 0 && argument == QStringLiteral("--")) {
            for (; i < arguments.size(); ++i) {
                keep(i); // everything after it is a file
            }
            break;
        }
        bool valueAttached = false;
        const TToolkitOption* option = i > 0 ? ToolkitOption(argument, valueAttached) : nullptr;
        if (option == nullptr) {
            keep(i);
        } else if (option->takesValue && !valueAttached) {
            ++i; // its value
        }
    }
    return left;
}

TCommandLine ReadCommandLine(const QStringList& arguments,
                             const std::vector<std::string>* systemForms) {
    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("Edits the pedal and jack actions of a Velmora unit."));
    const QCommandLineOption help = options.addHelpOption();
    const QCommandLineOption version = options.addVersionOption();
    options.addPositionalArgument(
        QStringLiteral("file"),
        QStringLiteral("A configuration file to open instead of the unit's pedals.txt."),
        QStringLiteral("[file]"));

    TCommandLine line;
    if (!options.parse(arguments)) {
        line.Action = TCommandLine::TAction::Refuse;
        line.Output = options.errorText();
    } else if (options.isSet(help) || options.isSet(QStringLiteral("help-all"))) {
        line.Action = TCommandLine::TAction::ShowHelp;
        line.Output = options.helpText();
        // The program's name, not the path it was started by (or a placeholder).
        const QString usage = QStringLiteral("Usage: ");
        const qsizetype end = line.Output.indexOf(QStringLiteral(" [options]"));
        if (line.Output.startsWith(usage) && end > usage.size()) {
            line.Output.replace(usage.size(), end - usage.size(),
                                QStringLiteral("velmora-setwright"));
        }
    } else if (options.isSet(version)) {
        line.Action = TCommandLine::TAction::ShowVersion;
        line.Output = QStringLiteral("velmora-setwright " VELMORA_VERSION_STRING "\n");
    } else if (options.positionalArguments().size() > 1) {
        line.Action = TCommandLine::TAction::Refuse;
        line.Output = QStringLiteral("Only one file can be opened; %1 were given.")
                          .arg(options.positionalArguments().size());
    } else if (!options.positionalArguments().isEmpty()) {
        const QString file = options.positionalArguments().constFirst();
        std::string name = ToCore(file);
        if (systemForms != nullptr) {
            const qsizetype at = FileArgumentIndex(arguments, file);
            if (at >= 0 && static_cast<std::size_t>(at) < systemForms->size()) {
                name = (*systemForms)[static_cast<std::size_t>(at)];
            }
        }
        // The path as the system writes it: the file-name line and the messages show it.
        std::error_code ec;
        fs::path absolute = fs::absolute(ToFsPath(name), ec);
        line.File =
            FromFsPath((ec ? ToFsPath(name) : absolute).lexically_normal().make_preferred());
    }
    return line;
}

TCommandLine ReadProgramCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    std::vector<qsizetype> kept;
    const QStringList own = WithoutToolkitOptions(arguments, &kept);
    const std::vector<std::string> given = ProgramArguments(argc, argv);
    std::vector<std::string> systemForms;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // ProgramArguments leaves out the program itself.
        const auto at = static_cast<std::size_t>(kept[i]);
        systemForms.push_back(
            at >= 1 && at <= given.size() ? given[at - 1] : ToCore(own[static_cast<qsizetype>(i)]));
    }
    return ReadCommandLine(own, &systemForms);
}

void SetApplicationTitle() {
    QCoreApplication::setApplicationName(QStringLiteral("VM2 Setwright App (Win)"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION_STRING));
}

std::vector<std::string> LocateUnitAndLogFolder(const std::vector<std::string>& unitPlaces,
                                                const std::string& dataFolder) {
    std::vector<std::string> drives = FindUnitDrives(unitPlaces);
    SetAppPaths(
        LocateUnit(TAppPaths{AppFolder(), ActiveFolder(), PedalsFile(), VersionFile()}, drives));
    if (!IsWritableFolder(AppFolder())) {
        // Joined with the system's own delimiter, as the log messages show the folder.
        SetDefaultLogFolder(WithTrailingDelimiter(dataFolder) + "velmora-setwright" + PathDelim +
                            "Logs");
    }
    return drives;
}
