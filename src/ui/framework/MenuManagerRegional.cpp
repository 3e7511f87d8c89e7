/*
 * Opens the menus of the regional features, all through OpenMenu, so that each replaces the
 * current menu. Two helpers prepare the scene first: one hides the shark carousel, the other also
 * resets the shark camera. Menus that need data receive it from a setup call right after they
 * open. The recharge entry point opens its menu only while the event is running and otherwise
 * shows a notification.
 */
#include <cmath>

#include "app/localization/Localization.h"
#include "regional/duel/Menu_PVPProcess.h"
#include "regional/duel/Menu_PVPResult.h"
#include "regional/duel/PVPEquip.h"
#include "regional/duel/QRVModeButton.h"
#include "regional/duel/QRVSharkPosition.h"
#include "regional/sharkhome/QRVHomeButton.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/exploration/MenuSelectExplorer.h"
#include "regional/shell/popups/QRVPopupMessage.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/sharkevo/MenuSharkEvo.h"
#include "regional/store/IAPRechargeRewards_CN.h"
#include "regional/store/QRVMenuDino.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UIMenu.h"

using namespace QRV;

namespace {

constexpr double kSecondsPerDay = 86400;

/// The progress of one recharge event must not count towards the next.
void ForgetEarlierRechargeEvent() {
    const int rechargeId = QRVManager::Instance()->rechargeID;
    // An id of 0 leaves the stored progress alone, as does an id equal to the stored one. With 3
    // stored and 4 current, the progress is reset and 4 is stored.
    if (rechargeId == 0 || QRVTool::getUserDataByKey("qrv.recharge.ID", 0) == rechargeId) return;
    QRVTool::resetUserDataDictionaryByKey("qrv.recharge");
    // Written after the reset, because this key begins with the key being reset and an id stored
    // earlier could be lost with the rest.
    QRVTool::setUserDataByKey("qrv.recharge.ID", rechargeId);
}

}  // namespace

Handle<UIMenu> MenuManager::OpenWithoutCarousel(EMenuType menuType) {
    showSharkCarousel(false);
    return OpenMenu(menuType);
}

Handle<UIMenu> MenuManager::OpenWithSharkPreview(EMenuType menuType) {
    QRVSharkPosition::resetSharkCameraPosition();
    return OpenWithoutCarousel(menuType);
}

void MenuManager::OpenRechargePackage() {
    // Checked first, so a client that needs an update gets the message while its stored recharge
    // progress and the current menu stay untouched.
    if (IAPRechargeRewards_CN::needUpdate()) {
        QRVPopupMessage::show("QRV_RECHARGE_VERSIONLOW_TITLE", "QRV_RECHARGE_VERSIONLOW_CONTENT",
                              QRVPopupMessage::ContentIconType::Insular, QRVPopupMessage::TitleIconType::Warning, true,
                              nullptr);
        return;
    }
    ForgetEarlierRechargeEvent();
    OpenWithoutCarousel(EMenuType::Menu_RechargePackage);
}

void MenuManager::tryOpenRecharge() {
    const Ref<Localization> texts = Localization::instance();
    PopupManager* popups = PopupManager::Instance();
    int64_t secondsToStart = 0;
    // The call also fills secondsToStart, which is used only for an event still to come.
    switch (IAPRechargeRewards_CN::getRechargeActivityType(secondsToStart)) {
        case ActivityType::Over: return popups->ShowNotification(texts->Get("FE_RECHARGE_BTN_TIP02"));
        case ActivityType::ComingSoon: {
            // Rounds up, so 90000 seconds reads as 2 days and 3600 seconds as 1, never as 0 while
            // time remains.
            const int days = static_cast<int>(std::ceil(static_cast<double>(secondsToStart) / kSecondsPerDay));
            return popups->ShowNotification(texts->Get("FE_RECHARGE_BTN_TIP01", days));
        }
        case ActivityType::Running: return OpenRechargePackage();
        default: return popups->ShowNotification(texts->Get("FE_RECHARGE_BTN_TIP00"));
    }
}

void MenuManager::OpenPrivilegeCard() { OpenWithoutCarousel(EMenuType::QRVMenu_MonthlyCard); }

Handle<UIMenu_Main> MenuManager::backMain(SharkType sharkType, bool isSharkDiscount) {
    // Brings back the carousel that OpenWithoutCarousel hides.
    showSharkCarousel(true);
    return OpenMainMenu(sharkType, isSharkDiscount);
}

void MenuManager::OpenPVP() { OpenWithoutCarousel(EMenuType::Menu_PVP); }

void MenuManager::OpenPVPPointShop(EMenuType from) {
    // Set before the open, so it already holds the origin while the shop menu is being created.
    lastMenu = from;
    OpenWithoutCarousel(EMenuType::Menu_PVPPointShop);
}

void MenuManager::OpenPVPProcess(bool isGems, const Ref<QRV::QRVPvpSharkConfig>& sharkConfig) {
    // The template's UIMenu must be a Menu_PVPProcess, and its Setup runs only after the menu is
    // placed and the flow manager told.
    OpenWithSharkPreview(EMenuType::Menu_PVPProcess).As<Menu_PVPProcess>()->Setup(isGems, sharkConfig);
}

void MenuManager::openPVPEquip(SharkType shark) {
    OpenWithoutCarousel(EMenuType::PVPEquip).As<PVPEquip>()->setup(shark);
}

void MenuManager::OpenPVPResult(const Ref<QRV::QRVMatchVO>& matchInfo) {
    OpenWithSharkPreview(EMenuType::Menu_PVPResult).As<Menu_PVPResult>()->Setup(matchInfo);
}

void MenuManager::openDailyShark() { OpenWithoutCarousel(EMenuType::MenuDailyShark); }

// Leaves the carousel as it is and hands the menu back to the caller.
Handle<QRVMenuDino> MenuManager::openMenuDino() { return OpenMenu(EMenuType::QRVMenuDino).As<QRVMenuDino>(); }

void MenuManager::openMissionDiscovery() { OpenWithoutCarousel(EMenuType::MenuMissionDiscovery); }

void MenuManager::openSelectExplorer(const Ref<MissionData>& mission, bool isAd) {
    // Unlike most openers here, this one needs the carousel shown behind its menu.
    showSharkCarousel(true);
    OpenMenu(EMenuType::MenuSelectExplorer).As<MenuSelectExplorer>()->setup(mission, isAd);
}

void MenuManager::openCrossPromotion() { OpenWithoutCarousel(EMenuType::MenuCrossPromotion); }

void MenuManager::openSharkEvo(SharkType sharkType) {
    OpenWithSharkPreview(EMenuType::MenuSharkEvo).As<QRV::MenuSharkEvo>()->setup(sharkType);
}

// Opens the same menu as OpenSuperSharksMenu, but leaves the carousel's sharks alone and updates
// the mode button's notification afterwards.
void MenuManager::OpenMenuReduvIvudirod() {
    OpenMenu(EMenuType::ReduvIvudirod);
    QRVModeButton::UpdateNotification();
}

void MenuManager::OpenMenuSharkRadio() {
    OpenMenu(EMenuType::MenuSharkHome);
    QRVHomeButton::UpdateNotification();
}
