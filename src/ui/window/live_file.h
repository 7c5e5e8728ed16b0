#pragma once

#include <QObject>
#include <string>
#include <vector>

class QWidget;
class TEditSession;
class TUnitWatcher;
class TWindowActions;

// The file in use and the units as they change outside the editor: the file read again when
// the window comes back, units plugged in or pulled out, and what two commands' actions do: the
// earlier versions kept of the file shown, and the current actions written to every unit
// plugged in.
class TLiveFile : public QObject {
    Q_OBJECT

public:
    TLiveFile(TEditSession& session, QWidget& window, TWindowActions& actions);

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
