/*
 * Fills and runs a popup that sells four items, the first three as store packs and the fourth for
 * coins. Awake sets the background, has ShowItem fill each item and connects the buttons;
 * OnCloseButtonClick disconnects them and closes the popup. BuyPack holds the buy buttons disabled
 * while a purchase runs. ItemIds, Widgets, BuyActions and kPackNames share one order, so an index
 * must mean the same item in each of them.
 */
#include "regional/shell/midautumn/MidautumnUIView.h"

#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "foundation/logging/Debug.h"
#include "regional/shell/QRVCheckHaveItemManager.h"
#include "regional/shell/QRVOnMainMenuOpenManager.h"
#include "regional/shell/midautumn/MidautumnUIManager.h"
#include "regional/store/Goods.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/catalog/ShopItem.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/ShownAhead.h"

namespace {

constexpr const char* kBackground = "StelwinFile/Texture/MidAutumn";
// Awake gives the background this size and CopiesShown searches with it, so both have to use the
// same constants.
constexpr float kBackgroundWidth = 2692;
constexpr float kBackgroundHeight = 1242;
constexpr const char* kCoinIcon = "UI/Icons/coin";

// The store packs of the first three items, in the order of the manager's items.
constexpr const char* kPackNames[] = {"MERMAIDNOERA", "MERMAIDRHODA", "MERMAIDZOMBIE"};

// The first pack with the name wins. The result is null when the store's list has none, and the
// callers test for that.
Ref<QRV::PackLocalStoreProduct> PackNamed(std::string_view analyticsName) {
    for (const Ref<QRV::PackLocalStoreProduct>& pack : Tarvo::InAppPurchase::packProductLis) {
        if (pack->AnalyticsName() == analyticsName) return pack;
    }
    return nullptr;
}

/// The first label at or under the object, if any.
void SetLabel(const Handle<Component>& holder, std::string text) {
    // A widget that is empty or has no label is passed over, so a layout may leave it out.
    // Inactive labels count too.
    if (!holder) return;
    if (const Handle<Label> label = holder->GetComponentInChildren<Label>(Inactive::Include)) {
        label->SetText(std::move(text));
    }
}

/// The ids of the four items, in the order of the widgets.
std::array<const std::string*, MidautumnUIView::kItems> ItemIds() {
    // These point to the manager's own strings and are not copies, so they are meant for use at
    // once and not for keeping.
    const MidautumnUIManager& items = *MidautumnUIManager::Instance();
    return {&items.commodity1, &items.commodity2, &items.commodity3, &items.commodity4};
}

}  // namespace

REGISTER(Midautumn) {
    FIELD(bg_raw);
    FIELD(title_img);
    FIELD(tcclose_btn);
    FIELD(wuping1bg);
    FIELD(wuping2bg);
    FIELD(wuping3bg);
    FIELD(wuping4bg);
    FIELD(wuping1pricebg);
    FIELD(wuping2pricebg);
    FIELD(wuping3pricebg);
    FIELD(wuping4pricebg);
    FIELD(wuping1price_btn);
    FIELD(wuping2price_btn);
    FIELD(wuping3price_btn);
    FIELD(wuping4price_btn);
    FIELD(wuping1exprice_img);
    FIELD(wuping2exprice_img);
    FIELD(wuping3exprice_img);
    FIELD(wuping4exprice_img);
    FIELD(havebuy1_img);
    FIELD(havebuy2_img);
    FIELD(havebuy3_img);
    FIELD(havebuy4_img);
    FIELD(wuping1_img);
    FIELD(wuping2_img);
    FIELD(wuping3_img);
    FIELD(wuping4_img);
}

REGISTER(MidautumnUIView) {}

// Built afresh from componentObj at each call, so it works only once Awake has set that. One row
// gathers an item's widgets, which lets the rest of the code loop instead of repeating itself four
// times.
std::array<MidautumnUIView::ItemWidgets, MidautumnUIView::kItems> MidautumnUIView::Widgets() const {
    const Midautumn& w = *componentObj;
    return {{
        {w.wuping1bg, w.wuping1pricebg, w.wuping1price_btn, w.wuping1exprice_img, w.havebuy1_img, w.wuping1_img},
        {w.wuping2bg, w.wuping2pricebg, w.wuping2price_btn, w.wuping2exprice_img, w.havebuy2_img, w.wuping2_img},
        {w.wuping3bg, w.wuping3pricebg, w.wuping3price_btn, w.wuping3exprice_img, w.havebuy3_img, w.wuping3_img},
        {w.wuping4bg, w.wuping4pricebg, w.wuping4price_btn, w.wuping4exprice_img, w.havebuy4_img, w.wuping4_img},
    }};
}

// Awake subscribes with one such array and OnCloseButtonClick unsubscribes with another, so both
// have to come from here for the pairs to match.
std::array<Action<>, MidautumnUIView::kItems> MidautumnUIView::BuyActions() {
    return {{{this, &MidautumnUIView::OnBuyItem1},
             {this, &MidautumnUIView::OnBuyItem2},
             {this, &MidautumnUIView::OnBuyItem3},
             {this, &MidautumnUIView::OnBuyItem4}}};
}

std::vector<Ref<Texture>> MidautumnUIView::PicturesToPaintAhead() {
    std::vector<Ref<Texture>> pictures;
    // Pictures that cannot be found are left out, so the list holds no nulls and may have fewer
    // than five entries. A texture shared by two items appears twice.
    if (const Ref<Texture> background = Resources::Load<Texture>(kBackground)) pictures.push_back(background);
    for (const std::string* id : ItemIds()) {
        if (const Ref<Sprite> picture = Atlas::GetShopItem(*id); picture && picture->texture) {
            pictures.push_back(picture->texture);
        }
    }
    return pictures;
}

std::vector<Ref<Texture>> MidautumnUIView::CopiesShown(const SceneThing& popup) {
    return ShownAhead::CopiesShown(Resources::Load<Texture>(kBackground), Vector2(kBackgroundWidth, kBackgroundHeight),
                                   popup, true);
}

void MidautumnUIView::Awake() {
    // Comes first, because ShowItem and the subscriptions below reach their widgets through it.
    componentObj = GetComponent<Midautumn>();
    componentObj->bg_raw->SetTexture(Resources::Load<Texture>(kBackground));
    RectTransform::Require(*componentObj->bg_raw)->SetSizeDelta(Vector2(kBackgroundWidth, kBackgroundHeight));

    const auto ids = ItemIds();
    for (int i = 0; i < kItems; ++i) ShowItem(i, *ids[i]);

    componentObj->tcclose_btn->onClick += {this, &MidautumnUIView::OnCloseButtonClick};
    const auto widgets = Widgets();
    const auto actions = BuyActions();
    for (int i = 0; i < kItems; ++i) widgets[i].buy->onClick += actions[i];
}

/// Its bought mark or its price, with the picture and the prices that the player expects beside a buy button.
void MidautumnUIView::ShowItem(int index, const std::string& itemId) {
    const ItemWidgets widgets = Widgets()[index];
    const bool owned = QRVCheckHaveItemManager::Instance()->haveItem(itemId);
    // Exactly one of the two shows: the price for an item still to be bought, the mark for an
    // owned one.
    widgets.priceBg->SetActive(!owned);
    widgets.bought->SetActive(owned);
    const Ref<Sprite> picture = Atlas::GetShopItem(itemId);
    widgets.picture->SetSprite(picture);
    // A missing picture hides its image instead of leaving an empty one in the panel.
    widgets.picture->GetGameObject()->SetActive(picture != nullptr);
    const Ref<ShopItem> item = QRVCheckHaveItemManager::Instance()->getShopItemByID(itemId);
    // If the shop item or the name's object is missing, the label keeps the text that the prefab
    // gave it.
    if (const Handle<Transform> name = widgets.panel->GetTransform()->FindDescendant("Name"); name && item) {
        name->GetComponent<Label>()->SetText(item->LocalisedName());
    }
    // kPackNames has three entries, so indices 0 to 2 are priced as packs and index 3 goes on to
    // the coin price.
    if (index < static_cast<int>(std::size(kPackNames))) {
        const Ref<QRV::PackLocalStoreProduct> pack = PackNamed(kPackNames[index]);
        // With no pack there is no price to write, so the labels stay as the prefab has them.
        if (!pack) return;
        const auto info = pack->RemoteProductInfo();
        // The store's own price is preferred, with the original price standing in while there is
        // no remote information. If the original is 30 and the store asks 18, the button reads 18
        // and the former price 30; without the information both read 30.
        SetLabel(widgets.buy, info ? info->FormattedPrice() : pack->OriginalPrice());
        SetLabel(widgets.formerPrice, pack->OriginalPrice());
        // An empty original price hides the former price altogether.
        widgets.formerPrice->GetGameObject()->SetActive(!pack->OriginalPrice().empty());
    } else if (item) {
        // Paid in coins, not money: the button shows the coin, as every coin price of the game does.
        SetLabel(widgets.buy, ToText(item->priceInCoins, "N0", Localization::instance()->CurrentCultureInfo()));
        // The icon is optional, and without one the button shows just the number.
        if (const Handle<Transform> icon = widgets.buy->GetTransform()->FindDescendant("Icon")) {
            icon->GetComponent<Image>()->SetSprite(Resources::Load<Sprite>(kCoinIcon));
        }
        widgets.formerPrice->GetGameObject()->SetActive(false);
    }
}

void MidautumnUIView::OnBuyItem1() { BuyPack(kPackNames[0]); }
void MidautumnUIView::OnBuyItem2() { BuyPack(kPackNames[1]); }
void MidautumnUIView::OnBuyItem3() { BuyPack(kPackNames[2]); }

void MidautumnUIView::OnBuyItem4() {
    // The fourth item is bought by its id and not as a pack. Closing the popup is handed over as
    // the callback.
    QRVCheckHaveItemManager::Instance()->buyShopItemByID(MidautumnUIManager::Instance()->commodity4,
                                                         {this, &MidautumnUIView::OnCloseButtonClick});
}

// All the buy buttons switch together, so a purchase of one pack blocks the others as well.
void MidautumnUIView::SetBuyButtonsEnabled(bool enabled) {
    for (const ItemWidgets& widgets : Widgets()) widgets.buy->SetInteractable(enabled);
}

void MidautumnUIView::BuyPack(const char* analyticsName) {
    const Ref<QRV::PackLocalStoreProduct> pack = PackNamed(analyticsName);
    if (!pack) return Debug::LogError("MidautumnUIView 未找到对应的礼包");
    // Disabled before the purchase starts, so a second tap cannot begin another one. The order
    // matters too: if the callback ran at once, disabling afterwards would undo its enabling.
    SetBuyButtonsEnabled(false);
    BuyingProgress::Instance()->BuyIAP(pack, TarvoAnalytics::EIAPOrigin::QRV,
                                       {this, [this, pack](BuyingProgress::Result result) {
                                            // Each result other than a purchase, a cancellation
                                            // for example, leaves the popup open and enables the
                                            // buttons for another try.
                                            if (result != BuyingProgress::Result::Purchased) {
                                                Debug::LogError("MidautumnUIView 购买失败");
                                                return SetBuyButtonsEnabled(true);
                                            }
                                            Debug::LogError("MidautumnUIView 购买完成##");
                                            // The game is saved before the reward and the closing,
                                            // so the purchase is not left waiting on either.
                                            Rozu::SaveGame();
                                            const auto items = pack->Goods().ShopItems();
                                            // Only the pack's first item is presented, with a
                                            // count of one. A pack without shop items goes
                                            // straight to closing.
                                            if (!items.empty())
                                                PopupManager::Instance()->OpenRewardInterstitial(items.front().ID(), 1);
                                            OnCloseButtonClick();
                                        }});
}

void MidautumnUIView::OnCloseButtonClick() {
    // Reached from the close button and also after a purchase. The subscriptions made in Awake are
    // removed before the popup closes, so a later click cannot come back to this view.
    componentObj->tcclose_btn->onClick -= {this, &MidautumnUIView::OnCloseButtonClick};
    const auto widgets = Widgets();
    const auto actions = BuyActions();
    for (int i = 0; i < kItems; ++i) widgets[i].buy->onClick -= actions[i];
    ClosePopup();
    // Told only after ClosePopup has been called, so the manager hears of a popup whose closing is
    // already under way.
    QRVOnMainMenuOpenManager::Instance()->OnSWPopupPanelClose();
}
