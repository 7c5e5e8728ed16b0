#pragma once

#include "config/pedal_records.h"
#include "document/pedal_document.h"
#include "document/setups.h"

#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class TActionsPreview;

// The setups, those that come with the program first: for the one selected, what it is for and
// the seven inputs' actions as the window's boxes show them, each that differs from the
// editor's marked. Apply closes it accepted (the window then takes AppliedActions); the others
// keep the editor's actions as a setup, rename, delete, export and import setups.
class TFormSetups : public QDialog {
    Q_OBJECT

public:
    TFormSetups(const TPedalDocument& current, QWidget* parent);
    ~TFormSetups() override;

    // The selected setup's actions, for the inputs it names.
    TInputActions AppliedActions() const;

private:
    // What the setup is for, or where it is kept.
    static QString Summary(const TSetup& setup);
    // Lists the setups again and selects the one of that name, or the row given.
    void ListSetupsAgain(const std::optional<QString>& name, int row = 0);
    void ShowSelected();
    const TSetup* Selected() const;
    void bKeepClick();
    void bRenameClick();
    void bDeleteClick();
    void bExportClick();
    void bImportClick();

    const TPedalDocument& current;
    std::vector<TSetup> setups;
    // The selected setup read as the editor reads a file; empty when it is no setup.
    std::unique_ptr<TPedalDocument> selected;
    std::string selectedBytes;
    QListWidget* lstSetups = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblState = nullptr;
    TActionsPreview* actions = nullptr;
    QPushButton* bApply = nullptr;
    QPushButton* bRename = nullptr;
    QPushButton* bDelete = nullptr;
    QPushButton* bExport = nullptr;
};
