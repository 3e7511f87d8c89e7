#include "shop/iap/InAppPurchase.h"

#include "regional/store/SettingConfigManager.h"

void Tarvo::InAppPurchase::Initialize() {
    PENDING();  // the products and their provider
    SettingConfigManager& settings = *SettingConfigManager::Instance();
    settings.requestSettingConfig();
    settings.requestLogServer();
    settings.reqNewSwitchConfig();
    settings.reqFunctionExtendConfig("activityItemAdjust");
    settings.reqFunctionExtendConfig("functionExtend1");
}
