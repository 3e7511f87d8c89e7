#pragma once

#include "foundation/Prelude.h"

/// What the distribution channel of this build allows.
namespace QRV::ChannelFeatureManager {

ENUM(ChannelFeature, noAd = 6);

inline bool isActive(ChannelFeature /*feature*/) {
    PENDING();
    return false;
}

}  // namespace QRV::ChannelFeatureManager
