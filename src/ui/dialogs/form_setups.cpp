#include "ui/dialogs/form_setups.h"

#include "config/file_io.h"
#include "support/qt_text.h"
#include "support/user_dialog.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/setup_naming.h"
#include "ui/i18n/input_names.h"
#include "ui/widgets/actions_preview.h"
#include "ui/widgets/current_item_spoken.h"
#include "ui/widgets/plain_label.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

namespace {

// Why the file is no setup: its first problem, quoted as check reports it, and how many more.
QString WhyNoSetup(const TSetupCheck& check) {
    if (check.Problems.empty()) {
        return TFormSetups::tr("it holds no input's line, such as [lpedal]>[escape].");
    }
    const TLineProblem& first = check.Problems.front();
    QString why = TFormSetups::tr("line %1, %2: %3")
                      .arg(first.LineNumber)
                      .arg(InputName(first.Input), FromCore(first.Message));
    if (check.Problems.size() > 1) {
        why += TFormSetups::tr(" (and %1 more)").arg(check.Problems.size() - 1);
    }
    return why;
}

QPushButton* AddButton(QDialogButtonBox* buttons, const QString& caption, const char* name,
                       QDialogButtonBox::ButtonRole role) {
    QPushButton* button = buttons->addButton(caption, role);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(QString(caption).remove(QChar(0x2026)));
    return button;
}

} // namespace

QString TFormSetups::Summary(const TSetup& setup) {
    return setup.IsStarter() ? FromCore(setup.Description)
                             : tr("Kept in %1").arg(FromCore(setup.Path));
}

TFormSetups::TFormSetups(const TPedalDocument& currentDocument, QWidget* parent)
    : QDialog(parent), current(currentDocument), selected(std::make_unique<TPedalDocument>()) {
    setObjectName(QStringLiteral("FormSetups"));
    setWindowTitle(tr("Setups"));
    setModal(true);

    lstSetups = new QListWidget(this);
    lstSetups->setObjectName(QStringLiteral("lstSetups"));
    lstSetups->setAccessibleName(tr("Setups to choose from"));
    new TCurrentItemSpoken(*lstSetups);
    lstSetups->setFixedWidth(200);
    lblDescription = PlainLabel(QString(), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    lblDescription->setFixedWidth(200);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    actions = new TActionsPreview(*this, QStringLiteral("memoSetup_"), tr("in the selected setup"));
    lblState = PlainLabel(QString(), this);
    lblState->setObjectName(QStringLiteral("lblState"));
    lblState->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    bApply = AddButton(buttons, tr("Apply"), "bApply", QDialogButtonBox::AcceptRole);
    // Enter in the list applies the setup selected.
    bApply->setDefault(true);
    connect(AddButton(buttons, tr("Keep as setup…"), "bKeep", QDialogButtonBox::ActionRole),
            &QPushButton::clicked, this, &TFormSetups::bKeepClick);
    bRename = AddButton(buttons, tr("Rename…"), "bRename", QDialogButtonBox::ActionRole);
    bDelete = AddButton(buttons, tr("Delete"), "bDelete", QDialogButtonBox::ActionRole);
    bExport = AddButton(buttons, tr("Export…"), "bExport", QDialogButtonBox::ActionRole);
    connect(AddButton(buttons, tr("Import…"), "bImport", QDialogButtonBox::ActionRole),
            &QPushButton::clicked, this, &TFormSetups::bImportClick);
    AddButton(buttons, tr("Close"), "bClose", QDialogButtonBox::RejectRole);
    connect(bRename, &QPushButton::clicked, this, &TFormSetups::bRenameClick);
    connect(bDelete, &QPushButton::clicked, this, &TFormSetups::bDeleteClick);
    connect(bExport, &QPushButton::clicked, this, &TFormSetups::bExportClick);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* side = new QVBoxLayout;
    side->addWidget(lstSetups, 1);
    side->addWidget(lblDescription);
    auto* top = new QHBoxLayout;
    top->addLayout(side);
    top->addLayout(actions);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lblState);
    layout->addWidget(buttons);

    connect(lstSetups, &QListWidget::currentRowChanged, this, &TFormSetups::ShowSelected);
    ListSetupsAgain(std::nullopt);
}

TFormSetups::~TFormSetups() = default;

void TFormSetups::ListSetupsAgain(const std::optional<QString>& name, int row) {
    setups = ListSetups();
    const QSignalBlocker quiet(lstSetups);
    lstSetups->clear();
    for (std::size_t i = 0; i < setups.size(); ++i) {
        auto* item = new QListWidgetItem(FromCore(setups[i].Name), lstSetups);
        item->setToolTip(setups[i].IsStarter() ? FromCore(setups[i].Description)
                                               : FromCore(setups[i].Path));
        // Read with the entry as the user comes to it.
        item->setData(Qt::AccessibleDescriptionRole, Summary(setups[i]));
        if (name && FromCore(setups[i].Name) == *name) {
            row = static_cast<int>(i);
        }
    }
    lstSetups->setCurrentRow(std::min(row, lstSetups->count() - 1));
    ShowSelected();
}

const TSetup* TFormSetups::Selected() const {
    const int row = lstSetups->currentRow();
    return row >= 0 && static_cast<std::size_t>(row) < setups.size()
               ? &setups[static_cast<std::size_t>(row)]
               : nullptr;
}

void TFormSetups::ShowSelected() {
    const TSetup* setup = Selected();
    bool usable = setup != nullptr;
    lblState->clear();
    selectedBytes.clear();
    if (setup != nullptr) {
        lblDescription->setText(Summary(*setup));
        try {
            selectedBytes = ReadSetupBytes(*setup);
            const TSetupCheck check = CheckSetup(selectedBytes);
            if (!check.Fine()) {
                usable = false;
                lblState->setText(tr("This setup cannot be applied: %1").arg(WhyNoSetup(check)));
            }
        } catch (const std::exception& failure) {
            usable = false;
            lblState->setText(tr("This setup cannot be read: %1").arg(FromCore(failure.what())));
        }
    } else {
        lblDescription->clear();
    }
    bApply->setEnabled(usable);
    // What comes with the program stays as it is; a copy of it can be kept and changed.
    const bool kept = setup != nullptr && !setup->IsStarter();
    bRename->setEnabled(kept);
    bDelete->setEnabled(kept);
    bExport->setEnabled(setup != nullptr && (kept || usable));
    if (usable) {
        selected->LoadBytes(selectedBytes);
        actions->Show(*selected, current, SetupActions(selectedBytes));
    } else {
        actions->ShowNothing();
    }
}

TInputActions TFormSetups::AppliedActions() const {
    return SetupActions(selectedBytes);
}

void TFormSetups::bKeepClick() {
    const std::string bytes = SetupFileBytes(current.ActionTexts());
    if (const std::optional<QString> kept =
            TSetupNaming(*this, tr("Keep as setup")).Keep(bytes, {})) {
        ListSetupsAgain(kept);
    }
}

void TFormSetups::bRenameClick() {
    if (const TSetup* setup = Selected(); setup != nullptr && !setup->IsStarter()) {
        const int row = lstSetups->currentRow();
        const std::optional<QString> renamed =
            TSetupNaming(*this, tr("Rename setup")).Rename(FromCore(setup->Name));
        ListSetupsAgain(renamed, row);
    }
}

void TFormSetups::bDeleteClick() {
    const TSetup* setup = Selected();
    if (setup == nullptr || setup->IsStarter()) {
        return;
    }
    const QString name = FromCore(setup->Name);
    if (ShowUserDialog(tr("Delete setup"),
                       tr("Delete the setup \"%1\"?").arg(EscapeAmpersands(name)), dkQuestion,
                       dbYes | dbNo) != drYes) {
        return;
    }
    try {
        DeleteKeptSetup(setup->Name);
    } catch (const std::exception& failure) {
        ShowUserDialog(tr("Delete setup"),
                       tr("The setup could not be deleted: %1")
                           .arg(EscapeAmpersands(FromCore(failure.what()))),
                       dkError, dbOK);
    }
    ListSetupsAgain(std::nullopt, lstSetups->currentRow());
}

void TFormSetups::bExportClick() {
    const TSetup* setup = Selected();
    if (setup == nullptr) {
        return;
    }
    QFileDialog* dialog = MakeFileDialog(this, TFileDialogKind::Save, QString());
    dialog->setObjectName(QStringLiteral("setupExportDialog"));
    dialog->setWindowTitle(tr("Export setup"));
    dialog->selectFile(FromCore(setup->Name) + QStringLiteral(".txt"));
    const QString path = RunFileDialog(dialog);
    delete dialog;
    if (path.isEmpty()) {
        return;
    }
    try {
        // A copy of the setup's file, whatever it holds: Import reads it back.
        ReplaceFileContent(ToCore(path), ReadSetupBytes(*setup));
    } catch (const std::exception& failure) {
        ShowUserDialog(tr("Export setup"),
                       tr("The setup could not be exported to %1: %2")
                           .arg(EscapeAmpersands(path), EscapeAmpersands(FromCore(failure.what()))),
                       dkError, dbOK);
    }
}

void TFormSetups::bImportClick() {
    const QString caption = tr("Import setup");
    QFileDialog* dialog = MakeFileDialog(this, TFileDialogKind::Open, QString());
    dialog->setObjectName(QStringLiteral("setupImportDialog"));
    dialog->setWindowTitle(caption);
    const QString path = RunFileDialog(dialog);
    delete dialog;
    if (path.isEmpty()) {
        return;
    }
    const QString file = QFileInfo(path).fileName();
    std::string bytes;
    try {
        bytes = ReadWholeFile(ToCore(path));
    } catch (const std::exception& failure) {
        ShowUserDialog(caption,
                       tr("\"%1\" cannot be read: %2")
                           .arg(EscapeAmpersands(file), EscapeAmpersands(FromCore(failure.what()))),
                       dkError, dbOK);
        return;
    }
    // Only what the editor reads whole is taken: a setup that drops part of an action would
    // give the unit something else than its file says.
    if (const TSetupCheck check = CheckSetup(bytes); !check.Fine()) {
        ShowUserDialog(caption,
                       tr("\"%1\" is not imported as a setup: %2")
                           .arg(EscapeAmpersands(file), EscapeAmpersands(WhyNoSetup(check))),
                       dkWarning, dbOK);
        return;
    }
    if (const std::optional<QString> kept =
            TSetupNaming(*this, caption).Keep(bytes, QFileInfo(path).completeBaseName())) {
        ListSetupsAgain(kept);
    }
}
