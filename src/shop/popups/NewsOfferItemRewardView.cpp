/*
 * Fills one reward cell of a news card and answers its info button. The product overload of Setup
 * turns the offer into a reward and hands it to the other, which tries the key as a shark, then as
 * coins or gems, then as a shop item. What it finds stays in m_sharkType or m_shopItem, which
 * OnButton_Info later reads to pick the popup. The two derived cells change the steps through
 * virtual hooks.
 */
#include "shop/popups/NewsOfferItemRewardView.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/logging/TarvoLogger.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/logging/ZQ.h"
#include "frontend/loaders/SharkMuseumIconsLoader.h"
#include "frontend/sharkinfo/Popup_SharkInfo.h"
#include "run/input/InputManager.h"
#include "run/input/TarvoControllerMapper.h"
#include "services/device/PlatformUtils.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/inventory/AccessoriesSetManager.h"
#include "shop/popups/Popup_BuyItem.h"
#include "shop/popups/ShopViews.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/PopupManager.h"

REGISTER(NewsRewardCell) {
    FIELD(m_nameLabel);
    FIELD(m_quantityLabel);
    FIELD(m_itemImage);
    OPTIONAL_FIELD(m_currencyImage);
    FIELD(m_infoImage);
    OPTIONAL_FIELD(m_infoButton);
    OPTIONAL_FIELD(m_setBadge);
    MESSAGE(OnButton_Info);
}

REGISTER(NewsOfferItemRewardView) {}

REGISTER(NewsPromotionItemRewardView) {}

// The product's class decides the kind of reward, while the amount or the shark comes from the
// offer. A gem product with an iapProductAmount of 500 becomes {"Gems", 500}; a shark becomes its
// enum name with quantity 1, which the other Setup parses back into a shark type.
void NewsRewardCell::Setup(const Ref<Tarvo::IAP::ILocalStoreProduct>& product, const Ref<NewsOffer>& offer) {
    KeepOffer(offer);
    NewsOffer::Reward reward;
    if (product.As<Tarvo::IAP::CoinsLocalStoreProduct>()) {
        reward = {"Coins", offer->iapProductAmount};
    } else if (product.As<Tarvo::IAP::GemsLocalStoreProduct>()) {
        reward = {"Gems", offer->iapProductAmount};
    } else if (product.As<Tarvo::IAP::SharkOfferLocalStoreProduct>()) {
        reward = {std::string(EnumName(offer->sharkOfferedForIAP)), 1};
    }
    Setup(reward);
}

void NewsRewardCell::Setup(const NewsOffer::Reward& reward) {
    const std::string& key = reward.itemKey;
    // Decided at each Setup, so a joypad plugged in later does not change the button until the
    // cell is filled again.
    if (m_infoButton && HidesInfoButton()) HideInfoButton();
    // Off by default: only coins, gems and items that can be carried in numbers turn it on again
    // below.
    m_quantityLabel->GetGameObject()->SetActive(false);
    m_sharkType = SharkStats::ParseSharkType(key);

    if (m_sharkType != SharkType::none) {
        m_itemImage->SetSprite(MENUS::SharkMuseumIconsLoader::Instance()->GetBySharkType(m_sharkType));
        if (m_currencyImage) m_currencyImage->GetGameObject()->SetActive(false);
        m_nameLabel->SetText(SharkStats::OfRoot()->GetStats(m_sharkType)->LocalisedShortName());
        return;
    }
    if (key == "Coins" || key == "Gems") {
        const bool gems = key == "Gems";
        PictureImage(true)->SetSprite(Atlas::GetCurrencyIconByAmount(
            reward.quantity, static_cast<int>(gems ? ECurrencyType::Gems : ECurrencyType::Coins)));
        ShopViews::SetTextKey(m_nameLabel, gems ? "FE_POPUP_IAP_GEMS_LOWERCASE" : "FE_POPUP_IAP_COINS_LOWERCASE");
        m_quantityLabel->SetText("x" + ShopViews::FormatAmount(reward.quantity));
        m_quantityLabel->GetGameObject()->SetActive(true);
        // Currency sets neither a shark nor an item, so OnButton_Info would have nothing to open.
        if (m_infoButton) HideInfoButton();
        return;
    }
    const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(key);
    // The card shows the raw key in red, and the return comes before anything reads the null item.
    if (!item) {
        LogUnknownItem(key);
        m_nameLabel->SetText("<color=#FF0000>" + key + "</color>");
        return;
    }
    PictureImage(ShopItemOnCurrencyImage())->SetSprite(Atlas::GetShopItem(item));
    m_nameLabel->SetText(item->LocalisedName());
    m_shopItem = item;
    // An item with a carry limit of 1 shows no count; with a limit of 5, a reward of 3 reads "x3".
    if (item->MaxCarryable() > 1) {
        m_quantityLabel->SetText("x" + ShopViews::FormatAmount(reward.quantity));
        m_quantityLabel->GetGameObject()->SetActive(true);
    }
    if (m_setBadge) AccessoriesSetManager::ShowTierLabel(m_setBadge, item->id);
}

// Callers must put the sprite on the image returned, since the other one is switched off.
// Promotion cells pass false for shop items, so those stay on the item image even where a currency
// image exists.
Handle<Image> NewsRewardCell::PictureImage(bool preferred) {
    if (m_currencyImage && preferred) {
        m_currencyImage->GetGameObject()->SetActive(true);
        m_itemImage->GetGameObject()->SetActive(false);
        return m_currencyImage;
    }
    if (m_currencyImage) m_currencyImage->GetGameObject()->SetActive(false);
    m_itemImage->GetGameObject()->SetActive(true);
    return m_itemImage;
}

void NewsRewardCell::HideInfoButton() {
    m_infoImage->GetGameObject()->SetActive(false);
    m_infoButton->SetInteractable(false);
}

// A shark wins over a shop item, and with neither set the press does nothing. Only the shark
// branch calls ReportInfo, so OnButtonInfoClicked is not raised for a shop item.
void NewsRewardCell::OnButton_Info() {
    if (m_sharkType != SharkType::none) {
        const auto popup = PopupManager::Instance()->GetPopup<Popup_SharkInfo>(EPopupType::SharkInfo);
        popup->SetShark(m_sharkType, nullptr, false, false, true);
        popup->ShowPopup();
        ReportInfo();
    } else if (m_shopItem) {
        const auto popup = PopupManager::Instance()->GetPopup<Popup_BuyItem>(EPopupType::BuyItem);
        popup->Setup(m_shopItem, nullptr, true, false, {});
        popup->ShowPopup();
    }
}

bool NewsOfferItemRewardView::HidesInfoButton() const {
    const PlatformUtils& platform = PlatformUtils::Instance();
    const Handle<InputManager> input = InputManager::Instance();
    return platform.IsAndroidPC || platform.IsConsole || (input && input->HasJoypadConnected());
}

void NewsOfferItemRewardView::LogUnknownItem(std::string_view key) const {
    ZQ::NewsOffer.Error("Unknown shop item id: " + std::string(key));
}

void NewsOfferItemRewardView::ReportInfo() {
    if (OnButtonInfoClicked) OnButtonInfoClicked(this);
}

// Unlike the offer cell, this one does not test for Android PC, and it asks the controller mapper
// about joypads; a missing mapper counts as none.
bool NewsPromotionItemRewardView::HidesInfoButton() const {
    const Handle<TarvoControllerMapper> mapper = TarvoControllerMapper::Instance();
    return PlatformUtils::Instance().IsConsole || (mapper && mapper->HasJoypadConnected());
}

void NewsPromotionItemRewardView::LogUnknownItem(std::string_view key) const {
    Tarvo::TarvoLogger::LogError("Unknown shop item id: " + std::string(key));
}

void NewsPromotionItemRewardView::ReportInfo() {
    if (OnButtonInfoClicked) OnButtonInfoClicked(this);
}
