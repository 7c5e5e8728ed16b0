/*
 * Lists the versions kept of one file and previews the selected one against the document being
 * edited. The constructor reads the list once; each change of row runs ShowSelected, which loads
 * that version's file into the one document the dialog holds and compares it with the current one.
 * Restore is enabled only while that load succeeded, and RestoredActions then reads the same
 * document. The dialog itself changes neither the file nor the current document.
 */
#include "ui/dialogs/form_versions.h"

#include "config/file_io.h"
#include "support/qt_text.h"
#include "ui/widgets/actions_preview.h"
#include "ui/widgets/current_item_spoken.h"
#include "ui/widgets/plain_label.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

// The current document is held by reference and must outlive the dialog. The document for the
// selected version is made here, so ShowSelected can load into it straight away.
TFormVersions::TFormVersions(const TPedalDocument& currentDocument, const std::string& filePath,
                             QWidget* parent)
    : QDialog(parent), current(currentDocument), versions(ListVersions(filePath)),
      selected(std::make_unique<TPedalDocument>()) {
    setObjectName(QStringLiteral("FormVersions"));
    setWindowTitle(tr("Earlier versions"));
    setModal(true);

    lstVersions = new QListWidget(this);
    lstVersions->setObjectName(QStringLiteral("lstVersions"));
    lstVersions->setAccessibleName(tr("Versions kept, newest first"));
    new TCurrentItemSpoken(*lstVersions);
    lstVersions->setFixedWidth(200);
    // Rows follow the order of versions, because ShowSelected uses the row as an index into it.
    for (const TKeptVersion& version : versions) {
        lstVersions->addItem(FromCore(version.When));
    }

    actions =
        new TActionsPreview(*this, QStringLiteral("memoVersion_"), tr("in the selected version"));

    lblState = PlainLabel(QString(), this);
    lblState->setObjectName(QStringLiteral("lblState"));
    lblState->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    bRestore = buttons->addButton(tr("Restore"), QDialogButtonBox::AcceptRole);
    bRestore->setObjectName(QStringLiteral("bRestore"));
    bRestore->setAccessibleName(tr("Restore the selected version"));
    // Enter in the list restores the version selected.
    bRestore->setDefault(true);
    bClose = buttons->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    bClose->setObjectName(QStringLiteral("bClose"));
    bClose->setAccessibleName(tr("Close"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(lstVersions);
    top->addLayout(actions);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lblState);
    layout->addWidget(buttons);

    connect(lstVersions, &QListWidget::currentRowChanged, this, &TFormVersions::ShowSelected);
    // The signal is connected by now, so selecting row 0 runs ShowSelected. An empty list sends no
    // such signal, so it is called directly to disable Restore and empty the preview; with no row
    // it leaves the message set here alone.
    if (versions.empty()) {
        lblState->setText(tr("No earlier versions are kept of this file."));
        ShowSelected();
    } else {
        lstVersions->setCurrentRow(0);
    }
}

TFormVersions::~TFormVersions() = default;

void TFormVersions::ShowSelected() {
    const int index = lstVersions->currentRow();
    // The row is -1 when nothing is selected, so the sign is tested before the cast to an unsigned
    // type.
    bool readable = index >= 0 && static_cast<std::size_t>(index) < versions.size();
    if (readable) {
        try {
            selected->LoadBytes(ReadWholeFile(versions[static_cast<std::size_t>(index)].Path));
            lblState->clear();
        } catch (const std::exception& failure) {
            // A version that cannot be read stays in the list; it only loses its preview and
            // Restore until another row is chosen.
            readable = false;
            lblState->setText(tr("This version cannot be read: %1").arg(FromCore(failure.what())));
        }
    }
    bRestore->setEnabled(readable);
    if (!readable) {
        actions->ShowNothing();
        return;
    }
    actions->Show(*selected, current);
}

TActionChanges TFormVersions::RestoredActions() const {
    TActionChanges lists;
    // Both ends are included, and inputs that do not differ are listed too. Call it only after the
    // dialog was accepted, when the document holds a version that was read.
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        lists.emplace_back(n, selected->Actions(n));
    }
    return lists;
}
