#pragma once

#include <QObject>

class QPushButton;
class QString;
class QWidget;
class TEditSession;

// The row of the editor's own commands in the free strip under the unit's picture: Undo, Redo
// and Edit steps here, and the buttons others add, each after those added before.
class TCommandRow : public QObject {
    Q_OBJECT

public:
    TCommandRow(TEditSession& session, QWidget& panel);

    // A new button at the end of the row.
    QPushButton* AddCommand(const QString& caption, const char* name);
    // Undo and Redo follow the history and whether an input is edited; Edit steps names its
    // input.
    void ShowCommands();

private:
    TEditSession& session;
    QWidget* commandRow = nullptr;
    QPushButton* bUndo = nullptr;
    QPushButton* bRedo = nullptr;
    QPushButton* bEditSteps = nullptr;
};
