/*
 * Buys a feed offer through its popup and checks what the player owns after the payment is
 * approved, lost with the game or declined. Each scenario feeds the offer by hand and sets the
 * payment's outcome before the buy button is pressed. Launches that follow one another run in
 * sessions of their own, so what a later one finds has come through the saved state. A Preferences
 * key made of "PPPInfo" and the product id follows the purchase: it stays while the payment is
 * unanswered or declined and is gone once the purchase has succeeded.
 */
#include <gtest/gtest.h>

#include "analytics/facade/AnalyticsEnums.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/config/NestedDictionary.h"
#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "offers/news/NewsOfferManager.h"
#include "offers/news/OffersPanelView.h"
#include "shop/buying/BuyingProgress.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/inventory/InventoryManager.h"
#include "shop/popups/Popup_NewsOffer.h"
#include "standins/operator/OrderBook.h"
#include "standins/operator/PaymentSheet.h"
#include "standins/operator/Payments.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "ui/framework/PopupManager.h"

// A feed offer is fed by hand, as the news feed would: the store's 320 gems for 30 yuan, with 100 gems and the
// Reduv Ivudirod map besides, which needs the basic map first.

namespace {

using standins::Payment;
namespace Payments = standins::Payments;

constexpr int kGemsBefore = 100;
// The pack itself brings 320 gems and the offer's Rewards another 100, so a balance of 100 must
// end at 520.
constexpr int kGemsOfTheOffer = 320 + 100;
constexpr const char* kProduct = "com.tarvo.Gulpy.gems30";

// Returned by reference, because BuyTheOffer assigns the starting balance through it.
int& Gems() { return Rozu::_Instance->_SharkStats->PremiumCurrency; }
InventoryManager& PlayerItems() { return *Rozu::_Instance->_InventoryManager; }
NewsOfferManager& Offers() { return *NewsOfferManager::Instance(); }

// The Sku is the name under which the manager's lists hold the offer later. MaxViews of 3 is the
// limit that the declined scenario uses up. The basic map is not among the Rewards, though a
// purchase is expected to bring it too.
void FeedTheOffer() {
    Offers().ParseJson(NestedDictionary(Json::Parse(R"({"publicationDate": "2026-01-01 00:00",
        "expirationDate": "2099-01-01 00:00", "obj": {"Offer": {"Sku": "bigGems", "AndroidPCReady": true,
        "IAPPackID": "com.tarvo.Gulpy.gems30", "UIPosition": 1, "Display": {"Zone": "start_session", "MaxViews": 3},
        "Rewards": [{"ItemKey": "Gems", "Quantity": 100, "Type": "Gems", "UIPosition": 2},
                    {"ItemKey": "Reduv Ivudirod Map", "Quantity": 1, "Type": "Coins", "UIPosition": 3}]}}})")));
}

/// A player with a known balance, saved, who opens the offer and presses its buy button; the payment ends as
/// `payment` says.
void BuyTheOffer(Game& game, Payment payment) {
    game.GoToMainMenu();
    Gems() = kGemsBefore;
    // The balance has to be on record before the purchase, since one scenario kills the game and
    // then expects the next launch to build on these 100 gems.
    Rozu::SaveGame();
    RunSeconds(1);
    FeedTheOffer();
    ASSERT_EQ(Offers().GetAllNewsOffers(false).size(), 1u);
    ASSERT_TRUE(Offers().TryDisplayPopup(NewsOfferManager::Zones::start_session,
                                         TarvoAnalytics::EOfferOrigin::AppBootInterstitial, false));
    game.WaitUntil("the offer", [] { return static_cast<bool>(FindComponent<Popup_NewsOffer>()); });
    RunSeconds(1);
    game.Screenshot("news-offer");
    // The outcome must be set before the tap, which starts the payment.
    Payments::Next(payment);
    game.Tap("Content/TimerPanel/BtnBuy");
    RunSeconds(4);
}

// Exact amounts catch a second grant as well as a missing one: granted twice, the gems would stand
// at 940 instead of 520, and the Sku would be listed twice.
void ExpectTheOfferGranted() {
    EXPECT_EQ(Gems(), kGemsBefore + kGemsOfTheOffer);
    EXPECT_TRUE(PlayerItems().HasBoughtItem("Basic Map"));
    EXPECT_TRUE(PlayerItems().HasBoughtItem("Reduv Ivudirod Map"));
    EXPECT_EQ(std::ranges::count(NewsOfferManager::offersAlreadyPurchased, "bigGems"), 1);
}

}  // namespace

TEST(NewsOfferScenario, AnOfferPaidOnTheSheetGrantsItsExtrasOnceAndIsBoughtForGood) {
    Game::Session([] {
        Game game;
        BuyTheOffer(game, Payment::Sheet);
        game.WaitUntil("the sheet", [] { return standins::PaymentSheet::IsOpen(); });
        game.Screenshot("news-offer-sheet");
        UiInput::TapAt(UiInput::CenterOf("OperatorPaymentSheet/Sheet/Approve"));
        RunSeconds(3);
        game.Screenshot("news-offer-bought");
        ExpectTheOfferGranted();
        // A bought offer stays in m_currentOffers with its state changed, so the lookup still
        // succeeds here.
        EXPECT_EQ(Offers().m_currentOffers.at("bigGems")->availableState, NewsOffer::AvailabilityState::Purchased);
        EXPECT_FALSE(Preferences::HasKey(std::string("PPPInfo") + kProduct));
        const Handle<OffersPanelView> card = FindComponent<OffersPanelView>();
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->m_purchasedPanel->ActiveSelf());
    });
    Game game;
    game.GoToMainMenu();
    RunSeconds(2);
    // The same totals in a new launch show that the grant was saved and that starting again does
    // not repeat it.
    ExpectTheOfferGranted();
    // Read again from the feed, the offer comes back bought.
    FeedTheOffer();
    EXPECT_TRUE(Offers().GetAllNewsOffers(false).empty());
}

TEST(NewsOfferScenario, AnOfferPaidBeforeTheGameDiedIsGrantedWholeOnceAtTheNextStart) {
    Game::Session([] {
        Game game;
        BuyTheOffer(game, Payment::PaidUnanswered);
        // Without an answer nothing has been granted yet; the key checked next is what remains of
        // the purchase when the game is killed.
        EXPECT_EQ(Gems(), kGemsBefore);
        EXPECT_TRUE(Preferences::HasKey(std::string("PPPInfo") + kProduct));
        Game::Kill();
    });
    // The first start has to deliver the purchase, taking 100 gems to 520. The second must leave
    // them at 520, which shows that the delivery is not made again.
    for (int start = 0; start < 2; ++start) {
        Game::Session([] {
            Game game;
            game.GoToMainMenu();
            RunSeconds(3);
            ExpectTheOfferGranted();
            for (const standins::Order& order : Payments::Orders()) EXPECT_EQ(order.state, "complete") << order.id;
            EXPECT_FALSE(Preferences::HasKey(std::string("PPPInfo") + kProduct));
        });
    }
    // The same pack bought plainly later, its answer lost in turn, brings its own gems and none of the offer's extras.
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        RunSeconds(1);
        Payments::Next(Payment::PaidUnanswered);
        // This goes through the plain purchase of the same product id, not through the offer's
        // popup, so delivery at the next start has to tell the two apart.
        BuyingProgress::Instance()->BuyIAP(Tarvo::InAppPurchase::Instance()->GetByProductId(kProduct), nullptr);
        RunSeconds(4);
        Game::Kill();
    });
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        RunSeconds(3);
        // 520 gems and the pack's own 320 make 840; with the offer's extras granted again it would
        // be 940.
        EXPECT_EQ(Gems(), kGemsBefore + kGemsOfTheOffer + 320);
        EXPECT_EQ(std::ranges::count(NewsOfferManager::offersAlreadyPurchased, "bigGems"), 1);
    });
}

// Showing the popup inside BuyTheOffer is the first view, so the loop starts at 2. After view 3
// the offer has reached its MaxViews and is no longer listed, although it was never bought.
TEST(NewsOfferScenario, ADeclinedOfferGrantsNothingAndStaysOnSale) {
    Game game;
    BuyTheOffer(game, Payment::Decline);
    EXPECT_EQ(Gems(), kGemsBefore);
    EXPECT_FALSE(PlayerItems().HasBoughtItem("Reduv Ivudirod Map"));
    EXPECT_EQ(Offers().GetAllNewsOffers(false).size(), 1u);
    EXPECT_TRUE(Preferences::HasKey(std::string("PPPInfo") + kProduct));  // kept until a purchase succeeds
    EXPECT_EQ(Offers().m_currentOffers.at("bigGems")->numberOfViews, 1);
    // Seen once, the card comes back without its mark of an offer not yet viewed; its third view is its last.
    for (int views = 2; views <= 3; ++views) {
        SCOPED_TRACE(views);
        // The previous popup must be gone first, or the search for the card below could find the
        // old one.
        game.WaitUntil("the offer closed", [] { return !FindComponent<Popup_NewsOffer>(); });
        ASSERT_TRUE(Offers().TryDisplayPopup(NewsOfferManager::Zones::start_session,
                                             TarvoAnalytics::EOfferOrigin::AppBootInterstitial, false));
        game.WaitUntil("the offer again", [] { return static_cast<bool>(FindComponent<OffersPanelView>()); });
        EXPECT_FALSE(FindComponent<OffersPanelView>()->m_notification->ActiveSelf());
        RunSeconds(1);
        EXPECT_EQ(Offers().m_currentOffers.at("bigGems")->numberOfViews, views);
        FindComponent<Popup_NewsOffer>()->Close(ECloseAction::PopupXButton);
    }
    EXPECT_TRUE(Offers().GetAllNewsOffers(false).empty());
}
