#pragma once

#ifdef _WIN32
#include "config/paths.h"

#include <filesystem>
#include <string>
#include <windows.h>

// The system's own message for a Win32 error, which the file functions give: FormatMessageW's
// text in the user's language, up to its line end, in UTF-8.
inline std::string SystemText(DWORD error) {
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring wide(text != nullptr ? text : L"");
    LocalFree(text);
    wide = wide.substr(0, wide.find_first_of(L"\r\n"));
    while (!wide.empty() && wide.back() == L' ') {
        wide.pop_back();
    }
    return FromFsPath(std::filesystem::path(wide));
}
#endif
