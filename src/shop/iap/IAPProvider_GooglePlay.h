#pragma once

#include "foundation/Prelude.h"

namespace Tarvo {

/// The store provider of the platform's own store.
class IAPProvider_GooglePlay : public Object {
public:
    static bool HasPendingPurchases() {
        PENDING();
        return false;
    }
};

}  // namespace Tarvo
