#pragma once

#include <QMenu>

// The Help button's menu: the help document, opened by the system, and the About box.
class THelpMenu : public QMenu {
    Q_OBJECT

public:
    explicit THelpMenu(QWidget* window);

private:
    void miHelpClick();
    void miAboutClick();
};
