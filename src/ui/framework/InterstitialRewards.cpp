/*
 * Shows one reward, chosen by its sku, and keeps the back button from closing the popup beneath
 * until this is gone. Awake saves the state it changes, Setup fills in picture and text, a tap
 * that dismisses runs the callback, and OnDestroy restores the state. A shared handle to the
 * newest instance lets rewards follow one another without restoring too early.
 */
#include "ui/framework/InterstitialRewards.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/logging/ZQ.h"
#include "frontend/loaders/SharkMuseumIconsLoader.h"
#include "shop/catalog/ShopItem.h"
#include "shop/catalog/ShopManager.h"
#include "shop/currency/CurrencyManager.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/PopupManager.h"

REGISTER(InterstitialRewards) {
    FIELD(m_rewardIcon);
    FIELD(m_amount);
    FIELD(m_currencyIcon);
}

void InterstitialRewards::Awake() {
    TapOverlay::Awake();
    m_wasUICurrencyEnabled = CurrencyManager::Instance()->isUICurrencyEnabled();
    CurrencyManager::Instance()->HideUICurrency();
    m_currentPopup = PopupManager::Instance()->GetCurrentPopup();
    if (m_currentPopup) m_popupIgnoreBackButton = std::exchange(m_currentPopup->m_ignoreDeviceBackButton, true);

    // In a chain of rewards, the last one puts back what the first one found.
    if (s_latest) {
        // The earlier reward has already hidden the currency and blocked the back button, so the
        // values read above may be its changes. The button's value is taken over only for the same
        // popup, since another popup has its own.
        m_wasUICurrencyEnabled = s_latest->m_wasUICurrencyEnabled;
        if (s_latest->m_currentPopup == m_currentPopup) m_popupIgnoreBackButton = s_latest->m_popupIgnoreBackButton;
    }
    s_latest = this;
}

// The sku is tried as a shark, then a currency, then a shop item. Without a match an error is
// reported and the picture and text stay as they were.
void InterstitialRewards::Setup(std::string_view sku, int amount, Action<> callback) {
    m_callback = std::move(callback);
    const auto showNamed = [this](const Ref<Sprite>& icon, std::string name) {
        m_rewardIcon->SetSprite(icon);
        // Without an icon the image is switched off and the name stands alone.
        m_rewardIcon->SetEnabled(static_cast<bool>(icon));
        m_currencyIcon->GetGameObject()->SetActive(false);
        m_amount->SetText(std::move(name));
    };
    if (const SharkType shark = SharkStats::ParseSharkType(sku); static_cast<int>(shark) != -1) {
        showNamed(MENUS::SharkMuseumIconsLoader::Instance()->GetBySharkType(shark),
                  Rozu::_Instance->_SharkStats->GetStats(shark)->LocalisedShortName());
    } else if (const bool isGem = sku == "Gems"; isGem || sku == "Coins") {
        m_rewardIcon->SetSprite(Atlas::GetCurrencyIconByAmount(amount, isGem ? 1 : 0));
        m_currencyIcon->SetSprite(Atlas::GetCurrencySprite(isGem));
        m_amount->SetText(ToText(amount, "N0", Localization::instance()->CurrentCultureInfo()));
    } else if (const Ref<ShopItem> item = Rozu::_Instance->_ShopManager->GetItemFromName(sku)) {
        showNamed(Atlas::GetShopItem(item), item->LocalisedName());
    } else {
        ZQ::Popups.Error(Concat("Item with sku ", sku, " not found"));
    }
}

void InterstitialRewards::OnTab_Screen() {
    // The callback runs only for a tap that Dismiss accepts.
    if (Dismiss()) m_callback();
}

// The back key is given back only here, after the frame, so that the press that dismissed this cannot close the popup.
void InterstitialRewards::OnDestroy() {
    TapOverlay::OnDestroy();
    // If B opened over A on the same popup, A's destruction leaves the button blocked and B
    // restores it; on different popups, each restores its own.
    const bool isFollowed = s_latest && s_latest != this;
    if (m_currentPopup && !(isFollowed && s_latest->m_currentPopup == m_currentPopup)) {
        m_currentPopup->m_ignoreDeviceBackButton = m_popupIgnoreBackButton;
    }
    if (isFollowed) return;
    if (m_wasUICurrencyEnabled) CurrencyManager::Instance()->EnableUICurrency();
    if (!PopupManager::Instance()->GetCurrentPopup()) CurrencyManager::Instance()->ShowCurrencyBar();
    PopupManager::Instance()->RewardInterstitialOpened = false;
}
