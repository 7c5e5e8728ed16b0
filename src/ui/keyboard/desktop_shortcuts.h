#pragma once

#include <QObject>
#include <memory>

// While an input is edited, asks the desktop to hand its own shortcuts (Super, Alt+Tab, Print)
// to the program's window that takes the keys, so that they become steps like any key; gives
// them back when the edit ends. Where the window system has no such request (X11 here), it
// does nothing and never says that the desktop keeps them.
class TDesktopShortcuts : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void Hold(bool /*held*/) {}

signals:
    // Whether the desktop keeps its shortcuts while they are asked for: it refused, has not
    // answered yet, or took them back.
    void KeptChanged(bool kept);
};

// The window system's own (desktop_shortcuts_*.cpp).
std::unique_ptr<TDesktopShortcuts> MakeDesktopShortcuts();
