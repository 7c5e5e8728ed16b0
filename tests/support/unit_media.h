#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <string>
#include <vector>

// A folder standing in for the place where the system mounts drives, holding unit drives that a
// test makes and pulls out.
class TUnitMedia {
public:
    TUnitMedia();

    QString Path() const { return folder.path(); }
    // The places a unit watcher looks in: this folder.
    std::vector<std::string> Places() const;
    // The unit drives in it, as the editor finds them.
    std::vector<std::string> Drives() const;
    // A unit's drive named name, with its pedals.txt and, when given, its version.txt; the path
    // of its pedals.txt.
    QString MakeUnit(const QString& name, const QByteArray& pedals,
                     const QByteArray& version = {}) const;
    // The drive's root, ending in "/".
    QString Root(const QString& name) const;
    // Pulls every unit out, for the start of each test.
    void Empty() const;

private:
    QTemporaryDir folder;
};
