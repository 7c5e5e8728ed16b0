#pragma once

#include "config/pedal_records.h"
#include "config/version_store.h"
#include "document/pedal_document.h"

#include <QDialog>
#include <memory>
#include <utility>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class TActionsPreview;

// The earlier versions kept of the file in use: their dates and times, and for the one selected
// the seven inputs' actions as the window's boxes show them, each input whose action differs
// from the editor's current one marked. Restore closes it accepted; the window then takes the
// version's actions with RestoredActions.
class TFormVersions : public QDialog {
    Q_OBJECT

public:
    TFormVersions(const TPedalDocument& current, const std::string& filePath, QWidget* parent);
    ~TFormVersions() override;

    // The selected version's seven lists, for TPedalDocument::ApplyStep.
    TActionChanges RestoredActions() const;

private:
    void ShowSelected();

    const TPedalDocument& current;
    std::vector<TKeptVersion> versions;
    // The selected version read as the editor reads a file; null when none is selected or it
    // cannot be read.
    std::unique_ptr<TPedalDocument> selected;
    QListWidget* lstVersions = nullptr;
    QLabel* lblState = nullptr;
    TActionsPreview* actions = nullptr;
    QPushButton* bRestore = nullptr;
    QPushButton* bClose = nullptr;
};
