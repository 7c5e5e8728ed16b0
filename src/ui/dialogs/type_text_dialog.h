#pragma once

#include "keys/text_steps.h"
#include "ui/keyboard/layout_keys.h"

#include <QDialog>
#include <optional>
#include <vector>

class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class TKeyService;

// Asks for a text and shows the steps that type it on the computer's keyboard layout, before
// they are added; names what the layout cannot type, and adds nothing then.
class TTypeTextDialog : public QDialog {
    Q_OBJECT

public:
    TTypeTextDialog(const TKeyService& keys, TCurrentLayout layout, QWidget* parent);

    // The steps of the text as it stands.
    const TTextSteps& Steps() const { return steps; }

    // Shows the dialog modally for the current layout; the steps, or none when it was
    // cancelled.
    static std::optional<std::vector<TTypedStep>> Ask(const TKeyService& keys, QWidget* parent);

private:
    void ShowSteps();

    const TKeyService& keys;
    TCurrentLayout layout;
    TTextSteps steps;
    QPlainTextEdit* memoText = nullptr;
    QLabel* lblTypedSteps = nullptr;
    QLabel* lblNotTyped = nullptr;
    QDialogButtonBox* buttons = nullptr;
};
