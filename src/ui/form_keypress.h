#pragma once

#include "capture/capture_state.h"
#include "capture/key_event_handler.h"
#include "config/pedal_records.h"
#include "document/pedal_document.h"

#include <QColor>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QFileDialog;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QShortcut;
class QWidget;
class TActionBox;
class TKeyboardCapture;
class TSpecialMenu;
class TToggleButton;
class TUnitWatcher;

// The editor's one window: the unit's picture with a Configure button on each input, the file
// buttons, the editing area and the seven inputs' actions. It owns the pedal document, and with
// it the key service and the file service, from its creation until it closes.
class TFormKeyPress : public QMainWindow, public TCaptureClient {
    Q_OBJECT

public:
    // Opens fileToOpen at start, or the unit's pedals.txt when it is empty.
    explicit TFormKeyPress(std::string fileToOpen = {}, QWidget* parent = nullptr);
    ~TFormKeyPress() override;

    // Null once the window has closed.
    TKeyService* KeyService() const override { return keyService; }
    TFileService* FileService() const { return fileService; }
    TCaptureState& Capture() { return capture; }
    bool Editing() const override { return editing; }
    int ChangeState() const { return changeState; }

    // Hands a captured key or a chosen special action to the action being edited.
    void AddKeyToAction(std::uint16_t code, const std::string& modifiers) override;
    // Shows the edited action in the editing area (true) or every input's action in its box.
    void ShowActions(bool editingArea);
    void SetActionMode(bool macro) override;
    void ShowEditedAction() override { ShowActions(true); }
    bool AskApplyChanges(bool ask);
    bool OpenConfigFile(const std::string& path);

    // The window's client size from the screen's size.
    static QSize ClientSizeFor(const QSize& screen);
    // What watches for the unit's drive coming and going (live_file.cpp).
    TUnitWatcher* UnitWatcher() const { return unitWatcher; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Right click and double click on the inputs' boxes, clicks in the editing area.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct InputRow {
        TToggleButton* configure = nullptr;
        QLabel* title = nullptr;
        QLabel* modified = nullptr;
        TActionBox* box = nullptr;
        QPushButton* more = nullptr;
    };

    // The panels' widths: the client area is their sum.
    static constexpr int kLeftPanelWidth = 598;
    static constexpr int kRightPanelWidth = 488;
    // The face the window's controls are meant for; a near one where it is not installed.
    static const QString kFormFamily;

    // Creation; the panels are made in form_panels.cpp.
    void FormCreate();
    void CreateLeftPanel(QWidget* panel);
    void CreateRightPanel(QWidget* panel);
    // Adds a button to the row of commands under the unit's picture, after those added before.
    QPushButton* AddCommand(const QString& caption, const char* name);
    // The open (false) or save (true) dialog, made on first use.
    QFileDialog* FileDialog(bool save);
    void ApplyFonts();

    // Menus and closing.
    void bExitClick();
    void bHelpClick();
    void miHelpClick();
    void miAboutClick();
    void FormClose();
    // Opens the window that tests the pedals, or brings it to the front.
    void bTestPedalsClick();

    // How an edit begins: from an empty action (Configure) or with the input's action kept.
    enum class TEditStart { Empty, KeepSteps };

    // Editing one input.
    void ConfigureClick(int input);
    void EditInput(bool start, int input, TEditStart how = TEditStart::Empty);
    void bDoneClick();
    void bCancelClick();
    void bBackspaceClick();
    void bClearClick();
    void bSingleKeyClick();
    void bMultipleKeysClick();
    void SetChangeState(int state);
    void HighlightRanges(TActionBox* box, const TPedalsPos& ranges);
    void ResizeControlMemo(TActionBox* box);
    void RestoreControlMemo(TActionBox* box);
    void SetEditingControlsEnabled(bool enabled);

    // Commands on whole actions (input_commands.cpp): history, copy and paste, swap, clear, and
    // editing the steps of an action in place.
    void CreateInputCommands();
    void bUndoClick();
    void bRedoClick();
    void bEditStepsClick();
    void EditSteps(int input);
    void CopyAction(int input);
    void PasteAction(int input);
    void SwapActions(int input, int other);
    void ClearInput(int input);
    // Shows the context menu of an input's box at a global position.
    void ShowInputMenu(int input, const QPoint& where);
    // Applies the lists as one step of history; the changed inputs' marks show.
    void ApplyActions(std::vector<std::pair<int, TKeyList>> changes);
    // After Undo or Redo: each mark shows exactly when its action differs from the file's.
    void ShowMarksAgainstFile();
    // Undo, Redo and the shortcuts follow the history and whether an input is edited.
    void UpdateInputCommands();
    // The input whose box is under the mouse pointer, or kNoInput.
    int InputUnderPointer() const;
    int InputOfBox(const QObject* object) const;
    // Moves the insertion point to the step boundary nearest the position in the editing area.
    void PlaceInsertPoint(const QPoint& viewportPoint);
    // Shows or hides the line on a captured key whose character differs by keyboard layout.
    void ShowLayoutHint(std::uint16_t code, const QString& typed);

    // File commands.
    // The save functions and the question return true when the file was written, and the
    // question also when there was nothing to save or the user chose not to.
    void bOpenFileClick();
    bool AskSaveChanges();
    bool bSaveClick();
    void bSaveAsClick();
    bool SaveConfigFileAs();
    bool SaveConfigFile();
    // Shows the file dialog with keys passing through to it; returns the chosen path or empty.
    QString ChooseFile(QFileDialog* dialog);

    // The file and the unit changing outside the editor, and earlier versions (live_file.cpp).
    void StartWatchingUnit();
    void UnitDrivesLooked(const std::vector<std::string>& drives);
    void WindowActivated();
    // Asks before a save replaces a file changed outside since it was read; true: go on.
    bool ConfirmSaveOverOutsideChange();
    void bEarlierVersionsClick();

    // The journal of unsaved changes (journal_commands.cpp): kept while there are unsaved
    // changes, removed once there are none; one left by a crash is offered back at start.
    void FollowJournal();
    void OfferJournal();

    std::unique_ptr<TPedalDocument> document;
    // The document's services, null once the window has closed.
    TKeyService* keyService = nullptr;
    TFileService* fileService = nullptr;
    TCaptureState capture;
    // Installed at the end of the window's creation, removed when the window goes.
    std::unique_ptr<TKeyboardCapture> keyboardCapture;

    bool editing = false;
    // The edit in progress began with Edit steps: it shows an insertion point.
    bool editingSteps = false;
    int changeState = 0;
    QColor configIdleColor;
    int memoHeight = 0;
    QColor memoColor;
    bool closed = false;
    std::string startFile;

    QScrollArea* scrollArea = nullptr;
    QWidget* pnlLeft = nullptr;
    QWidget* pnlRight = nullptr;
    QLabel* lblInfoConfig = nullptr;
    QLabel* lblInfoInput = nullptr;
    QPushButton* bOpenFile = nullptr;
    QPushButton* bSave = nullptr;
    QPushButton* bSaveAs = nullptr;
    QPushButton* bExit = nullptr;
    QPushButton* bHelp = nullptr;
    QLabel* lblFileName = nullptr;
    // The editor's own commands, in the free strip under the unit's picture.
    QWidget* commandRow = nullptr;
    QLabel* lblInfoConfig2 = nullptr;
    QLabel* lblPedal = nullptr;
    TToggleButton* bSingleKey = nullptr;
    TToggleButton* bMultipleKeys = nullptr;
    QPushButton* bSpecialAction = nullptr;
    TActionBox* memoConfig = nullptr;
    QPushButton* bBackspace = nullptr;
    QPushButton* bClear = nullptr;
    QPushButton* bCancel = nullptr;
    QPushButton* bDone = nullptr;
    PerInput<InputRow> rows;
    QPushButton* bUndo = nullptr;
    QPushButton* bRedo = nullptr;
    QPushButton* bEditSteps = nullptr;
    // The input Edit steps in the row acts on: the one last chosen by its box or edited.
    int lastInput = kFirstInput;
    QLabel* lblLayoutHint = nullptr;
    std::vector<QShortcut*> idleShortcuts; // active only while no input is edited
    QMenu* pmHelp = nullptr;
    QMenu* pmSpecial = nullptr;
    TSpecialMenu* specialMenu = nullptr;
    QFileDialog* pedalOpenDialog = nullptr;
    QFileDialog* pedalSaveDialog = nullptr;
    // Where the file dialogs start: the active folder when it exists at start-up.
    QString dialogFolder;
    QPushButton* bEarlierVersions = nullptr;
    TUnitWatcher* unitWatcher = nullptr;
    // The file whose unit the file-name label says is removed; empty when it says nothing such.
    std::string removedUnitFile;
};
