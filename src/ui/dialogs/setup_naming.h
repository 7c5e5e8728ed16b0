#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <string_view>

class QWidget;

// Asking the user for a setup's name and keeping a setup under it: the name asked again, with
// what is wrong with it said first, until a setup can take it or the user cancels.
class TSetupNaming {
    Q_DECLARE_TR_FUNCTIONS(TSetupNaming)

public:
    // caption titles the questions and messages ("Keep as setup").
    TSetupNaming(QWidget& parent, QString caption);

    // Keeps the bytes as a setup under a name the user gives, starting from proposed; a kept
    // setup of that name is replaced only when the user says so. The name kept under, or none
    // when the user cancelled or the file could not be written (which is said).
    std::optional<QString> Keep(std::string_view bytes, const QString& proposed);
    // Gives the kept setup a new name the user gives: that name, or none when it was not
    // renamed.
    std::optional<QString> Rename(const QString& name);

private:
    // The name typed, from proposed; none when cancelled.
    std::optional<QString> Ask(const QString& proposed) const;
    // Asks until the user gives a name a setup can take, one kept already only when the user
    // agrees to replace it (never for a rename: renamed names the setup renamed); none when
    // cancelled.
    std::optional<QString> AskUntilTaken(const QString& proposed, std::string_view renamed) const;
    void Tell(const QString& message) const;

    QWidget& parent;
    QString caption;
};
