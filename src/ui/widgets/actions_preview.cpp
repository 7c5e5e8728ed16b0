/*
 * Lays out one grid row per input and refills those rows in place. The constructor makes the
 * labels and boxes once, as children of the parent widget, and keeps pointers to them in rows.
 * Show and ShowNothing then change only their contents and visibility.
 */
#include "ui/widgets/actions_preview.h"

#include "document/pedal_document.h"
#include "support/qt_text.h"
#include "ui/i18n/input_names.h"
#include "ui/widgets/action_box.h"
#include "ui/widgets/plain_label.h"

#include <QLabel>

TActionsPreview::TActionsPreview(QWidget& parent, const QString& boxPrefix,
                                 const QString& shownIn) {
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        const QString name = InputName(n);
        const QString tag = FromCore(InputTag(n));
        InputRow& row = rows[n];
        row.title = PlainLabel(name, &parent);
        row.title->setObjectName(QStringLiteral("lblTitle_") + tag);
        row.differs = PlainLabel(tr("*Differs"), &parent);
        row.differs->setObjectName(QStringLiteral("lblDiffers_") + tag);
        row.differs->setAccessibleName(tr("%1 differs from the editor").arg(name));
        QFont bold = row.differs->font();
        bold.setBold(true);
        row.differs->setFont(bold);
        row.differs->hide();
        row.box = new TActionBox(&parent);
        row.box->setObjectName(boxPrefix + tag);
        row.box->setAccessibleName(name + QLatin1Char(' ') + shownIn);
        row.box->setFixedSize(380, 43);
        // Grid rows count from 0, so input 3 lands in row 2.
        addWidget(row.title, n - 1, 0);
        addWidget(row.differs, n - 1, 1);
        addWidget(row.box, n - 1, 2);
    }
}

void TActionsPreview::Show(const TPedalDocument& shown, const TPedalDocument& editor,
                           const std::optional<TInputActions>& named) {
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        // The entry in named is tested only for presence; the text displayed below comes from
        // shown.
        if (named && !(*named)[n]) {
            rows[n].box->clear();
            rows[n].box->setPlaceholderText(tr("Not in it: keeps its own action"));
            rows[n].differs->hide();
            continue;
        }
        // Drops the placeholder an earlier call may have set, which would otherwise appear in a
        // box whose action is empty.
        rows[n].box->setPlaceholderText(QString());
        const TDisplayText text = shown.Keys().DisplayText(&shown.Actions(n));
        rows[n].box->SetActionText(FromCore(text.Text));
        // Must follow SetActionText, which puts every character back to the default colour.
        rows[n].box->HighlightRanges(text.Ranges);
        // Set either way, so a mark left from the previous document disappears.
        rows[n].differs->setVisible(!shown.Actions(n).SameAs(&editor.Actions(n)));
    }
}

void TActionsPreview::ShowNothing() {
    for (int n = kFirstInput; n <= kLastInput; ++n) {
        rows[n].box->clear();
        rows[n].differs->hide();
    }
}
