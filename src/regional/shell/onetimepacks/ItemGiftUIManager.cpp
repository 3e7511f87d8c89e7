/*
 * Answers a click on the dragon-fish gift's button: without internet it shows the offline notice,
 * and otherwise it opens the popup if the config switch is on and the gift is not yet bought.
 */
#include "regional/shell/onetimepacks/ItemGiftUIManager.h"

#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/onetimepacks/FirstchargeUIManager.h"
#include "regional/store/AppConfig.h"
#include "ui/framework/PopupManager.h"

void ItemGiftUIManager::OnDragonFishPackageButtonClick() {
    if (!Tarvo::TarvoUtilities::InternetReachable()) return QRV::ZQEAPI::ShowOfflineNotification();
    if (AppConfig::Instance().dragonFishGiftActivitySwitch() &&
        !FirstchargeUIManager::Instance()->dragonFishPackageResult()) {
        PopupManager::Instance()->StelwinOpenPopup(EPopupType::DragonFishPackage);
    }
}
