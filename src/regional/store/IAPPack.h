#pragma once

#include "foundation/Prelude.h"
#include "shop/iap/ILocalStoreProduct.h"

namespace QRV {

/// Shows one real-money pack, and sells it.
class IAPPack : public Component {
public:
    void setup(const Ref<Tarvo::IAP::ILocalStoreProduct>& /*product*/) { PENDING(); }
};

}  // namespace QRV
