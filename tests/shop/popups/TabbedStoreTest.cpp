/*
 * Tests the tabbed store: the size of its grid, the panels and colours of its tabs, the analytics
 * lines it sends, and the gem cards of both the full screen and the smaller window. A notebook
 * replaces the analytics senders and turns each report into a line of text, which the tab test
 * takes and compares after every step. The layout is reached through the screen's current layout,
 * so Setup and a few frames come before any check on it. The last test runs a whole game with its
 * own priced packs.
 */
#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/facade/AnalyticsSenders.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/utilities/UtilScene.h"
#include "run/input/InputManager.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/popups/IAPShopLayout.h"
#include "shop/popups/Popup_IAP_Store_Screen.h"
#include "support/Catalogue.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

namespace {

using TarvoAnalytics::EIAPStoreOrigin;
using Lines = std::vector<std::string>;

/// Writes down the store's entry, product and time reports.
struct StoreNotebook : TarvoAnalyticsEventSender {
    void ReportIAPStoreEntry(std::string_view origin, std::string_view tab) override {
        lines.push_back(Concat("entry ", origin, " ", tab));
    }
    // The unnamed arguments are left out of the line, so a test pins only the action, type and id.
    void ReportIAPStoreProductAction(std::string_view action, std::string_view type, std::string_view id,
                                     std::string_view, int) override {
        lines.push_back(Concat("product ", action, " ", type, " ", id));
    }
    // The measured time is dropped because it depends on how long the test runs. What remains can
    // be compared exactly.
    void ReportIAPShopTime(std::string_view from, std::string_view to, float, int, int, int) override {
        lines.push_back(Concat("time ", from, " ", to));
    }
    // Hands over the lines and leaves the list empty, so each check sees only what was reported
    // since the one before.
    Lines Take() { return std::exchange(lines, {}); }

    Lines lines;
};

TEST(TabbedStoreGrid, SizesTheGridByTheScreensAspect) {
    struct Case {
        bool narrow;
        float cellWidth, spacing;
    };
    // A 900 x 800 panel of three columns with 20 between rows: (900 - 3 gaps) / 3 wide, half of 800 less 20 high.
    for (auto [narrow, cellWidth, spacing] : {Case{true, 275, 12.5f}, {false, 200, 50}}) {
        SCOPED_TRACE(narrow);
        // The spacing across is half of the gap that the width calculation uses. On a narrow
        // screen the gap is 25, so (900 - 75) / 3 = 275 with a spacing of 12.5; otherwise it is
        // 100, so (900 - 300) / 3 = 200 with a spacing of 50.
        const auto sizes = IAPShopLayout::SizeGrid({900, 800}, 3, 20, narrow);
        EXPECT_FLOAT_EQ(sizes.cell.x, cellWidth);
        EXPECT_FLOAT_EQ(sizes.cell.y, 380);
        EXPECT_FLOAT_EQ(sizes.spacing.x, spacing);
        EXPECT_FLOAT_EQ(sizes.spacing.y, 20);
    }
}

/// The tabbed store on the UI root, opened as a store-layout test would open it.
class TabbedStore : public CatalogueTest {
protected:
    TabbedStore() {
        GameObject::Create("Input")->AddComponent<InputManager>();
        Instantiate(Resources::Load<GUIRoot>("GUIPrefabs/GUIRoot"));
        RunFrames(2);
        // Replaces the whole list of senders before the screen is set up, so the notebook also
        // catches the very first report.
        TarvoAnalytics::m_analyticsSenders = {notebook};
        screen = PopupManager::Instance()->GetPopup<Popup_IAP_Store_Screen>(EPopupType::IAP_Store_Screen);
        screen->ShowPopup();
    }

    // Reads the current layout through its pointer, so the screen must have been set up first. The
    // order is gems, coins, offers, ads.
    std::vector<bool> PanelsShown() const {
        const IAPShopLayout& layout = *screen->mCurrentLayout;
        std::vector<bool> shown;
        for (const auto& panel : {layout.m_panelGems, layout.m_panelCoins, layout.m_panelOffers, layout.m_panelAds})
            shown.push_back(panel->ActiveSelf());
        return shown;
    }

    // Member initialisers run before the constructor's body, so the notebook exists by the time it
    // is installed as a sender.
    Ref<StoreNotebook> notebook = New<StoreNotebook>();
    Handle<Popup_IAP_Store_Screen> screen;
};

TEST_F(TabbedStore, ShowsItsFirstTabThenReportsEachChangeAndTheTabShownAtClosing) {
    screen->Setup(EIAPTab::Offers, EIAPStoreOrigin::MenuButton);
    RunFrames(2);
    IAPShopLayout& layout = *screen->mCurrentLayout;

    // No news offer is on sale: the offers tab is gone, and opening on it shows no panel.
    EXPECT_TRUE(layout.SetupDone());
    EXPECT_EQ(layout.CurrentTab(), EIAPTab::Offers);
    EXPECT_FALSE(layout.m_tabOffers->ActiveSelf());
    EXPECT_EQ(PanelsShown(), (std::vector<bool>{false, false, false, false}));
    // Opening writes neither an entry nor a time line. The product id is empty, which is why the
    // expected line ends in a space.
    EXPECT_EQ(notebook->Take(), (Lines{"product View Offers "}));

    layout.SetTab(EIAPTab::Gems, false);
    EXPECT_EQ(PanelsShown(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(notebook->Take(), (Lines{"entry StoreTabButton Gems", "time Offers Gems"}));
    // Choosing the tab that is already current must report nothing, or the counts of entries would
    // grow with repeated taps.
    layout.SetTab(EIAPTab::Gems, false);
    EXPECT_EQ(notebook->Take(), Lines{});

    // A click takes the same course as SetTab: the panel changes, then the entry is reported, then
    // the time spent on the tab just left.
    layout.OnClick_Tab(EIAPTab::Coins);
    EXPECT_EQ(PanelsShown(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(notebook->Take(), (Lines{"entry StoreTabButton Coins", "time Gems Coins"}));
    const auto background = [](const Handle<GameObject>& tab) { return Util::FindSubObject<Image>(tab, "BG"); };
    const auto text = [](const Handle<GameObject>& tab) { return Util::FindSubObject<Label>(tab, "Text"); };
    // The current tab has the bright background and opaque text, while a tab that has been left
    // goes back to the dark background and faded text.
    EXPECT_EQ(background(layout.m_tabCoins)->GetColor(), Color(0.329f, 0.7764f, 0.7803f, 1));
    EXPECT_EQ(background(layout.m_tabGems)->GetColor(), Color(0.0627f, 0.309f, 0.4196f, 1));
    EXPECT_FLOAT_EQ(text(layout.m_tabGems)->GetColor().a, 0.6f);
    EXPECT_FLOAT_EQ(text(layout.m_tabCoins)->GetColor().a, 1);

    // Closing ends the time on the last tab, with the main menu given as the destination in place
    // of a tab.
    screen->OnCloseShop();
    EXPECT_EQ(notebook->Take(), (Lines{"time Coins main_menu"}));
}

}  // namespace

#include "shop/iap/RemoteStoreProductInfo.h"
#include "shop/iap/ScriptedStore.h"
#include "shop/popups/UIIAPInfoView.h"
#include "support/Game.h"

namespace {

// The price text with its unit is what the card prints, so 168 yuan appears as "168元" on the
// label.
Ref<Tarvo::IAP::GemsLocalStoreProduct> YuanGems(std::string id, int gems, int yuan) {
    const auto pack = GemsPack(std::move(id), gems);
    pack->SetRemoteProductInfo(New<Tarvo::IAP::RemoteStoreProductInfo>(
        pack->m_productIdentifier, std::to_string(yuan) + "元", std::to_string(yuan), Decimal(yuan), "CNY"));
    return pack;
}

TEST(TabbedStoreScreens, LayOutTheGemPacksInAGridAndTheWindowInARowOfGemsForAnyTabButCoins) {
    Game game;
    game.GoToMainMenu();
    Tarvo::InAppPurchase& front = *Tarvo::InAppPurchase::Instance();
    front.mProvider = New<ScriptedStore>();
    const std::vector<Ref<Tarvo::IAP::GemsLocalStoreProduct>> packs{
        YuanGems("gems6", 60, 6), YuanGems("gems30", 320, 30), YuanGems("gems98", 1080, 98),
        YuanGems("gems168", 1900, 168)};
    front.AddProducts(Tarvo::InAppPurchase::Products(packs.begin(), packs.end()));
    Tarvo::InAppPurchase::gemProductLis = packs;

    const auto screen = PopupManager::Instance()->GetPopup<Popup_IAP_Store_Screen>(EPopupType::IAP_Store_Screen);
    screen->ShowPopup();
    screen->Setup(EIAPTab::Gems, EIAPStoreOrigin::MenuButton);
    RunSeconds(0.5);
    game.Screenshot("store-tabbed-gems");
    const auto cards = screen->mCurrentLayout->m_panelGems->GetComponentsInChildren<UIIAPInfoView>();
    ASSERT_EQ(cards.size(), 4u);
    // Card objects are named after their product id, and they follow the order of the pack list.
    EXPECT_EQ(cards[0]->GetGameObject()->Name(), "IAPCardgems6");
    EXPECT_EQ(cards[3]->m_priceLabel->GetText(), "168元");
    // The full screen is closed and given half a second before the window opens, so the two are
    // not up together.
    screen->CloseNow(ECloseAction::PopupXButton);
    RunSeconds(0.5);

    const auto window = PopupManager::Instance()->GetPopup<Popup_IAP_Store_Window>(EPopupType::IAP_Store_Window);
    window->ShowPopup();
    // Opened for ads, the window still fills its row with gem packs. The second card's 320 shows
    // that they come in list order.
    window->Setup(EIAPTab::Ads, EIAPStoreOrigin::TopUpButton);
    RunSeconds(0.5);
    game.Screenshot("store-window-gems");
    const auto row = window->m_iapContainer->GetComponentsInChildren<UIIAPInfoView>();
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[1]->m_amountGemsLabel->GetText(), "320");
}

}  // namespace
