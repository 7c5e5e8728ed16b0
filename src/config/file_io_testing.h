#pragma once

#include <string>

// For tests only: stands in for a drive that keeps something else than what it was given. The
// filter gets the bytes that a save read back from its temporary file and may change them
// before they are compared with the bytes written; nullptr (the default) leaves them alone.
using ReadBackFilter = void (*)(std::string& bytesRead);
void SetReadBackFilterForTests(ReadBackFilter filter);
