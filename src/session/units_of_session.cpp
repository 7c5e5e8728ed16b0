#include "session/units_of_session.h"

#include "config/file_service.h"
#include "config/platform.h"
#include "config/unit_drive.h"

#include <filesystem>
#include <system_error>
#include <utility>

TUnitsOfSession::TUnitsOfSession(TSessionUser& user, TAppPaths paths)
    : user_(user), paths_(std::move(paths)) {}

void TUnitsOfSession::Looked(const std::vector<std::string>& drives) {
    drives_ = drives;
    if (drives.size() < 2) {
        offered_.clear();
    }
}

std::optional<std::string> TUnitsOfSession::Choose() {
    offered_ = drives_;
    std::vector<TUnitDrive> units;
    for (const std::string& drive : drives_) {
        units.push_back(DescribeUnitDrive(drive));
    }
    const int chosen = user_.ChooseUnit(units);
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= drives_.size()) {
        return std::nullopt;
    }
    return drives_[static_cast<std::size_t>(chosen)];
}

std::optional<std::string> TUnitsOfSession::UnitToOpen() {
    if (drives_.size() == 1) {
        return drives_.front();
    }
    if (drives_.size() > 1 && drives_ != offered_) {
        return Choose();
    }
    return std::nullopt;
}

void TUnitsOfSession::Use(const std::string& drive) {
    const TAppPaths unit = UnitPaths(drive);
    paths_ = {paths_.AppFolder, unit.ActiveFolder, unit.PedalsFile, unit.VersionFile};
}

std::string
TUnitsOfSession::NameInUse(const std::function<bool(const std::string&)>& isFileInUse) const {
    std::string unit;
    if (drives_.size() > 1) {
        for (const std::string& drive : drives_) {
            if (isFileInUse(UnitPaths(drive).PedalsFile)) {
                unit = DescribeUnitDrive(drive).Name;
            }
        }
    }
    return unit;
}

std::vector<std::string>
TUnitsOfSession::WithTheProgramsOwnUnit(const std::vector<std::string>& found) const {
    // The program's drive is a unit when it holds the unit's file beside the program.
    const std::string& own = paths_.AppFolder;
    if (own.empty() || !TFileService::IsExistingFile(UnitPaths(own).PedalsFile)) {
        return found;
    }
    for (const std::string& drive : found) {
        std::error_code ec;
        // Where the system cannot tell (equivalent fails under Wine), the names decide.
        if (std::filesystem::equivalent(ToFsPath(drive), ToFsPath(own), ec) ||
            SameFileName(WithTrailingDelimiter(drive), WithTrailingDelimiter(own))) {
            return found;
        }
    }
    std::vector<std::string> drives{own};
    drives.insert(drives.end(), found.begin(), found.end());
    return drives;
}

void TUnitsOfSession::WriteToEvery(const std::vector<std::string>& found,
                                   const TInputActions& actions,
                                   const std::function<bool(const std::string&)>& isFileInUse,
                                   const std::function<TActionsWritten()>& saveFileInUse) {
    const std::vector<std::string> drives = WithTheProgramsOwnUnit(found);
    if (drives.empty()) {
        user_.Tell(TNotice::NoUnit, {});
        return;
    }
    std::vector<TUnitWritten> written;
    for (const std::string& drive : drives) {
        TUnitWritten unit{DescribeUnitDrive(drive), {}};
        const std::string pedals = UnitPaths(drive).PedalsFile;
        if (isFileInUse(pedals)) {
            unit.Result = saveFileInUse();
        } else {
            // Each unit's own document: its other lines stay, and so do its earlier versions.
            TPedalDocument other;
            if (other.Load(pedals, unit.Result.Error) == TLoadResult::Loaded) {
                unit.Result = other.WriteActions(actions);
            } else {
                unit.Result.Outcome = TActionsWritten::TOutcome::Failed;
            }
        }
        written.push_back(std::move(unit));
    }
    user_.ReportUnitsWritten(written);
}
