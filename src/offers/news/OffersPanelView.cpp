/*
 * Fills one offer card from its NewsOffer and keeps its countdown running. Setup stores the offer,
 * looks up its store product and folds rewards of the same currency into the main cell before any
 * cell is laid out. Folding and the discount cap write back into the shared offer, so other
 * holders of it see the changes. Update refreshes the timer once a second. A buy press goes out
 * through OnButtonPurchase, and PurchaseDone is a separate call that turns the card to its bought
 * look.
 */
#include "offers/news/OffersPanelView.h"

#include <algorithm>

#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/utilities/UtilValues.h"
#include "frontend/carousel/UIMenu_Main_SharkNavigator.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "offers/news/NewsOffer.h"
#include "offers/news/NewsOfferManager.h"
#include "offers/news/NewsOfferRules.h"
#include "run/input/InputManager.h"
#include "shop/catalog/ShopItem.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "shop/popups/NewsOfferItemRewardView.h"
#include "ui/framework/MenuManager.h"
#include "ui/widgets/ButtonAddOns.h"

namespace {

constexpr float kMaxDiscount = 99;     // percent
constexpr float kCountdownPeriod = 1;  // seconds
constexpr float kPurchasedTitleAlpha = 0.5f;

// Switches the whole box around the label, not just its text. A label that is not set is skipped.
void SetParentActive(const Handle<Label>& label, bool active) {
    if (label) label->GetTransform()->Parent()->GetGameObject()->SetActive(active);
}

}  // namespace

REGISTER(OffersPanelView) {
    FIELD(m_discountLabel);
    FIELD(m_discountTimer);
    FIELD(m_offerTitle);
    FIELD(m_priceLabel);
    FIELD(m_notification);
    FIELD(m_rewardedItems);
    FIELD(m_purchasedPanel);
    FIELD(m_timerPanel);
    MESSAGE(OnButton_Purchase);
}

void OffersPanelView::Setup(const Ref<NewsOffer>& offer) {
    mOffer = offer;
    if (!offer->iapProductID.empty()) {
        m_rewardProduct = Tarvo::InAppPurchase::Instance()->GetByProductId(
            NewsOfferManager::GetProductIDfromPlatformID(offer->iapProductID));
    }
    m_notification->SetActive(offer->numberOfViews == 0);
    FoldRewardsIntoMainCell();
    // Must come after the folding: both layouts skip fused rewards, and the positioned one also
    // reads the product position that folding may have lowered.
    offer->useItemPositions ? LayOutByPositions() : LayOutInDefaultOrder();
    ShowDiscountAndPrice();
    RefreshCountdown();
    RemoveGamepadFocus();
    m_offerTitle->SetText(offer->title.empty() ? "" : Localization::instance()->Get(offer->title));
    for (const Handle<NewsRewardCell>& cell : m_rewardedItems) cell->mOfferPanel = this;
}

// Adds rewards of the currency that the product itself sells to the product's amount, so they show
// as one cell. A product of 100 gems at position 2 with a reward of 20 "Gems" at position 1
// becomes 120 gems at position 1. The amount starts again from the product's own count, so a
// second Setup with the same offer gives the same sum.
void OffersPanelView::FoldRewardsIntoMainCell() {
    using namespace Tarvo::IAP;
    if (!m_rewardProduct) return;
    std::string_view folded;
    if (const auto coins = m_rewardProduct.As<CoinsLocalStoreProduct>()) {
        mOffer->iapProductAmount = coins->NumCoins();
        folded = "Coins";
    } else if (const auto gems = m_rewardProduct.As<GemsLocalStoreProduct>()) {
        mOffer->iapProductAmount = gems->NumGems();
        folded = "Gems";
    } else {
        // Other kinds of product have no amount to add to, so their rewards keep their own cells.
        return;
    }
    for (NewsOffer::Reward& reward : mOffer->rewards) {
        if (reward.itemKey != folded) continue;
        mOffer->iapProductAmount += reward.quantity;
        mOffer->iapProductPosition = std::min(mOffer->iapProductPosition, reward.position);
        reward.hasBeenFused = true;
    }
}

// The product takes the first cell and the unfused rewards follow in list order. Rewards beyond
// the last cell are not shown, and cells left over are hidden.
void OffersPanelView::LayOutInDefaultOrder() {
    size_t cell = 0;
    // Switches on the next cell and moves past it. It does not check the range, so callers must
    // know that a cell is left.
    const auto show = [this, &cell]() -> NewsRewardCell& {
        m_rewardedItems[cell]->GetGameObject()->SetActive(true);
        return *m_rewardedItems[cell++];
    };
    if (m_rewardedItems.empty()) return;
    ShowMainProduct(show());
    for (const NewsOffer::Reward& reward : mOffer->rewards) {
        if (!reward.hasBeenFused && cell < m_rewardedItems.size()) show().Setup(reward);
    }
    for (; cell < m_rewardedItems.size(); ++cell) m_rewardedItems[cell]->GetGameObject()->SetActive(false);
}

// Positions only rank the entries, so gaps leave no empty cells. With the product at 4 and rewards
// at 1 and 9, the sorted list is 1, 4, 9: the first cell shows reward 1, the second the product,
// the third reward 9.
void OffersPanelView::LayOutByPositions() {
    std::vector<int> positions = {mOffer->iapProductPosition};
    for (const NewsOffer::Reward& reward : mOffer->rewards) {
        if (!reward.hasBeenFused) positions.push_back(reward.position);
    }
    std::ranges::sort(positions);
    for (size_t cell = 0; cell < m_rewardedItems.size(); ++cell) {
        NewsRewardCell& view = *m_rewardedItems[cell];
        view.GetGameObject()->SetActive(cell < positions.size());
        if (cell >= positions.size()) continue;
        if (positions[cell] == mOffer->iapProductPosition) {
            ShowMainProduct(view);
            continue;
        }
        const auto reward = std::ranges::find(mOffer->rewards, positions[cell], &NewsOffer::Reward::position);
        if (reward != mOffer->rewards.end()) view.Setup(*reward);
    }
}

// An offer whose product left the store has nothing to show in its main cell.
void OffersPanelView::ShowMainProduct(NewsRewardCell& cell) const {
    if (!m_rewardProduct) return cell.GetGameObject()->SetActive(false);
    cell.Setup(m_rewardProduct, mOffer);
}

void OffersPanelView::ShowDiscountAndPrice() {
    const bool discounted = mOffer->discount > 0;
    if (discounted) {
        // The cap is stored in the offer itself: 120 becomes 99 and shows as "-99%". A fraction is
        // rounded, so 33.4 shows as "-33%".
        mOffer->discount = std::min(mOffer->discount, kMaxDiscount);
        m_discountLabel->SetText(Concat("-", static_cast<int>(std::round(mOffer->discount)), "%"));
    }
    SetParentActive(m_discountLabel, discounted);
    // The price stays blank without a product, or while the product has no store information.
    const auto info = m_rewardProduct ? m_rewardProduct->RemoteProductInfo() : nullptr;
    m_priceLabel->SetText(info ? info->FormattedPrice() : "");
}

// Starts the one-second count again. The time left is worked out afresh from the clock, so uneven
// frames add no drift, and an offer that has run out shows zero, not a negative time.
void OffersPanelView::RefreshCountdown() {
    m_sinceCountdown = 0;
    const int left = NewsOfferRules::SecondsLeft(*mOffer, DateTime::Now());
    m_discountTimer->SetText(Util::TimeLeftToString2Units(std::max(0, left)));
}

void OffersPanelView::Update() {
    // The card may be updated before Setup has given it an offer.
    if (!mOffer) return;
    m_sinceCountdown += Time::UnscaledDelta();
    if (m_sinceCountdown >= kCountdownPeriod) RefreshCountdown();
}

/// Without a gamepad the card itself takes no focus: its buy button is pressed directly.
void OffersPanelView::RemoveGamepadFocus() {
    const Handle<InputManager> input = InputManager::Instance();
    // No input manager counts as no gamepad. The components are destroyed here, not just switched
    // off.
    if (input && input->HasJoypadConnected()) return;
    if (const auto animator = GetComponent<Animator>()) DestroyImmediate(animator);
    if (const auto addOns = GetComponent<ButtonAddOns>()) DestroyImmediate(addOns);
    if (const auto button = GetComponent<Button>()) DestroyImmediate(button);
}

void OffersPanelView::OnButton_Purchase() {
    // Presses on an offer already bought are dropped. Otherwise the card hands itself to its
    // owner, which must have set the callback; without one the press does nothing.
    if (mOffer && mOffer->availableState == NewsOffer::AvailabilityState::Purchased) return;
    if (OnButtonPurchase) OnButtonPurchase(this);
}

// Changes only the card's look and, for a shark pack, the main menu. The offer's own state is left
// as it is.
void OffersPanelView::PurchaseDone() {
    m_purchasedPanel->SetActive(true);
    SetParentActive(m_discountTimer, false);
    SetParentActive(m_priceLabel, false);
    m_timerPanel->SetActive(false);
    m_offerTitle->SetAlpha(kPurchasedTitleAlpha);
    if (!mOffer || mOffer->mainRewardType != NewsOffer::MainReward::SharkPack) return;
    const Handle<UIMenu_Main> menu = MenuManager::Instance()->GetCurrentMenu().As<UIMenu_Main>();
    // With another menu open there is no shark row to update, so the rest is skipped.
    if (!menu) return;
    const SharkType shark = mOffer->sharkOfferedForIAP;
    // For an evolved shark the menu evolves its basic form first, before the navigator is told of
    // the purchase.
    if (SharkStats::IsEvolvedShark(shark)) menu->EvolveShark(SharkStats::GetBasicSharkFromEvolved(shark), false);
    if (menu->m_sharkNavigator) menu->m_sharkNavigator->SharkBought(shark);
}

// Gives null when no cell holds a skin, so callers must check the result.
Ref<ShopItem> OffersPanelView::GetSkin() const {
    for (const Handle<NewsRewardCell>& cell : m_rewardedItems) {
        const Ref<ShopItem> item = cell->GetShopItem();
        if (item && item->itemtype == ShopItem::ItemType::Skin) return item;
    }
    return nullptr;
}
