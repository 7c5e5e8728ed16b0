#pragma once

#include "support/system_opener.h"

#include <QList>
#include <QString>

// Takes the place of the desktop while it exists: whatever the program hands to the system is
// recorded instead of opened.
class TRecordingOpener {
public:
    struct TCall {
        TOpenTarget kind;
        QString target;
    };

    TRecordingOpener();
    ~TRecordingOpener();
    TRecordingOpener(const TRecordingOpener&) = delete;
    TRecordingOpener& operator=(const TRecordingOpener&) = delete;

    const QList<TCall>& Calls() const { return calls; }

private:
    QList<TCall> calls;
    SystemOpenHandler previous;
};
