#pragma once

#include <string>

// Shows the message as plain text in the standard modal error box (error sign, one OK button),
// titled with the application's name, and returns when the user has closed it.
void ShowStandardErrorBox(const std::string& message);
