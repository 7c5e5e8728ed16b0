/*
 * Turns the finished results of a write to several units into a report the user can only close.
 * The constructor walks the results once, adding a pair of labels for each unit and counting those
 * written, and then puts the total above them. The unit's line comes from
 * TFormUnitChoice::Described and the line below it from Outcome. Nothing is written to a unit
 * here.
 */
#include "ui/dialogs/form_units_written.h"

#include "support/qt_text.h"
#include "ui/dialogs/form_unit_choice.h"
#include "ui/i18n/input_names.h"
#include "ui/widgets/plain_label.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

TFormUnitsWritten::TFormUnitsWritten(const std::vector<TUnitWritten>& written, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FormUnitsWritten"));
    setWindowTitle(tr("Write to every unit"));
    setModal(true);

    int saved = 0;
    auto* units = new QGridLayout;
    // Each unit takes two grid rows, its name above its outcome: the third one (i = 2) gets rows 4
    // and 5, and its labels are numbered 3.
    for (std::size_t i = 0; i < written.size(); ++i) {
        const int row = static_cast<int>(i);
        QLabel* unit = PlainLabel(TFormUnitChoice::Described(written[i].Unit), this);
        unit->setObjectName(QStringLiteral("lblUnit%1").arg(row + 1));
        QFont bold = unit->font();
        bold.setBold(true);
        unit->setFont(bold);
        QLabel* outcome = PlainLabel(Outcome(written[i].Result), this);
        outcome->setObjectName(QStringLiteral("lblOutcome%1").arg(row + 1));
        outcome->setWordWrap(true);
        outcome->setMinimumWidth(420);
        units->addWidget(unit, 2 * row, 0);
        units->addWidget(outcome, 2 * row + 1, 0);
        // Only Written counts. A unit that held the actions already is not in the sum, so one
        // written and one unchanged give "1 of 2".
        saved += written[i].Result.Outcome == TActionsWritten::TOutcome::Written ? 1 : 0;
    }
    QLabel* lblSummary =
        PlainLabel(tr("Written to %1 of %2 units. Switch each unit written to its play mode to "
                      "use the new actions.")
                       .arg(saved)
                       .arg(written.size()),
                   this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("bOk"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSummary);
    layout->addLayout(units);
    layout->addWidget(buttons);
}

QString TFormUnitsWritten::Outcome(const TActionsWritten& result) {
    switch (result.Outcome) {
    case TActionsWritten::TOutcome::Unchanged:
        return tr("Not written: it holds these actions already.");
    // The braces give the list its own scope; without them the later case labels would jump over
    // its initialisation, which C++ forbids.
    case TActionsWritten::TOutcome::Written: {
        QStringList inputs;
        for (const int n : result.Changed) {
            inputs << InputName(n);
        }
        // A file can be written with no input listed as changed; the shorter text avoids an empty
        // list before "changed".
        return inputs.isEmpty() ? tr("Written.")
                                : tr("Written: %1 changed.").arg(inputs.join(QStringLiteral(", ")));
    }
    case TActionsWritten::TOutcome::ChangedOutside:
        return tr("Not written: its file was changed outside the editor since it was "
                  "read.");
    case TActionsWritten::TOutcome::Failed:
        return tr("Not written, its file is as it was: %1").arg(FromCore(result.Error));
    }
    // Reached only by a value that none of the cases names, which gives an empty line.
    return {};
}
