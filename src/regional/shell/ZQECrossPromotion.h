#pragma once

#include "foundation/Prelude.h"

namespace QRV {

/// Advertises the publisher's other games.
class ZQECrossPromotion : public Object {
public:
    void init() { PENDING(); }
};

}  // namespace QRV
