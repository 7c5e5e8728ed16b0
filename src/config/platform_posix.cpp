#include "config/platform.h"

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void SetBinaryMode(std::FILE*) {
    // POSIX streams make no difference between text and bytes.
}
