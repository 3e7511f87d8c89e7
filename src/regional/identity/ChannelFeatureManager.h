#pragma once

#include "foundation/Prelude.h"

namespace QRV {

ENUM(ChannelType, m233 = 16);

/// The app store that this copy of the game came from.
namespace Channel {
inline ChannelType type{};
}

}  // namespace QRV

/// What the distribution channel of this build allows.
namespace QRV::ChannelFeatureManager {

ENUM(ChannelFeature, noAd = 6);

inline bool isActive(ChannelFeature /*feature*/) {
    PENDING();
    return false;
}

}  // namespace QRV::ChannelFeatureManager
