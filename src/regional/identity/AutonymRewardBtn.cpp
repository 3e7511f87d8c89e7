/*
 * Offers the reward for real-name registration on the shark carousel and leads the player through
 * claiming it. Update decides each frame whether and how the button shows. A click opens the
 * reward popup, and closing that starts either the real-name flow or GrantReward. The saved
 * ANTIADDICTION_CLAIMED flag divides the two phases: once it is set, a click only shows the skin
 * popup.
 */
#include "regional/identity/AutonymRewardBtn.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Register.h"
#include "engine/ui/Label.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "regional/identity/QRVKidsValidate.h"
#include "regional/identity/minors/QRVKidsRewardPopup.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/currency/Currency.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/save/UserDataKey.h"
#include "regional/shell/widgets/QRVTipReward.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/EPopupType.h"

REGISTER_AS(QRV::AutonymRewardBtn, "AutonymRewardBtn") {
    FIELD(unfinish);
    FIELD(finished);
    FIELD(textLocalize);
    MESSAGE(onClick);
}

namespace QRV {
namespace {

constexpr SharkType kRewardShark = SharkType::greatWhite;
constexpr size_t kRewardSharkItem = 1;  // the reward list's entry that the great white wears at once
constexpr int kCoins = 0;               // the atlas's currency type
constexpr const char* kSkinRewardTemplate = "prefabs/QRVAntiAddictionSkinReward";
constexpr const char* kSkinRewardTitle = "QRV_REALNAME_REWARD_SHARKSKIN_UITITLE";

bool IsClaimed() { return QRVTool::getUserDataByKey(UserDataKey::ANTIADDICTION_CLAIMED, false); }

bool IsRealNamed() { return QRVKidsValidate::Instance()->isRealNamed(); }

// Here locked simply means not owned.
bool IsLockedForPlay(SharkType shark) { return !SharkStats::OfRoot()->IsSharkOwned(shark); }

std::string Localized(std::string_view key) { return Localization::instance()->Get(key); }

}  // namespace

// The great white passes canShow whenever any shark does, so a failure here means the button could
// never appear and none is made. The caller has to expect null.
Handle<AutonymRewardBtn> AutonymRewardBtn::createOn(const Handle<Transform>& parent, const Handle<UIMenu>& uIMenu) {
    if (!QRVKidsValidate::RewardEnable() || !canShow(kRewardShark)) return nullptr;
    return doCreateOn<AutonymRewardBtn>(parent, uIMenu, "prefabs/AutonymRewardBtn");
}

// Until the claim the button shows beside every shark. Afterwards it shows only beside the great
// white, and only while that shark is not owned.
bool AutonymRewardBtn::canShow(SharkType sharkType) {
    if (!IsClaimed()) return true;
    return sharkType == kRewardShark && IsLockedForPlay(kRewardShark);
}

// Update hides this parent rather than the single state objects, so unfinish needs to have one.
void AutonymRewardBtn::Awake() { root = unfinish->GetTransform()->Parent()->GetGameObject(); }

void AutonymRewardBtn::Update() {
    // Polled, so scrolling the carousel or finishing a claim changes the button without an event.
    if (!canShow(SharksCarouselManager::Instance()->ActiveShark)) {
        root->SetActive(false);
        return;
    }
    root->SetActive(true);
    unfinish->SetActive(!IsRealNamed());
    finished->SetActive(IsRealNamed());
    textLocalize->SetText(
        Localized(IsClaimed() ? "QRV_REALNAME_REWARD_SHARKSKIN_ICONGOT" : "QRV_REALNAME_REWARD_TITLE"));
}

void AutonymRewardBtn::onClick() {
    if (isMenuTouchBlocked()) return;
    // After the claim the popup gets no close callback, so nothing can be granted a second time
    // from here.
    if (IsClaimed()) {
        ZQEAPI::showOnPopup(kSkinRewardTemplate, kSkinRewardTitle, nullptr, true);
        return;
    }
    // The accept button's text depends on the real-name state, matching the two ways that
    // OnRewardPopupClosed can go.
    QRVKidsRewardPopup::show({.title = "QRV_REALNAME_REWARD_TITLE",
                              .messageUp = "QRV_KID_NO_NET_C",
                              .acceptButton = IsRealNamed() ? "QRV_ANTIADD_POPUP_MSG4_2" : "QRV_VISITORMODE_BTN2",
                              .titleIconType = QRVKidsRewardPopup::TitleIconType::Hide,
                              .onClose = {this, &AutonymRewardBtn::OnRewardPopupClosed},
                              .alwaysShowCloseButton = true,
                              .showTimeTip = false});
}

// Every close action except the X button counts as accepting. The real-name state is read again
// here, as it may have changed while the popup was open. Starting the flow grants nothing by
// itself; the player claims with a later click.
void AutonymRewardBtn::OnRewardPopupClosed(ECloseAction action) {
    if (action == ECloseAction::PopupXButton) return;
    if (!IsRealNamed()) return QRVKidsValidate::Instance()->StartFlow(/*silent=*/false);
    GrantReward();
}

// Does not test the claimed flag itself but relies on onClick for that. Rewards that are neither
// items nor currency are passed over.
void AutonymRewardBtn::GrantReward() {
    const Ref<ShopManager> shop = Rozu::_Instance->_ShopManager;
    const Ref<InventoryManager> inventory = Rozu::_Instance->_InventoryManager;
    const SharkType shown = SharksCarouselManager::Instance()->ActiveShark;
    QRVTipReward::Items lines;
    const std::vector<RechargeRewardInfo>& rewards = QRVKidsValidate::Instance()->antiAddictionRewardList();
    for (size_t i = 0; i < rewards.size(); ++i) {
        const RechargeRewardInfo& reward = rewards[i];
        if (reward.m_itemType == RechargeItemType::ItemType) {
            // Every item is equipped on the shark now shown in the carousel, whichever it is.
            inventory->AddItemToInventory(reward.m_itemKey, reward.m_itemCount, /*autoEquip=*/true, shown);
            // The second entry of the list is also put on the great white while it is not owned,
            // so the order of the reward list matters. The item has to be in the inventory before
            // it is equipped.
            if (i == kRewardSharkItem && IsLockedForPlay(kRewardShark)) {
                inventory->SetEquipped(kRewardShark, reward.m_itemKey, true);
            }
            // An item with a custom icon is granted like the others but gets no line in the tip.
            if (!reward.customIcon) {
                lines.push_back(
                    {shop->GetItemFromName(reward.m_itemKey)->LocalisedName(), Atlas::GetShopItem(reward.m_itemKey)});
            }
        } else if (reward.m_itemType == RechargeItemType::CurrencyType) {
            Currency::addCoins(reward.m_itemCount, TarvoAnalytics::CURRENCY_SOURCES::RealNameReward,
                               SharkStats::EAddCurrencyMode::Animated);
            lines.push_back({std::to_string(reward.m_itemCount) + Localized("FE_POPUP_IAP_COINS"),
                             Atlas::GetCurrencyIconByAmount(reward.m_itemCount, kCoins)});
        }
    }
    // Set after the rewards are added and before the save, so that one save holds both. Saved
    // without the flag, the package could be claimed again after a restart.
    QRVTool::setUserDataByKey(UserDataKey::ANTIADDICTION_CLAIMED, true);
    Rozu::SaveGame();
    TarvoAnalytics::ReportLiveEventPrizeCollected("realname", "realnamereward", "package", 1, "realnamepackage", 0);
    QRVTipReward::show(lines, {this, &AutonymRewardBtn::ShowSkinReward});
}

// However the popup is closed, the carousel moves to the great white. While that shark is not
// owned, canShow still holds there, so the button stays in view after the claim.
void AutonymRewardBtn::ShowSkinReward() {
    ZQEAPI::showOnPopup(
        kSkinRewardTemplate, kSkinRewardTitle,
        {Keep(this), [](ECloseAction) { SharksCarouselManager::Instance()->ScrollToShark(kRewardShark); }}, false,
        "QRV_REALNAME_REWARD_SHARKSKIN_UIBTN");
}

}  // namespace QRV
