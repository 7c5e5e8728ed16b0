#pragma once

#include <QObject>
#include <vector>

class QPushButton;
class QShortcut;
class QWidget;
class TEditSession;

// The setups' commands: the Setups button and its shortcut (the list, to apply, keep, rename,
// delete, export and import), and the shortcut that keeps the current actions as a setup. The
// shortcuts act only while no input is edited.
class TSetupCommands : public QObject {
    Q_OBJECT

public:
    TSetupCommands(TEditSession& session, QPushButton& button, QWidget& window);

    // The shortcuts follow whether an input is edited: then every key is a step of its action.
    void ShowCommands();

private:
    void bSetupsClick();
    void KeepAsSetup();

    TEditSession& session;
    QWidget& window;
    std::vector<QShortcut*> shortcuts;
};
