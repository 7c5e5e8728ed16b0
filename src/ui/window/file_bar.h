#pragma once

#include <QObject>

class QLabel;
class QWidget;
class TEditSession;
class TWindowActions;

// The top of the window: the lines that say what to do, the file buttons (Open another file,
// Save, Save as, Exit program, Help) and the file-name line.
class TFileBar : public QObject {
    Q_OBJECT

public:
    // The controls go into panel, the Help menu belongs to window; the buttons show the file
    // commands' actions.
    TFileBar(TEditSession& session, QWidget& panel, QWidget& window, TWindowActions& actions);

    void ShowFileName();

private:
    TEditSession& session;
    QLabel* lblFileName = nullptr;
};
