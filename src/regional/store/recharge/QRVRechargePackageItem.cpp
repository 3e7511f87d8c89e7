/*
 * One reward row of the recharge menu, from its look to its claim. Init copies the reward, builds
 * the visuals once and picks one of three states: claimed, claimable or still below the needed
 * total. A tap starts the Claim routine, which grants the reward or, if the player owns it
 * already, pays its conversion currency. Those paths end in FinishClaim, which marks the reward,
 * redraws the row, opens the popup and reports the claim; Claim then saves the player data.
 */
#include "regional/store/recharge/QRVRechargePackageItem.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "analytics/tracking/QRVTracking.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/content/GameplayEffects.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/currency/Currency.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/widgets/SmallViews.h"
#include "regional/store/IAPRechargeRewards_CN.h"
#include "regional/store/recharge/Menu_RechargePackage.h"
#include "regional/store/recharge/Popup_QRVGetRechargeReward.h"
#include "regional/store/recharge/RechargeRewardModels.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/popups/Popup_BuyItem.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace QRV {
namespace {

constexpr const char* kIconFolder = "Textures/ShopIcons/";
constexpr const char* kEventId = "RechargeSystem";
constexpr const char* kMessageId = "Recharge";
constexpr const char* kCollectedContext = "RechargeSystemCollected";

Ref<ShopItem> ShopItemOf(std::string_view key) { return Rozu::_Instance->_ShopManager->GetItemFromName(key); }

// Claim popups are added to this layer, so no children means that the player has closed the last
// one.
bool PopupLayerIsEmpty() { return GUIRoot::Instance()->GetLoadingScreenLayerTransform()->ChildCount() == 0; }

}  // namespace

REGISTER(QRVRechargePackageItem) {
    FIELD(m_textName);
    FIELD(m_btnInfo);
    FIELD(m_imageItem);
    FIELD(m_item3D);
    FIELD(m_itemInfo);
    FIELD(m_itemImage);
    FIELD(m_canRecv);
    FIELD(m_notRecv);
    FIELD(m_notRecvText);
    FIELD(m_hasRecv);
    MESSAGE(OnInfoButtonClick);
    MESSAGE(OnRecvButtonClick);
}

void PayRechargeCurrency(std::string_view key, int amount) {
    const auto source = TarvoAnalytics::CURRENCY_SOURCES::Recharge;
    const auto mode = SharkStats::EAddCurrencyMode::Animated;
    // The key must match letter for letter; one that is neither Coins nor Gems pays nothing.
    if (key == "Coins") {
        Currency::addCoins(amount, source, mode);
    } else if (key == "Gems") {
        Currency::addGems(amount, source, mode);
    }
}

void QRVRechargePackageItem::Init(const RechargeRewardInfo* rewardInfo, Ref<IAPRechargeRewards_CN> rechargeConfig,
                                  int currentRechargeCount) {
    // The copy frees the row from the caller's pointer, which leads into the config's list or to a
    // local variable in FinishClaim.
    m_rewardInfo = rewardInfo ? std::optional(*rewardInfo) : std::nullopt;
    m_rechargeConfig = std::move(rechargeConfig);
    m_currentRechargeCount = currentRechargeCount;
    if (!m_rewardInfo) {
        GetGameObject()->SetActive(false);
        return;
    }
    // Init runs again on every refresh and after a claim. The exchange lets only the first call
    // with a reward build the visuals, so no second model is created; later calls update just the
    // state below.
    if (!std::exchange(m_hasInit, true)) BuildVisuals();
    const bool claimed = m_rewardInfo->isClaimed();
    // A claimed reward ignores the total. Otherwise, with 100 needed, a total of 60 is below and
    // shows the progress, while 100 itself can be claimed. Exactly one of the three objects is
    // therefore on.
    const bool below = !claimed && m_rewardInfo->m_rechargeCount > m_currentRechargeCount;
    m_hasRecv->SetActive(claimed);
    m_notRecv->SetActive(below);
    m_canRecv->SetActive(!claimed && !below);
    if (below) WriteProgress();
}

void QRVRechargePackageItem::WriteProgress() {
    m_notRecvText->SetText(Format(Localization::instance()->Get("QRV_RECHARGE_RECV_COUNT"), m_currentRechargeCount,
                                  m_rewardInfo->m_rechargeCount));
}

SharkType QRVRechargePackageItem::Shark() const {
    return ParseEnum<SharkType>(m_rewardInfo->m_itemKey, Casing::Ignore);
}

void QRVRechargePackageItem::BuildVisuals() {
    // All optional parts start hidden, and each type's branch turns on what it needs.
    m_imageItem->GetGameObject()->SetActive(false);
    m_item3D->SetActive(false);
    m_itemImage->SetActive(false);
    m_btnInfo->GetGameObject()->SetActive(m_rewardInfo->m_itemType != RechargeItemType::CurrencyType);
    switch (m_rewardInfo->m_itemType) {
        case RechargeItemType::SharkType:
            // A shark with a custom icon gets no model and no new name, so the row keeps its own,
            // and Set3DProjectActive has nothing to switch.
            if (!m_rewardInfo->isCustomIcon()) BuildShark();
            break;
        case RechargeItemType::PetType: BuildPet(); break;
        case RechargeItemType::CurrencyType: {
            ShowCurrencyIcon();
            // The key Coins, for example, gives QRV_AMOUNT_COINS, whose text takes the amount.
            const std::string key = "QRV_AMOUNT_" + Text::ToUpper(m_rewardInfo->m_itemKey);
            m_textName->SetText(Localization::instance()->Get(key, m_rewardInfo->m_itemCount));
            break;
        }
        case RechargeItemType::ConsumablesType: break;  // the row's own picture and name
        case RechargeItemType::ItemType: BuildItem(); break;
    }
    WriteProgress();
}

void QRVRechargePackageItem::BuildShark() {
    m_item3D->SetActive(true);
    const SharkType shark = Shark();
    m_textName->SetText(SharkStats::OfRoot()->GetStats(shark)->LocalisedName());
    m_perfab3dObject = RechargeRewardModels::CreatePlayerShark(shark, *m_rewardInfo, m_item3D->GetTransform());
}

void QRVRechargePackageItem::BuildPet() {
    m_item3D->SetActive(true);
    m_perfab3dObject = RechargeRewardModels::CreateAccessory(*m_rewardInfo, true, 1, m_item3D->GetTransform());
    WriteItemTexts();
}

void QRVRechargePackageItem::BuildItem() {
    m_item3D->SetActive(true);
    m_perfab3dObject = RechargeRewardModels::CreateAccessory(*m_rewardInfo, false, 1, m_item3D->GetTransform());
    // Without a model the holder goes off again and the shop icon is shown instead.
    if (!m_perfab3dObject) {
        m_item3D->SetActive(false);
        ShowCurrencyIcon();
    }
    WriteItemTexts();
}

void QRVRechargePackageItem::ShowCurrencyIcon() {
    m_imageItem->GetGameObject()->SetActive(true);
    // Items without a model use this as well as currencies; the picture's name is the reward's
    // key.
    m_imageItem->SetSprite(Resources::Load<Sprite>(kIconFolder + m_rewardInfo->m_itemKey));
}

void QRVRechargePackageItem::WriteItemTexts() {
    const Ref<ShopItem> item = ShopItemOf(m_rewardInfo->m_itemKey);
    // For an unknown item the labels keep the text they had.
    if (!item) return;
    m_textName->SetText(Localization::instance()->Get(item->NameLocalisationKey()));
    const std::optional<GameplayEffects> effects = ShopManager::GetGameplayEffectsForShopItem(item);
    const std::string description = effects ? effects->GetItemText() : std::string();
    // The info panel was hidden by BuildVisuals and stays so when there is nothing to say about
    // the item's effects.
    if (description.empty()) return;
    m_itemImage->SetActive(true);
    m_itemInfo->SetText(description);
}

void QRVRechargePackageItem::Set3DProjectActive(bool active) {
    if (m_perfab3dObject) m_perfab3dObject->SetActive(active);
}

// A row without a model counts as inactive, which the menu's comparison each frame depends on.
bool QRVRechargePackageItem::Is3DProjectActive() const { return m_perfab3dObject && m_perfab3dObject->ActiveSelf(); }

void QRVRechargePackageItem::OnInfoButtonClick() {
    if (!m_rewardInfo) return;
    // Sharks have their own info view; the other types are looked up in the shop, and a key
    // unknown there opens nothing.
    if (m_rewardInfo->m_itemType == RechargeItemType::SharkType) return QRVShowSharkInfo::showSharkInfo(Shark());
    const Ref<ShopItem> item = ShopItemOf(m_rewardInfo->m_itemKey);
    if (!item) return;
    const Handle<Popup_BuyItem> popup = PopupManager::Instance()->GetPopup<Popup_BuyItem>(EPopupType::BuyItem);
    popup->Setup(item);
    // The purchase popup serves only as a description here, so its buy button goes before it is
    // shown.
    popup->hideBuyButton();
    popup->ShowPopup();
}

void QRVRechargePackageItem::OnRecvButtonClick() {
    // The routine waits at least a frame before the reward is marked as claimed. In that time
    // isClaimed is still false, and m_claiming alone keeps a second tap from granting the reward
    // twice.
    if (!m_rewardInfo || m_claiming || m_rewardInfo->isClaimed()) return;
    m_claiming = true;
    StartRoutine(Claim());
}

Routine QRVRechargePackageItem::Claim() {
    co_await NextFrame();
    switch (m_rewardInfo->m_itemType) {
        case RechargeItemType::SharkType: {
            const SharkType shark = Shark();
            claimShark();
            if (SharkStats::IsEvolvedShark(shark)) {
                // The evolved form comes with its base, once the player has closed the claim popup.
                while (!PopupLayerIsEmpty()) co_await NextFrame();
                const SharkType base = SharkStats::GetBasicSharkFromEvolved(shark);
                // The menu is looked up only after the wait, since the player may have left it in
                // the meantime.
                const Handle<Menu_RechargePackage> menu =
                    MenuManager::Instance()->GetCurrentMenu().As<Menu_RechargePackage>();
                const Handle<QRVRechargePackageItem> baseRow = menu ? menu->GetItem(base) : nullptr;
                if (baseRow) {
                    // The base shark's row is claimed whatever total it asks for. If the player
                    // owns the base already, this pays that row's conversion instead.
                    baseRow->claimShark();
                } else {
                    // With no row for the base, it is unlocked without a popup or a claim report.
                    QRVTool::UnlockShark(base, unlockSharkSource);
                }
            }
            break;
        }
        case RechargeItemType::CurrencyType:
            PayRechargeCurrency(m_rewardInfo->m_itemKey, m_rewardInfo->m_itemCount);
            FinishClaim(false);
            break;
        case RechargeItemType::PetType:
        case RechargeItemType::ConsumablesType:
        case RechargeItemType::ItemType: ClaimItem(); break;
    }
    // Saving comes last so that one save covers the base shark too.
    ZQEAPI::savePlayerData();
    m_claiming = false;
}

void QRVRechargePackageItem::ClaimItem() {
    const Ref<ShopItem> item = ShopItemOf(m_rewardInfo->m_itemKey);
    const int owned = Rozu::_Instance->_InventoryManager->GetItemQuantity(m_rewardInfo->m_itemKey);
    // An item that the shop does not know counts as one that can be carried once.
    const int most = item ? item->MaxCarryable() : 1;
    // Any owned unit converts, also of an item that can be carried many times.
    if (owned != 0 || owned >= most) {
        PayRechargeCurrency(m_rewardInfo->m_conversionKey, m_rewardInfo->m_conversionCount);
        FinishClaim(true);
        return;
    }
    Rozu::_Instance->_InventoryManager->AddItemToInventory(m_rewardInfo->m_itemKey, m_rewardInfo->m_itemCount, true);
    FinishClaim(false);
}

Ref<SharkRecord> QRVRechargePackageItem::claimShark() {
    const Ref<SharkRecord> record = SharkStats::OfRoot()->GetStats(Shark());
    // Claim also calls this on the base shark's row, which may have been claimed earlier by
    // itself; without this test it would pay out again.
    if (m_rewardInfo->isClaimed()) return record;
    if (record->m_progress.playLocked) {
        QRVTool::UnlockShark(record->sharkType(), unlockSharkSource);
        // The menu reads this flag on the way out and makes the carousel load its sharks again.
        Menu_RechargePackage::needReloadShark = true;
        FinishClaim(false);
    } else {
        PayRechargeCurrency(m_rewardInfo->m_conversionKey, m_rewardInfo->m_conversionCount);
        FinishClaim(true);
    }
    return record;
}

void QRVRechargePackageItem::FinishClaim(bool conversion) {
    // Init replaces m_rewardInfo, so a separate copy serves all the steps below.
    const RechargeRewardInfo reward = *m_rewardInfo;
    // Marked before Init, which reads isClaimed to choose the state that the row shows.
    reward.claim();
    Init(&reward, m_rechargeConfig, m_currentRechargeCount);
    Popup_QRVGetRechargeReward::show(&reward, m_rechargeConfig, conversion);
    TarvoAnalytics::ReportLiveEventPrizeCollected(kEventId, kMessageId, EnumName(reward.m_itemType), reward.m_itemCount,
                                                  reward.m_itemKey, reward.m_rechargeCount);
    // The pack's name joins key and amount: 50 Gems are reported as Gems_50.
    QRVTracking::Instance()->IAPPackClick(Concat(reward.m_itemKey, "_", reward.m_itemCount), kCollectedContext,
                                          kEventId);
}

}  // namespace QRV
