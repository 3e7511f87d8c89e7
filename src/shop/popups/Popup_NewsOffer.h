#pragma once

#include "ui/framework/UIPopup.h"

namespace engine {
class RawImage;
class ScrollView;
class Texture;
class Transform;
}  // namespace engine
namespace TarvoAnalytics {
enum class EOfferOrigin : int;
}
class NewsOffer;
class NewsOfferItemRewardView;
class NewsPromo;
class NewsPromotionItemRewardView;
class OffersPanelView;

/// What the offers popup and the promotions popup share: a sideways row of cards, one an offer, counted as seen while
/// the row scrolls, with the focused card in the middle at first.
class NewsCardsPopup : public UIPopup {
public:
    void OnValue_Changed(Vector2 position);
    void CheckOfferViewed();

    Handle<GameObject> m_panelTemplate;
    Handle<ScrollView> m_scrollRect;
    std::vector<Handle<OffersPanelView>> mViews;
    TarvoAnalytics::EOfferOrigin mOrigin{};
    bool m_firtImpression = true;
    bool mSetupIsOver = false;
    int mNumOffersViewed = 0;
    std::string popupId;

protected:
    /// Builds a card for each offer in order, then centres the focused one. Returns the focus, clamped.
    int BuildCards(const std::vector<Ref<NewsOffer>>& offers, int focus, TarvoAnalytics::EOfferOrigin origin);
    /// The card's template for this offer.
    virtual Handle<GameObject> TemplateFor(const NewsOffer& offer) = 0;
    virtual Handle<Transform> CardsParent() const = 0;
    /// The card made from the template, and where its position is read for the seen test.
    virtual Handle<OffersPanelView> CardOf(const Handle<GameObject>& created) const = 0;
    virtual float CardX(const OffersPanelView& card) const = 0;
    virtual void BindCard(const Handle<OffersPanelView>& card) = 0;
    virtual void OnCounted(const Handle<OffersPanelView>& card) = 0;
    void ReportView(const Handle<OffersPanelView>& card);

    REGISTERED(NewsCardsPopup, UIPopup);
};

/// The news offers that the feed delivers, shown at the start, on the way into the store and after a run.
class Popup_NewsOffer : public NewsCardsPopup {
public:
    void Setup(const std::vector<Ref<NewsOffer>>& offers, int focus, TarvoAnalytics::EOfferOrigin origin);
    void OnButton_Purchase(const Handle<OffersPanelView>& panel);
    void OnButtonInfoClicked(const Handle<NewsOfferItemRewardView>& cell);

    Handle<GameObject> m_halloweenTemplate;  // loaded on first use
    Handle<GameObject> m_xmasTemplate;       // loaded on first use
    Handle<Transform> mOffersParent;
    std::vector<Ref<NewsOffer>> mOffers;

private:
    Handle<GameObject> TemplateFor(const NewsOffer& offer) override;
    Handle<Transform> CardsParent() const override { return mOffersParent; }
    Handle<OffersPanelView> CardOf(const Handle<GameObject>& created) const override;
    float CardX(const OffersPanelView& card) const override;
    void BindCard(const Handle<OffersPanelView>& card) override;
    void OnCounted(const Handle<OffersPanelView>& card) override;

    REGISTERED(Popup_NewsOffer, NewsCardsPopup);
};

/// The promotions of the newer news format, as offer cards. This edition never sets it up.
class Popup_NewsPromotion : public NewsCardsPopup {
public:
    void Setup(const std::vector<Ref<NewsPromo>>& promos, int focus, TarvoAnalytics::EOfferOrigin origin);
    void OnButton_Purchase(const Handle<OffersPanelView>& panel);
    void OnButtonInfoClicked(const Handle<NewsPromotionItemRewardView>& cell);

    Handle<Transform> mPromosParent;
    std::vector<Ref<NewsPromo>> mPromos;

private:
    Handle<GameObject> TemplateFor(const NewsOffer& /*offer*/) override { return m_panelTemplate; }
    Handle<Transform> CardsParent() const override { return mPromosParent; }
    Handle<OffersPanelView> CardOf(const Handle<GameObject>& created) const override;
    float CardX(const OffersPanelView& card) const override;
    void BindCard(const Handle<OffersPanelView>& card) override;
    void OnCounted(const Handle<OffersPanelView>& /*card*/) override {}

    REGISTERED(Popup_NewsPromotion, NewsCardsPopup);
};

/// A news page over the whole screen: tapping it or its close button closes it, and the news feed acts on which.
class Popup_NewsInterstitial : public UIPopup {
public:
    void Setup(const Ref<Texture>& texture);
    void OnImageClicked();
    void OnImageCloseClicked();

    Handle<RawImage> m_bgImage;

protected:
    void Awake() override;
    void OnDestroy() override;

    REGISTERED(Popup_NewsInterstitial, UIPopup);
};
