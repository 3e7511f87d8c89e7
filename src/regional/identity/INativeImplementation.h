#pragma once

#include "foundation/Prelude.h"

/// The calls into the operator's SDK.
class INativeImplementation {
public:
    virtual ~INativeImplementation() = default;

    virtual bool HasNotchInScreen() {
        PENDING();
        return false;
    }
    virtual int GetNotchPixelSize_height() {
        PENDING();
        return 0;
    }
};
