// Preloaded into a saving program by tests/fat/cases.sh: runs a command (which pulls the drive)
// once, at one point of a save of a file under a folder, so that the drive goes away at that
// point and nowhere else. VELMORA_PULL_UNDER names the folder; VELMORA_PULL_AT the point:
//   flush    before the first fsync of a file under the folder (the new file, just written)
//   rename   before the rename of a file into the folder
//   renamed  right after that rename returned
// VELMORA_PULL_RUN is the command, run with /bin/sh; the program goes on when it has ended.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

bool pulled = false;

bool Under(const char* path) {
    const char* folder = std::getenv("VELMORA_PULL_UNDER");
    return folder != nullptr && path != nullptr &&
           std::strncmp(path, folder, std::strlen(folder)) == 0;
}

bool At(const char* point) {
    const char* at = std::getenv("VELMORA_PULL_AT");
    return !pulled && at != nullptr && std::strcmp(at, point) == 0;
}

void Pull() {
    pulled = true;
    const char* command = std::getenv("VELMORA_PULL_RUN");
    if (command == nullptr) {
        return;
    }
    const std::string run = command;
    // The command's own programs are not to be hooked.
    unsetenv("LD_PRELOAD");
    if (std::system(run.c_str()) != 0) {
        std::fprintf(stderr, "pull_hook: the command failed: %s\n", run.c_str());
        std::_Exit(125);
    }
}

template <typename F> F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int fsync(int fd) {
    static const auto next = Next<int (*)(int)>("fsync");
    if (At("flush")) {
        char path[4096] = {};
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        if (readlink(link.c_str(), path, sizeof path - 1) > 0 && Under(path)) {
            Pull();
        }
    }
    return next(fd);
}

__attribute__((visibility("default"))) int rename(const char* from, const char* to) {
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    if (At("rename") && Under(to)) {
        Pull();
    }
    const bool after = At("renamed") && Under(to);
    const int result = next(from, to);
    if (after) {
        Pull();
    }
    return result;
}

} // extern "C"
