#pragma once

#include <QObject>
#include <string>
#include <vector>

class QPushButton;
class QWidget;
class TEditSession;
class TShortcuts;
class TUnitWatcher;

// The file in use and the units as they change outside the editor: the file read again when
// the window comes back, units plugged in or pulled out, the earlier versions kept of the file,
// which a button and its shortcut show, and the current actions written to every unit plugged
// in, which another button and its shortcut do.
class TLiveFile : public QObject {
    Q_OBJECT

public:
    TLiveFile(TEditSession& session, QWidget& window, QPushButton& versionsButton,
              QPushButton& unitsButton, TShortcuts& shortcuts);

    // What watches for the unit's drive coming and going.
    TUnitWatcher* UnitWatcher() const { return unitWatcher; }

protected:
    // The window becoming the active one.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UnitDrivesLooked(const std::vector<std::string>& drives);
    void bEarlierVersionsClick();
    void bWriteToUnitsClick();

    TEditSession& session;
    QWidget& window;
    TUnitWatcher* unitWatcher = nullptr;
};
