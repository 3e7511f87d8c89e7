#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace QRV {

class PackLocalStoreProduct;

/// One thing in a pack: its picture, and its name or amount.
class PackGoodsCard : public Component {
public:
    void Show(const Ref<Sprite>& sprite, std::string caption);

    Handle<Image> picture;
    Handle<Label> caption;

    REGISTERED(PackGoodsCard, Component);
};

/// What the popups of the one-time packs say of their pack: what it holds and what it costs, as the store has it.
class PackOfferView : public Component {
public:
    /// Without a pack, says nothing and shows no price.
    void Show(const Ref<PackLocalStoreProduct>& pack);

    Handle<PackGoodsCard> cardPattern;  // the first card; the others are its copies
    Handle<Label> price;
    Handle<Label> oldPrice;
    Handle<Label> description;

    REGISTERED(PackOfferView, Component);
};

}  // namespace QRV
