#pragma once

#include "session/session_view.h"

#include <QMainWindow>
#include <memory>
#include <string>
#include <vector>

class QPushButton;
class QScrollArea;
class TActionCommands;
class TCommandRow;
class TDesktopShortcuts;
class TEditAnnouncements;
class TEditSession;
class TEditWayOut;
class TEditingPanel;
class TFileBar;
class TInputRows;
class TKeyboardCapture;
class TKeyboardFocus;
class TLiveFile;
class TSessionDialogs;
class TSetupCommands;
class TUnitWatcher;
class TWindowActions;

// The editor's one window: at the left the unit's picture with a Configure button on each input,
// the file buttons and the row of commands; at the right the editing area and the seven inputs'
// actions. It shows its edit session, which holds the pedal document from the window's
// creation until it closes, and asks the session's questions.
class TFormKeyPress : public QMainWindow, private TSessionView {
    Q_OBJECT

public:
    // Opens fileToOpen at start, or the unit's pedals.txt when it is empty; with several unit
    // drives plugged in and none beside the program, the user chooses among them.
    explicit TFormKeyPress(std::string fileToOpen = {}, std::vector<std::string> unitDrives = {},
                           QWidget* parent = nullptr);
    ~TFormKeyPress() override;

    TEditSession& Session() { return *session; }
    // The window's client size from the screen's size.
    static QSize ClientSizeFor(const QSize& screen);
    TUnitWatcher* UnitWatcher() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Centred again once the system has told the frame that it draws around the window.
    void showEvent(QShowEvent* event) override;

private:
    void Refresh(TViewParts parts) override;
    void KeyAdded(std::uint16_t code) override;
    void MakePanels(QWidget& left, QWidget& right);
    // The keyboard's ways through the window and out of an edit.
    void MakeKeyboardWays(QWidget& left, QWidget& right);
    void Place();
    // Opens the window that tests the pedals, or brings it to the front.
    void bTestPedalsClick();

    // The panels' widths: the client area is their sum.
    static constexpr int kLeftPanelWidth = 598;
    static constexpr int kRightPanelWidth = 488;

    std::unique_ptr<TSessionDialogs> dialogs;
    std::unique_ptr<TEditSession> session;
    // Installed once the window is made, removed when it goes.
    std::unique_ptr<TKeyboardCapture> keyboardCapture;
    // Asked for while an input is edited.
    std::unique_ptr<TDesktopShortcuts> desktopShortcuts;
    QScrollArea* scrollArea = nullptr;
    TWindowActions* actions = nullptr;
    TKeyboardFocus* keyboardFocus = nullptr;
    TEditWayOut* wayOut = nullptr;
    TEditAnnouncements* announcements = nullptr;
    TFileBar* fileBar = nullptr;
    TInputRows* inputRows = nullptr;
    TEditingPanel* editingPanel = nullptr;
    TCommandRow* commandRow = nullptr;
    TActionCommands* actionCommands = nullptr;
    TSetupCommands* setupCommands = nullptr;
    TLiveFile* liveFile = nullptr;
};
