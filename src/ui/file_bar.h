#pragma once

#include <QObject>

class QLabel;
class QPushButton;
class QWidget;
class TEditSession;
class TShortcuts;

// The top of the window: the lines that say what to do, the file buttons (Open another file,
// Save, Save as, Exit program, Help) and the file-name line.
class TFileBar : public QObject {
    Q_OBJECT

public:
    // The controls go into panel; Exit program closes window. The file commands' keys go to
    // shortcuts.
    TFileBar(TEditSession& session, QWidget& panel, QWidget& window, TShortcuts& shortcuts);

    void ShowFileName();
    // Save is possible while there are unsaved changes.
    void ShowSaveEnabled();

private:
    TEditSession& session;
    QPushButton* bSave = nullptr;
    QLabel* lblFileName = nullptr;
};
