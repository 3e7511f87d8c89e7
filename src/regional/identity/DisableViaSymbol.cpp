/*
 * Tests the channel whenever the object is enabled, so switching it on again under noTelCS turns
 * it straight back off.
 */
#include "regional/identity/DisableViaSymbol.h"

#include "engine/core/Register.h"
#include "regional/identity/ChannelFeatureManager.h"

REGISTER_AS(QRV::DisableViaSymbol, "DisableViaSymbol") {}

namespace QRV {

void DisableViaSymbol::OnEnable() {
    if (ChannelFeatureManager::isActive(ChannelFeature::noTelCS)) GetGameObject()->SetActive(false);
}

}  // namespace QRV
