#pragma once

#include <QString>
#include <functional>

// What is handed to the system: a web address for the user's browser, or a local file for the
// viewer that the system associates with its type.
enum class TOpenTarget { WebAddress, File };

// Hands target to the system; returns false when the system refused.
using SystemOpenHandler = std::function<bool(TOpenTarget kind, const QString& target)>;

// Replaces the handler (tests watch what would be opened); an empty handler restores the
// desktop's own. Returns the handler that was installed before, empty for the desktop's own.
SystemOpenHandler SetSystemOpenHandler(SystemOpenHandler handler);

// Opens the address in the user's browser. The address is passed on as it stands.
bool OpenWebAddress(const QString& address);
// Opens the file with the system's viewer for its type; the program does not wait for it.
bool OpenFileWithSystem(const QString& path);
