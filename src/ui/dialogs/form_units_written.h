#pragma once

#include "session/session_user.h"

#include <QDialog>
#include <vector>

// What writing the actions to every unit did: a line for each unit, by its drive's name and
// place, saying whether its file was written and which inputs changed, or why not.
class TFormUnitsWritten : public QDialog {
    Q_OBJECT

public:
    TFormUnitsWritten(const std::vector<TUnitWritten>& written, QWidget* parent);

    // The line of one unit's outcome.
    static QString Outcome(const TActionsWritten& result);
};
