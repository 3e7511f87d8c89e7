#pragma once

#include "foundation/Prelude.h"

/// The operator's login.
class BrisakLogin {
public:
    static inline std::string openidStr;  // of the last login that carried one
};
