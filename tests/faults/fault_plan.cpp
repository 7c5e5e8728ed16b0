// Preloaded with libfiu's POSIX wrappers into a program that saves: counts each system call of a
// save as it is made and, as VELMORA_FAULT_PLAN says, fails the Nth call of one with an error,
// ends the process with SIGKILL just before it, changes what the Nth read gave, or makes a save's
// temporary file longer on the drive before it is read back. libfiu has no wrappers for fchmod
// and fchown, so they are wrapped here as fault points of their own.
//
// VELMORA_FAULT_PLAN holds "census:FILE" (count only; the counts go to FILE as "call count"
// lines) or entries "fail:CALL:N:ERRNO", "kill:CALL:N", "flip:read:N", "grow:BYTES" separated by
// ";". With VELMORA_FAULT_LATER set, counting starts at velmora_fault_arm() and ends at
// velmora_fault_finish(), which a program calls around the save alone; otherwise it runs from the
// program's start to its end.
#include "fault_calls.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <fiu-control.h>
#include <fiu.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

enum class TAction { Fail, Kill, Flip };

struct TFault {
    TAction Action;
    int Call;
    long Occurrence;
    int Error;
};

constexpr int kMaxFaults = 8;
TFault faults[kMaxFaults];
int faultCount = 0;
long counts[kFaultCallCount] = {};
bool armed = false;
bool flipPending = false;
const char* censusFile = nullptr;
long growBytes = 0;
char grownPath[4096] = "";

int CallIndex(const char* point) {
    for (int i = 0; i < kFaultCallCount; ++i) {
        if (std::strcmp(kFaultCalls[i].Point, point) == 0) {
            return i;
        }
    }
    return -1;
}

int CountCall(const char* name, int*, void** failinfo, unsigned int*) {
    const int call = CallIndex(name);
    if (!armed || call < 0) {
        return 0;
    }
    const long occurrence = ++counts[call];
    for (int i = 0; i < faultCount; ++i) {
        const TFault& fault = faults[i];
        if (fault.Call != call || fault.Occurrence != occurrence) {
            continue;
        }
        switch (fault.Action) {
        case TAction::Kill:
            std::raise(SIGKILL);
            break;
        case TAction::Flip:
            flipPending = true;
            return 0;
        case TAction::Fail:
            *failinfo = reinterpret_cast<void*>(static_cast<long>(fault.Error));
            return 1;
        }
    }
    return 0;
}

bool ParseEntry(char* entry) {
    char* fields[4] = {};
    int n = 0;
    for (char* rest = entry; n < 4;) {
        fields[n++] = rest;
        char* colon = std::strchr(rest, ':');
        if (colon == nullptr) {
            break;
        }
        *colon = '\0';
        rest = colon + 1;
    }
    if (n == 2 && std::strcmp(fields[0], "census") == 0) {
        censusFile = fields[1];
        return true;
    }
    if (n == 2 && std::strcmp(fields[0], "grow") == 0) {
        growBytes = std::atol(fields[1]);
        return growBytes > 0;
    }
    if (n < 3 || faultCount == kMaxFaults) {
        return false;
    }
    TFault fault{};
    if (std::strcmp(fields[0], "fail") == 0 && n == 4) {
        fault.Action = TAction::Fail;
        fault.Error = std::atoi(fields[3]);
    } else if (std::strcmp(fields[0], "kill") == 0 && n == 3) {
        fault.Action = TAction::Kill;
    } else if (std::strcmp(fields[0], "flip") == 0 && n == 3 &&
               std::strcmp(fields[1], "read") == 0) {
        fault.Action = TAction::Flip;
    } else {
        return false;
    }
    fault.Call = -1;
    for (int i = 0; i < kFaultCallCount; ++i) {
        if (std::strcmp(kFaultCalls[i].Name, fields[1]) == 0) {
            fault.Call = i;
        }
    }
    fault.Occurrence = std::atol(fields[2]);
    if (fault.Call < 0 || fault.Occurrence < 1) {
        return false;
    }
    faults[faultCount++] = fault;
    return true;
}

void WriteCensus() {
    if (censusFile == nullptr) {
        return;
    }
    std::FILE* out = std::fopen(censusFile, "w");
    if (out == nullptr) {
        return;
    }
    for (int i = 0; i < kFaultCallCount; ++i) {
        std::fprintf(out, "%s %ld\n", kFaultCalls[i].Name, counts[i]);
    }
    std::fclose(out);
}

__attribute__((constructor)) void ReadPlan() {
    const char* plan = std::getenv("VELMORA_FAULT_PLAN");
    if (plan == nullptr) {
        return;
    }
    fiu_init(0);
    static char text[1024];
    std::snprintf(text, sizeof text, "%s", plan);
    for (char* entry = std::strtok(text, ";"); entry != nullptr;
         entry = std::strtok(nullptr, ";")) {
        if (!ParseEntry(entry)) {
            std::fprintf(stderr, "fault plan: cannot read '%s'\n", entry);
            std::_Exit(125);
        }
    }
    for (int i = 0; i < kFaultCallCount; ++i) {
        fiu_enable_external(kFaultCalls[i].Point, 1, nullptr, 0, CountCall);
    }
    armed = std::getenv("VELMORA_FAULT_LATER") == nullptr;
}

template <typename F> F Next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// A drive that keeps a longer file than it was given: the first read of a save's temporary file
// (the read-back's, after the file was written, flushed and closed) finds it growBytes longer,
// zeros appended and synced. Made with the system calls themselves, so that neither libfiu nor
// the counts see them.
void GrowIfTemporary(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[sizeof grownPath];
    const long length = syscall(SYS_readlinkat, AT_FDCWD, link, path, sizeof path - 1);
    if (length <= 0) {
        return;
    }
    path[length] = '\0';
    const char* slash = std::strrchr(path, '/');
    const char* name = slash != nullptr ? slash + 1 : path;
    const std::size_t nameLength = std::strlen(name);
    if (std::strncmp(name, ".setwright-", 11) != 0 || nameLength < 4 ||
        std::strcmp(name + nameLength - 4, ".tmp") != 0 || std::strcmp(path, grownPath) == 0) {
        return;
    }
    std::snprintf(grownPath, sizeof grownPath, "%s", path);
    const long out = syscall(SYS_openat, AT_FDCWD, path, O_WRONLY | O_APPEND | O_CLOEXEC);
    if (out < 0) {
        std::fprintf(stderr, "fault plan: cannot grow %s\n", path);
        std::_Exit(125);
    }
    static const char zeros[4096] = {};
    constexpr long kChunk = sizeof zeros;
    for (long left = growBytes; left > 0;) {
        const long chunk = left < kChunk ? left : kChunk;
        const long written = syscall(SYS_write, out, zeros, chunk);
        if (written <= 0) {
            std::fprintf(stderr, "fault plan: cannot grow %s\n", path);
            std::_Exit(125);
        }
        left -= written;
    }
    syscall(SYS_fsync, out);
    syscall(SYS_close, out);
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) void velmora_fault_arm() {
    armed = true;
}

__attribute__((visibility("default"))) void velmora_fault_finish() {
    armed = false;
    WriteCensus();
    censusFile = nullptr;
}

__attribute__((destructor)) static void FinishAtExit() {
    if (armed) {
        velmora_fault_finish();
    }
}

__attribute__((visibility("default"))) int fchmod(int fd, mode_t mode) {
    static const auto next = Next<int (*)(int, mode_t)>("fchmod");
    if (fiu_fail(kFchmodPoint) != 0) {
        errno = static_cast<int>(reinterpret_cast<long>(fiu_failinfo()));
        return -1;
    }
    return next(fd, mode);
}

__attribute__((visibility("default"))) int fchown(int fd, uid_t owner, gid_t group) {
    static const auto next = Next<int (*)(int, uid_t, gid_t)>("fchown");
    if (fiu_fail(kFchownPoint) != 0) {
        errno = static_cast<int>(reinterpret_cast<long>(fiu_failinfo()));
        return -1;
    }
    return next(fd, owner, group);
}

// Reaches libfiu's read wrapper, preloaded after this library, which counts the call; a read
// planned to be changed then gets one byte of what it read changed, as a drive that kept
// something else would give it. A planned growth is made before the read.
__attribute__((visibility("default"))) ssize_t read(int fd, void* buffer, size_t size) {
    static const auto next = Next<ssize_t (*)(int, void*, size_t)>("read");
    if (growBytes > 0 && armed) {
        GrowIfTemporary(fd);
    }
    const ssize_t n = next(fd, buffer, size);
    if (flipPending && n > 0) {
        flipPending = false;
        static_cast<unsigned char*>(buffer)[n / 2] ^= 0x01;
    }
    return n;
}

} // extern "C"
