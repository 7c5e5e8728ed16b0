#pragma once

#include "config/pedal_records.h"
#include "document/pedal_document.h"

#include <QGridLayout>
#include <QString>
#include <optional>

class QLabel;
class QWidget;
class TActionBox;

// The seven inputs' actions of a file that is not the editor's, each in a box as the window's
// boxes show it, with a mark on each that differs from the editor's current action. The boxes'
// and marks' object names end in the input's tag after a prefix of the dialog's own.
class TActionsPreview : public QGridLayout {
    Q_OBJECT

public:
    // In parent; boxPrefix names the boxes ("memoVersion_"), shownIn ends their accessible
    // names ("in the selected version").
    TActionsPreview(QWidget& parent, const QString& boxPrefix, const QString& shownIn);

    // Shows each input's action in shown, marked where it differs from the editor's. With
    // named, an input it has no action for is shown as keeping the editor's own.
    void Show(const TPedalDocument& shown, const TPedalDocument& editor,
              const std::optional<TInputActions>& named = std::nullopt);
    void ShowNothing();

private:
    struct InputRow {
        QLabel* title = nullptr;
        QLabel* differs = nullptr;
        TActionBox* box = nullptr;
    };
    PerInput<InputRow> rows;
};
