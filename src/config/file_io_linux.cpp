// How Linux and the other Unix-likes but macOS read a file back past the system's cache.
#include "config/file_io_system.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

int file_io::OpenUncached(const std::filesystem::path& file, bool direct, bool& aligned) {
#ifdef O_DIRECT
    if (direct) {
        const int fd = open(file.c_str(), O_RDONLY | O_DIRECT | O_CLOEXEC);
        if (fd >= 0) {
            aligned = true;
            return fd;
        }
        // tmpfs (before Linux 6.6) and some FUSE file systems refuse direct reads; anything
        // else is the read's failure.
        if (errno != EINVAL) {
            return -1;
        }
    }
#else
    static_cast<void>(direct);
#endif
    aligned = false;
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        // The file was flushed, so its cached pages can go and are read from the drive again,
        // where the file system has a drive behind its cache at all.
        posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    }
    return fd;
}
