#pragma once

#include <QStringList>

// Names of the top-level widgets that still exist, for the message of a failed check. The
// widgets are deleted, so that one test's leftovers do not disturb the next.
QStringList TakeLeftoverWindows();
