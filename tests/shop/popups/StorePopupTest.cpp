/*
 * Tests the store popup from its arithmetic up to its finished cards. The value bonus and the
 * choice of a top-up pack are plain functions, checked from tables without a scene. The tab and
 * ads-free tests share a fixture that has already shown the store popup, so they start straight
 * from Setup or a button handler. The gem card test runs a whole game instead, registers its own
 * priced packs, and reads labels, badges and icons back from the cards.
 */
#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/AnalyticsEnums.h"
#include "run/input/InputManager.h"
#include "shop/popups/Popup_IAP_Store.h"
#include "shop/popups/Popup_IAP_TopUp.h"
#include "shop/popups/UIIAPInfoView.h"
#include "support/Catalogue.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"
#include "ui/widgets/ButtonAddOns.h"

namespace {

using TarvoAnalytics::EIAPStoreOrigin;

// The bonus is the gain over the base in per cent, taken to the nearest multiple of 5: 300 against
// 200 is half as much again and gives 50. A base of 0 gives 0, which avoids dividing by it, and a
// pack below the base comes out negative, as 0.5 against 1 gives -50.
TEST(StoreCard, GivesTheValueBonusInStepsOfFiveRoundingHalvesToEven) {
    struct Case {
        float amountPerPrice, base;
        int bonus;
    };
    // 1.625 makes 12.5 steps, which round to 12; 1.125 makes 2.5, which round to 2.
    for (auto [amountPerPrice, base, bonus] :
         {Case{1, 1, 0}, {1.5f, 1, 50}, {1.625f, 1, 60}, {1.125f, 1, 10}, {300, 200, 50}, {3, 0, 0}, {0.5f, 1, -50}}) {
        EXPECT_EQ(UIIAPInfoView::ValueBonus(amountPerPrice, base), bonus) << amountPerPrice << " against " << base;
    }
}

TEST(TopUp, RecommendsTheSmallestPackThatCovers) {
    struct Case {
        std::vector<int> amounts;
        int shortfall;
        std::pair<int, int> chosen;  // the pack, and the place of its chest
    };
    // Places count upwards by amount, and the pack is the first one listed with the chosen amount.
    // For a shortfall of 300, the first amount that covers it is 500, at place 1 and index 1. If
    // nothing covers the shortfall, the largest amount is taken with the last place: {500, 100,
    // 500} against 600 gives pack 0 at place 2. An empty list gives -1 for both.
    for (const auto& [amounts, shortfall, chosen] : {Case{{100, 500, 500}, 300, {1, 1}},
                                                     {{100, 500, 500}, 0, {0, 0}},
                                                     {{100, 900, 500}, 2000, {1, 2}},
                                                     {{500, 100, 500}, 600, {0, 2}},
                                                     {{}, 10, {-1, -1}}}) {
        SCOPED_TRACE(shortfall);
        EXPECT_EQ(Popup_IAP_TopUp::ChoosePack(amounts, shortfall), chosen);
    }
}

/// The store popup on the UI root, as the popup manager shows it.
class StorePopup : public CatalogueTest {
protected:
    StorePopup() {
        GameObject::Create("Input")->AddComponent<InputManager>();
        Instantiate(Resources::Load<GUIRoot>("GUIPrefabs/GUIRoot"));
        RunFrames(2);
        // The popup is shown here but not set up, so each test chooses the tab and origin itself.
        store = PopupManager::Instance()->GetPopup<Popup_IAP_Store>(EPopupType::IAP);
        store->ShowPopup();
    }

    // The order is coins, gems, video ads, no ads. AreasShown keeps the same order, so the
    // expected lists of both can be read side by side.
    std::vector<bool> TabsShown() const {
        std::vector<bool> shown;
        for (const auto& tab : {store->m_tabCoinsButtonAddon, store->m_tabGemsButtonAddon,
                                store->m_tabVideoAdsButtonAddon, store->m_tabNoAdsButtonAddon}) {
            shown.push_back(tab->GetGameObject()->ActiveSelf());
        }
        return shown;
    }
    std::vector<bool> AreasShown() const {
        std::vector<bool> shown;
        for (const auto& area :
             {store->m_areaIapCoins, store->m_areaIapGems, store->m_areaVideoAds, store->m_areaNoAds})
            shown.push_back(area->ActiveSelf());
        return shown;
    }

    Handle<Popup_IAP_Store> store;
};

TEST_F(StorePopup, ShowsTheTabItWasOpenedOnAndOnlyThatOneFromATopUp) {
    // The counter is global and may already have been raised, so the test compares against its
    // value at the start.
    const int openings = TarvoAnalytics::mIAPStoreOpennedCount;

    // The ads-free tab is never offered.
    store->Setup(EIAPTab::Gems, false, EIAPStoreOrigin::MenuButton);
    EXPECT_EQ(TabsShown(), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(AreasShown(), (std::vector<bool>{false, true, false, false}));

    store->OnButton_TabCoins();
    EXPECT_EQ(store->CurrentTab(), EIAPTab::Coins);
    EXPECT_EQ(AreasShown(), (std::vector<bool>{true, false, false, false}));

    // The second argument restricts the store to the tab it opens on, as a top-up does: the coins
    // and video ads tabs disappear.
    store->Setup(EIAPTab::Gems, true, EIAPStoreOrigin::SaveMeButton);
    EXPECT_EQ(TabsShown(), (std::vector<bool>{false, true, false, false}));
    // The handler is called directly, although its tab is hidden. It must leave the current tab
    // alone.
    store->OnButton_TabVideoAds();
    EXPECT_EQ(store->CurrentTab(), EIAPTab::Gems);
    EXPECT_EQ(TarvoAnalytics::mIAPStoreOrigin, EIAPStoreOrigin::SaveMeButton);

    // Offers has none of the four areas in this popup, so all of them are hidden, and the scroll
    // arrows with them.
    store->Setup(EIAPTab::Offers, false, EIAPStoreOrigin::OffersButton);
    EXPECT_EQ(AreasShown(), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(store->m_arrowLeft->ActiveSelf());
    EXPECT_FALSE(store->m_arrowRight->ActiveSelf());
    // Three Setup calls and the move to coins make four, which leaves nothing for the refused move
    // to video ads.
    EXPECT_EQ(TarvoAnalytics::mIAPStoreOpennedCount, openings + 4);
}

}  // namespace

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "regional/shell/save/QRVTool.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "shop/iap/ScriptedStore.h"
#include "support/Game.h"
#include "ui/framework/Atlas.h"

namespace {

// Attaches the store's side of the pack, its price as text with and without the unit and as a
// decimal, because the value bonus compares gems per unit of price.
Ref<Tarvo::IAP::GemsLocalStoreProduct> PricedGems(std::string id, int gems, int yuan) {
    const auto pack = GemsPack(std::move(id), gems);
    pack->SetRemoteProductInfo(New<Tarvo::IAP::RemoteStoreProductInfo>(
        pack->m_productIdentifier, std::to_string(yuan) + "元", std::to_string(yuan), Decimal(yuan), "CNY"));
    return pack;
}

TEST(StoreScreen, ShowsEachGemPackWithItsBonusChestTagAndDoubleMark) {
    Game game;
    game.GoToMainMenu();
    Tarvo::InAppPurchase& front = *Tarvo::InAppPurchase::Instance();
    front.mProvider = New<ScriptedStore>();
    // 10 gems a yuan, then 10.67 and 11.02: a third more is 5 per cent more, rounded to its step of 5.
    const std::vector<Ref<Tarvo::IAP::GemsLocalStoreProduct>> packs{
        PricedGems("gems6", 60, 6), PricedGems("gems30", 320, 30), PricedGems("gems98", 1080, 98)};
    front.AddProducts(Tarvo::InAppPurchase::Products(packs.begin(), packs.end()));
    // The packs go to two places: they are registered with the purchase front, and they form this
    // static list, which keeps them until something replaces it.
    Tarvo::InAppPurchase::gemProductLis = packs;

    const auto store = PopupManager::Instance()->GetPopup<Popup_IAP_Store>(EPopupType::IAP);
    store->ShowPopup();
    store->Setup(EIAPTab::Gems, false, EIAPStoreOrigin::MenuButton);
    RunSeconds(0.5);
    game.Screenshot("store-gems");

    const auto cards = store->m_IAPGemsContainer->GetComponentsInChildren<UIIAPInfoView>();
    ASSERT_EQ(cards.size(), 3u);
    struct Expected {
        std::string amount;
        bool badge;
        std::string bonus;
        bool tag;
    };
    // The first pack is the base and has no badge. 320 gems for 30 yuan are 6.67 per cent better
    // than 60 for 6, and the nearest step is 5. 1080 for 98 are 10.2 per cent better, which gives
    // 10 and, as the best of the three, the tag.
    const std::vector<Expected> expected{
        {"60", false, "", false}, {"320", true, "+5%", false}, {"1,080", true, "+10%", true}};
    for (size_t index = 0; index < cards.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(cards[index]->m_amountGemsLabel->GetText(), expected[index].amount);
        EXPECT_EQ(cards[index]->m_priceDiscount->ActiveSelf(), expected[index].badge);
        // The label is read only where its badge is on, so the empty bonus of the first row is
        // never compared.
        if (expected[index].badge) EXPECT_EQ(cards[index]->m_discountLabel->GetText(), expected[index].bonus);
        EXPECT_EQ(cards[index]->m_bestValue->ActiveSelf(), expected[index].tag);
        // The chest follows the card's place in the row, not its amount.
        EXPECT_EQ(cards[index]->m_currencyIcon->GetSprite(), Atlas::GetChestOfGems(static_cast<int>(index)));
        EXPECT_TRUE(cards[index]->doubletipsIcon->GetGameObject()->ActiveSelf());
    }

    // The pack's first purchase marks its doubling as used.
    Value doubled = QRV::QRVTool::getUserDataDictionaryByKey(UIIAPInfoView::DOUBLE_REWARD_TO_FIRST_CHARGE);
    // The key is the product id behind "double_", and the value here is twice the pack's 60 gems.
    doubled.Set("double_gems6", 120);
    QRV::QRVTool::setUserDataDictionaryByKey(UIIAPInfoView::DOUBLE_REWARD_TO_FIRST_CHARGE, doubled);
    // The card does not follow the saved data by itself. It has to be told to read it again, after
    // the dictionary has been written back.
    cards[0]->RefreshDoubleMark();
    EXPECT_FALSE(cards[0]->doubletipsIcon->GetGameObject()->ActiveSelf());
    // There is no entry for gems30, so its mark stays: the doubling is tracked for each pack
    // separately.
    EXPECT_TRUE(cards[1]->doubletipsIcon->GetGameObject()->ActiveSelf());
}

}  // namespace

#include "shop/iap/AdsFreeOfferLocalStoreProduct.h"
#include "shop/packs/AdsFreeOfferPackManager.h"
#include "shop/popups/Popup_AdsFreeOffer.h"

namespace {

TEST_F(StorePopup, ShowsTheAdsFreePackAsInformationOnly) {
    const auto product = New<AdsFreeOfferLocalStoreProduct>();
    product->SetRemoteProductInfo(
        New<Tarvo::IAP::RemoteStoreProductInfo>("adsfree2", "18元", "18", Decimal(18), "CNY"));
    // The manager must hold the priced product before the button is pressed, because the popup
    // takes its price text from there.
    AdsFreeOfferPackManager::Instance()->mIAP = product;
    store->OnButton_InfoAdsFree();
    const auto info = PopupManager::Instance()->GetCurrentPopup<Popup_AdsFreeOffer>();
    ASSERT_TRUE(info);
    // Opened from the store's info button, the popup shows the price but offers no way to buy.
    EXPECT_FALSE(info->m_buyButton->ActiveSelf());
    EXPECT_EQ(info->m_valueLabel->GetText(), "18元");
}

}  // namespace
