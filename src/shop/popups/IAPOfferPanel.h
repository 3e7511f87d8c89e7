#pragma once

#include "foundation/Prelude.h"

namespace engine {
class ScrollView;
class Transform;
}  // namespace engine
namespace TarvoAnalytics {
enum class EOfferOrigin : int;
}
class IAPShopLayout;
class NewsOffer;
class NewsOfferItemRewardView;
class OffersPanelView;
class Popup_IAP_Store_Screen;

/// The offers tab of the tabbed store: a card for each news offer on sale, in a row that counts which of them the
/// player has actually seen, and buys an offer with the progress popup up.
class IAPOfferPanel : public Component {
public:
    void Setup(TarvoAnalytics::EOfferOrigin origin);
    void CheckOfferViewed();
    void OnValue_Changed(Vector2 position);
    void ResetScroll();
    void OnButton_Purchase(const Handle<OffersPanelView>& card);
    void OnButtonInfoClicked(const Handle<NewsOfferItemRewardView>& row);

    Handle<GameObject> m_offerTemplate;
    Handle<GameObject> m_halloweenTemplate;  // loaded on first use
    Handle<GameObject> m_xmasTemplate;       // loaded on first use
    Handle<Transform> m_promosParent;
    Handle<ScrollView> m_scrollRect;
    std::vector<Ref<NewsOffer>> m_offers;
    std::vector<Handle<OffersPanelView>> mViews;
    bool mSetupIsOver = false;
    bool m_firtImpression = true;
    TarvoAnalytics::EOfferOrigin mOrigin{};
    int mNumOffersViewed = 0;
    std::string popupId;
    Handle<Popup_IAP_Store_Screen> m_newshop;
    Handle<IAPShopLayout> m_layout;
    Handle<GameObject> m_firstButton;

    REGISTERED(IAPOfferPanel, Component);
};
