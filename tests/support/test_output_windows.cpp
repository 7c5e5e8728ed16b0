// A test program under Wine has no console, so Qt Test would write its results to the debugger
// instead of the output; Wine keeps the QT_ variables of the Linux side away from Windows
// programs, so the program asks for the plain output itself, before Qt reads its environment.
#include <cstdlib>

namespace {

const bool kPlainOutput = [] {
    _putenv_s("QT_FORCE_STDERR_LOGGING", "1");
    return true;
}();

} // namespace
