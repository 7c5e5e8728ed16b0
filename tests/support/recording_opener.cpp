/*
 * Keeps the handler it displaced and puts it back on destruction, so nested recorders must end in
 * reverse order.
 */
#include "recording_opener.h"

#include <utility>

TRecordingOpener::TRecordingOpener() {
    previous = SetSystemOpenHandler([this](TOpenTarget kind, const QString& target) {
        calls.append({kind, target});
        return true;
    });
}

TRecordingOpener::~TRecordingOpener() {
    SetSystemOpenHandler(std::move(previous));
}
