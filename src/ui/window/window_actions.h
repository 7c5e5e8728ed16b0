#pragma once

#include "ui/window/shortcuts.h"

#include <QObject>
#include <map>

class QAbstractButton;
class QAction;
class QWidget;
class TEditSession;

// The window's commands, one QAction each: its caption, its keys (the table of shortcuts.h), its
// tooltip with those keys, its enabled state, and, for the commands that are the session's or
// the window's own, what it does. The buttons, the boxes' menu and the keys reach a command only
// through its action, so an action disabled is disabled on every way to it. A command whose
// work a panel does gets it there, connected once to the action's triggered().
class TWindowActions : public QObject {
    Q_OBJECT

public:
    // The actions' keys act in window.
    TWindowActions(TEditSession& session, QWidget& window);

    QAction& Action(TCommand command) const;
    // Save is possible while there are unsaved changes.
    void ShowSaveEnabled();
    // Undo, Redo and Paste follow the history and whether an input is edited, Edit steps names
    // the input it acts on; while an input is edited every key is a step of its action, so the
    // actions take no keys then.
    void ShowCommands();

private:
    void CreateActions();
    void SetKeysOn(bool on);

    TEditSession& session;
    QWidget& window;
    std::map<TCommand, QAction*> actions;
    bool keysOn = true;
};

// The button shows the action: its caption, its tooltip and whether it is enabled, from now on.
void ShowAction(QAbstractButton& button, const QAction& action);
// The same, and a click triggers the action.
void BindButton(QAbstractButton& button, QAction& action);
