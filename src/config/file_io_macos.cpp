// How macOS reads a file back past the system's cache.
#include "config/file_io_system.h"

#include <fcntl.h>
#include <unistd.h>

int file_io::OpenUncached(const std::filesystem::path& file, bool, bool& aligned) {
    aligned = false;
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        // Reads of this descriptor go to the drive rather than the cache; a file system that
        // does not take the hint is read as it is.
        fcntl(fd, F_NOCACHE, 1);
    }
    return fd;
}
