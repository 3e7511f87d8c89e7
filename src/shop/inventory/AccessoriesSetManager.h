#pragma once

#include "foundation/Prelude.h"

/// Groups accessories into sets that give a bonus when worn together.
class AccessoriesSetManager : public Object {
public:
    void Init() { PENDING(); }
};
