#pragma once

#include <QObject>

class QAction;
class QMenu;
class QPushButton;
class TCaptureClient;
struct TCaptureState;

// The "Special Actions" menu: actions that cannot be typed, grouped under headers, added to the
// action being edited through the same path as a typed key.
class TSpecialMenu : public QObject {
    Q_OBJECT

public:
    // Fills pmSpecial and opens it from button; the client is the window whose edit it serves,
    // with its capture's registers (the keys go to the menu's dialogs while they are open). It
    // lives as long as the menu.
    TSpecialMenu(TCaptureClient& client, TCaptureState& capture, QMenu& pmSpecial,
                 QPushButton& button);

    // Pops the menu up at the button.
    void bSpecialActionClick();

protected:
    // Space picks the highlighted item, as Enter does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The Windows item's check mark, refreshed each time the menu opens.
    void ShowWinHeld();
    void BuildSpecialMenu();
    void miSpecialClick(QAction* item);
    // Applies the item's mode tag; false when the user kept the edit's mode.
    bool ApplyModeTag(const QAction& item);
    // The items that ask first: a pause of any length, a text to type. What they add is known
    // only once the user has answered.
    void AskAndAdd(QAction* item);

    TCaptureClient& client;
    TCaptureState& capture;
    QMenu& pmSpecial;
    QPushButton& button;
};
