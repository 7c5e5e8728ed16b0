#pragma once

#include <QObject>

class QPushButton;
class QWidget;
class TEditSession;
class TShortcuts;

// The setups' commands: the Setups button and its shortcut (the list, to apply, keep, rename,
// delete, export and import), and the shortcut that keeps the current actions as a setup. The
// shortcuts act only while no input is edited.
class TSetupCommands : public QObject {
    Q_OBJECT

public:
    TSetupCommands(TEditSession& session, QPushButton& button, QWidget& window,
                   TShortcuts& shortcuts);

private:
    void bSetupsClick();
    void KeepAsSetup();

    TEditSession& session;
    QWidget& window;
};
