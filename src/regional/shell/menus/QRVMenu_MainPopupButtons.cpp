/*
 * Answers the clicks on the overlay's entries. Each click handler acts only if the menu beneath
 * accepts touches, and those that go through AcceptsOnlineClick need a connection as well. They
 * then open a popup, a menu or a web page, or tell the player which shark a locked mode still
 * needs. OpenOnline joins the check and the opening for the event and pack popups.
 */
#include "analytics/tracking/QRVTracking.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Setting.h"
#include "foundation/logging/Debug.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "liveops/invaders/ReduvIvudirodManager.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/duel/QRVModeButton.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/identity/QRVKidsValidate.h"
#include "regional/sharkhome/QRVHomeButton.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/celebrations/SummerCelebrationUIManager.h"
#include "regional/shell/celebrations/ZhongqiuCelebrationUIManager.h"
#include "regional/shell/keys/TemplatePath.h"
#include "regional/shell/keys/TextKey.h"
#include "regional/shell/menus/QRVMenu_MainPopup.h"
#include "regional/shell/onetimepacks/FirstchargeUIManager.h"
#include "regional/shell/onetimepacks/ItemGiftUIManager.h"
#include "regional/shell/popups/QRVPopupMessage.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/store/AppConfig.h"
#include "regional/store/CardButton.h"
#include "regional/store/IAPPackSharkCoinGem.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "shop/iap/InAppPurchase.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace QRV {
namespace {

const Setting kRecordFilingPage{"links.recordFiling", "http://127.0.0.1/record-filing"};
const Setting kParentsPage{"links.parents", "http://127.0.0.1/parents"};

// Only names the shark in the lock message. PVPUIManager::isEnablePVPMode makes the decision, so
// the two have to agree.
constexpr SharkType kFirstDuelShark = SharkType::mako;

void TellRequiredShark(const char* textKey, SharkType shark) {
    ZQEAPI::showNotification(Localization::instance()->Get(textKey, QRVTool::sharkStats(shark)->LocalisedName()));
}

void ShowConnectionProblem(const char* titleKey, const char* messageKey) {
    QRVPopupMessage::show(titleKey, messageKey, QRVPopupMessage::ContentIconType::Insular, TextKey::confirm,
                          QRVPopupMessage::TitleIconType::Warning, true);
}

// Handed to checkAutonym as a callback, so the menu and the tracking wait until that check calls
// it. The tracking is sent whatever TryOpenPVPMenu did.
void OpenDuels() {
    QRVPVPManager::Instance()->TryOpenPVPMenu();
    QRVTracking::Instance()->entrancePVP("main");
}

void ShowSharkPack(const Ref<QRV::PackLocalStoreProduct>& pack) {
    const Handle<GameObject> view = ZQEAPI::showOnPopup(TemplatePath::popupSharkCoinGem, pack->packName, nullptr, true);
    view->GetComponent<IAPPackSharkCoinGem>()->setup(pack);
}

}  // namespace

// A shark without an entry here makes onGiftSharkClick do nothing.
const std::map<SharkType, std::string> QRVMenu_MainPopup::sharkPIDs = {
    {SharkType::hammerhead, "com.tarvo.Gulpy.expand1"},
    {SharkType::tiger, "com.tarvo.Gulpy.expand2"},
};

// The touch test comes first, so a blocked click stays silent, while an offline click on an open
// menu brings a notice.
bool QRVMenu_MainPopup::AcceptsOnlineClick() const {
    if (IsMenuTouchBlocked()) return false;
    if (Tarvo::TarvoUtilities::InternetReachable()) return true;
    ZQEAPI::ShowOfflineNotification();
    return false;
}

// Availability is tested last. An offline click therefore brings the offline notice even for an
// entry that is not available, and an online click on such an entry does nothing.
void QRVMenu_MainPopup::OpenOnline(EPopupType popupType, bool available) const {
    if (AcceptsOnlineClick() && available) PopupManager::Instance()->StelwinOpenPopup(popupType);
}

void QRVMenu_MainPopup::OnRechargePackButtonClick() {
    if (AcceptsOnlineClick()) MenuManager::Instance()->OpenRechargePackage();
}

void QRVMenu_MainPopup::OnSummerFestivalButtonClick() { OpenOnline(EPopupType::SummerCelebration); }
void QRVMenu_MainPopup::OnNationalDayCelebrationButtonClick() { OpenOnline(EPopupType::NationalDayCelebration); }
void QRVMenu_MainPopup::OnMermaidPackButtonClick() { OpenOnline(EPopupType::Midautumn); }
void QRVMenu_MainPopup::OnPiratePackButtonClick() { OpenOnline(EPopupType::Pirate); }

void QRVMenu_MainPopup::OnDoubleElevenButtonClick() {
    // The button can outlast the purchase by up to one refresh interval, so the switch and the
    // purchase are read again at the click. The next two handlers do the same.
    const bool bought = FirstchargeUIManager::Instance()->elevenFirstchargeResult;
    OpenOnline(EPopupType::DoubleEleven, AppConfig::Instance().firstchargeActivitySwitch() && !bought);
}

void QRVMenu_MainPopup::OnFirstRechargeButtonClick() {
    const bool bought = FirstchargeUIManager::Instance()->firstchargeResult;
    OpenOnline(EPopupType::FirstRecharge, AppConfig::Instance().newFirstchargeActivitySwitch() && !bought);
}

void QRVMenu_MainPopup::OnAssistancePackageButtonClick() {
    const bool bought = FirstchargeUIManager::Instance()->assistancePackageResult;
    OpenOnline(EPopupType::AssistancePackage, AppConfig::Instance().assistanceGiftActivitySwitch() && !bought);
}

void QRVMenu_MainPopup::OnDragonFishPackageButtonClick() {
    if (!IsMenuTouchBlocked()) ItemGiftUIManager::Instance()->OnDragonFishPackageButtonClick();
}

void QRVMenu_MainPopup::OnPrivacyButtonClick() {
    if (!IsMenuTouchBlocked())
        ZQEAPI::showOnPopup(TemplatePath::popupPrivacyPolicy, TextKey::privacyPolicy, nullptr, true);
}

void QRVMenu_MainPopup::OnCustomerServiceButtonClick() {
    if (!IsMenuTouchBlocked()) ZQEAPI::showOnPopup(TemplatePath::support, TextKey::support, nullptr, true);
}

// Static and without a touch test, because it is also called where there is no overlay. The click
// handler adds the test, and the parents' page is split in the same way.
void QRVMenu_MainPopup::OpenRecordFilingPage() { Browser::Open(kRecordFilingPage.Text()); }

void QRVMenu_MainPopup::OpenParentsPage() { Browser::Open(kParentsPage.Text()); }

void QRVMenu_MainPopup::OnRecordLinkClick() {
    if (!IsMenuTouchBlocked()) OpenRecordFilingPage();
}

void QRVMenu_MainPopup::OnParentButtonClick() {
    if (!IsMenuTouchBlocked()) OpenParentsPage();
}

void QRVMenu_MainPopup::OnPVPButtonClick() {
    if (IsMenuTouchBlocked()) return;
    // The lock is answered first, so checkAutonym runs only for players who can enter the mode.
    if (!PVPUIManager::isEnablePVPMode()) return TellRequiredShark(TextKey::pvpLockDes, kFirstDuelShark);
    QRVKidsValidate::checkAutonym(&OpenDuels);
}

void QRVMenu_MainPopup::OnModeButtonClick() {
    if (!AcceptsOnlineClick()) return;
    if (!QRVModeButton::IsModeEnabled())
        return TellRequiredShark(TextKey::modeLockDesc, QRVModeButton::minDAZUnlockSharkType);
    ReduvIvudirodManager& invaders = *ReduvIvudirodManager::Instance();
    // The setting is on only for the length of TryEnableIt and off again before the menu opens,
    // whatever that call did.
    invaders.mEnabledInSettings = true;
    invaders.TryEnableIt();
    invaders.mEnabledInSettings = false;
    MenuManager::Instance()->OpenMenuReduvIvudirod();
}

void QRVMenu_MainPopup::OnSharkRadioButtonClick() {
    if (!AcceptsOnlineClick()) return;
    if (!QRVHomeButton::IsModeEnabled())
        return TellRequiredShark(TextKey::modeLockDesc, QRVHomeButton::minRadioUnlockSharkType);
    MenuManager::Instance()->OpenMenuSharkRadio();
}

void QRVMenu_MainPopup::OnCardButtonClick() {
    if (IsMenuTouchBlocked()) return;
    // AcceptsOnlineClick is not used here, because this entry reports a missing connection in a
    // popup with a title and a message instead of the short notice.
    if (!Tarvo::TarvoUtilities::InternetReachable()) {
        ShowConnectionProblem("FE_RECHARGE_PACKAGE_NONETWORK_TITLE", "TID_PREVILEGECARD_NONETWORKOVERTIME_TIP");
    } else if (!QRVPVPManager::Instance()->HasUserID()) {
        // Without a user ID the card screen stays closed. The player sees a failure popup, and the
        // log names the cause: the locally saved ID is empty, so opening the weekly and monthly
        // cards reports a failed server connection.
        Debug::LogError("因为 _pvpLocalSavedID 为空 所以访问 PVP 周卡 月卡会提示 连接服务器失败");
        ShowConnectionProblem("QRV_POPUP_TarvoIDFAIL_ERROR_TITLE", "QRV_POPUP_TarvoIDFAIL_ERROR_MSG");
    } else {
        // The flag is static, so clearing it counts for each card button and not just the one
        // clicked.
        CardButton::hasExclamation = false;
        ZQEAPI::savePlayerData();
        MenuManager::Instance()->OpenPrivilegeCard();
    }
}

void QRVMenu_MainPopup::pvpPointClick() {
    if (IsMenuTouchBlocked()) return;
    // Read before the shop opens, so the tracking names the shark that was on show at the click.
    const SharkType shark = SharksCarouselManager::Instance()->ActiveShark;
    QRVPVPManager::Instance()->TryOpenPVPShop(EMenuType::Main);
    QRVTracking::Instance()->entrancePointShop(EnumName(shark));
}

void QRVMenu_MainPopup::onGiftSharkClick() {
    if (IsMenuTouchBlocked()) return;
    const auto productId = sharkPIDs.find(SharksCarouselManager::Instance()->ActiveShark);
    if (productId == sharkPIDs.end()) return;
    const auto pack =
        Tarvo::InAppPurchase::Instance()->GetByProductId(productId->second).As<QRV::PackLocalStoreProduct>();
    // The click ends silently if the product is not found or is not a PackLocalStoreProduct. The
    // callback holds its own reference to the pack, which keeps it alive until the popup is shown.
    if (pack) PopupManager::Instance()->tryOpenIAP({this, [pack] { ShowSharkPack(pack); }});
}

void QRVMenu_MainPopup::onGetSharkViaRechargeClcik() {
    if (IsMenuTouchBlocked()) return;
    // Both showBuyBtn calls give a shark's number, hence the conversion to int. If the national
    // day gives 5 and the summer 7, shark 7 opens the summer popup, shark 5 the national day one
    // and any other shark the recharge. If both gave the same number, the national day would win.
    const int shark = static_cast<int>(SharkStats::OfRoot()->currentShark);
    if (shark == ZhongqiuCelebrationUIManager::Instance()->showBuyBtn()) {
        PopupManager::Instance()->StelwinOpenPopup(EPopupType::NationalDayCelebration);
    } else if (shark == SummerCelebrationUIManager::Instance()->showBuyBtn()) {
        PopupManager::Instance()->StelwinOpenPopup(EPopupType::SummerCelebration);
    } else {
        MenuManager::Instance()->tryOpenRecharge();
    }
}

}  // namespace QRV
