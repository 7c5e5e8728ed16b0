#pragma once

#include <QMenu>
#include <QString>
#include <functional>
#include <string>
#include <vector>

// The language of the window's own texts ("de", "fr", "es"; "en" when they are not translated),
// which the help document is opened in where there is one for it.
QString HelpDocumentLanguage();
// The help document's file names in the order the Help command looks for them in each folder:
// the language's own ("VM2 Setwright App Help.de.pdf"), then the English ones.
std::vector<std::string> HelpDocumentNames(const QString& language);

// The Help button's menu: the help document, opened by the system, and the About box.
class THelpMenu : public QMenu {
    Q_OBJECT

public:
    // versionFile gives the version.txt of the unit in use when the About box opens.
    THelpMenu(QWidget* window, std::function<std::string()> versionFile);

    // Opens the help document, or says that there is none.
    void miHelpClick();

private:
    void miAboutClick();

    std::function<std::string()> versionFile;
};
