/*
 * Turns the triggers of the two setup commands into dialogs. One hands the actions the user
 * accepted to the session, the other turns the document's action texts into a setup file's bytes
 * to be kept.
 */
#include "ui/window/setup_commands.h"

#include "capture/keys_to_dialogs.h"
#include "document/setups.h"
#include "session/edit_session.h"
#include "ui/dialogs/form_setups.h"
#include "ui/dialogs/setup_naming.h"
#include "ui/window/window_actions.h"

#include <QAction>

TSetupCommands::TSetupCommands(TEditSession& session, QWidget& window, TWindowActions& actions)
    : QObject(&window), session(session), window(window) {
    connect(&actions.Action(TCommand::Setups), &QAction::triggered, this,
            &TSetupCommands::bSetupsClick);
    connect(&actions.Action(TCommand::KeepAsSetup), &QAction::triggered, this,
            &TSetupCommands::KeepAsSetup);
}

void TSetupCommands::bSetupsClick() {
    if (!session.CanShowSetups()) {
        return;
    }
    TInputActions actions;
    {
        // The guard and the dialog both end with this block, so ApplySetup runs after they are
        // gone, with the actions taken out of the dialog beforehand.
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
