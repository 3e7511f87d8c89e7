#pragma once

#include "foundation/Prelude.h"
#include "offers/news/NewsOffer.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine
namespace Tarvo::IAP {
class ILocalStoreProduct;
}
class OffersPanelView;
class ShopItem;

/// One reward of a news card: a shark, a pile of coins or gems, or a shop item, with its name and quantity. Its info
/// button opens the shark's or the item's popup. The offer and promotion cells differ only in the details below.
class NewsRewardCell : public Component {
public:
    /// The card's first cell shows the offer's store product itself.
    void Setup(const Ref<Tarvo::IAP::ILocalStoreProduct>& product, const Ref<NewsOffer>& offer);
    void Setup(const NewsOffer::Reward& reward);
    void OnButton_Info();
    Ref<ShopItem> GetShopItem() const { return m_shopItem; }

    Handle<Label> m_nameLabel;
    Handle<Label> m_quantityLabel;
    Handle<Image> m_itemImage;
    Handle<Image> m_currencyImage;  // optional
    Handle<Image> m_infoImage;
    Handle<Button> m_infoButton;  // optional
    Handle<Image> m_setBadge;     // optional
    Ref<ShopItem> m_shopItem;
    SharkType m_sharkType = SharkType::none;
    Handle<OffersPanelView> mOfferPanel;  // set by the card

protected:
    virtual void KeepOffer(const Ref<NewsOffer>& /*offer*/) {}
    /// Where the info button goes for lack of a touch screen.
    virtual bool HidesInfoButton() const { return false; }
    virtual void LogUnknownItem(std::string_view /*key*/) const {}
    /// Whether a shop item's picture takes the currency image where the cell has one.
    virtual bool ShopItemOnCurrencyImage() const { return true; }
    virtual void ReportInfo() {}

private:
    void HideInfoButton();
    /// The currency image when there is one and `preferred`, else the item image; the other one hides.
    Handle<Image> PictureImage(bool preferred);

    REGISTERED(NewsRewardCell, Component);
};

/// A reward cell of a news offer's card.
class NewsOfferItemRewardView : public NewsRewardCell {
public:
    Ref<NewsOffer> mOffer;
    Action<Handle<NewsOfferItemRewardView>> OnButtonInfoClicked;

private:
    void KeepOffer(const Ref<NewsOffer>& offer) override { mOffer = offer; }
    bool HidesInfoButton() const override;
    void LogUnknownItem(std::string_view key) const override;
    bool ShopItemOnCurrencyImage() const override { return true; }
    void ReportInfo() override;

    REGISTERED(NewsOfferItemRewardView, NewsRewardCell);
};

/// A reward cell of a promotion's card.
class NewsPromotionItemRewardView : public NewsRewardCell {
public:
    Ref<NewsPromo> mPromo;
    Action<Handle<NewsPromotionItemRewardView>> OnButtonInfoClicked;

private:
    void KeepOffer(const Ref<NewsOffer>& offer) override { mPromo = offer.As<NewsPromo>(); }
    bool HidesInfoButton() const override;
    void LogUnknownItem(std::string_view key) const override;
    bool ShopItemOnCurrencyImage() const override { return false; }
    void ReportInfo() override;

    REGISTERED(NewsPromotionItemRewardView, NewsRewardCell);
};
