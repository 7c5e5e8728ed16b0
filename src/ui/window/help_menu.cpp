#include "ui/window/help_menu.h"

#include "config/file_service.h"
#include "config/paths.h"
#include "support/error_box.h"
#include "support/form_about.h"
#include "support/qt_text.h"
#include "support/system_opener.h"
#include "support/user_dialog.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>
#include <string>
#include <utility>
#include <vector>

THelpMenu::THelpMenu(QWidget* window, std::function<std::string()> versionFile)
    : QMenu(window), versionFile(std::move(versionFile)) {
    setObjectName(QStringLiteral("pmHelp"));
    QAction* miHelp = addAction(tr("Help"));
    miHelp->setObjectName(QStringLiteral("miHelp"));
    QAction* miAbout = addAction(tr("About"));
    miAbout->setObjectName(QStringLiteral("miAbout"));
    connect(miHelp, &QAction::triggered, this, &THelpMenu::miHelpClick);
    connect(miAbout, &QAction::triggered, this, &THelpMenu::miAboutClick);
}

QString HelpDocumentLanguage() {
    // The language that the window's own texts were found in, chosen as the program chose it at
    // start (ui/translations): the same locale, the same translations, the same search.
    QTranslator probe;
    if (!probe.load(QLocale::system(), QStringLiteral("velmora"), QStringLiteral("_"),
                    QStringLiteral(":/i18n"))) {
        return QStringLiteral("en");
    }
    return probe.language().left(2);
}

std::vector<std::string> HelpDocumentNames(const QString& language) {
    // The English document keeps its names, the older one first, as units' drives carry them.
    std::vector<std::string> names;
    if (language != QLatin1String("en")) {
        names.push_back("VM2 Setwright App Help." + ToCore(language) + ".pdf");
    }
    names.push_back("VM2 Config App Help.pdf");
    names.push_back("VM2 Setwright App Help.pdf");
    return names;
}

void THelpMenu::miHelpClick() {
    const std::vector<std::string> names = HelpDocumentNames(HelpDocumentLanguage());
    // Beside the program first, as on the unit's drive; then where an installed program keeps
    // its data: beside its bin folder, then the system's data folders. In each place the
    // document in the window's language comes before the English one.
    std::vector<std::string> candidates;
    for (const std::string& name : names) {
        candidates.push_back(AppFolder() + name);
    }
    const std::string& app = AppFolder();
    const std::string prefix = ExtractFolder(std::string_view(app).substr(0, app.size() - 1));
    if (!prefix.empty()) {
        for (const std::string& name : names) {
            candidates.push_back(prefix + "share" + PathDelim + "velmora-setwright" + PathDelim +
                                 name);
        }
    }
    for (const std::string& name : names) {
        const QString found =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                   QStringLiteral("velmora-setwright/") + FromCore(name));
        if (!found.isEmpty()) {
            // In the system's form, as the message about it shows it.
            candidates.push_back(ToCore(QDir::toNativeSeparators(found)));
        }
    }
    for (const std::string& path : candidates) {
        if (TFileService::IsExistingFile(path)) {
            const QString document = FromCore(path);
            if (!OpenFileWithSystem(document)) {
                ShowUserDialog(
                    tr("Help"),
                    tr("The help file could not be opened: %1").arg(EscapeAmpersands(document)),
                    dkWarning, dbOK);
            }
            return;
        }
    }
    ShowUserDialog(tr("Help"), tr("Help file not found!"), dkWarning, dbOK);
}

void THelpMenu::miAboutClick() {
    // A version.txt that exists but cannot be read stops the About box; the user is told why
    // and the program goes on.
    try {
        TFormAbout about(versionFile(), parentWidget());
        about.exec();
    } catch (const std::exception& failure) {
        ShowStandardErrorBox(failure.what());
    }
}
