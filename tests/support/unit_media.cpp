/*
 * Builds and removes the folder trees that pass for mounted unit drives, all inside one temporary
 * folder, and gives FindUnitDrives that folder as the place to search.
 */
#include "unit_media.h"

#include "config/unit_drive.h"
#include "window_fixture.h"

#include <QDir>

TUnitMedia::TUnitMedia() {
    if (!folder.isValid()) {
        qFatal("no temporary folder for the units");
    }
}

std::vector<std::string> TUnitMedia::Places() const {
    // In the system's form, as the program's own places are.
    return {Native(folder.path()).toStdString()};
}

std::vector<std::string> TUnitMedia::Drives() const {
    return FindUnitDrives(Places());
}

QString TUnitMedia::Root(const QString& name) const {
    return folder.path() + QLatin1Char('/') + name + QLatin1Char('/');
}

QString TUnitMedia::MakeUnit(const QString& name, const QByteArray& pedals,
                             const QByteArray& version) const {
    const QString active = Root(name) + QStringLiteral("active");
    QDir().mkpath(active);
    WriteFile(active + QStringLiteral("/pedals.txt"), pedals);
    // With no version given nothing is written, and a version.txt from an earlier call with the
    // same name stays.
    if (!version.isEmpty()) {
        WriteFile(active + QStringLiteral("/version.txt"), version);
    }
    return active + QStringLiteral("/pedals.txt");
}

void TUnitMedia::Empty() const {
    // Only the folders inside go; the temporary folder itself stays, so Places keeps naming an
    // existing folder.
    for (const QString& entry : QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDir(folder.path() + QLatin1Char('/') + entry).removeRecursively();
    }
}
