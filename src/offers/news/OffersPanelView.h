#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
}
namespace Tarvo::IAP {
class ILocalStoreProduct;
}
class NewsOffer;
class NewsRewardCell;
class ShopItem;

/// The card of one news offer: its rewards, price, discount, countdown and buy button. The popup or panel that lays
/// the cards out numbers them and counts their views.
class OffersPanelView : public Component {
public:
    void Setup(const Ref<NewsOffer>& offer);
    void PurchaseDone();
    void OnButton_Purchase();
    /// The first reward that is a skin, which the player gets to wear after buying.
    Ref<ShopItem> GetSkin() const;

    Handle<Label> m_discountLabel;  // its parent is the badge
    Handle<Label> m_discountTimer;  // its parent is the countdown box
    Handle<Label> m_offerTitle;
    Handle<Label> m_priceLabel;  // its parent is the price box
    Handle<GameObject> m_notification;
    std::vector<Handle<NewsRewardCell>> m_rewardedItems;  // in screen order
    Ref<NewsOffer> mOffer;
    Handle<GameObject> m_purchasedPanel;
    Handle<GameObject> m_timerPanel;
    Ref<Tarvo::IAP::ILocalStoreProduct> m_rewardProduct;
    int mOfferPanelIndex = 0;
    bool mFirstImpresion = false;  // seen in its owner's first counting pass
    bool m_viewed = false;
    Action<Handle<OffersPanelView>> OnButtonPurchase;

private:
    void Update() override;
    void OnDestroy() override { OnButtonPurchase = nullptr; }
    void FoldRewardsIntoMainCell();
    void LayOutByPositions();
    void LayOutInDefaultOrder();
    void ShowMainProduct(NewsRewardCell& cell) const;
    void ShowDiscountAndPrice();
    void RefreshCountdown();
    void RemoveGamepadFocus();

    float m_sinceCountdown = 0;  // seconds

    REGISTERED(OffersPanelView, Component);
};
