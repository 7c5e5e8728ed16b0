#pragma once

#include <stdexcept>
#include <string>

// A failure to open, read, write or replace a file; what() is the system's own message.
class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message) : std::runtime_error(message) {}
};
