/*
 * Lets the user look through the kept versions of a file and choose one to restore. The
 * constructor sets a list of the versions beside one row per input. Each change of the current
 * list row runs ShowSelected, which loads that version into the selected document, fills the rows
 * from it and marks the inputs that differ from the current document. Accepting only closes the
 * dialog with its result; RestoredActions then gives out the key lists of the version loaded last.
 */
#include "ui/form_versions.h"

#include "config/file_io.h"
#include "support/qt_text.h"
#include "ui/action_box.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

namespace {

QString DisplayName(int input) {
    return FromCore(InputDisplayName(input));
}

QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Version texts and system messages are shown as they stand, never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

TFormVersions::TFormVersions(const TPedalDocument& currentDocument, const std::string& filePath,
                             QWidget* parent)
    : QDialog(parent), current(currentDocument), versions(ListVersions(filePath)),
      selected(std::make_unique<TPedalDocument>()) {
    setObjectName(QStringLiteral("FormVersions"));
    setWindowTitle(QStringLiteral("Earlier versions"));
    setModal(true);

    lstVersions = new QListWidget(this);
    lstVersions->setObjectName(QStringLiteral("lstVersions"));
    lstVersions->setAccessibleName(QStringLiteral("Earlier versions"));
    lstVersions->setFixedWidth(200);
    // Items go in by the order of versions, so a list row is also the index into versions that
    // ShowSelected uses.
    for (const TKeptVersion& version : versions) {
        lstVersions->addItem(FromCore(version.When));
    }

    auto* actions = new QGridLayout;
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        const QString name = DisplayName(n);
        const QString tag = FromCore(InputTag(n));
        InputRow& row = rows[n];
        row.title = PlainLabel(name, this);
        row.title->setObjectName(QStringLiteral("lblTitle_") + tag);
        row.differs = PlainLabel(QStringLiteral("*Differs"), this);
        row.differs->setObjectName(QStringLiteral("lblDiffers_") + tag);
        row.differs->setAccessibleName(name + QStringLiteral(" differs from the editor"));
        QFont bold = row.differs->font();
        bold.setBold(true);
        row.differs->setFont(bold);
        row.differs->hide();
        row.box = new TActionBox(this);
        row.box->setObjectName(QStringLiteral("memoVersion_") + tag);
        row.box->setAccessibleName(name + QStringLiteral(" in the selected version"));
        row.box->setFixedSize(380, 43);
        // Input n goes to grid row n - 1: input 3 lands in row 2.
        actions->addWidget(row.title, n - 1, 0);
        actions->addWidget(row.differs, n - 1, 1);
        actions->addWidget(row.box, n - 1, 2);
    }

    lblState = PlainLabel(QString(), this);
    lblState->setObjectName(QStringLiteral("lblState"));
    lblState->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    bRestore = buttons->addButton(QStringLiteral("Restore"), QDialogButtonBox::AcceptRole);
    bRestore->setObjectName(QStringLiteral("bRestore"));
    bRestore->setAccessibleName(QStringLiteral("Restore the selected version"));
    // Enter in the list restores the version selected.
    bRestore->setDefault(true);
    bClose = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    bClose->setObjectName(QStringLiteral("bClose"));
    bClose->setAccessibleName(QStringLiteral("Close"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(lstVersions);
    top->addLayout(actions);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lblState);
    layout->addWidget(buttons);

    // Connected only now because ShowSelected uses the input rows, the state label and the Restore
    // button, which must exist before the first signal.
    connect(lstVersions, &QListWidget::currentRowChanged, this, &TFormVersions::ShowSelected);
    if (versions.empty()) {
        lblState->setText(QStringLiteral("No earlier versions are kept of this file."));
        // An empty list has no row change to signal, so the call is made by hand. With the current
        // row at -1 it disables Restore and leaves the text just set.
        ShowSelected();
    } else {
        // Moves the current row from -1 to 0, which emits the signal and so loads the first
        // version.
        lstVersions->setCurrentRow(0);
    }
}

// Defaulted here, where TPedalDocument is a complete type, as the unique_ptr needs to delete it.
TFormVersions::~TFormVersions() = default;

void TFormVersions::ShowSelected() {
    const int index = lstVersions->currentRow();
    // The row is -1 when none is current; testing that first keeps the cast from turning it into a
    // huge index.
    bool readable = index >= 0 && static_cast<std::size_t>(index) < versions.size();
    if (readable) {
        try {
            // A failed read or load throws past the clear below, so an earlier message goes away
            // only once a version has loaded.
            selected->LoadBytes(ReadWholeFile(versions[static_cast<std::size_t>(index)].Path));
            lblState->clear();
        } catch (const std::exception& failure) {
            readable = false;
            lblState->setText(QStringLiteral("This version cannot be read: ") +
                              FromCore(failure.what()));
        }
    }
    // After a failed load the selected document need not match the current row, so the button
    // stays off until a load succeeds.
    bRestore->setEnabled(readable);
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        InputRow& row = rows[n];
        if (!readable) {
            row.box->clear();
            row.differs->hide();
            continue;
        }
        const TDisplayText shown = selected->Keys().DisplayText(&selected->Actions(n));
        row.box->SetActionText(FromCore(shown.Text));
        row.box->HighlightRanges(shown.Ranges);
        row.differs->setVisible(Differs(n));
    }
}

bool TFormVersions::Differs(int input) const {
    return !selected->Actions(input).SameAs(&current.Actions(input));
}

// Gives one pair per input in ascending order, inputs that do not differ included. Call it only
// while the last load succeeded, since the lists are filled from the selected document.
std::vector<std::pair<int, TKeyList>> TFormVersions::RestoredActions() const {
    std::vector<std::pair<int, TKeyList>> lists;
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        TKeyList list;
        list.CopyFrom(&selected->Actions(n));
        lists.emplace_back(n, std::move(list));
    }
    return lists;
}
