#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <optional>

// The way out of a window that takes every key: Escape held down alone for a second. A pedal
// taps its keys, and a user typing an action taps Escape too; holding it that long is neither.
// The capture tells of each press it takes; the release comes through Qt, where every system
// passes it on.
class TEscapeHold : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kHoldTime{1000};
    // X11 repeats a held key as a release and a press of one timestamp, and marks the release
    // as a repeat only when the press has already arrived; on a busy machine it often has not.
    // A release is taken as real only when no other release or press follows it this soon.
    static constexpr std::chrono::milliseconds kRepeatGap{250};

    explicit TEscapeHold(QObject* parent);
    ~TEscapeHold() override;

    // The capture took a press of Escape with no modifier held: the hold begins.
    void Pressed();
    // Any other key or click: it is no hold.
    void Cancel();
    // Escape went down and it is not known yet whether it is held or tapped.
    bool Pending() const;

signals:
    // Escape has been held for the hold time. Its repeats and its release go to no one after it,
    // so that what opens now is not closed by the key still held.
    void Held();
    // Escape went down and up again without being held: a tap, which is a step.
    void Tapped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fire();
    void Released();
    // A release came and nothing since: it is either the key let go or half of a repeat.
    bool ReleasePending() const;
    void StillHeld();

    QTimer holdTimer;
    QTimer fireTimer;
    QTimer releaseTimer;
    quint64 pendingTimestamp = 0;
    // The timestamp of the last press found to be half of a repeat.
    std::optional<quint64> repeatTimestamp;
    // The hold time passed while a release was pending: the hold counts if the key repeats.
    bool holdDue = false;
    bool afterHold = false;
};
