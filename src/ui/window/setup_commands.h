#pragma once

#include <QObject>

class QWidget;
class TEditSession;
class TWindowActions;

// What the setups' commands do: Setups shows the list (to apply, keep, rename, delete, export
// and import), Keep as setup keeps the current actions as a setup.
class TSetupCommands : public QObject {
    Q_OBJECT

public:
    // The dialogs belong to window.
    TSetupCommands(TEditSession& session, QWidget& window, TWindowActions& actions);

private:
    void bSetupsClick();
    void KeepAsSetup();

    TEditSession& session;
    QWidget& window;
};
