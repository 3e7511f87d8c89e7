/*
 * Checks how offer cards in a scrolling row are counted as seen, what a reward cell shows, and how
 * the news offer popup focuses, buys and closes. The counting test needs no UI root, because card
 * positions reach it through a callback. The cell and popup tests share a fixture that builds the
 * input manager and the GUI root first. There a popup is shown, then set up, and frames are run
 * before the outcome of a purchase is read.
 */
#include "analytics/facade/AnalyticsEnums.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "offers/news/NewsOffer.h"
#include "offers/news/OffersPanelView.h"
#include "run/input/InputManager.h"
#include "services/device/PlatformUtils.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/popups/NewsOfferItemRewardView.h"
#include "shop/popups/OfferCards.h"
#include "shop/popups/Popup_IAP_InProgress.h"
#include "shop/popups/Popup_NewsOffer.h"
#include "support/Catalogue.h"
#include "ui/framework/Atlas.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

namespace {

TEST(OfferCards, CountsACardOnlyWellInsideTheRowAndOnceWithTheFirstPassesImpression) {
    std::vector<Handle<OffersPanelView>> views;
    std::map<const OffersPanelView*, int> xs;
    for (int x : {100, 500, 900}) {
        views.push_back(GameObject::Create("Card")->AddComponent<OffersPanelView>());
        xs[views.back().Get()] = x;
    }
    std::vector<int> counted;
    // Passed by reference and shared by all passes: the first pass clears it, so the card at 500
    // gets the first impression and the later ones do not.
    bool firstImpression = true;
    const auto pass = [&](int scroll) {
        // The window is 1000 wide and starts at the scroll position, so a pass at 0 leaves 150 to
        // 850 as the strip in which a card counts.
        OfferCards::CountViews(
            views, scroll, scroll + 1000, firstImpression, [&](const OffersPanelView& view) { return xs[&view]; },
            [&](const Handle<OffersPanelView>& view) { counted.push_back(xs[view.Get()]); });
    };

    // At 0, the card at 100 is within 150 of the left edge and that at 900 within 150 of the right one.
    pass(0);
    EXPECT_EQ(counted, std::vector<int>{500});
    EXPECT_TRUE(views[1]->m_viewed && views[1]->mFirstImpresion);
    EXPECT_FALSE(firstImpression);
    pass(50);  // 900 + 150 must lie below the right edge, not on it
    EXPECT_EQ(counted, std::vector<int>{500});
    // The right edge is now 1051, one more than 900 + 150, so the card at 900 counts. The card at
    // 500 is still well inside, but it was already marked as viewed.
    pass(51);
    EXPECT_EQ(counted, (std::vector<int>{500, 900}));
    EXPECT_FALSE(views[2]->mFirstImpresion);
    // The window runs from -100 to 900, which puts the card at 100 a clear 200 from the left edge.
    pass(-100);  // the card at 100 comes into view; the one at 500 is not counted again
    EXPECT_EQ(counted, (std::vector<int>{500, 900, 100}));
}

/// The news popups and cells on the UI root.
class NewsPopups : public CatalogueTest {
protected:
    NewsPopups() {
        GameObject::Create("Input")->AddComponent<InputManager>();
        Instantiate(Resources::Load<GUIRoot>("GUIPrefabs/GUIRoot"));
        RunFrames(2);
    }

    // The offers are made on the spot, with the SKUs offer0, offer1 and so on, and are not handed
    // to any manager. The cancelled purchase further down depends on that.
    static std::vector<Ref<NewsOffer>> Offers(int count) {
        std::vector<Ref<NewsOffer>> offers;
        for (int index = 0; index < count; ++index) {
            offers.push_back(New<NewsOffer>());
            offers.back()->sku = "offer" + std::to_string(index);
        }
        return offers;
    }

    // Each call gives a new cell, so nothing from an earlier Setup can show up in the next check.
    Handle<NewsOfferItemRewardView> Cell() const {
        return Instantiate(Resources::Load<NewsOfferItemRewardView>("UIPrefabs/Shop/NewsRewardCell"),
                           GUIRoot::Instance()->GetTransform());
    }
};

TEST_F(NewsPopups, ACellShowsAPileOfCoinsASharkOrAnUnknownKeyInRed) {
    PlatformUtils::Instance().IsAndroidPC = false;
    const auto pack = New<Tarvo::IAP::CoinsLocalStoreProduct>();
    const auto offer = New<NewsOffer>();
    offer->iapProductAmount = 5000;
    const Handle<NewsOfferItemRewardView> coins = Cell();
    coins->Setup(pack, offer);
    EXPECT_EQ(coins->mOffer, offer);
    // The expected sprite comes from the same atlas lookup, so this pins the amount and currency
    // that the cell passes on, not a particular picture.
    EXPECT_EQ(coins->m_currencyImage->GetSprite(), Atlas::GetCurrencyIconByAmount(5000, int(ECurrencyType::Coins)));
    EXPECT_FALSE(coins->m_itemImage->GetGameObject()->ActiveSelf());
    EXPECT_EQ(coins->m_quantityLabel->GetText(), "x5,000");
    EXPECT_EQ(coins->m_nameLabel->GetText(), "金币");
    // Even on a touch screen a pile of coins has nothing to tell.
    EXPECT_FALSE(coins->m_infoImage->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(coins->m_infoButton->IsInteractable());

    // A shark's info button stays on a touch screen and goes where there is none.
    for (bool pc : {false, true}) {
        // The flag lives on a shared instance, so it must be set before the cell is set up. The
        // loop leaves it true for the cells made after it.
        PlatformUtils::Instance().IsAndroidPC = pc;
        const Handle<NewsOfferItemRewardView> cell = Cell();
        cell->Setup(NewsOffer::Reward{"hammerhead", 1});
        EXPECT_EQ(cell->m_infoButton->IsInteractable(), !pc);
    }
    const Handle<NewsOfferItemRewardView> shark = Cell();
    shark->Setup(NewsOffer::Reward{"hammerhead", 1});
    EXPECT_EQ(shark->m_sharkType, SharkType::hammerhead);
    EXPECT_EQ(shark->m_nameLabel->GetText(), sharks->GetStats(SharkType::hammerhead)->LocalisedShortName());
    // A single shark carries no count, so the label is switched off instead of reading x1.
    EXPECT_FALSE(shark->m_quantityLabel->GetGameObject()->ActiveSelf());

    // The error has to be announced before Setup, whose lookup of the id logs it.
    AllowError("Unknown shop item id: NO_SUCH_THING");
    const Handle<NewsOfferItemRewardView> unknown = Cell();
    unknown->Setup(NewsOffer::Reward{"NO_SUCH_THING", 3});
    EXPECT_EQ(unknown->m_nameLabel->GetText(), "<color=#FF0000>NO_SUCH_THING</color>");
    EXPECT_FALSE(unknown->GetShopItem());
}

TEST_F(NewsPopups, TheOfferPopupFocusesAClampedOfferAndClosesWithTheProgressWhenNothingIsBought) {
    struct Case {
        int focus, focused;
    };
    // With three offers the valid places are 0 to 2, so 7 is pulled down to 2, -1 is raised to 0,
    // and 1 stays as it is.
    for (auto [focus, focused] : {Case{7, 2}, {-1, 0}, {1, 1}}) {
        SCOPED_TRACE(focus);
        const auto popup = PopupManager::Instance()->GetPopup<Popup_NewsOffer>(EPopupType::NewsOffer);
        popup->ShowPopup();
        popup->Setup(Offers(3), focus, TarvoAnalytics::EOfferOrigin::AppBootInterstitial);
        ASSERT_EQ(popup->mViews.size(), 3u);
        EXPECT_EQ(popup->m_showDefaultButtonForConsole, popup->mViews[focused]->GetGameObject());
        EXPECT_EQ(popup->mViews[2]->mOfferPanelIndex, 2);
        EXPECT_TRUE(popup->mSetupIsOver);
        // Each round closes its popup and gives it two frames to go before the next round asks for
        // one.
        popup->CloseNow(ECloseAction::PopupXButton);
        RunFrames(2);
    }

    // Offers that the manager does not hold end cancelled: the progress popup and the offers both close.
    const auto popup = PopupManager::Instance()->GetPopup<Popup_NewsOffer>(EPopupType::NewsOffer);
    popup->ShowPopup();
    popup->Setup(Offers(2), 0, TarvoAnalytics::EOfferOrigin::AppBootInterstitial);
    popup->OnButton_Purchase(popup->mViews[0]);
    RunSeconds(1);
    // The handle itself is tested: it turns false once the popup it refers to is gone.
    EXPECT_FALSE(popup);
    EXPECT_FALSE(PopupManager::Instance()->GetCurrentPopup<Popup_IAP_InProgress>());
}

TEST_F(NewsPopups, AFailedOfferPurchaseStaysOnTheProgressPopupWithItsCloseButton) {
    const auto progress = OfferCards::OpenProgress();
    bool ownerClosed = false;
    // The result is applied directly, so no store takes part. The last argument is the callback
    // that would close the offers popup, and a failure must not call it.
    OfferCards::ApplyPurchaseResult(BuyingProgress::Result::Failed, progress, nullptr, [&] { ownerClosed = true; });
    RunFrames(2);
    // Stops here if the popup has closed, because the checks below read through the handle.
    ASSERT_TRUE(progress);
    EXPECT_FALSE(ownerClosed);
    EXPECT_EQ(progress->m_messageLabel->GetText(), "礼包没能发放，请稍后再试。");
    EXPECT_EQ(progress->m_showPopupTypeIcon, UIPopup::ETypeIcon::error);
    EXPECT_TRUE(progress->ShowClosePopupButton());
}

}  // namespace
