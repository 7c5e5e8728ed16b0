#include "ui/dialogs/pause_dialog.h"

#include "keys/key_service.h"
#include "keys/macro_delays.h"
#include "support/qt_text.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kStepSeconds = MacroDelays::kStepMs / 1000.0;

// The last pause chosen while the program runs.
int& LastPauseMs() {
    static int last = 1000;
    return last;
}

} // namespace

TPauseDialog::TPauseDialog(const TKeyService& keys, int pauseMs, QWidget* parent)
    : QDialog(parent), keys(keys) {
    setObjectName(QStringLiteral("dlgPause"));
    setWindowTitle(tr("Delay"));

    spinPause = new QDoubleSpinBox(this);
    spinPause->setObjectName(QStringLiteral("spinPause"));
    spinPause->setRange(kStepSeconds, MacroDelays::kMaxPauseMs / 1000.0);
    spinPause->setSingleStep(kStepSeconds);
    spinPause->setDecimals(3);
    spinPause->setSuffix(tr(" s"));
    spinPause->setAccessibleName(tr("Length of the pause in seconds"));
    spinPause->setValue(pauseMs / 1000.0);

    lblPauseSteps = new QLabel(this);
    lblPauseSteps->setObjectName(QStringLiteral("lblPauseSteps"));
    lblPauseSteps->setTextFormat(Qt::PlainText);
    lblPauseSteps->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("Pause (0.125 s to 60 s):"), spinPause);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblPauseSteps);
    layout->addWidget(buttons);

    // A value typed between two steps goes to the nearest one as the user moves on.
    connect(spinPause, &QDoubleSpinBox::editingFinished, this,
            [this] { spinPause->setValue(PauseMs() / 1000.0); });
    connect(spinPause, &QDoubleSpinBox::valueChanged, this, &TPauseDialog::ShowSteps);
    ShowSteps();
}

TPauseDialog::~TPauseDialog() {
    // The dialog's own part is gone by the time QDialog hides it and the spin box loses the
    // focus, finishing its editing: nothing of it may answer then.
    disconnect(spinPause, nullptr, this, nullptr);
}

int TPauseDialog::PauseMs() const {
    const long steps = std::lround(spinPause->value() / kStepSeconds);
    return static_cast<int>(std::max(1L, steps)) * MacroDelays::kStepMs;
}

void TPauseDialog::ShowSteps() {
    // The steps as the file holds them, counted: "4 × {d500} + 2 × {d125}".
    QStringList counted;
    const std::vector<std::uint16_t> steps = MacroDelays::StepsOf(PauseMs());
    for (auto first = steps.begin(); first != steps.end();) {
        const auto last =
            std::find_if(first, steps.end(), [&](auto code) { return code != *first; });
        const TKey* key = keys.FindByCode(*first);
        if (key != nullptr) {
            counted << QStringLiteral("%1 \u00d7 {%2}").arg(last - first).arg(FromCore(key->Token));
        }
        first = last;
    }
    lblPauseSteps->setText(tr("Steps: %1").arg(counted.join(QStringLiteral(" + "))));
}

std::optional<int> TPauseDialog::Ask(const TKeyService& keys, QWidget* parent) {
    TPauseDialog dialog(keys, LastPauseMs(), parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    LastPauseMs() = dialog.PauseMs();
    return LastPauseMs();
}
