/*
 * Converts typed text into key steps for this computer's keyboard layout and offers them only if
 * the whole text can be typed. Each edit runs ShowSteps, which converts the text anew, previews
 * the steps, names the characters that stand in the way and sets whether OK is enabled. The result
 * stays in steps, which Ask hands out once the dialog is accepted. The layout is taken when the
 * dialog is made and is not read again while it is open.
 */
#include "ui/dialogs/type_text_dialog.h"

#include "keys/key_service.h"
#include "support/qt_text.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Puts a space between the characters: "a" and "b" give "a b".
QString Joined(const std::vector<std::string>& characters) {
    QStringList shown;
    for (const std::string& character : characters) {
        shown << FromCore(character);
    }
    return shown.join(QStringLiteral(" "));
}

} // namespace

TTypeTextDialog::TTypeTextDialog(const TKeyService& keys, TCurrentLayout layout, QWidget* parent)
    : QDialog(parent), keys(keys), layout(std::move(layout)) {
    setObjectName(QStringLiteral("dlgTypeText"));
    setWindowTitle(tr("Type text"));

    auto* lblLayout = new QLabel(this);
    lblLayout->setObjectName(QStringLiteral("lblLayout"));
    lblLayout->setTextFormat(Qt::PlainText);
    lblLayout->setWordWrap(true);
    // The parameter hides the member of the same name and has been moved from, so the member is
    // named through this.
    lblLayout->setText(this->layout.Name.isEmpty()
                           ? tr("The text is typed on this computer's keyboard layout.")
                           : tr("The text is typed on this computer's keyboard layout: %1.")
                                 .arg(this->layout.Name));

    memoText = new QPlainTextEdit(this);
    memoText->setObjectName(QStringLiteral("memoText"));
    memoText->setAccessibleName(tr("Text to type"));
    // Tab moves on to the next control instead of being typed, so the keyboard can leave the box.
    memoText->setTabChangesFocus(true);

    lblTypedSteps = new QLabel(this);
    lblTypedSteps->setObjectName(QStringLiteral("lblTypedSteps"));
    lblTypedSteps->setTextFormat(Qt::PlainText);
    lblTypedSteps->setWordWrap(true);

    lblNotTyped = new QLabel(this);
    lblNotTyped->setObjectName(QStringLiteral("lblNotTyped"));
    lblNotTyped->setTextFormat(Qt::PlainText);
    lblNotTyped->setWordWrap(true);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Add the steps"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* box = new QVBoxLayout(this);
    box->addWidget(lblLayout);
    box->addWidget(memoText);
    box->addWidget(lblTypedSteps);
    box->addWidget(lblNotTyped);
    box->addWidget(buttons);
    resize(420, 300);

    connect(memoText, &QPlainTextEdit::textChanged, this, &TTypeTextDialog::ShowSteps);
    // No edit has happened yet, so this first call sets the labels and disables OK for the empty
    // text.
    ShowSteps();
}

void TTypeTextDialog::ShowSteps() {
    QString problem;
    if (!layout.Lookup) {
        // Without a lookup no step can be worked out, so steps left from an earlier call are
        // dropped.
        steps = {};
        problem = tr("This computer's keyboard layout could not be read.");
    } else {
        steps = TextToSteps(ToCore(memoText->toPlainText()), InTable(layout.Lookup, keys));
        if (!steps.NotTyped.empty()) {
            problem = tr("The keyboard layout cannot type: %1").arg(Joined(steps.NotTyped));
        }
        // Both kinds of problem can occur in one text; each gets its own line.
        if (!steps.DeadKeyOnly.empty()) {
            if (!problem.isEmpty()) {
                problem += QLatin1Char('\n');
            }
            problem += tr("The keyboard layout types only with a dead key: %1")
                           .arg(Joined(steps.DeadKeyOnly));
        }
    }
    // This list serves only the preview; Ask returns the steps themselves. A step whose code the
    // key service does not know is left out of the preview.
    TKeyList list;
    list.IsMacro = true;
    for (const TTypedStep& step : steps.Steps) {
        if (const TKey* key = keys.FindByCode(step.Code)) {
            // The key found is const, so a copy takes the modifiers of this step. The same key can
            // then appear twice, once with Shift and once without.
            std::unique_ptr<TKey> added = key->Clone();
            added->Modifiers = step.Modifiers;
            list.Add(std::move(added));
        }
    }
    lblTypedSteps->setText(list.Count() == 0
                               ? QString()
                               : tr("Steps: %1").arg(FromCore(keys.DisplayText(&list).Text)));
    lblNotTyped->setText(problem.isEmpty() ? QString()
                                           : problem + QLatin1Char('\n') + tr("Nothing is added."));
    lblNotTyped->setVisible(!problem.isEmpty());
    // One character that cannot be typed blocks the whole text, even while the preview shows steps
    // for the rest. An empty text raises no problem but has no steps, so it is blocked as well.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty() && !steps.Steps.empty());
}

std::optional<std::vector<TTypedStep>> TTypeTextDialog::Ask(const TKeyService& keys,
                                                            QWidget* parent) {
    TTypeTextDialog dialog(keys, CurrentLayout(), parent);
    // Accepting alone is not enough: the steps must also cover the whole text, or the caller gets
    // none, as after Cancel.
    if (dialog.exec() != QDialog::Accepted || !dialog.Steps().AllTyped()) {
        return std::nullopt;
    }
    return dialog.Steps().Steps;
}
