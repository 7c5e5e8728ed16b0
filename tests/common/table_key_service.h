#pragma once

#include "keys/key_service.h"
#include "keys/key_table.h"

// A key service holding the whole key table, as the main window's has it.
class TTableKeyService : public TKeyService {
public:
    TTableKeyService() { BuildKeyTable(Keys); }
};
