/*
 * Fills the discovery pack popup from a pack and its store product, and buys that product. Setup
 * looks up the pack's own item for the title and description, then picks the panel that suits the
 * number of rewards and fills its cells in order. It also keeps the pack and origin for the accept
 * button. Once the purchase is made or pending, the main menu is asked to rebuild its shop items
 * and the popup closes as accepted.
 */
#include "shop/popups/Popup_DiscoveryPack.h"

#include "app/boot/Rozu.h"
#include "app/content/GameplayEffects.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/logging/ZQ.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/catalog/ShopManager.h"
#include "shop/iap/DiscoveryPackLocalStoreProduct.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "shop/packs/DiscoveryPackManager.h"
#include "ui/framework/Atlas.h"

namespace {

constexpr size_t kSmallPackItems = 3;

}  // namespace

REGISTER(DiscoveryPackView) {
    FIELD(m_shopItemSprite);
    FIELD(m_shopItemNameLabel);
    FIELD(m_shopItemPropertyLabel);
}

REGISTER(Popup_DiscoveryPack) {
    FIELD(m_descriptionLabel);
    FIELD(m_priceLabel);
    FIELD(m_panel3Pills);
    FIELD(m_panel4Pills);
    MESSAGE(OnButton_AcceptClicked);
}

void Popup_DiscoveryPack::Setup(const Ref<DiscoveryPack>& pack, TarvoAnalytics::EIAPOrigin origin) {
    mPack = pack;
    mOrigin = origin;
    const ShopManager& shop = *Rozu::_Instance->_ShopManager;
    if (const Ref<ShopItem> item = shop.GetItemFromName(pack->mShopItem)) {
        SetTitle(item->LocalisedName());
        m_descriptionLabel->SetText(item->LocalisedDescription());
    }
    // Without remote product information the price label keeps its present text.
    if (const auto info = pack->mIAP->RemoteProductInfo()) m_priceLabel->SetText(info->FormattedPrice());

    const auto& rewards = pack->mIAP->GetRewards();
    // Exactly three rewards use the small panel, and any other number uses the larger one.
    const bool small = rewards.size() == kSmallPackItems;
    m_panel3Pills->SetActive(small);
    m_panel4Pills->SetActive(!small);
    const auto cells = (small ? m_panel3Pills : m_panel4Pills)->GetComponentsInChildren<DiscoveryPackView>();
    // Stops at the shorter of the two lists, so surplus rewards are not shown and surplus cells
    // stay untouched.
    for (size_t index = 0; index < rewards.size() && index < cells.size(); ++index) {
        const std::string& id = rewards[index].m_shopItem;
        const Ref<ShopItem> item = shop.GetItemFromName(id);
        if (!item) {
            ZQ::DiscoveryPack.Error("Item with name " + id + "not found");
            // The cell of an unknown item is skipped, not reused: if reward 1 is missing, reward 2
            // still goes into cell 2.
            continue;
        }
        cells[index]->m_shopItemSprite->SetOverrideSprite(Atlas::GetShopItem(item));
        cells[index]->m_shopItemNameLabel->SetText(item->LocalisedName());
        const auto effects = ShopManager::GetGameplayEffectsForShopItem(item);
        cells[index]->m_shopItemPropertyLabel->SetText(effects ? effects->GetItemText() : "");
    }
}

void Popup_DiscoveryPack::OnButton_AcceptClicked() {
    if (!mPack) return ZQ::DiscoveryPack.Error("Popup_onAccept_button, 'mPack' instance is NULL!");
    BuyingProgress::Instance()->BuyIAP(mPack->mIAP, mOrigin,
                                       {this, [this](BuyingProgress::Result result) {
                                            using Result = BuyingProgress::Result;
                                            // Any other result leaves the popup open, so the
                                            // player can press the button again.
                                            if (result != Result::Purchased && result != Result::PendingPurchase) {
                                                return;
                                            }
                                            // The popup can also be used without a main menu, in
                                            // which case there is nothing to rebuild.
                                            if (const auto menu = UIMenu_Main::Current()) {
                                                menu->OnTryRebuildShopItems();
                                            }
                                            Close(ECloseAction::AcceptButton);
                                        }});
}
