#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace engine {
class Image;
class Label;
}  // namespace engine
namespace Tarvo::IAP {
class ILocalStoreProduct;
}

/// A tab of the tabbed store, as its template draws it. It has no behaviour of its own.
class IAPTabView : public Component {
public:
    Handle<GameObject> m_streakRoot;
    Handle<Image> m_backgroundImage;

    REGISTERED(IAPTabView, Component);
};

/// A pack card's parts, as its template draws them. Nothing sets it up.
class IAPInfoView : public Component {
public:
    Handle<Label> m_discountLabel;
    Handle<Label> m_amountLabel;
    Handle<Label> m_priceLabel;
    Handle<Image> m_coinIcon;
    Handle<Image> m_gemIcon;
    std::vector<Handle<GameObject>> m_coinsSprites;
    std::vector<Handle<GameObject>> m_gemsSprites;
    Ref<Tarvo::IAP::ILocalStoreProduct> m_iapProduct;

    REGISTERED(IAPInfoView, Component);
};

/// The button of a coin pack, a gem pack or a shark offer, with its amount and price. Nothing in the game sets one up.
class IAPButtonView : public Component {
public:
    void Setup(const Ref<Tarvo::IAP::ILocalStoreProduct>& product, SharkType sharkType);
    void OnButton_Info();

    Handle<Label> m_amountLabel;
    Handle<Label> m_priceLabel;
    Handle<Label> m_discountLabel;
    Handle<GameObject> m_coinIcon;
    Handle<GameObject> m_gemIcon;
    Handle<GameObject> m_coinPrice;
    Handle<GameObject> m_gemPrice;
    Handle<GameObject> m_discountPrice;
    Handle<GameObject> m_okButton;

private:
    SharkType m_sharkType = SharkType::none;

    REGISTERED(IAPButtonView, Component);
};
