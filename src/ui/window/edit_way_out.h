#pragma once

#include "capture/key_event_handler.h"
#include "keys/key.h"
#include "ui/window/editing_panel.h"

#include <QObject>

class QWidget;
class TAnnouncer;
class TEditSession;
class TEscapeHold;

// The keyboard's way out of an edit, which takes every key as a step: Escape held for a second
// takes back the Escape it added and opens the edit's commands (Done, Cancel, the mode, Special
// Actions, Backspace, Clear) as a menu that the keys reach. While the special actions menu is
// open, the keys that work a menu reach it. It stands between the keyboard capture and the
// session, to see each key the capture hands over.
class TEditWayOut : public QObject, public TCaptureClient {
    Q_OBJECT

public:
    // The edit's commands are announced by name as they open.
    TEditWayOut(TEditSession& session, const TEditingPanel::TEditControls& controls,
                QWidget& window, TAnnouncer& announcer);

    bool Editing() const override;
    TKeyService* KeyService() const override;
    void AddKeyToAction(std::uint16_t code, const std::string& modifiers) override;
    void SetActionMode(bool macro) override;
    void ShowEditedAction() override;

    // How the keyboard leaves an edit, for the controls that begin one.
    static QString WayOutDescription();
    // An edit began or ended: an Escape held before it is no longer the edit's.
    void ShowEditState();
    // Opens the edit's commands; the keys go to them while they are open.
    void ShowEditCommands();
    // An Escape just pressed may still become the hold that takes it back.
    bool EscapePending() const;

signals:
    // The Escape pending was let go soon enough to stay a step.
    void EscapeTapped();

private:
    void EscapeHeld();

    TEditSession& session;
    TEditingPanel::TEditControls controls;
    QWidget& window;
    TAnnouncer& announcer;
    TEscapeHold* escapeHold = nullptr;
    // The edited action as it was before the Escape that may be held.
    TKeyList beforeEscape;
    int insertPointBeforeEscape = 0;
};
