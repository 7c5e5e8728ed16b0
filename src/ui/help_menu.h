#pragma once

#include <QMenu>

// The Help button's menu: the help document, opened by the system, and the About box.
class THelpMenu : public QMenu {
    Q_OBJECT

public:
    explicit THelpMenu(QWidget* window);

    // Opens the help document, or says that there is none.
    void miHelpClick();

private:
    void miAboutClick();
};
