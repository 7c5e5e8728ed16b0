#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

// What the core does differently on each system, beyond what the standard library hides. The
// build takes the implementation files for its target: platform_windows.cpp, or
// platform_posix.cpp with platform_linux.cpp or platform_macos.cpp. The files also
// define LocaleDateSeparator and LocaleTimeSeparator (config/local_time.h), PathDelim,
// IsPathDelimiter and RunningProgramFile (config/paths.h), UnitDriveSearchPlaces, VolumeLabel
// and IsWritableFolder (config/unit_drive.h).

// The program's command-line arguments after its own name, as UTF-8 text. Windows hands a
// program its narrow arguments in the ANSI code page, which cannot hold every file name, so
// there they are taken from the wide command line.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Makes a standard stream pass bytes through unchanged. On Windows a stream in text mode writes
// each LF as CR LF and reads each CR LF as LF.
void SetBinaryMode(std::FILE* stream);

// The calendar time of a moment in the system's time zone. The thread-safe call for it has a
// name and an order of arguments of its own on each system.
std::tm LocalCalendarTime(std::time_t moment);

// The running system's version as the system writes it: the kernel release on Linux (such as
// "6.1.0-18-amd64"), the product version on macOS ("14.2.1"), "major.minor" on Windows. Empty
// when the system does not tell.
std::string SystemReleaseText();

// The running system's name as its users know it: "Windows", "macOS", and on the other
// Unix-likes the kernel's own name ("Linux").
std::string SystemName();

// The length of the drive that starts a path without a delimiter, such as "C:" in "C:file" on
// Windows; 0 on systems whose paths have no drives.
std::size_t DrivePrefixLength(std::string_view path);

// True when the two names, or parts of names, are the same to the system's file systems: those
// of Windows match letters without regard to case.
bool SameFileName(std::string_view a, std::string_view b);

// The folder where the user's programs keep their data, as the platform's data location: on
// Linux $XDG_DATA_HOME or ~/.local/share, on macOS ~/Library/Application Support, on Windows
// the local application data folder. Empty when the system does not tell.
std::string UserDataFolder();

// Where the file dialogs start when there is no unit's active folder to start in and the
// program's own folder takes no files. On Windows the user's Documents folder: a program started
// from its Start menu entry runs in its own folder, under Program Files, where the dialogs would
// otherwise start. Empty elsewhere, where a program runs in the folder it was started from (the
// user's home, from a menu) and the dialogs start there.
std::string FileDialogFallbackFolder();

// An open lock file, as the system's own handle.
using TLockHandle = std::intptr_t;
enum class TLockTry { Locked, Busy, Failed };

// Opens the file at path, making it when it is not there, and takes the system's exclusive
// advisory lock on it without waiting (flock on POSIX, LockFileEx on Windows): Locked with the
// handle, Busy when another open of the file holds the lock, Failed when the file cannot be
// opened or locked. UnlockFile lets go of the lock and closes the handle.
TLockTry TryLockFile(const std::string& path, TLockHandle& handle);
void UnlockFile(TLockHandle handle);
