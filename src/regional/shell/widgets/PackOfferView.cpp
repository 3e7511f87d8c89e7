/*
 * Fills a popup with the price, description and contents of a pack. PackOfferView::Show writes the
 * texts first and then adds one card for each thing in the goods, copied from a pattern that
 * itself stays hidden. The cards come in a fixed order: sharks, shop items, coins, gems.
 */
#include "regional/shell/widgets/PackOfferView.h"

#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/loaders/SharkIconsLoader.h"
#include "regional/shell/currency/QRVSprite.h"
#include "regional/store/PackLocalStoreProduct.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "ui/framework/Atlas.h"

namespace QRV {

REGISTER(PackGoodsCard) {
    FIELD(picture);
    FIELD(caption);
}

REGISTER(PackOfferView) {
    FIELD(cardPattern);
    FIELD(price);
    FIELD(oldPrice);
    FIELD(description);
}

void PackGoodsCard::Show(const Ref<Sprite>& sprite, std::string text) {
    picture->SetSprite(sprite);
    caption->SetText(std::move(text));
}

void PackOfferView::Show(const Ref<PackLocalStoreProduct>& pack) {
    cardPattern->GetGameObject()->SetActive(false);
    const auto info = pack ? pack->RemoteProductInfo() : nullptr;
    // The price comes from the store's product information and stays blank while there is none,
    // though the rest of the pack is still shown.
    price->SetText(info ? info->FormattedPrice() : "");
    // The parent is switched, not the label, so whatever else lies under it goes with the old
    // price. A missing pack hides it too.
    oldPrice->GetTransform()->Parent()->GetGameObject()->SetActive(pack && !pack->OriginalPrice().empty());
    if (!pack) return description->SetText("");
    oldPrice->SetText(pack->OriginalPrice());
    description->SetText(pack->Description());

    const Handle<Transform> cards = cardPattern->GetTransform()->Parent();
    // The pattern is inactive, so its copy has to be switched on.
    const auto add = [&](const Ref<Sprite>& sprite, std::string text) {
        const Handle<PackGoodsCard> card = Instantiate(cardPattern, cards);
        card->GetGameObject()->SetActive(true);
        card->Show(sprite, std::move(text));
    };
    const Goods& goods = pack->Goods();
    for (const SharkType shark : goods.Sharks()) {
        add(MENUS::SharkIconsLoader::Instance()->Get(shark).GetOrDefault(),
            Rozu::_Instance->_SharkStats->GetStats(shark)->LocalisedName());
    }
    for (const ShopItemIAP& item : goods.ShopItems()) add(Atlas::GetShopItem(item.ID()), item.getTitle());
    // The amount chooses the picture as well as the text: 500 coins read "+500". An amount of 0
    // gets no card.
    if (goods.Coins() > 0) add(QRVSprite::Instance()->coin(goods.Coins()), "+" + std::to_string(goods.Coins()));
    if (goods.Gems() > 0) add(QRVSprite::Instance()->gem(goods.Gems()), "+" + std::to_string(goods.Gems()));
}

}  // namespace QRV
