#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

// The way out of a window that takes every key: Escape held down alone for a second. A pedal
// taps its keys, and a user typing an action taps Escape too; holding it that long is neither.
// The capture tells of each press it takes; the release comes through Qt, where every system
// passes it on.
class TEscapeHold : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kHoldTime{1000};

    explicit TEscapeHold(QObject* parent);
    ~TEscapeHold() override;

    // The capture took a press of Escape with no modifier held: the hold begins.
    void Pressed();
    // Any other key or click: it is no hold.
    void Cancel();

signals:
    // Escape has been held for the hold time. Its repeats and its release go to no one after it,
    // so that what opens now is not closed by the key still held.
    void Held();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer timer;
    bool afterHold = false;
};
