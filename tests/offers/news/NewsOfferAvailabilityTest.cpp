/*
 * Checks how the offer manager decides what a player may see: an offer's availability, its segment
 * conditions, the order of the list, the offer a zone's popup focuses and the items another item
 * depends on. Add puts offers straight into the manager's table, so no feed text is parsed, and
 * Advance moves the clock to bring starts, ends and repeats due. The manager is a singleton with
 * more state in static fields and in Preferences, so what a test writes there is read by the calls
 * that follow it.
 */
#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/AnalyticsEnums.h"
#include "engine/core/DateTime.h"
#include "engine/platform/Preferences.h"
#include "offers/news/NewsOffer.h"
#include "offers/news/NewsOfferManager.h"
#include "offers/news/OffersPanelView.h"
#include "run/input/InputManager.h"
#include "shop/iap/InAppPurchase.h"
#include "shop/iap/ScriptedStore.h"
#include "shop/popups/Popup_NewsOffer.h"
#include "support/Catalogue.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/PopupManager.h"

namespace {

using OfferState = NewsOffer::AvailabilityState;
using OfferZones = NewsOfferManager::Zones;
using TarvoAnalytics::EOfferOrigin;

// Sets the clock ahead instead of waiting, so an offer of two days can end within a test.
void Advance(int seconds) { Clock::SetUtcTicks(Clock::UtcTicks() + seconds * TimeSpan::kTicksPerSecond); }

/// The offer table filled by hand, as the feed's reading would.
class NewsOffers : public CatalogueTest {
protected:
    NewsOfferManager& offers = *NewsOfferManager::Instance();

    // Gives an offer that is active at once: it started a minute ago, ends in two days and has no
    // segment condition. The table holds the very offer returned, so a test can change it
    // afterwards and the manager sees the change. A second call with the same SKU replaces the
    // first entry.
    Ref<NewsOffer> Add(std::string sku, std::string zone = "start_session", int priority = 1) {
        const auto offer = New<NewsOffer>();
        offer->sku = sku;
        offer->zone = std::move(zone);
        offer->priority = priority;
        offer->iapProductID = "gems_6";
        offer->startDateTime = DateTime::Now() - TimeSpan::FromMinutes(1);
        offer->endDateTime = DateTime::Now() + TimeSpan::FromDays(2);
        offers.m_currentOffers[sku] = offer;
        return offer;
    }

    // The SKUs in the order the manager lists them. The call also renews the manager's two
    // analytics strings, which the list test reads right after it.
    std::vector<std::string> Listed() {
        std::vector<std::string> keys;
        for (const Ref<NewsOffer>& offer : offers.GetAllNewsOffers(false)) keys.push_back(offer->sku);
        return keys;
    }
};

TEST_F(NewsOffers, AnOfferIsPendingBeforeItsStartThenActiveUntilItsEndItsViewsOrItsPurchase) {
    const auto offer = Add("o");
    offer->startDateTime = DateTime::Now() + TimeSpan::FromSeconds(10);
    EXPECT_EQ(offers.GetAvailabilityState(*offer, false), OfferState::Pending);
    // The clock moves just the ten seconds to the start, and that is enough for the offer to
    // become active.
    Advance(10);
    EXPECT_EQ(offers.GetAvailabilityState(*offer, false), OfferState::Active);

    // With three views allowed, the first two leave the offer active and the third ends it. The
    // call writes the new state into the offer itself and stores the count and the moment of the
    // last view, in Unix seconds, under keys that begin with the SKU.
    offer->maxViews = 3;
    offers.SetOfferHasBeenShown("o");
    offers.SetOfferHasBeenShown("o");
    EXPECT_EQ(offer->availableState, OfferState::Active);
    offers.SetOfferHasBeenShown("o");
    EXPECT_EQ(offer->availableState, OfferState::Expired);
    EXPECT_EQ(Preferences::GetInt("oNumViews"), 3);
    EXPECT_EQ(Preferences::GetInt("oTimeSinceShown"), DateTime::UtcNow().ToUnixSeconds());

    const auto bought = Add("bought");
    // A purchase is known from this static list of SKUs, not from a field of the offer.
    NewsOfferManager::offersAlreadyPurchased = {"bought"};
    EXPECT_EQ(offers.GetAvailabilityState(*bought, false), OfferState::Purchased);
    // Past its end a purchased offer reads as expired, and its view counts go.
    Preferences::SetInt("boughtNumViews", 1);
    // One second past the two days that Add gives, counted from when this offer was added.
    Advance(2 * 86400 + 1);
    EXPECT_EQ(offers.GetAvailabilityState(*bought, false), OfferState::Expired);
    EXPECT_FALSE(Preferences::HasKey("boughtNumViews"));

    ExpectError("Trying change data on an invalid offer nope");
    offers.SetOfferHasBeenShown("nope");
}

TEST_F(NewsOffers, EachSegmentConditionKeepsAnOfferPending) {
    struct Case {
        const char* name;
        std::function<void(NewsOffer&)> set;
    };
    // Each case sets a single condition that the fixture's player does not meet.
    const std::vector<Case> cases = {
        {"paid", [](NewsOffer& o) { o.payingUser = NewsOffer::PayingUserState::Paid; }},
        {"app time", [](NewsOffer& o) { o.appTime = 1; }},
        {"spend", [](NewsOffer& o) { o.totalSpend = 1; }},
        {"owned", [](NewsOffer& o) { o.sharksOwned = {"hammerhead"}; }},
        {"unlocked", [](NewsOffer& o) { o.sharksUnlocked = {"megalodon"}; }},
        {"no shark", [](NewsOffer& o) { o.sharksLocked = {"Hammerhead"}; }},
        {"sessions", [](NewsOffer& o) { o.minSessionNumber = 2; }},
        {"runs", [](NewsOffer& o) { o.minGameLoops = 1; }},
        {"coins", [](NewsOffer& o) { o.coinsBalanceRange = std::pair{1, 100}; }},
        {"gems", [](NewsOffer& o) { o.gemsBalanceRange = std::pair{6, 10}; }},
        {"since purchase", [](NewsOffer& o) { o.daysSinceLastIAP = 1; }},
        {"purchases", [](NewsOffer& o) { o.minIAP = 1; }},
        {"offer purchases", [](NewsOffer& o) { o.minPromoIAP = 1; }},
    };
    // Five gems test both edges of a range: 6 to 10 misses by one, while 5 to 5 further down still
    // holds, so the bounds are inclusive.
    sharks->PremiumCurrency = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto offer = Add(c.name);
        // The plain offer must pass first, so that the refusal below can only come from the one
        // condition set in between.
        EXPECT_TRUE(offers.GetHasMetCriteriaToShow(*offer, false));
        c.set(*offer);
        EXPECT_FALSE(offers.GetHasMetCriteriaToShow(*offer, false));
    }
    // The ones that hold for a new player: a shark not owned, one still locked, an empty range edge.
    const auto offer = Add("new player");
    offer->payingUser = NewsOffer::PayingUserState::NotPaid;
    offer->sharksNotOwned = {"hammerhead"};
    offer->sharksLocked = {"megalodon"};
    offer->gemsBalanceRange = std::pair{5, 5};
    offer->itemsOwned = {"no such item"};  // a name that is no item is passed over
    EXPECT_TRUE(offers.GetHasMetCriteriaToShow(*offer, false));
}

TEST_F(NewsOffers, TheListHoldsTheActiveOffersByPriorityAndNamesThemForTheReports) {
    // Sorted by name these would read high, low, mid, so the expected order can only come from the
    // priorities 5, 3 and 1. The offer "later" ties with "mid" but starts in an hour, so it is
    // pending and left out. The zones differ, and the list takes them all.
    Add("low", "start_session", 1);
    Add("high", "currency_shop", 5);
    Add("later", "start_session", 3)->startDateTime = DateTime::Now() + TimeSpan::FromHours(1);
    Add("mid", "start_session", 3);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"high", "mid", "low"}));
    EXPECT_EQ(NewsOfferManager::mAnaltyics_firstOffersId, "high");
    EXPECT_EQ(NewsOfferManager::mAnaltyics_allOffersIds, "high,mid,low");
    EXPECT_EQ(offers.GetOfferToShow(false)->sku, "high");
    EXPECT_EQ(offers.GetMinimumTimeLeftOfAllOffers(), 2 * 86400);

    offers.m_currentOffers.clear();
    // With a priority of -1 an offer is still listed, but GetOfferToShow does not pick it.
    Add("hidden", "start_session", -1);
    EXPECT_EQ(Listed(), std::vector<std::string>{"hidden"});
    EXPECT_FALSE(offers.GetOfferToShow(false));
    offers.m_currentOffers.clear();
    EXPECT_EQ(Listed(), std::vector<std::string>{});
    EXPECT_EQ(NewsOfferManager::mAnaltyics_firstOffersId, "");
    EXPECT_EQ(offers.GetMinimumTimeLeftOfAllOffers(), 0);
}

TEST_F(NewsOffers, TheCleanUpForgetsTheViewsOfOffersNoLongerInTheFeed) {
    Add("kept");
    // The stored list is separated by commas and is compared with the table: "gone" has no entry
    // there, so its two view keys are removed and the list is written anew without it.
    Preferences::SetString("ActivePromos", "gone,kept");
    for (const char* key : {"goneNumViews", "goneTimeSinceShown", "gone.StartedAt", "keptNumViews"}) {
        Preferences::SetInt(key, 1);
    }
    offers.ClearUpOldData();
    EXPECT_FALSE(Preferences::HasKey("goneNumViews"));
    EXPECT_FALSE(Preferences::HasKey("goneTimeSinceShown"));
    EXPECT_TRUE(Preferences::HasKey("gone.StartedAt"));
    EXPECT_TRUE(Preferences::HasKey("keptNumViews"));
    EXPECT_EQ(Preferences::GetString("ActivePromos"), "kept");
}

TEST_F(NewsOffers, TheFeedIsAskedAgainOnlyAfterTenRuns) {
    offers.Initialize();  // the feed is off: the request ends at once
    EXPECT_FALSE(offers.mRequestInProgress);
    // Nine runs since the last check at 0 are too few and leave the mark alone; the tenth asks
    // again and moves the mark to 10.
    TarvoAnalytics::m_GameLoopCount = 9;
    offers.OnResultsScreenShown();
    EXPECT_EQ(offers.m_lastGameLoopChecked, 0);
    TarvoAnalytics::m_GameLoopCount = 10;
    offers.OnResultsScreenShown();
    EXPECT_EQ(offers.m_lastGameLoopChecked, 10);
    EXPECT_FALSE(offers.mRequestInProgress);
}

/// The offers popup on the UI root.
class NewsOfferPopupByZone : public NewsOffers {
protected:
    NewsOfferPopupByZone() {
        // A card that is seen reports its offer's product.
        Tarvo::InAppPurchase& store = *Tarvo::InAppPurchase::Instance();
        // The provider and the product are in place before EnsureReady starts the store with them.
        store.mProvider = New<ScriptedStore>();
        store.AddProducts(Tarvo::InAppPurchase::Products{GemsPack("gems_6", 60)});
        store.EnsureReady({kNoOwner, [](Ref<Tarvo::IAPResult>) {}});
        GameObject::Create("Input")->AddComponent<InputManager>();
        Instantiate(Resources::Load<GUIRoot>("GUIPrefabs/GUIRoot"));
        RunFrames(2);
    }

    // Asked anew at each use, because the tests close one popup and open the next.
    Handle<Popup_NewsOffer> Shown() { return PopupManager::Instance()->GetCurrentPopup<Popup_NewsOffer>(); }

    // Needs a popup on screen. The two frames let the closing finish, after which the callback
    // given to TryDisplayPopup has run.
    void Close() {
        Shown()->CloseNow(ECloseAction::PopupXButton);
        RunFrames(2);
    }
};

TEST_F(NewsOfferPopupByZone, ThePopupFocusesTheFirstOfferOfTheZoneThatMayShowAgain) {
    EXPECT_FALSE(offers.TryDisplayPopup(OfferZones::start_session, EOfferOrigin::AppBootInterstitial, false));
    // By priority the carousel holds first, shop and second, so mViews[0] is "first" and mViews[2]
    // is "second". The shop offer is shown between them, but its zone keeps it from being focused.
    const auto first = Add("first", "start_session", 5);
    const auto second = Add("second", "start_session", 1);
    Add("shop", "currency_shop", 3);
    // Shown just now with a wait of 3600 seconds, this offer may not be focused again until an
    // hour has passed.
    first->frequency = 3600;
    first->timeLastShown = static_cast<int32_t>(DateTime::UtcNow().ToUnixSeconds());

    // The first was shown a moment ago, so the second is focused; all three are in the carousel.
    bool closed = false;
    ASSERT_TRUE(offers.TryDisplayPopup(OfferZones::start_session, EOfferOrigin::AppBootInterstitial, false,
                                       {kNoOwner, [&closed] { closed = true; }}));
    RunFrames(2);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Shown()->mOffers.size(), 3u);
    EXPECT_EQ(Shown()->m_showDefaultButtonForConsole, Shown()->mViews[2]->GetGameObject());
    Close();
    EXPECT_TRUE(closed);

    // With frequency 0 an offer shown before is chosen at every call; an hour on, the first is due again.
    second->timeLastShown = first->timeLastShown;
    EXPECT_TRUE(offers.TryDisplayPopup(OfferZones::start_session, EOfferOrigin::AppBootInterstitial, false));
    RunFrames(2);
    EXPECT_EQ(Shown()->m_showDefaultButtonForConsole, Shown()->mViews[2]->GetGameObject());
    Close();
    // Now both offers of the zone may show, and the higher priority decides for the first.
    Advance(3600);
    EXPECT_TRUE(offers.TryDisplayPopup(OfferZones::start_session, EOfferOrigin::AppBootInterstitial, false));
    RunFrames(2);
    EXPECT_EQ(Shown()->m_showDefaultButtonForConsole, Shown()->mViews[0]->GetGameObject());
    Close();

    // No offer bears this zone, so nothing opens; "any" accepts offers of whatever zone.
    EXPECT_FALSE(offers.TryDisplayPopup(OfferZones::gameplay_to_menu, EOfferOrigin::EndGameInterstitial, false));
    EXPECT_TRUE(offers.TryDisplayPopup(OfferZones::any, EOfferOrigin::MainMenuIcon, false));
}

}  // namespace

namespace {

TEST(NewsOfferRequiredItems, AnItemNeedsWhatComesBeforeItInTheFirstChainThatHoldsIt) {
    using List = std::vector<std::string>;
    struct Case {
        const char* item;
        List required;
    };
    // The two maps after "Basic Map" need only that one and not each other, so they stand in
    // separate chains. Names match with their case. An empty answer has two meanings: the item
    // heads its chain, or no chain holds it.
    for (const auto& [item, required] : {Case{"Treasure Map", {"Basic Map"}},
                                         {"Reduv Ivudirod Map", {"Basic Map"}},
                                         {"Basic Map", {}},
                                         {"Shark Signal Upgrade3", {"Shark Signal Upgrade1", "Shark Signal Upgrade2"}},
                                         {"treasure map", {}},
                                         {"Jetpack", {}}}) {
        SCOPED_TRACE(item);
        EXPECT_EQ(NewsOfferManager::GetItemsRequiredToObtainThisOne(item), required);
    }
}

}  // namespace
