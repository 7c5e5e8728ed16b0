/*
 * Opens the setups list, or keeps the current actions as a setup, from a button and two shortcuts.
 * Both commands first ask the session whether setups may be shown, and hold a TKeysToDialogs on
 * its capture while their dialogs run.
 */
#include "ui/setup_commands.h"

#include "document/setups.h"
#include "session/edit_session.h"
#include "ui/form_setups.h"
#include "ui/keys_to_dialogs.h"
#include "ui/setup_naming.h"
#include "ui/shortcuts.h"

#include <QPushButton>

// The window becomes the QObject parent and deletes this object; the session is only referenced
// and must outlive it.
TSetupCommands::TSetupCommands(TEditSession& session, QPushButton& button, QWidget& window,
                               TShortcuts& shortcuts)
    : QObject(&window), session(session), window(window) {
    button.setAccessibleName(button.text());
    button.setToolTip(
        tr("Apply, rename, delete, export and import setups (%1); %2 keeps the "
           "current actions as a setup")
            .arg(CommandKeysText(TCommand::Setups), CommandKeysText(TCommand::KeepAsSetup)));
    connect(&button, &QPushButton::clicked, this, &TSetupCommands::bSetupsClick);
    shortcuts.Add(TCommand::Setups, [this] { bSetupsClick(); });
    shortcuts.Add(TCommand::KeepAsSetup, [this] { KeepAsSetup(); });
}

void TSetupCommands::bSetupsClick() {
    if (!session.CanShowSetups()) {
        return;
    }
    // Declared outside the block so that the dialog and the key guard are gone before ApplySetup
    // runs.
    TInputActions actions;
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
    TSetupNaming(window, tr("Keep as setup"))
        .Keep(SetupFileBytes(session.Document()->ActionTexts()), {});
}
