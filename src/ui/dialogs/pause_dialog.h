#pragma once

#include <QDialog>
#include <optional>

class QDoubleSpinBox;
class QLabel;
class TKeyService;

// Asks how long a pause of a macro is, from 0.125 s to 60 s in steps of 0.125 s, and shows the
// delay steps that make it up.
class TPauseDialog : public QDialog {
    Q_OBJECT

public:
    TPauseDialog(const TKeyService& keys, int pauseMs, QWidget* parent);
    ~TPauseDialog() override;

    // The pause chosen, in ms: a whole number of short delay steps.
    int PauseMs() const;

    // Shows the dialog modally; the pause, or none when it was cancelled. The next one starts
    // from the last pause chosen.
    static std::optional<int> Ask(const TKeyService& keys, QWidget* parent);

private:
    void ShowSteps();

    const TKeyService& keys;
    QDoubleSpinBox* spinPause = nullptr;
    QLabel* lblPauseSteps = nullptr;
};
