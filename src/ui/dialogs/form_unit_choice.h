#pragma once

#include "config/unit_drive.h"

#include <QDialog>
#include <vector>

class QListWidget;

// The units plugged in, each by its drive's name, where it is mounted and its firmware version,
// for the user to choose the one to edit. Open (or a double click) closes it accepted.
class TFormUnitChoice : public QDialog {
    Q_OBJECT

public:
    TFormUnitChoice(const std::vector<TUnitDrive>& units, QWidget* parent);

    // The index of the unit chosen; -1 for none.
    int Chosen() const;

    // How the list and the window's file line tell the unit.
    static QString Described(const TUnitDrive& unit);

private:
    QListWidget* lstUnits = nullptr;
};
