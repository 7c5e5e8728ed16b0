#pragma once

#include <chrono>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The number of "*.txt" files that a log folder keeps.
constexpr int MaxLogFiles = 100;

// One file of the log folder.
struct TLogFile {
    std::string FileName; // name without folder
    std::filesystem::file_time_type WriteTime;
};

using TLogFiles = std::vector<TLogFile>;

// The folder that logs go to when the caller names none: AppFolder + "Logs" unless another has
// been set (the program's own folder may not be writable).
std::string DefaultLogFolder();
// Sets the default log folder; empty restores AppFolder + "Logs".
void SetDefaultLogFolder(std::string folder);

// Whether LogError writes and prunes log files (the default). A command-line tool that only
// reads switches them off: it tells the user on standard error and leaves nothing behind.
void SetLogFilesWritten(bool written);

// Writes a log file for the failure into folder (empty: the default log folder), then prunes the
// folder to MaxLogFiles files; with log files switched off it does nothing. It shows nothing: the
// failing call returns its error text, and its caller tells the user.
void LogError(const std::exception& failure, const std::string& message, const std::string& folder);

// Builds and writes one log file, name + ".txt". Failures are ignored.
void WriteLogFile(const std::string& name, const std::exception& failure,
                  const std::string& message);

// The content of a log file, each line ending in CR LF.
std::string LogFileContent(const std::exception& failure, const std::string& message);

// Deletes the oldest "*.txt" files of the folder until MaxLogFiles remain. Failures end it
// silently.
void PruneLogFolder(const std::string& folder);

// Orders the files by WriteTime, oldest first (an exchange sort: equal times are not swapped
// with each other).
void SortLogFiles(TLogFiles& files);

// The name of a failure's type as the log shows it.
std::string ExceptionClassName(const std::exception& failure);
