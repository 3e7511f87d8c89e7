#pragma once

#include "foundation/Prelude.h"

namespace QRV {

ENUM(ChannelType, invalid, m4399, uc, vivo, yingyongbao, official, taptap, meizu, huawei, huaweiTV, kupai, huluxia,
     wandoujia, m360, xiaomi, oppo, m233, rongyao, iOS, other);
ENUM(ChannelFeature, noTelCS, noForceAutonym, noGuest, noPayCallback, noCS, noParentsCare, noAd);

/// The app store that this copy of the game came from. The operator is asked once.
namespace Channel {
ChannelType type();
void SetType(ChannelType type);
ChannelType TypeOf(std::string_view channelId);
}  // namespace Channel

/// What the channel does not allow. Fixed by the first question, whatever is done to the channel's type later.
namespace ChannelFeatureManager {
using QRV::ChannelFeature;
bool isActive(ChannelFeature feature);
std::vector<ChannelFeature> FeaturesOf(ChannelType type);
}  // namespace ChannelFeatureManager

}  // namespace QRV
