/*
 * Decides whether to open the new-shark tip for the campaign's shark, at most once each time
 * isInit is set, and only while that shark is still locked and the internet is reachable.
 */
#include "regional/shell/sharkevo/NewSharkUIManager.h"

#include "app/catalog/SharkStats.h"
#include "engine/platform/Preferences.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/store/SettingConfigManager.h"
#include "ui/framework/PopupManager.h"

bool NewSharkUIManager::OpenNewSharkPanel() {
    if (!std::exchange(isInit, false)) return false;
    const SharkType shark = SettingConfigManager::Instance()->evoluShark;
    // The count is kept per shark, so a campaign with another shark has its own. It goes up before
    // the lock and network checks, so refused calls count too.
    const std::string counter = newSharkTipsNum + EnumName(shark);
    const int attempts = Preferences::GetInt(counter);
    if (attempts > kMostAttempts) return false;
    Preferences::SetInt(counter, attempts + 1);
    if (!SharkStats::OfRoot()->GetStats(shark)->m_progress.playLocked) return false;
    if (!Tarvo::TarvoUtilities::InternetReachable()) {
        QRV::ZQEAPI::ShowOfflineNotification();
        return false;
    }
    PopupManager::Instance()->StelwinOpenTop(EPopupType::NewSharkTip);
    return true;
}
