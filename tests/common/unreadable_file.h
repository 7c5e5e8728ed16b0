#pragma once

#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdio>
#include <sys/stat.h>
#endif

// A file that exists but cannot be read, as long as this object lives: a FIFO on POSIX systems
// (a read is refused before it would wait for a writer), on Windows a file that another program
// holds open and shares with no one.
class TUnreadableFile {
public:
    explicit TUnreadableFile(std::string path) : path_(std::move(path)) {
#ifdef _WIN32
        const std::wstring wide(path_.begin(), path_.end());
        handle_ = CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        made_ = handle_ != INVALID_HANDLE_VALUE;
#else
        made_ = mkfifo(path_.c_str(), 0600) == 0;
#endif
    }
    ~TUnreadableFile() {
        Release();
    }
    TUnreadableFile(const TUnreadableFile&) = delete;
    TUnreadableFile& operator=(const TUnreadableFile&) = delete;

    bool Made() const {
        return made_;
    }
    // Lets the file go: the path then names nothing.
    void Release() {
        if (!made_) {
            return;
        }
#ifdef _WIN32
        CloseHandle(handle_);
        const std::wstring wide(path_.begin(), path_.end());
        DeleteFileW(wide.c_str());
#else
        std::remove(path_.c_str());
#endif
        made_ = false;
    }

private:
    std::string path_;
    bool made_ = false;
#ifdef _WIN32
    HANDLE handle_ = INVALID_HANDLE_VALUE;
#endif
};
