#pragma once

#include "capture/burst_reader.h"
#include "config/pedal_records.h"

#include <QDateTime>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;
class TAnnouncer;
class TEscapeHold;
class TKeyboardCapture;

// A window that shows what the unit sends in play mode: while it has the focus it takes every
// key event the way the capture does, and every mouse click in its list of rows, and shows each
// burst of events as a row with the time, the steps and the input whose action sends them.
// Escape held for a second hands the keys to its buttons instead, until Escape is pressed
// again. Not modal; while an input is being edited in the editor it leaves the keys to the
// editor.
class TPedalTester : public QWidget, public TCaptureClient {
    Q_OBJECT

public:
    // editor: the window whose inputs' actions the bursts are compared with; inputNames: the
    // inputs' names as its boxes title them.
    TPedalTester(const TCaptureClient& editor, const PerInput<QString>& inputNames,
                 QWidget* parent);
    ~TPedalTester() override;

    // Each row as "time<TAB>steps<TAB>input", top to bottom.
    QStringList RowTexts() const;
    // Ends the burst in progress now, as the pause after it would.
    void EndBurst();

    // The capture's side: keys are taken while this window is active, the keys are not handed
    // to its buttons and the editor is not editing.
    bool Editing() const override;
    TKeyService* KeyService() const override { return reader.KeyService(); }
    void AddKeyToAction(std::uint16_t code, const std::string& modifiers) override;
    void SetActionMode(bool) override {}
    void ShowEditedAction() override {}

    // The text of a row whose burst no input sends.
    static QString NoInputText();
    // What the window says of itself and of where the keys go now.
    QString Explanations() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Escape held: what it sent is no pedal's, and the keys go to the buttons.
    void EscapeHeld();
    // The keys go to the buttons, or back to the test.
    void SetKeysToButtons(bool toButtons);
    // An event of the burst: the burst goes on until events stop for a while.
    void NoteEvent();
    void AddRow(const QDateTime& time, const TKeyList& steps);
    void bTesterClearClick();
    void WriteRowsForTests() const;

    const TCaptureClient& editor;
    PerInput<QString> names;
    TBurstReader reader;
    std::unique_ptr<TKeyboardCapture> capture;
    QTimer burstEnd;
    QDateTime burstStart;
    // Where the rows are written after each change, from the environment at start; empty: nowhere.
    QString rowsFile;
    TEscapeHold* escapeHold = nullptr;
    bool keysToButtons = false;
    // The rows there were when Escape went down.
    int rowsAtEscape = 0;

    QLabel* lblTesterInfo = nullptr;
    QLabel* lblTesterKeys = nullptr;
    QTableWidget* tblTesterRows = nullptr;
    QPushButton* bTesterClear = nullptr;
    QPushButton* bTesterClose = nullptr;
    // Tells each new row to assistive technology.
    TAnnouncer* announcer = nullptr;
    // What a row of Escape alone says, until it is known whether the Escape was held.
    QString heldBackRow;
};
