#pragma once

#include "config/pedal_records.h"

#include <QGridLayout>
#include <QString>

class QLabel;
class QWidget;
class TActionBox;
class TPedalDocument;

// The seven inputs' actions of a file that is not the editor's, each in a box as the window's
// boxes show it, with a mark on each that differs from the editor's current action. The boxes'
// and marks' object names end in the input's tag after a prefix of the dialog's own.
class TActionsPreview : public QGridLayout {
    Q_OBJECT

public:
    // In parent; boxPrefix names the boxes ("memoVersion_"), shownIn ends their accessible
    // names ("in the selected version").
    TActionsPreview(QWidget& parent, const QString& boxPrefix, const QString& shownIn);

    // Shows each input's action in shown, marked where it differs from the editor's.
    void Show(const TPedalDocument& shown, const TPedalDocument& editor);
    void ShowNothing();

private:
    struct InputRow {
        QLabel* title = nullptr;
        QLabel* differs = nullptr;
        TActionBox* box = nullptr;
    };
    PerInput<InputRow> rows;
};
