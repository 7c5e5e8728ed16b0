#pragma once

#include <QObject>

class QAction;
class QPushButton;
class QString;
class QWidget;
class TWindowActions;

// The row of the editor's own commands in the free strip under the unit's picture: Undo, Redo
// and Edit steps here, and the buttons others add, each after those added before.
class TCommandRow : public QObject {
    Q_OBJECT

public:
    TCommandRow(TWindowActions& actions, QWidget& panel);

    // A new button at the end of the row.
    QPushButton* AddCommand(const QString& caption, const char* name);
    // A new button at the end of the row that shows the command's action and triggers it.
    QPushButton* AddCommand(QAction& action, const char* name);

private:
    QWidget* commandRow = nullptr;
};
