#pragma once

#include <QObject>
#include <QTimer>
#include <string>
#include <vector>

class QFileSystemWatcher;

// Looks at the places where a unit's drive appears when it is plugged in, and tells each time it
// has looked which unit drives are there. The system tells when a place's folder changes; a slow
// timer looks again besides, for places that do not exist yet and systems that do not tell.
class TUnitWatcher : public QObject {
    Q_OBJECT

public:
    // Watches the system's places (UnitDriveSearchPlaces), asked again at each look: on Windows
    // they are the drive letters in use, which change as drives come and go.
    explicit TUnitWatcher(QObject* parent = nullptr);

    // Watches these places instead from now on (tests: a folder standing in for the mount
    // root), and looks at once.
    void SetPlaces(std::vector<std::string> places);
    const std::vector<std::string>& Places() const { return places_; }
    // Looks now: emits Looked with the drives found.
    void Look();
    // The unit drives in the places now, without telling anyone.
    std::vector<std::string> FindDrives();

    // The fallback timer's interval: never shorter than a second, so that watching costs
    // nothing noticeable.
    static constexpr int kLookIntervalMs = 1500;

signals:
    void Looked(const std::vector<std::string>& drives);

private:
    void WatchPlaces();

    std::vector<std::string> places_;
    bool systemPlaces_ = true;
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer timer_;
};
