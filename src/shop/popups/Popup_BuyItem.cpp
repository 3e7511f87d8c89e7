/*
 * Presents one shop item with its price, effects and owned amount, and decides what its button
 * does. The setup works out once whether the item is already owned and which currency is missing,
 * and the click handler and the close button then rely on those flags. Units of a stackable item
 * are bought here, after which the popup is set up again with the new amount. An item carried once
 * is only confirmed by the close action, if need be after a top-up. The amount owned at opening is
 * kept, so that closing can tell whether anything was bought.
 */
#include "shop/popups/Popup_BuyItem.h"
#include "shop/currency/AffordablePrice.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/tasks/TaskExtensions.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "offers/crosspromo/GameCrossPromoManager.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/catalog/ShopManager.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/inventory/AccessoriesSetManager.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/popups/ShopViews.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/PopupManager.h"
#include "ui/widgets/ButtonAddOns.h"

using namespace ShopViews;
using TarvoAnalytics::ETopUpAction;
using TarvoAnalytics::ETopUpOrigin;

namespace {

constexpr Vector2 kQuantitySize{150, 100};
constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.25f;

InventoryManager& Owned() { return *Rozu::_Instance->_InventoryManager; }

// Compares the price with the balance of the item's own currency. A balance equal to the price is
// enough: 50 gems pay for an item of 50 gems.
bool CanPayFor(const ShopItem& item) {
    const Ref<SharkStats> wallet = SharkStats::OfRoot();
    return (item.IsPaidInGems() ? wallet->PremiumCurrency : wallet->Currency) >= item.DiscountedPrice();
}

void ReportFunnel(ETopUpAction action) {
    TarvoAnalytics::ReportTopUpFunnel(action, ETopUpOrigin::BuyItem, "none", "none");
}

}  // namespace

REGISTER(GameEffectDescription) {
    FIELD(m_effectPanel);
    FIELD(m_description);
    FIELD(m_amountContainer);
    FIELD(m_amount);
}

REGISTER(Popup_BuyItem) {
    FIELD(m_itemName);
    FIELD(m_category);
    FIELD(m_description);
    FIELD(m_priceGroup);
    FIELD(m_price);
    FIELD(m_itemIcon);
    FIELD(m_currencyIcon);
    FIELD(m_gem);
    FIELD(m_quantity);
    FIELD(m_tierLabel);
    FIELD(m_buyButton);
    FIELD(m_gameEffectsPanel);
    FIELD(m_gameEffects);
    FIELD(m_maxCarriableColor);
    MESSAGE(OnBuyItemClicked);
}

void Popup_BuyItem::OnEnable() { RectTransform::Require(*m_quantity)->SetSizeDelta(kQuantitySize); }

void Popup_BuyItem::Setup(const Ref<ShopItem>& item) { Setup(item, nullptr, false); }

void Popup_BuyItem::Setup(Ref<ShopItem> item, const Ref<CrossPromo>& crossPromo, bool fromOffers, bool buyingSkin,
                          std::string setSku) {
    SetupTarvo(item, crossPromo, fromOffers, buyingSkin, std::move(setSku));
    // The optional is filled at the first setup only, and a stored 0 counts as filled. With no
    // jacket at opening it holds 0, and the setup that follows a purchase, when the amount is 1,
    // leaves it at 0 for needAttachAccessories.
    if (item->itemtype == ShopItem::ItemType::FlakJacket && !initAmount) initAmount = m_itemsAmount;
}

void Popup_BuyItem::SetupTarvo(Ref<ShopItem> item, const Ref<CrossPromo>& crossPromo, bool onlyInfo, bool buyingSkin,
                               std::string setSku) {
    m_shopItem = item;
    mSetSku = std::move(setSku);
    m_itemName->SetText(item->LocalisedName());
    m_itemIcon->SetSprite(Atlas::GetShopItem(item));
    // A skin purchase never counts as already bought. Otherwise the item is bought once the carry
    // limit is reached, so 1 of 1 or 5 of 5 qualifies, but 4 of 5 does not.
    m_itemIsBought = !buyingSkin && Owned().GetItemQuantity(item->id) >= item->MaxCarryable();
    // At most one of these two flags is true, because the item's currency decides which one can be
    // set.
    m_isTopupPremium = item->IsPaidInGems() && !CanPayFor(*item);
    m_isTopupSoft = !item->IsPaidInGems() && !CanPayFor(*item);

    ShowPrice(crossPromo);
    m_category->SetText(ShopManager::GetLocalizedCategory(item));
    ShowEffects();
    // Has to follow ShowPrice, since it may write an install, event or collect text over the
    // price.
    ShowBuyState(crossPromo);
    if (onlyInfo || item->IsLocked() == ShopItem::LockState::lockedVisible) hideBuyButton();
    // Has to follow ShowEffects, because a full stack replaces the description written there.
    UpdateMaxCarriable();
    // Taken after UpdateMaxCarriable has read the owned amount. OnButtonClose compares the two to
    // see whether the stack grew.
    m_itemsAmountBegining = m_itemsAmount;
    AccessoriesSetManager::ShowTierLabel(m_tierLabel, item->id);
    if (m_buyButton->GetGameObject()->ActiveSelf()) SetButtonSelectedForJoystick(m_buyButton->GetGameObject());
}

void Popup_BuyItem::ShowInPlaceOfPrice(std::string_view key) {
    // ShowPrice hands the label to AffordablePrice, so it is withdrawn before the label stops
    // showing an amount.
    AffordablePrice::Forget(m_price);
    Show(m_currencyIcon, false);
    SetTextKey(m_price, key);
}

void Popup_BuyItem::ShowPrice(const Ref<CrossPromo>& crossPromo) {
    if (crossPromo) {
        ShowInPlaceOfPrice("FE_POPUP_IAP_FREE");
        if (crossPromo->mUserHasBeenAwarded) SetTitleId(crossPromo->mTID_UnlockedTargetGame_Title);
    } else if (m_shopItem->liveEventOnly) {
        // No text is set here. ShowBuyState writes the event text, unless the item is already
        // bought and the price group is hidden.
        AffordablePrice::Forget(m_price);
        Show(m_currencyIcon, false);
    } else if (m_shopItem->DiscountedPrice() == 0) {
        ShowInPlaceOfPrice("FE_POPUP_IAP_FREE");
    } else {
        if (m_shopItem->IsPaidInGems()) m_currencyIcon->SetSprite(m_gem);
        m_price->SetText(FormatAmount(m_shopItem->DiscountedPrice()));
        AffordablePrice::Watch(m_price, m_shopItem->DiscountedPrice(), m_shopItem->IsPaidInGems());
    }
}

void Popup_BuyItem::ShowEffects() {
    const std::optional<GameplayEffects> effects = ShopManager::GetGameplayEffectsForShopItem(m_shopItem);
    const std::string description = m_shopItem->LocalisedDescription();
    const std::string effectsText = effects ? effects->GetItemText() : "";
    // The description serves as a format string only when there is an effects text to put in.
    // Otherwise it is shown unformatted.
    m_description->SetText(effectsText.empty() ? description : Format(description, effectsText, "5"));
    if (!effects || effects->IsAllZero()) return Show(m_gameEffectsPanel, false);

    const auto entries = effects->GetGamePlayEffectValus();
    for (size_t i = 0; i < m_gameEffects.size(); ++i) {
        const GameEffectDescription& row = *m_gameEffects[i];
        // Rows beyond the last entry are hidden, and entries beyond the last row are not shown.
        // With two entries and four rows, rows 0 and 1 are filled and rows 2 and 3 are hidden.
        Show(row.m_effectPanel, i < entries.size());
        if (i >= entries.size()) continue;
        const std::string amount = entries[i].m_value.value_or("");
        row.m_description->SetText(entries[i].m_description);
        row.m_amount->SetText(amount);
        Show(row.m_amountContainer, !amount.empty());
    }
}

void Popup_BuyItem::ShowBuyState(const Ref<CrossPromo>& crossPromo) {
    const bool boughtOnce = m_shopItem->MaxCarryable() == 1;
    if (m_itemIsBought) {
        Show(m_priceGroup, false);
        // A full stack keeps its button here, and UpdateMaxCarriable disables it instead.
        if (boughtOnce) hideBuyButton();
    } else if (crossPromo) {
        if (!crossPromo->mUserHasBeenAwarded) ShowInPlaceOfPrice(crossPromo->mTID_InstallTargetGame_Button);
    } else if (m_shopItem->liveEventOnly) {
        ShowInPlaceOfPrice("FE_EVENT_VIEW_EVENT");
    } else if (m_shopItem->isCollectablesReward) {
        ShowInPlaceOfPrice("IG_POPUP_RESULTSCREEN_GET");
    } else if (LacksCurrency() && boughtOnce && !std::exchange(mTopUpMetricSent, true)) {
        TarvoAnalytics::ReportTopUpFunnelStart(true);
        ReportFunnel(ETopUpAction::ConfirmPopup_viewed);
    }
}

void Popup_BuyItem::UpdateMaxCarriable() {
    m_itemsAmount = Owned().GetItemQuantity(m_shopItem->id);
    const bool showsStack = m_shopItem->MaxCarryable() > 1 && m_itemsAmount > 0;
    Show(m_quantity, showsStack);
    if (!showsStack) return;

    m_quantity->SetText(Concat("X", m_itemsAmount));
    if (m_itemsAmount == m_shopItem->MaxCarryable()) {
        m_buyButton->SetInteractable(false);
        m_buyButton->GetComponent<ButtonAddOns>()->RenderAs_Disabled();
        SetTextKey(m_description, "FE_POPUP_STOREITEM_MAX", m_maxCarriableColor);
        return;
    }
    const Handle<Transform> label = m_quantity->GetTransform();
    // An earlier pulse is completed before a new one begins, so quick purchases do not scale the
    // label on top of each other. The two loops go up to 1.5 and back, half a second in all.
    Tweens::Complete(label);
    Tweens::Scale(label, kPulseScale, kPulseSeconds)->SetLoops(2, LoopType::Yoyo);
}

// The order of the checks matters: owned, event and collectable items leave before any question of
// money. Stacks are bought here, and what remains either confirms or opens the top-up.
void Popup_BuyItem::OnBuyItemClicked() {
    const ShopItem& item = *m_shopItem;
    if (m_itemIsBought) return Close(ECloseAction::PopupXButton);
    if (item.liveEventOnly)
        return Tarvo::LiveEventsManager::Instance()->OpenLiveEventInfoPopup(true, "RewardedItemPopup");
    if (item.isCollectablesReward) {
        Close(ECloseAction::PopupXButton);
        return FireAndForget(Rozu::_FlowManager->LaunchGamePlay_FromLoadingTips());
    }
    if (LacksCurrency()) {
        TarvoAnalytics::ReportViewedItemPopUp(item.id, EnumName(item.itemtype),
                                              TarvoAnalytics::ViewedItemPopupAction::ClickForMoreCurrency,
                                              item.FakeDiscount(), mSetSku);
    }
    if (item.MaxCarryable() > 1) {
        // An item whose price is 0 while m_fakeDiscount is set skips the currency check and is
        // added at once.
        if (item.DiscountedPrice() == 0 && item.m_fakeDiscount != 0) return BuyOneOfStack();
        const auto checked = [this](bool covered) {
            if (covered) BuyOneOfStack();
        };
        // The unit is bought only if the callback says the price is covered. Otherwise the popup
        // stays as it is.
        return BuyingProgress::Instance()->UpsellWithX(item.IsPaidInGems(), item.DiscountedPrice(),
                                                       ETopUpOrigin::BuyItem, {this, checked});
    }
    if (!LacksCurrency()) return Close(ECloseAction::AcceptButton);
    TarvoAnalytics::ReportUpsellSetup_Item(item.id);
    PopupManager::Instance()->OpenIAPTopUp(m_isTopupPremium, item.DiscountedPrice(),
                                           TarvoAnalytics::EIAPStoreOrigin::TopUpButton, ETopUpOrigin::BuyItem,
                                           {this, &Popup_BuyItem::OnTopUpClosed});
}

void Popup_BuyItem::BuyOneOfStack() {
    BuyingProgress::Instance()->BuyItem(m_shopItem);
    Owned().AddItemToInventory(m_shopItem->id, 1, true);
    Rozu::SaveGame();
    // Setup moves the opening amount up to the present one, so it is put back afterwards. Opened
    // with 2 units, a purchase makes both values 3. Restoring 2 lets OnButtonClose see 3 > 2 and
    // accept.
    const int amountAtOpening = m_itemsAmountBegining;  // the close button compares with it
    Setup(m_shopItem);
    m_itemsAmountBegining = amountAtOpening;
    ++InventoryManager::mEquippingItemsSync;
}

void Popup_BuyItem::OnTopUpClosed(ECloseAction action) {
    if (action != ECloseAction::AcceptButton) {
        TarvoAnalytics::ReportTopUpFunnelStart(false);
        return ReportFunnel(ETopUpAction::ConfirmPopup_viewed);
    }
    // An accepted top-up may still fall short of the price, and then the popup stays open. The
    // balances are read anew here, since the flags from the setup are out of date by now.
    if (!CanPayFor(*m_shopItem)) return;
    CurrencyManager::Instance()->SetCurrency(SharkStats::OfRoot()->PremiumCurrency, ECurrencyType::Gems);
    CurrencyManager::Instance()->SetCurrency(SharkStats::OfRoot()->Currency, ECurrencyType::Coins);
    Close(ECloseAction::AcceptButton);
}

void Popup_BuyItem::OnButtonClose() {
    const bool stackGrew = m_shopItem && m_shopItem->MaxCarryable() > 1 && m_itemsAmount > m_itemsAmountBegining;
    // Units were already paid for and added, so the close counts as accepted. Returning here also
    // skips the report of an abandoned top-up.
    if (stackGrew) return Close(ECloseAction::AcceptButton);
    UIPopup::OnButtonClose();
    if (LacksCurrency()) ReportFunnel(ETopUpAction::ConfirmPopup_closed);
}

// An empty optional does not equal 0, so an item that is no flak jacket gives false before
// IsPurchased is asked.
bool Popup_BuyItem::needAttachAccessories() const { return initAmount == 0 && m_shopItem->IsPurchased(); }

void Popup_BuyItem::hideBuyButton() { Show(m_buyButton, false); }

void Popup_BuyItem::showInfoOnly() { Hide({m_buyButton, m_priceGroup}); }
