/*
 * Builds a modal list of the units handed in and reports which row the user ends on. The
 * constructor adds one row per unit in the order of the vector, so the row number doubles as an
 * index into the caller's vector. The dialog keeps only the texts, not the units.
 */
#include "ui/dialogs/form_unit_choice.h"

#include "support/qt_text.h"
#include "ui/widgets/plain_label.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFormUnitChoice::TFormUnitChoice(const std::vector<TUnitDrive>& units, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FormUnitChoice"));
    setWindowTitle(tr("Choose a unit"));
    setModal(true);

    QLabel* lblChoice =
        PlainLabel(tr("Several units are plugged in. Which one do you want to edit?"), this);
    lblChoice->setObjectName(QStringLiteral("lblChoice"));
    lstUnits = new QListWidget(this);
    lstUnits->setObjectName(QStringLiteral("lstUnits"));
    lstUnits->setAccessibleName(tr("Units plugged in"));
    lstUnits->setMinimumWidth(460);
    for (const TUnitDrive& unit : units) {
        lstUnits->addItem(Described(unit));
    }
    // The first unit starts selected, so Open has a choice from the outset; with no units there is
    // no row 0 and the current row stays -1.
    lstUnits->setCurrentRow(0);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* bOpen = buttons->addButton(tr("Open"), QDialogButtonBox::AcceptRole);
    bOpen->setObjectName(QStringLiteral("bOpen"));
    bOpen->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("bCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(lstUnits, &QListWidget::itemActivated, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblChoice);
    layout->addWidget(lstUnits);
    layout->addWidget(buttons);
}

// Cancelling does not clear the row, so the result counts only after the dialog was accepted.
int TFormUnitChoice::Chosen() const {
    return lstUnits->currentRow();
}

QString TFormUnitChoice::Described(const TUnitDrive& unit) {
    const QString firmware =
        unit.Firmware ? tr("firmware %1").arg(FromCore(*unit.Firmware)) : tr("firmware not found");
    // All three texts go in with one call, so a "%1" inside a drive's name is not taken for a
    // placeholder.
    return QStringLiteral("%1 \u2013 %2 \u2013 %3")
        .arg(FromCore(unit.Name), FromCore(unit.Root), firmware);
}
