// On Windows the program's version is read from its own version resource, which the build makes
// from the same number.
#include "support/version_support.h"

#include <vector>
#include <windows.h>

namespace {

// The fixed-information block of the running program's version resource (number 1), or none.
std::optional<TFileVersion> LoadFromModule(HMODULE module) {
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(16));
    if (found == nullptr) {
        return std::nullopt;
    }
    HGLOBAL loaded = LoadResource(module, found);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    const DWORD size = SizeofResource(module, found);
    if (data == nullptr || size == 0) {
        return std::nullopt;
    }
    // The reader may write to the block it reads, which a loaded resource does not allow.
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::vector<unsigned char> block(bytes, bytes + size);
    void* info = nullptr;
    UINT infoSize = 0;
    if (!VerQueryValueW(block.data(), L"\\", &info, &infoSize) ||
        infoSize < sizeof(VS_FIXEDFILEINFO)) {
        return std::nullopt;
    }
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(info);
    if (fixed->dwSignature != 0xFEEF04BDU) {
        return std::nullopt;
    }
    return TFileVersion{HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                        HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS)};
}

} // namespace

std::optional<TFileVersion> ProgramFileVersion() {
    // Read once; a program without the resource is not asked again.
    static const std::optional<TFileVersion> version = LoadFromModule(GetModuleHandleW(nullptr));
    return version;
}
