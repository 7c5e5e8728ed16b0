// Where Qt's key events come before any window acts on them (X11, Wayland, macOS), they are the
// capture.
#include "ui/key_event_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// Notes each key event's own time, which the window system stamped it with, for the capture's
// state machine to measure gaps between keys by. Installed after the capture's filter, it sees
// each event first.
class TKeyEventTimes final : public QObject {
public:
    explicit TKeyEventTimes(TCaptureState& state) : state(state) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease ||
            type == QEvent::ShortcutOverride) {
            state.EventTime = static_cast<QKeyEvent*>(event)->timestamp();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TCaptureState& state;
};

// The capture with the times of its events.
class TTimedKeyEventFilter final : public TKeyboardCapture {
public:
    TTimedKeyEventFilter(TCaptureState& state, TCaptureClient& client)
        : filter(state, client), times(state) {}

    QString TakeTypedText(std::uint16_t code) override { return filter.TakeTypedText(code); }

private:
    TKeyEventFilter filter;
    TKeyEventTimes times;
};

} // namespace

std::unique_ptr<TKeyboardCapture> InstallKeyboardCapture(TCaptureState& state,
                                                         TCaptureClient& client) {
    return std::make_unique<TTimedKeyEventFilter>(state, client);
}
