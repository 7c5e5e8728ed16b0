#pragma once

#include <string>

// For tests only: stands in for a drive that keeps something else than what it was given. The
// filter gets the bytes that a save read back from its temporary file and may change them
// before they are compared with the bytes written; nullptr (the default) leaves them alone.
using ReadBackFilter = void (*)(std::string& bytesRead);
void SetReadBackFilterForTests(ReadBackFilter filter);

// For tests only: called with the temporary file's path once a save has written and flushed it
// and before it reads it back, so that a test can change what the drive holds (make the file
// longer, say) as a faulty drive would; nullptr (the default) does nothing.
using BeforeReadBackHook = void (*)(const std::string& temporaryPath);
void SetBeforeReadBackHookForTests(BeforeReadBackHook hook);
