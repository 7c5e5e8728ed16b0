/*
 * Gives tests the texts they report when they skip, as constants with no platform condition around
 * them: each is defined on every system, and the test itself must decide when it applies.
 */
#pragma once

// Why a test of one system's own features does not run on another. Each test that needs one
// skips with it, so that the run says what was left out and why.
inline constexpr const char* kSkipNoFileModes =
    "Windows files have no POSIX mode bits or owners (the read-only attribute is tested instead)";
inline constexpr const char* kSkipNoReadOnlyAttribute =
    "only Windows has the read-only file attribute (POSIX mode bits are tested instead)";
// The skip must come before a FileSizeLimit is made, since on Windows its constructor aborts the
// whole test program; kHasFileSizeLimit is the constant to test.
inline constexpr const char* kSkipNoFileSizeLimit =
    "Windows has no per-process file-size limit (RLIMIT_FSIZE, SIGXFSZ) to stand in for a full "
    "disk";
inline constexpr const char* kSkipNoSymbolicLinks =
    "symbolic links on Windows need a privilege that an ordinary user does not have";
inline constexpr const char* kSkipNoSpecialFiles =
    "Windows has no FIFOs or device files in the file system";
// Fits runs that hand RunProgram shell text in before: on Windows it then starts nothing and gives
// status -1.
inline constexpr const char* kSkipNoShell =
    "needs a POSIX shell (ulimit, pipes) to set up the program's run";
// Applies to POSIX systems other than Linux too, so a test for Windows alone does not cover it.
inline constexpr const char* kSkipNoProcFileSystem = "only Linux has /proc";
inline constexpr const char* kSkipNoMemoryLimit =
    "Windows has no per-process limit on address space (ulimit -v) to run the program under";
inline constexpr const char* kSkipKeyRepeatsMarkedBySystem =
    "Windows marks a held key's repeat itself, as a press while the key is down with no release "
    "before it, and the keyboard hook takes it by the key last pressed (aHeldKeyCountsOnce types "
    "that); only Qt's key events need the release and press pairs told apart by their time";
inline constexpr const char* kSkipNoOtherKeyboardLayout =
    "on Windows the keys must be real key input, typed with a keyboard layout other than US; "
    "Wine's X11 driver keeps the X server's US keymap whatever layout a program loads, so no "
    "key types differently from the key table there";
