#pragma once

// The system calls of a save that tests/faults fails one at a time, with libfiu's names of their
// fault points and the errors that each can really give there.
#include <cerrno>

inline constexpr const char* kFchmodPoint = "velmora/fchmod";
inline constexpr const char* kFchownPoint = "velmora/fchown";

struct TFaultCall {
    const char* Name;  // as the plan and the census name it
    const char* Point; // libfiu's fault point
    int Errors[6];     // ended by 0
};

inline constexpr TFaultCall kFaultCalls[] = {
    // EINVAL: the file system refuses O_DIRECT (tmpfs before Linux 6.6).
    {"open", "posix/io/oc/open", {EACCES, EROFS, ENOSPC, EINVAL, EINTR}},
    {"fdopen", "posix/stdio/oc/fdopen", {ENOMEM, 0}},
    {"fread", "posix/stdio/rw/fread", {EIO, 0}},
    // EINVAL: a direct read refused, read again through the cache.
    {"read", "posix/io/rw/read", {EIO, EINTR, EINVAL, 0}},
    {"write", "posix/io/rw/write", {ENOSPC, EIO, EDQUOT, EINTR, 0}},
    {"fsync", "posix/io/sync/fsync", {EIO, ENOSPC, EROFS, 0}},
    {"fchown", kFchownPoint, {EPERM, EROFS, EIO, 0}},
    {"fchmod", kFchmodPoint, {EPERM, EROFS, EIO, 0}},
    {"close", "posix/io/oc/close", {EIO, ENOSPC, EINTR, 0}},
    {"rename", "posix/io/dir/rename", {EACCES, EROFS, ENOSPC, EIO, 0}},
    {"unlink", "posix/io/dir/unlink", {EACCES, EROFS, EIO, 0}},
};
inline constexpr int kFaultCallCount = static_cast<int>(sizeof kFaultCalls / sizeof kFaultCalls[0]);
