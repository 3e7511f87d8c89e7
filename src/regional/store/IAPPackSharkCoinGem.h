#pragma once

#include "foundation/Prelude.h"
#include "regional/store/PackLocalStoreProduct.h"

namespace QRV {

/// Shows a pack of a shark, coins and gems.
class IAPPackSharkCoinGem : public Component {
public:
    void setup(const Ref<QRV::PackLocalStoreProduct>& /*product*/) { PENDING(); }
};

}  // namespace QRV
