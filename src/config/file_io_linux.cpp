// How Linux and the other Unix-likes but macOS read a file back past the system's cache, and
// how Linux keeps a FAT file's attributes across a save.
#include "config/file_error.h"
#include "config/file_io_system.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>
#ifdef __linux__
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#endif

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

#ifdef __linux__

// A unit may mark its file hidden or system; a new file gets neither by itself.
unsigned file_io::FatAttributesToKeep(const std::filesystem::path& file) {
    const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    std::uint32_t attributes = 0;
    // Any other file system refuses the request (ENOTTY): it has no such attributes.
    const bool read = ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &attributes) == 0;
    close(fd);
    return read ? attributes & (ATTR_HIDDEN | ATTR_SYS) : 0;
}

void file_io::GiveFatAttributes(int fd, unsigned attributes) {
    if (attributes == 0) {
        return;
    }
    std::uint32_t current = 0;
    if (ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &current) != 0) {
        current = 0;
    }
    std::uint32_t wanted = current | attributes;
    if (ioctl(fd, FAT_IOCTL_SET_ATTRIBUTES, &wanted) != 0) {
        throw FileError("Cannot keep the file's hidden and system attributes: " +
                        std::generic_category().message(errno));
    }
}

#else

unsigned file_io::FatAttributesToKeep(const std::filesystem::path&) {
    return 0;
}

void file_io::GiveFatAttributes(int, unsigned) {}

#endif
