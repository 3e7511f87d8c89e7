#pragma once

#include "foundation/Prelude.h"
#include "shop/iap/PackLocalStoreProduct.h"

namespace QRV {

/// Shows a pack of a shark, coins and gems.
class IAPPackSharkCoinGem : public Component {
public:
    void setup(const Ref<Tarvo::IAP::PackLocalStoreProduct>& /*product*/) { PENDING(); }
};

}  // namespace QRV
