// What the program does before its window: its command line, its title, where it finds the
// unit and where it keeps its logs.
#include "app/start_up.h"
#include "config/error_log.h"
#include "config/paths.h"
#include "window_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using TAction = TCommandLine::TAction;

// Puts a program name in front, as argument zero, then splits the line at spaces. An empty line
// gives the name alone, and no argument in these tables can itself contain a space.
QStringList Words(const QString& line) {
    return QStringList{QStringLiteral("velmora-setwright")} + line.split(u' ', Qt::SkipEmptyParts);
}

// Leaves an empty file, with its folders made first. A failed QVERIFY returns only from this
// helper: the test is marked as failed, but its caller goes on.
void MakeFile(const QString& path) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestStartUp : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every data row, so a log folder set in one row does not reach the
    // next. The program paths are not reset here; unitAndLogFolder sets them anew for each row.
    void cleanup() { SetDefaultLogFolder({}); }

    // The application object's own options are left to it, with their values.
    void toolkitOptionsAreLeftToTheApplication_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("kept");
        QTest::newRow("nothing") << ""
                                 << "";
        QTest::newRow("a file") << "a.txt"
                                << "a.txt";
        // The option takes its value with it: both "-style" and "fusion" go, and only a.txt stays.
        QTest::newRow("a style") << "-style fusion a.txt"
                                 << "a.txt";
        QTest::newRow("a style with =") << "-style=fusion a.txt"
                                        << "a.txt";
        QTest::newRow("two dashes") << "--style fusion --reverse"
                                    << "";
        QTest::newRow("flags") << "-reverse -widgetcount a.txt"
                               << "a.txt";
        QTest::newRow("platform and geometry")
            << "-platform offscreen -qwindowgeometry 100x100+0+0 a.txt"
            << "a.txt";
        QTest::newRow("style sheet, title and icon")
            << "-stylesheet s.qss -qwindowtitle T -qwindowicon i.png"
            << "";
        QTest::newRow("the program's own options stay") << "--help -v -style x"
                                                        << "--help -v";
        QTest::newRow("unknown options stay") << "--bogus -x"
                                              << "--bogus -x";
        // The plain flag is removed in the row "flags", but with "=1" attached the word stays in
        // the list.
        QTest::newRow("a flag with a value is no toolkit option") << "-reverse=1"
                                                                  << "-reverse=1";
        // The "--" itself must stay too, or a later parse could no longer tell that "-style" is
        // meant as a file.
        QTest::newRow("after -- everything is a file") << "-- -style fusion"
                                                       << "-- -style fusion";
    }
    void toolkitOptionsAreLeftToTheApplication() {
        QFETCH(QString, given);
        QFETCH(QString, kept);
        // Both sides go through Words, so the program name must survive as the first entry, even
        // where nothing else is kept.
        QCOMPARE(WithoutToolkitOptions(Words(given)), Words(kept));
    }

    void commandLine_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("output"); // the start of it
        QTest::addColumn<QString>("file");
        const QString here = QDir::currentPath() + QLatin1Char('/');
        QTest::newRow("nothing") << "" << int(TAction::Run) << ""
                                 << "";
        QTest::newRow("a file, made absolute")
            << "units/pedals.txt" << int(TAction::Run) << "" << Native(here + "units/pedals.txt");
#ifdef _WIN32
        QTest::newRow("an absolute file") << "C:\\unit\\pedals.txt" << int(TAction::Run) << ""
                                          << "C:\\unit\\pedals.txt";
        QTest::newRow("an absolute file written with /, in the system's form")
            << "C:/unit/pedals.txt" << int(TAction::Run) << ""
            << "C:\\unit\\pedals.txt";
#else
        QTest::newRow("an absolute file") << "/unit/pedals.txt" << int(TAction::Run) << ""
                                          << "/unit/pedals.txt";
#endif
        QTest::newRow("a file that looks like an option, after --")
            << "-- -odd.txt" << int(TAction::Run) << "" << Native(here + "-odd.txt");
        QTest::newRow("help") << "--help" << int(TAction::ShowHelp)
                              << "Usage: velmora-setwright [options] [file]"
                              << "";
        QTest::newRow("short help")
            << "-h a.txt" << int(TAction::ShowHelp) << "Usage: velmora-setwright"
            << "";
        QTest::newRow("help with the toolkit's")
            << "--help-all" << int(TAction::ShowHelp) << "Usage: velmora-setwright"
            << "";
        QTest::newRow("version") << "--version" << int(TAction::ShowVersion) << "velmora-setwright "
                                 << "";
        QTest::newRow("an unknown option")
            << "--bogus" << int(TAction::Refuse) << "Unknown option 'bogus'."
            << "";
        QTest::newRow("a toolkit option left in")
            << "-style fusion" << int(TAction::Refuse) << "Unknown options: s, t, y, l, e."
            << "";
        QTest::newRow("two files")
            << "a.txt b.txt" << int(TAction::Refuse) << "Only one file can be opened; 2 were given."
            << "";
    }
    void commandLine() {
        QFETCH(QString, given);
        QFETCH(int, action);
        QFETCH(QString, output);
        QFETCH(QString, file);
        const TCommandLine line = ReadCommandLine(Words(given));
        QCOMPARE(int(line.Action), action);
        QVERIFY2(output.isEmpty() ? line.Output.isEmpty() : line.Output.startsWith(output),
                 qPrintable(line.Output));
        QCOMPARE(QString::fromStdString(line.File), file);
    }

#ifndef _WIN32
    // A drive mounted without UTF-8 gives names in Latin-1 bytes, which are no text in a UTF-8
    // locale: the name is opened as the system gave it, not as the locale's text of it.
    void aFileNameThatIsNoTextIsTakenAsTheSystemGaveIt() {
        std::string program = "velmora-setwright";
        std::string style = "-style";
        std::string fusion = "fusion";
        std::string name = "units/\xe9t\xe9.txt";
        char* argv[] = {program.data(), style.data(), fusion.data(), name.data()};
        const TCommandLine line = ReadProgramCommandLine(4, argv);
        QCOMPARE(int(line.Action), int(TAction::Run));
        QCOMPARE(line.File, QDir::currentPath().toStdString() + "/" + name);
    }
#endif

    void theApplicationIsTitled() {
        SetApplicationTitle();
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("VM2 Setwright App (Win)"));
        QVERIFY(!QCoreApplication::applicationVersion().isEmpty());
    }

    // An installed program without an active folder beside it uses the one unit drive found;
    // its logs go beside it when it may write there, to the user's data folder otherwise.
    void unitAndLogFolder_data() {
        QTest::addColumn<bool>("activeBesideTheProgram");
        QTest::addColumn<int>("units");
        QTest::addColumn<bool>("programFolderWritable");
        QTest::addColumn<bool>("onTheUnit");
        QTest::addColumn<bool>("logsInDataFolder");
        QTest::newRow("on the unit's drive") << true << 1 << true << false << false;
        QTest::newRow("installed, one unit") << false << 1 << true << true << false;
        QTest::newRow("installed, two units") << false << 2 << true << false << false;
        QTest::newRow("installed, no unit") << false << 0 << true << false << false;
        QTest::newRow("installed where it cannot write") << false << 1 << false << true << true;
    }
    void unitAndLogFolder() {
        QFETCH(bool, activeBesideTheProgram);
        QFETCH(int, units);
        QFETCH(bool, programFolderWritable);
        QFETCH(bool, onTheUnit);
        QFETCH(bool, logsInDataFolder);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // A folder that does not exist cannot take files, whoever runs the test.
        const QString program = root.path() + (programFolderWritable ? QStringLiteral("/bin")
                                                                     : QStringLiteral("/gone"));
        if (programFolderWritable) {
            QVERIFY(QDir().mkpath(program));
        }
        if (activeBesideTheProgram) {
            MakeFile(program + QStringLiteral("/active/pedals.txt"));
        }
        const QString media = root.path() + QStringLiteral("/media");
        for (int i = 0; i < units; ++i) {
            MakeFile(media + QStringLiteral("/UNIT%1/active/pedals.txt").arg(i));
        }
        QVERIFY(QDir().mkpath(media + QStringLiteral("/STICK")));
        // The program is given its paths in the system's form, as it finds them when it runs.
        SetAppPaths(
            MakeAppPaths(Native(program + QStringLiteral("/velmora-setwright")).toStdString()));

        const QString data = root.path() + QStringLiteral("/data");
        LocateUnitAndLogFolder({Native(media).toStdString()}, Native(data).toStdString());

        QCOMPARE(QString::fromStdString(AppFolder()), Native(program + QLatin1Char('/')));
        const QString active = onTheUnit ? media + QStringLiteral("/UNIT0/active/")
                                         : program + QStringLiteral("/active/");
        QCOMPARE(QString::fromStdString(ActiveFolder()), Native(active));
        QCOMPARE(QString::fromStdString(PedalsFile()),
                 Native(active + QStringLiteral("pedals.txt")));
        QCOMPARE(QString::fromStdString(VersionFile()),
                 Native(active + QStringLiteral("version.txt")));
        QCOMPARE(QString::fromStdString(DefaultLogFolder()),
                 Native(logsInDataFolder ? data + QStringLiteral("/velmora-setwright/Logs")
                                         : program + QStringLiteral("/Logs")));
    }
};

QTEST_GUILESS_MAIN(TestStartUp)
#include "tst_start_up.moc"
