#pragma once

#ifdef _WIN32
#include <cstdio>
#include <cstdlib>

// Windows has no per-process file-size limit: a test that needs one skips there, and one that
// forgets to stops loudly here instead of passing without its failure.
inline constexpr bool kHasFileSizeLimit = false;
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long long /*bytes*/) {
        std::fputs("FileSizeLimit: no file-size limit on Windows; the test must skip\n", stderr);
        std::abort();
    }
};
#else
#include <csignal>
#include <sys/resource.h>

inline constexpr bool kHasFileSizeLimit = true;

// A file-size limit stands in for a full disk: while it exists, writes past it fail with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};
#endif
