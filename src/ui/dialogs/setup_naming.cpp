/*
 * Gets a usable setup name from the user and then writes or renames the setup under it. Keep and
 * Rename both go through AskUntilTaken, which loops over Ask, the name check and a message until a
 * name passes or the user cancels. An empty renamed text marks the keeping of a setup and a filled
 * one a rename, which decides whether a taken name may be replaced. Errors thrown while storing
 * are shown to the user and end as no name.
 */
#include "ui/dialogs/setup_naming.h"

#include "config/setup_store.h"
#include "document/setups.h"
#include "support/qt_text.h"
#include "support/user_dialog.h"

#include <QInputDialog>
#include <QLineEdit>
#include <exception>

namespace {

// Why a setup cannot take the name; empty for Fine and Kept, which the caller decides on.
QString NameProblem(TSetupName check, const QString& name) {
    // This is a free function, so the texts go through TSetupNaming::tr to share the translation
    // context of the class.
    switch (check) {
    case TSetupName::Fine:
    case TSetupName::Kept:
        return {};
    case TSetupName::Empty:
        return TSetupNaming::tr("A setup needs a name.");
    case TSetupName::TooLong:
        return TSetupNaming::tr("A setup's name can have at most %1 characters.")
            .arg(kMaxSetupNameLength);
    case TSetupName::Separator:
        return TSetupNaming::tr("A setup's name cannot hold / or \\.");
    case TSetupName::Forbidden:
        return TSetupNaming::tr("A setup's name cannot hold any of < > : \" | ? *.");
    case TSetupName::Control:
        return TSetupNaming::tr("A setup's name cannot hold control characters.");
    case TSetupName::Edges:
        return TSetupNaming::tr("A setup's name cannot begin or end with a dot or a space.");
    case TSetupName::Reserved:
        return TSetupNaming::tr("\"%1\" names a device on Windows and cannot be a setup's name.")
            .arg(name);
    case TSetupName::Starter:
        return TSetupNaming::tr("\"%1\" is the name of a setup that comes with the program.")
            .arg(name);
    }
    return {};
}

} // namespace

// The parent is kept as a reference and must outlive this object.
TSetupNaming::TSetupNaming(QWidget& parent, QString caption)
    : parent(parent), caption(std::move(caption)) {}

// No value means cancelled. An empty name that was confirmed is still a value, and is left to the
// name check.
std::optional<QString> TSetupNaming::Ask(const QString& proposed) const {
    QInputDialog dialog(&parent);
    dialog.setObjectName(QStringLiteral("setupNameDialog"));
    dialog.setWindowTitle(caption);
    dialog.setLabelText(tr("Name of the setup:"));
    dialog.setTextValue(proposed);
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setAccessibleName(tr("Name of the setup"));
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // Spaces around a name typed are no part of it.
    return dialog.textValue().trimmed();
}

// Escapes the whole message itself, so callers pass names as they are; escaping them first would
// do it twice.
void TSetupNaming::Tell(const QString& message) const {
    ShowUserDialog(caption, EscapeAmpersands(message), dkWarning, dbOK);
}

std::optional<QString> TSetupNaming::AskUntilTaken(const QString& proposed,
                                                   std::string_view renamed) const {
    QString name = proposed;
    for (;;) {
        const std::optional<QString> typed = Ask(name);
        if (!typed) {
            return std::nullopt;
        }
        // What was typed becomes the next proposal, so after a refusal the user corrects that name
        // instead of starting over.
        name = *typed;
        const TSetupName check = CheckNewSetupName(ToCore(name), renamed);
        if (const QString problem = NameProblem(check, name); !problem.isEmpty()) {
            Tell(problem);
            continue;
        }
        // Only Fine and Kept get this far, as the other results gave a problem text above. Fine is
        // done; Kept still needs a decision.
        if (check != TSetupName::Kept) {
            return name;
        }
        // A setup is replaced only by one kept anew, and only when the user says so.
        if (!renamed.empty()) {
            // A rename never overwrites another setup, so the user is told and asked again. When
            // keeping, answering No to the question also leads back to asking for a name.
            Tell(tr("A setup named \"%1\" is kept already.").arg(name));
        } else if (ShowUserDialog(caption,
                                  tr("A setup named \"%1\" is kept already. Replace it?")
                                      .arg(EscapeAmpersands(name)),
                                  dkQuestion, dbYes | dbNo) == drYes) {
            return name;
        }
    }
}

std::optional<QString> TSetupNaming::Keep(std::string_view bytes, const QString& proposed) {
    const std::optional<QString> name = AskUntilTaken(proposed, {});
    if (!name) {
        return std::nullopt;
    }
    try {
        // The name of the kept setup that takes it, spelled as it is: on a system that does
        // not tell cases apart, replacing "Calls" with "calls" keeps the file's own name.
        std::string kept = ToCore(*name);
        // A starter setup's name is not taken over; only a kept setup lends its spelling.
        if (const std::optional<TSetup> same = FindSetup(kept); same && !same->IsStarter()) {
            kept = same->Name;
        }
        WriteKeptSetup(kept, bytes);
        // Returns the name stored, which can differ from the one typed: "calls" typed over a kept
        // "Calls" returns "Calls".
        return FromCore(kept);
    } catch (const std::exception& failure) {
        Tell(tr("The setup could not be kept: %1").arg(FromCore(failure.what())));
        return std::nullopt;
    }
}

std::optional<QString> TSetupNaming::Rename(const QString& name) {
    // Held in a local because AskUntilTaken only gets a view of it, which must stay valid through
    // the whole loop.
    const std::string old = ToCore(name);
    const std::optional<QString> newName = AskUntilTaken(name, old);
    // Cancelled, or confirmed without a change: nothing is renamed, and the caller gets none or
    // the old name respectively.
    if (!newName || ToCore(*newName) == old) {
        return newName;
    }
    try {
        RenameKeptSetup(old, ToCore(*newName));
        return newName;
    } catch (const std::exception& failure) {
        Tell(tr("The setup could not be renamed: %1").arg(FromCore(failure.what())));
        return std::nullopt;
    }
}
