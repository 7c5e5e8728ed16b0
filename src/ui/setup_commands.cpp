#include "ui/setup_commands.h"

#include "document/setups.h"
#include "session/edit_session.h"
#include "ui/form_setups.h"
#include "ui/keys_to_dialogs.h"
#include "ui/setup_naming.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace {

const QKeySequence kSetupsKeys(Qt::CTRL | Qt::Key_L);
const QKeySequence kKeepKeys(Qt::CTRL | Qt::Key_K);

} // namespace

TSetupCommands::TSetupCommands(TEditSession& session, QPushButton& button, QWidget& window)
    : QObject(&window), session(session), window(window) {
    button.setAccessibleName(QStringLiteral("Setups"));
    button.setToolTip(QStringLiteral("Apply, rename, delete, export and import setups (%1); "
                                     "%2 keeps the current actions as a setup")
                          .arg(kSetupsKeys.toString(QKeySequence::NativeText),
                               kKeepKeys.toString(QKeySequence::NativeText)));
    connect(&button, &QPushButton::clicked, this, &TSetupCommands::bSetupsClick);
    for (const auto& [keys, handler] : {std::pair{kSetupsKeys, &TSetupCommands::bSetupsClick},
                                        std::pair{kKeepKeys, &TSetupCommands::KeepAsSetup}}) {
        auto* shortcut = new QShortcut(keys, &window);
        connect(shortcut, &QShortcut::activated, this, handler);
        shortcuts.push_back(shortcut);
    }
}

void TSetupCommands::ShowCommands() {
    for (QShortcut* shortcut : shortcuts) {
        shortcut->setEnabled(!session.Editing());
    }
}

void TSetupCommands::bSetupsClick() {
    if (!session.CanShowSetups()) {
        return;
    }
    PerInput<TPedalText> actions;
    {
        const TKeysToDialogs keys(session.Capture());
        TFormSetups dialog(*session.Document(), &window);
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
        actions = dialog.AppliedActions();
    }
    session.ApplySetup(actions);
}

void TSetupCommands::KeepAsSetup() {
    if (!session.CanShowSetups()) {
        return;
    }
    const TKeysToDialogs keys(session.Capture());
    TSetupNaming(window, QStringLiteral("Keep as setup"))
        .Keep(SetupFileBytes(session.Document()->ActionTexts()), {});
}
