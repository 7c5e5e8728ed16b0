#pragma once

#include "key_list_description.h"
#include "keys/key.h"
#include "keys/key_service.h"
#include "keys/key_table.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// The key service with its table, built once for all inputs as the editor builds it once.
inline TKeyService& FuzzKeyService() {
    static TKeyService service;
    static const bool built = (BuildKeyTable(service.Keys), true);
    static_cast<void>(built);
    return service;
}

// Stops the run with what went wrong; libFuzzer keeps the input that did it.
[[noreturn]] inline void FuzzFailure(const std::string& what) {
    std::fprintf(stderr, "\n%s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}
