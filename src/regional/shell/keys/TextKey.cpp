/*
 * Returns one of two text keys, depending on whether the channel's noForceAutonym feature is
 * active at the call.
 */
#include "regional/shell/keys/TextKey.h"

#include "regional/identity/ChannelFeatureManager.h"

const char* QRV::TextKey::noNetKid() {
    return ChannelFeatureManager::isActive(ChannelFeature::noForceAutonym) ? "QRV_ENTER_NOCONNECTION"
                                                                           : "QRV_ENTER_NOCONNECTION_NOTOPPO";
}
