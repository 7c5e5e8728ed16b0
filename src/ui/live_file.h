#pragma once

#include <QObject>
#include <string>
#include <vector>

class QPushButton;
class QWidget;
class TEditSession;
class TUnitWatcher;

// The file in use and the unit as they change outside the editor: the file read again when the
// window comes back, the unit plugged in or pulled out, and the earlier versions kept of the
// file, which button shows.
class TLiveFile : public QObject {
    Q_OBJECT

public:
    TLiveFile(TEditSession& session, QWidget& window, QPushButton& button);

    // What watches for the unit's drive coming and going.
    TUnitWatcher* UnitWatcher() const { return unitWatcher; }

protected:
    // The window becoming the active one.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UnitDrivesLooked(const std::vector<std::string>& drives);
    void bEarlierVersionsClick();

    TEditSession& session;
    QWidget& window;
    TUnitWatcher* unitWatcher = nullptr;
};
