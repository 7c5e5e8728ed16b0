#include "ui/window/unit_watcher.h"

#include "config/unit_drive.h"
#include "support/qt_text.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStringList>

TUnitWatcher::TUnitWatcher(QObject* parent)
    : QObject(parent), places_(UnitDriveSearchPlaces()), watcher_(new QFileSystemWatcher(this)) {
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &TUnitWatcher::Look);
    connect(&timer_, &QTimer::timeout, this, &TUnitWatcher::Look);
    timer_.start(kLookIntervalMs);
    WatchPlaces();
}

void TUnitWatcher::SetPlaces(std::vector<std::string> places) {
    places_ = std::move(places);
    systemPlaces_ = false;
    if (!watcher_->directories().isEmpty()) {
        watcher_->removePaths(watcher_->directories());
    }
    Look();
}

void TUnitWatcher::WatchPlaces() {
    const QStringList watched = watcher_->directories();
    for (const std::string& place : places_) {
        const QString folder = FromCore(place);
        // A place that appears later (a first mount under /media/USER) is watched from then on.
        // A volume itself (a Windows drive root) is left to the timer: a watch holds the volume
        // open and would keep the user from ejecting it.
        if (!place.empty() && !IsPathDelimiter(place.back()) && !watched.contains(folder) &&
            QFileInfo(folder).isDir()) {
            watcher_->addPath(folder);
        }
    }
}

void TUnitWatcher::Look() {
    emit Looked(FindDrives());
}

std::vector<std::string> TUnitWatcher::FindDrives() {
    if (systemPlaces_) {
        places_ = UnitDriveSearchPlaces();
    }
    WatchPlaces();
    return FindUnitDrives(places_);
}
