/*
 * Fills the gift popup from a list of rewards and answers its buttons; the granting itself lies
 * with ChurnRewardsManager. Setup picks the first shark, or else the first shop item, as the big
 * reward, then turns what is left into at most two small views cloned from hidden templates.
 * m_alreadySetupRewards links the two steps: the first records the SKU it has shown and the second
 * skips it, so their order matters. The chosen shark or item is kept for the info button.
 */
#include "frontend/churn/Popup_ChurnReward.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/content/GameplayEffects.h"
#include "app/localization/Localization.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "frontend/churn/ChurnRewardsManager.h"
#include "frontend/loaders/SharkMuseumIconsLoader.h"
#include "frontend/sharkinfo/Popup_SharkInfo.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/popups/Popup_BuyItem.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/PopupManager.h"

namespace {

constexpr int kMostSmallRewards = 2;
constexpr int kChestSize = 2;  // of the chests, smallest first

// Gives null for a SKU that is no item, and so also serves as the test by which the big and small
// rewards tell items from the rest.
Ref<ShopItem> ShopItemOf(std::string_view sku) {
    return GameProgress::IsRewardSkuAnItem(sku) ? Rozu::_Instance->_ShopManager->GetItemFromName(sku) : nullptr;
}

void ShowBuyItemInformation(const Ref<ShopItem>& item) {
    const auto popup = PopupManager::Instance()->GetPopup<Popup_BuyItem>(EPopupType::BuyItem);
    popup->Setup(item, nullptr, true, false, {});
    popup->ShowPopup();
}

/// Currencies of one kind are added together; anything else stands once, the last of its SKU in the place of the first.
std::vector<Ref<ChurnReward>> MergedRewards(const std::vector<Ref<ChurnReward>>& rewards) {
    std::vector<Ref<ChurnReward>> merged;
    for (const Ref<ChurnReward>& reward : rewards) {
        const auto same =
            std::ranges::find_if(merged, [&](const Ref<ChurnReward>& kept) { return kept->Sku() == reward->Sku(); });
        // A sum goes into a new object because the entries are shared with the manager, which
        // grants from them later. Coins 500 and Coins 200 show as 700; raising the first entry in
        // place would make the grant 700 + 200.
        if (same == merged.end()) {
            merged.push_back(reward);
        } else if (GameProgress::IsRewardSkuCurrency(reward->Sku())) {
            *same = New<ChurnReward>(reward->Sku(), (*same)->Amount() + reward->Amount());
        } else {
            *same = reward;
        }
    }
    return merged;
}

}  // namespace

REGISTER(ChurnCurrencyRewardView) {
    FIELD(m_backgroundImage);
    FIELD(m_titleLabel);
    FIELD(m_iconImage);
    FIELD(m_amountLabel);
}

REGISTER(ChurnItemRewardView) {
    FIELD(m_backgroundImage);
    FIELD(m_contentButton);
    FIELD(m_titleLabel);
    FIELD(m_typeLabel);
    FIELD(m_iconImage);
    FIELD(m_statsLabel);
}

REGISTER(Popup_ChurnReward) {
    FIELD(m_backgroundVisualsA);
    FIELD(m_backgroundVisualsB);
    FIELD(m_bigRewardTitleBackgroundA);
    FIELD(m_bigRewardTitleBackgroundB);
    FIELD(m_bigRewardContent);
    FIELD(m_bigRewardTitleLabel);
    FIELD(m_bigRewardTypeLabel);
    FIELD(m_bigRewardSharkIconImage);
    FIELD(m_bigRewardItemIconImage);
    FIELD(m_bigRewardInfoButton);
    FIELD(m_smallRewardsContent);
    FIELD(m_smallRewardViewsParent);
    FIELD(m_claimButton);
    FIELD(m_currencyRewardViewPrefab);
    FIELD(m_itemRewardViewPrefab);
    FIELD(m_smallRewardBackgroundColorA);
    FIELD(m_smallRewardBackgroundColorB);
    FIELD(m_coinsLocalizationKey);
    FIELD(m_gemsLocalizationKey);
    MESSAGE(OnButton_Claim);
    MESSAGE(OnButton_BigRewardInfo);
}

void Popup_ChurnReward::Awake() {
    UIPopup::Awake();
    m_claimButton->onClick += {this, &Popup_ChurnReward::OnButton_Claim};
    m_bigRewardInfoButton->onClick += {this, &Popup_ChurnReward::OnButton_BigRewardInfo};
    // Switched off so that the templates don't show beside their copies; each copy is switched on
    // after it is cloned.
    m_currencyRewardViewPrefab->GetGameObject()->SetActive(false);
    m_itemRewardViewPrefab->GetGameObject()->SetActive(false);
}

void Popup_ChurnReward::Setup(const std::vector<Ref<ChurnReward>>& rewards, bool useAlternativePopupVisuals) {
    // SKUs left from an earlier call would make SetupSmallRewards skip rewards that belong to this
    // one.
    m_alreadySetupRewards.clear();
    m_backgroundVisualsA->SetActive(!useAlternativePopupVisuals);
    m_bigRewardTitleBackgroundA->SetActive(!useAlternativePopupVisuals);
    m_backgroundVisualsB->SetActive(useAlternativePopupVisuals);
    m_bigRewardTitleBackgroundB->SetActive(useAlternativePopupVisuals);
    SetupBigReward(rewards);
    SetupSmallRewards(rewards, useAlternativePopupVisuals);
}

void Popup_ChurnReward::SetupBigReward(const std::vector<Ref<ChurnReward>>& rewards) {
    // Cleared first so that at most one of the two is set afterwards, which is what
    // OnButton_BigRewardInfo chooses by.
    m_optionalSharkBigReward.reset();
    m_optionalItemBigReward = nullptr;
    const auto isShark = [](const Ref<ChurnReward>& reward) { return GameProgress::IsRewardSkuAShark(reward->Sku()); };
    const auto isItem = [](const Ref<ChurnReward>& reward) { return ShopItemOf(reward->Sku()) != nullptr; };
    // A shark wins wherever it stands: from {item, shark, Coins} the shark becomes the big reward
    // and the item goes to the small ones.
    if (const auto shark = std::ranges::find_if(rewards, isShark); shark != rewards.end()) {
        const SharkType type = GameProgress::GetRewardSkuShark((*shark)->Sku());
        const Ref<SharkRecord> stats = SharkStats::OfRoot()->GetStats(type);
        m_optionalSharkBigReward = type;
        m_bigRewardTitleLabel->SetText(stats->LocalisedShortName());
        m_bigRewardTypeLabel->SetText(stats->LocalisedName());
        m_bigRewardSharkIconImage->SetSprite(MENUS::SharkMuseumIconsLoader::Instance()->GetBySharkType(type));
        m_bigRewardSharkIconImage->GetGameObject()->SetActive(true);
        m_bigRewardItemIconImage->GetGameObject()->SetActive(false);
        m_alreadySetupRewards.insert((*shark)->Sku());
    } else if (const auto item = std::ranges::find_if(rewards, isItem); item != rewards.end()) {
        m_optionalItemBigReward = ShopItemOf((*item)->Sku());
        m_bigRewardTitleLabel->SetText(m_optionalItemBigReward->LocalisedName());
        m_bigRewardTypeLabel->SetText(ShopManager::GetLocalizedCategory(m_optionalItemBigReward));
        m_bigRewardItemIconImage->SetSprite(Atlas::GetShopItem(m_optionalItemBigReward));
        m_bigRewardItemIconImage->GetGameObject()->SetActive(true);
        m_bigRewardSharkIconImage->GetGameObject()->SetActive(false);
        m_alreadySetupRewards.insert((*item)->Sku());
    } else {
        // Rewards with neither shark nor item, such as currencies alone, leave no big part. The
        // small ones then move to x = 0 and keep their y.
        m_bigRewardContent->SetActive(false);
        m_smallRewardsContent->SetAnchoredPosition({0, m_smallRewardsContent->AnchoredPosition().y});
    }
}

void Popup_ChurnReward::SetupSmallRewards(const std::vector<Ref<ChurnReward>>& rewards,
                                          bool useAlternativePopupVisuals) {
    const Color background = useAlternativePopupVisuals ? m_smallRewardBackgroundColorB : m_smallRewardBackgroundColorA;
    int taken = 0;
    // Merging comes before the limit, so two entries of one currency take one place. With {shark,
    // Coins 500, Coins 200} the shark is skipped as already shown and a single view of Coins 700
    // is added.
    for (const Ref<ChurnReward>& reward : MergedRewards(rewards)) {
        if (taken == kMostSmallRewards) break;
        if (m_alreadySetupRewards.contains(reward->Sku())) continue;
        if (GameProgress::IsRewardSkuCurrency(reward->Sku())) {
            AddCurrencyView(*reward, background);
        } else if (const Ref<ShopItem> item = ShopItemOf(reward->Sku())) {
            AddItemView(item, background);
        } else {
            // A SKU of another kind gets no view and uses up none of the places, since taken rises
            // after a view is added.
            continue;
        }
        m_alreadySetupRewards.insert(reward->Sku());
        ++taken;
    }
}

void Popup_ChurnReward::AddCurrencyView(const ChurnReward& reward, Color background) {
    const Handle<ChurnCurrencyRewardView> view = Instantiate(m_currencyRewardViewPrefab, m_smallRewardViewsParent);
    view->GetGameObject()->SetActive(true);
    // Compared with one SKU alone, so a currency other than Coins gets the title and chest of
    // gems.
    const bool coins = reward.Sku() == "Coins";
    view->m_backgroundImage->SetColor(background);
    view->m_titleLabel->SetText(Localization::instance()->Get(coins ? m_coinsLocalizationKey : m_gemsLocalizationKey));
    // N0 groups the digits by the current culture and drops decimals: 12500 reads 12,500 in
    // English.
    view->m_amountLabel->SetText(Format(Localization::instance()->CurrentCultureInfo(), "{0:N0}", reward.Amount()));
    view->m_iconImage->SetSprite(coins ? Atlas::GetChestOfCoins(kChestSize) : Atlas::GetChestOfGems(kChestSize));
}

void Popup_ChurnReward::AddItemView(const Ref<ShopItem>& item, Color background) {
    const Handle<ChurnItemRewardView> view = Instantiate(m_itemRewardViewPrefab, m_smallRewardViewsParent);
    view->GetGameObject()->SetActive(true);
    view->m_backgroundImage->SetColor(background);
    view->m_titleLabel->SetText(item->LocalisedName());
    view->m_typeLabel->SetText(ShopManager::GetLocalizedCategory(item));
    view->m_iconImage->SetSprite(Atlas::GetShopItem(item));
    // Captures the item by value: the tap comes after this method has returned, and each view must
    // open its own item.
    view->m_contentButton->onClick += {this, [item] { ShowBuyItemInformation(item); }};
    const std::optional<GameplayEffects> effects = ShopManager::GetGameplayEffectsForShopItem(item);
    // No effects, or all of them zero, hides the stats label; the flag also guards the dereference
    // of effects below.
    const bool hasEffects = effects && !effects->IsAllZero();
    view->m_statsLabel->GetGameObject()->SetActive(hasEffects);
    if (hasEffects) view->m_statsLabel->SetText(effects->GetItemText());
}

// Gives nothing itself: closing runs the callback that the manager passed to ShowPopup, and that
// applies the rewards.
void Popup_ChurnReward::OnButton_Claim() { Close(ECloseAction::AcceptButton); }

void Popup_ChurnReward::OnButton_BigRewardInfo() {
    // With neither set, as for currencies alone, a tap does nothing. The gift popup is not closed
    // here, so looking at the information does not give the rewards.
    if (m_optionalSharkBigReward) {
        const auto popup = PopupManager::Instance()->GetPopup<Popup_SharkInfo>(EPopupType::SharkInfo);
        popup->SetShark(*m_optionalSharkBigReward, nullptr, /*isBuying=*/false, /*useGems=*/false,
                        /*fromOffers=*/false);
        popup->ShowPopup();
    } else if (m_optionalItemBigReward) {
        ShowBuyItemInformation(m_optionalItemBigReward);
    }
}

std::optional<Vector3> Popup_ChurnReward::ClaimButtonPosition() const {
    // The manager asks before it shows the popup, and hands even an empty result on to
    // ApplyRewardFromPosition.
    if (!m_claimButton) return std::nullopt;
    return m_claimButton->GetTransform()->Position();
}
