/*
 * Feeds JSON texts to the offer manager and the promotion manager and checks what they make of
 * them: the fields, prices and dates, which offers are left out, and how much of a text one
 * failure costs. Later tests follow an offer onward, into the pending purchase record that ties it
 * to a store product and onto the cards, the side button and the carousel. The fixtures build on
 * one another, and the prices rest on the scripted store that the first one sets up. Entry and
 * Offer put the texts together, ParseJson fills the manager's table and Read looks an offer up
 * there. View counts, first reading times and purchase records live outside that table, so
 * clearing it does not reset them.
 */
#include "analytics/consent/AgeGateManager.h"
#include "analytics/facade/AnalyticsContext.h"
#include "app/config/NestedDictionary.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utilities/UtilScene.h"
#include "foundation/utilities/UtilValues.h"
#include "offers/news/NewPromoButtonView.h"
#include "offers/news/NewsOffer.h"
#include "offers/news/NewsOfferManager.h"
#include "offers/news/NewsPromoManager.h"
#include "offers/news/OffersPanelIAPShop.h"
#include "offers/news/OffersPanelView.h"
#include "run/input/InputManager.h"
#include "services/device/PlatformUtils.h"
#include "shop/iap/ScriptedStore.h"
#include "shop/popups/NewsOfferItemRewardView.h"
#include "support/Catalogue.h"
#include "ui/framework/GUIRoot.h"

namespace {

using Tarvo::InAppPurchase;

// Only the clock moves here; no frames are run.
void Advance(int seconds) { Clock::SetUtcTicks(Clock::UtcTicks() + seconds * TimeSpan::kTicksPerSecond); }

/// The offers that the feed delivers, read against a store that sells 60 gems, 1000 coins and a shark pack for 6
/// yuan each: one gem is worth 0.1 yuan and one coin 0.006.
class NewsOfferReading : public CatalogueTest {
protected:
    NewsOfferReading() {
        // On this kind of machine an offer needs "AndroidPCReady" to be read, which is why the
        // texts below carry it.
        PlatformUtils::Instance().IsAndroidPC = true;
        AgeGateManager::Instance()->AnalyticsTickState = true;
        store.mProvider = New<ScriptedStore>();
        const auto coins = New<Tarvo::IAP::CoinsLocalStoreProduct>();
        coins->m_productIdentifier = "coins_6";
        coins->m_numCoins = 1000;
        const auto shark = New<Tarvo::IAP::SharkOfferLocalStoreProduct>();
        // The full identifier to which the feed's short "SharkOffer1" is mapped; offers that name
        // the short form find this product.
        shark->m_productIdentifier = "com.tarvo.gulpy.sharkoffer1";
        store.AddProducts(InAppPurchase::Products{GemsPack("gems_6", 60), coins, shark});
        // Comes after the provider and the products are set, as the store is made ready with them.
        // The offers read later take their prices from it.
        store.EnsureReady({kNoOwner, [](Ref<Tarvo::IAPResult>) {}});
    }

    /// An entry of the feed around these offers, published a minute ago.
    static NestedDictionary Entry(std::string_view offers, std::string_view extra = "") {
        // The format drops the seconds, so the date lies one to two minutes back and never ahead
        // of the clock.
        const std::string published = (DateTime::Now() - TimeSpan::FromMinutes(1)).ToString("yyyy-MM-dd HH:mm");
        // The extra text is put in front of "obj" as it stands, so it has to end with its own
        // comma. Several offers have to be joined with commas by the caller.
        return NestedDictionary(Json::Parse(
            Concat(R"({"publicationDate": ")", published, R"(", )", extra, R"("obj": {"Offers": [)", offers, "]}}")));
    }

    /// An offer of 60 gems with 100 gems more, for every player on this machine.
    static std::string Offer(std::string_view sku, std::string_view fields = "") {
        // The additional fields come last, so a test can repeat a key such as "IAPPackID" or
        // "Rewards" and have its own value taken instead of the one given here.
        return Concat(R"({"Sku": ")", sku, R"(", "AndroidPCReady": true, "IAPPackID": "gems_6", "UIPosition": 1,
                      "Rewards": [{"ItemKey": "Gems", "Quantity": "100", "Type": "Gems", "UIPosition": 2}])",
                      fields.empty() ? "" : ", ", fields, "}");
    }

    // Null means that the offer was not taken into the table, which is how the tests tell a
    // rejected offer from one that was read.
    Ref<NewsOffer> Read(std::string_view sku) {
        const auto found = offers.m_currentOffers.find(sku);
        return found == offers.m_currentOffers.end() ? nullptr : found->second;
    }

    // These references are bound before the constructor's body runs, which already needs the
    // store.
    NewsOfferManager& offers = *NewsOfferManager::Instance();
    InAppPurchase& store = *InAppPurchase::Instance();
};

TEST_F(NewsOfferReading, AnOfferIsReadWithItsPricesDatesAndViews) {
    // The count is stored before the text is read, and the new offer picks it up by its SKU. Two
    // views of the three allowed leave it active.
    Preferences::SetInt("gemsNumViews", 2);
    // The feed states times in minutes and the offer keeps seconds: "AppTime" 2 becomes 120, the
    // same as the time played set here, and "Frequency" 30 becomes 1800.
    TarvoAnalytics::m_TimeSpentInGame = 120;
    offers.ParseJson(Entry(Offer("gems", R"("EndDate": "2030-05-01", "Priority": 4, "TextOfferTitle": "OFFER_TITLE_1",
        "Display": {"Zone": "start_session", "MaxViews": 3, "Frequency": 30,
                    "Description": {"English": "Big gems", "French": "Gros"}},
        "Segmentation": {"PayingUser": false, "AppTime": 2, "CoinsBalanceRange": "1:2:3", "GemsBalanceRange": "0:50"})")));
    const Ref<NewsOffer> offer = Read("gems");
    ASSERT_TRUE(offer);
    // An end date without a time lasts until 23:59 of that day; one with a time, as in "stated"
    // below, is taken as written.
    EXPECT_EQ(offer->endDateTime, DateTime(2030, 5, 1, 23, 59));
    EXPECT_EQ(offer->priority, 4);
    EXPECT_EQ(offer->title, "OFFER_TITLE_1");
    EXPECT_EQ(offer->zone, "start_session");
    EXPECT_EQ(offer->maxViews, 3);
    EXPECT_EQ(offer->frequency, 1800);
    EXPECT_EQ(offer->description, "Big gems");  // the player's language has none
    EXPECT_EQ(offer->payingUser, NewsOffer::PayingUserState::NotPaid);
    EXPECT_EQ(offer->appTime, 120);
    EXPECT_FALSE(offer->coinsBalanceRange);  // three numbers are no range
    EXPECT_EQ(offer->gemsBalanceRange, (std::pair{0, 50}));
    // The main reward comes from the store product, with its 60 gems, while the rewards list holds
    // only what the offer adds to it.
    EXPECT_EQ(offer->mainRewardType, NewsOffer::MainReward::GemsPack);
    EXPECT_EQ(offer->mainRewardAmount, 60);
    ASSERT_EQ(offer->rewards.size(), 1u);
    EXPECT_EQ(offer->rewards[0].quantity, 100);
    EXPECT_TRUE(offer->useItemPositions);
    // 160 gems are worth 16 yuan; the offer costs 6, so 62.5% off.
    EXPECT_EQ(offer->formatedCost, "¥6.00");
    EXPECT_FLOAT_EQ(offer->promoCost, 6);
    EXPECT_FLOAT_EQ(offer->originalCost, 16);
    EXPECT_FLOAT_EQ(offer->discount, 62.5f);
    EXPECT_EQ(offer->numberOfViews, 2);
    EXPECT_EQ(offer->availableState, NewsOffer::AvailabilityState::Active);

    // An offer read once stays as it was, however the feed changes it; "DiscountPercent" wins, also when it is 0.
    offers.ParseJson(Entry(Offer("gems", R"("Priority": 9)") + "," +
                           Offer("stated", R"("DiscountPercent": 0, "EndDate": "2030-05-01 13:30")")));
    EXPECT_EQ(offer->priority, 4);
    EXPECT_EQ(Read("gems"), offer);
    EXPECT_FLOAT_EQ(Read("stated")->discount, 0);
    EXPECT_EQ(Read("stated")->endDateTime, DateTime(2030, 5, 1, 13, 30));
}

TEST_F(NewsOfferReading, ADurationRunsFromTheFirstReadingOnThisDevice) {
    // The table is cleared because an offer already in it would not be read again. Only what the
    // device has stored about the first reading carries over from one call to the next.
    const auto end = [this] {
        offers.m_currentOffers.clear();
        offers.ParseJson(Entry(Offer("short", R"("Duration": "3d")")));
        return Read("short")->endDateTime;
    };
    const DateTime firstRead = DateTime::Now();
    EXPECT_NEAR((end() - firstRead).TotalSeconds(), 3 * 86400, 1);
    Advance(86400);  // a day later the feed is read again, as after a restart
    // The new text also carries a later publication date, yet the end stays three days, 259200
    // seconds, after the first reading, so two days are left.
    EXPECT_NEAR((end() - firstRead).TotalSeconds(), 3 * 86400, 1);
    // A configured end before the duration's stands.
    offers.ParseJson(Entry(Offer("capped", R"("Duration": "3d", "EndDate": "2000-01-01")")));
    EXPECT_EQ(Read("capped")->endDateTime, DateTime(2000, 1, 1, 23, 59));
}

TEST_F(NewsOfferReading, OffersThatAreNotForThisPlayerOrStoreAreLeftOut) {
    ExpectError("bad <color=red>DISCARTED</color>: reward SKU: 'NO_SUCH_THING' is unknown!");
    // With both locks open the player counts as owning this shark, so the offer "owned" has
    // nothing to sell and is left out.
    sharks->GetStats(SharkType::hammerhead)->m_progress.buyLocked = false;
    sharks->GetStats(SharkType::hammerhead)->m_progress.playLocked = false;
    // Replaces the gems pack of Offer by a shark pack that this store does sell, so the shark
    // alone decides: an owned one and "none" are refused, and one not yet owned is accepted.
    const std::string pack = R"("IAPPackID": "SharkOffer1", "SharkOfferedForIAP": )";
    // Every refusal here costs just the one offer. Even "bad", which logs an error for its unknown
    // reward, does not stop the reading, as "after" behind it shows.
    offers.ParseJson(
        Entry(Concat(R"({"AndroidPCReady": true, "IAPPackID": "gems_6", "Rewards": []},)",  // no key
                     Offer("new", R"("JSONVersion": 11)"), ",", Offer("pc"), ",",
                     R"({"Sku": "notpc", "IAPPackID": "gems_6", "Rewards": []},)",  // not ready for this machine
                     Offer("unsold", R"("IAPPackID": "promogems1")"), ",",  // a product this store does not sell
                     Offer("owned", pack + R"("hammerhead")"), ",", Offer("none", pack + R"("none")"), ",",
                     Offer("shark", pack + R"("megalodon")"), ",",
                     Offer("bad", R"("Rewards": [{"ItemKey": "NO_SUCH_THING", "Quantity": 1, "Type": "Gems"}])"), ",",
                     Offer("after"))));
    std::vector<std::string> read;
    // The table runs in the order of its keys, so the names come out sorted and not in the order
    // of the text.
    for (const auto& [sku, offer] : offers.m_currentOffers) read.push_back(sku);
    EXPECT_EQ(read, (std::vector<std::string>{"after", "pc", "shark"}));
    EXPECT_EQ(Read("shark")->mainRewardType, NewsOffer::MainReward::SharkPack);
    EXPECT_EQ(Read("shark")->sharkOfferedForIAP, SharkType::megalodon);

    // An entry without a publication date is passed over whole.
    offers.ParseJson(NestedDictionary(Json::Parse(R"({"publicationDate": "", "obj": {"Offer": {"Sku": "x"}}})")));
    EXPECT_EQ(offers.m_currentOffers.size(), 3u);
}

TEST_F(NewsOfferReading, AnUnreadableOfferEndsItsEntryButKeepsTheOffersBeforeIt) {
    ExpectError("Something is wrong with the json couldn't parse it: a reward has no \"Type\"");
    // A reward without "Type" is a failure of the reading itself, unlike an unknown item key,
    // which drops only its offer. The offer before it is already in the table and stays; the one
    // behind it is never reached.
    offers.ParseJson(
        Entry(Concat(Offer("first"), ",", Offer("broken", R"("Rewards": [{"ItemKey": "Gems", "Quantity": 1}])"), ",",
                     Offer("third"))));
    EXPECT_TRUE(Read("first"));
    EXPECT_FALSE(Read("broken"));
    EXPECT_FALSE(Read("third"));
}

TEST_F(NewsOfferReading, TheOriginalPriceAddsTheMainProductAndEachReward) {
    // The two prices are set far apart in value, 30 yuan in gems and 54 in coins, so the sums
    // below show which one was used.
    ContentOf(SharkType::megalodon).priceInGems = 300;
    ContentOf(SharkType::megalodon).priceInCoins = 9000;
    NewsOffer offer;
    offer.iapProductID = "sharkoffer1";
    offer.sharkOfferedForIAP = SharkType::megalodon;
    offer.rewards = {{.itemKey = "Coins", .quantity = 500}, {.itemKey = "NO_SUCH_THING", .quantity = 4}};
    EXPECT_EQ(NewsOfferManager::GetRewardFromIAPProduct(offer).itemKey, "megalodon");
    // 300 gems for the locked shark and 500 coins: 30 + 3 yuan; an unknown key counts nothing.
    EXPECT_FLOAT_EQ(NewsOfferManager::CalculateOriginalPrice(offer), 33);
    Own(SharkType::megalodon);  // an owned shark is valued at its coin price
    // 9000 coins at 0.006 are 54 yuan, and the 500 coins of the reward add 3.
    EXPECT_FLOAT_EQ(NewsOfferManager::CalculateOriginalPrice(offer), 57);

    // With no shark named, the gems stated by the offer become the main reward of the same
    // product.
    offer.sharkOfferedForIAP = SharkType::none;
    offer.gemsOfferedForIAP = 40;
    EXPECT_EQ(NewsOfferManager::GetRewardFromIAPProduct(offer).itemKey, "Gems");
    EXPECT_EQ(NewsOfferManager::GetRewardFromIAPProduct(offer).quantity, 40);
    // This store does not sell the product, so the answer is a reward without a key, not an error.
    offer.iapProductID = "promogems1";
    EXPECT_EQ(NewsOfferManager::GetRewardFromIAPProduct(offer).itemKey, "");
}

TEST(NewsOfferProductIds, APlatformIdMapsByFamilyIgnoringCaseAndAnUnknownOneStandsAsItIs) {
    struct Case {
        const char* platform;
        const char* store;
    };
    // The mapped identifiers differ in their capitals, "gulpy" for the shark offers and "Gulpy"
    // for the others, and have to match letter for letter. A known family does not make a number
    // valid: "promogems7" has no entry and comes back unchanged. So does an identifier already in
    // full form, with its capitals kept.
    for (auto [platform, store] : {Case{"promogems6", "com.tarvo.Gulpy.gemspromo6"},
                                   {"PromoCoins1", "com.tarvo.Gulpy.coinspromo1"},
                                   {"sharkoffer0", "com.tarvo.gulpy.sharkoffer0"},
                                   {"campaign1promo40", "com.tarvo.Gulpy.campaign1Promo40"},
                                   {"campaign2promo5", "com.tarvo.Gulpy.campaign2Promo5"},
                                   {"advancedpack", "com.tarvo.Gulpy.advancedPack"},
                                   {"IntermediatePack", "com.tarvo.Gulpy.intermediatePack"},
                                   {"progressionpack3", "com.tarvo.Gulpy.progressionPack3"},
                                   {"seasonalpack1", "com.tarvo.Gulpy.seasonalPack1"},
                                   {"promogems7", "promogems7"},
                                   {"campaign1promo3", "campaign1promo3"},
                                   {"Com.Tarvo.Gulpy.Gems30", "Com.Tarvo.Gulpy.Gems30"}}) {
        SCOPED_TRACE(platform);
        EXPECT_EQ(NewsOfferManager::GetProductIDfromPlatformID(platform), store);
    }
}

}  // namespace

namespace {

TEST_F(NewsOfferReading, APendingPurchaseRecordWrapsOnlyTheProductItNames) {
    const Ref<Tarvo::IAP::ILocalStoreProduct> gems = store.GetByProductId("gems_6");
    const Ref<Tarvo::IAP::ILocalStoreProduct> coins = store.GetByProductId("coins_6");
    NewsOffer offer;
    offer.sku = "bigGems";
    offer.rewards = {{.itemKey = "Gems", .quantity = 100}, {.itemKey = "hammerhead", .quantity = 1}};
    // The record is kept for the product named here, so gems_6 is wrapped from now on while
    // coins_6 is handed back as it is.
    offers.SavePendingPurchasePromoInfo(offer, "gems_6");
    EXPECT_EQ(offers.CheckIfOfferProduct(coins), coins);
    const auto wrapped = offers.CheckIfOfferProduct(gems).As<NewsOfferManager::OfferProduct>();
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped->m_promoKey, "bigGems");
    // The product's own 60 gems stay apart from the rewards, which list only the offer's 100 gems
    // and the shark.
    EXPECT_EQ(wrapped->m_numGems, 60);
    EXPECT_EQ(wrapped->m_rewards, (NewsOfferManager::OfferProduct::Rewards{{"Gems", 100}, {"hammerhead", 1}}));
    EXPECT_EQ(wrapped->GetBaseProduct(), gems);
    EXPECT_EQ(wrapped->ProductIdentifier(), "gems_6");

    // The older single record is read where the product has none, and deleting removes both.
    offers.DeletePendingPurchasePromoInfo("gems_6");
    EXPECT_EQ(offers.CheckIfOfferProduct(gems), gems);
    // This key carries no product identifier, so the "productId" inside the record decides whom it
    // is for. Its text names no shark, which reads as none.
    Preferences::SetString("PENDING_PURCHASE_PROMO_INFO",
                           R"({"promoKey": "old", "productId": "coins_6", "rewards": {}, "gemsOfferedForIAP": 0})");
    EXPECT_EQ(offers.GetPendingPurchasePromoInfo("coins_6").promoKey, "old");
    EXPECT_EQ(offers.GetPendingPurchasePromoInfo("coins_6").sharkOfferedForIAP, SharkType::none);
    offers.DeletePendingPurchasePromoInfo("coins_6");
    EXPECT_FALSE(Preferences::HasKey("PENDING_PURCHASE_PROMO_INFO"));

    // A damaged record keeps what was read before the damage.
    ExpectError("PendingPurchasePromoInfo parsing error: ");
    // The current records are stored under a prefix followed by the product identifier. The number
    // where a text is expected stops the reading after "promoKey", so the record names no product
    // and the coins are not wrapped.
    Preferences::SetString("PPPInfocoins_6", R"({"promoKey": "half", "productId": 7})");
    EXPECT_EQ(offers.GetPendingPurchasePromoInfo("coins_6").promoKey, "half");
    EXPECT_EQ(offers.CheckIfOfferProduct(coins), coins);
}

}  // namespace

namespace {

/// The promotions read from their own texts, against the same store.
class NewsPromotions : public NewsOfferReading {
protected:
    NewsPromoManager& promos = *NewsPromoManager::Instance();

    // A promotion is keyed by "PromotionKey" where an offer has "Sku". The zone is given here
    // because a promotion without one is left out.
    static std::string Promo(std::string_view key, std::string_view fields = "") {
        return Concat(R"({"PromotionKey": ")", key, R"(", "AndroidPCReady": true, "IAPPackID": "gems_6",
                      "Display": {"Zone": "start_session"},
                      "Rewards": [{"ItemKey": "Gems", "Quantity": 100, "Type": "Gems", "UIPosition": 2}])",
                      fields.empty() ? "" : ", ", fields, "}");
    }
    // Hides the Read of the base fixture: here it parses a text and does not look an offer up. The
    // start and end are passed beside the text, while an offer's entry carries its publication
    // date inside.
    void Read(std::string_view text) {
        promos.ParseJson(text, DateTime::Now() - TimeSpan::FromMinutes(1), DateTime::Now() + TimeSpan::FromDays(1));
    }
    // The keys in the table's own order, whichever list of the text a promotion came from.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& [key, promo] : promos.m_currentPromos) keys.push_back(key);
        return keys;
    }
};

TEST_F(NewsPromotions, EachPromotionOfATextIsReadOnItsOwnWithThePromotionsRules) {
    ExpectError("[NewsPromotion] Something is wrong with the json couldn't parse it: ");
    // A text maps names to lists of promotions, and a value that is no list, like "note", is
    // passed over. Of the five promotions "paying" fails with the logged error, "late" has a
    // version that is not accepted and "noZone" lacks its zone, which leaves two.
    Read(Concat(R"({"note": "not a list", "first": [)", Promo("paying", R"("Segmentation": {"PayingUser": true})"), ",",
                Promo("late", R"("JSONVersion": 8)"), ",", Promo("ok", R"("Criteria": {"Nonsense": 1})"), "], ",
                R"("second": [)", Promo("noZone", R"("Display": {})"), ",",
                Promo("special", R"("Segmentation": {"SpecialSharksAvailable": true, "MinPromoIAP": 3})"), "]}"));
    // A boolean payer segment is an error of that promotion alone; criteria are not read at all.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"ok", "special"}));
    const Ref<NewsPromo> special = promos.m_currentPromos.at("special");
    EXPECT_EQ(special->promoKey, "special");
    EXPECT_TRUE(special->specialSharksAvailableRequired);
    EXPECT_EQ(special->minPromoIAP, 3);
    EXPECT_EQ(special->mainRewardAmount, 60);
    // Offer purchases are not tested; a special shark would be wanted before the laboratory opens, but in this
    // edition it is always open.
    EXPECT_TRUE(promos.GetHasMetCriteriaToShow(*special, false));
    // The same object under the offers' rules: there the offer purchases do count, and this player
    // has fewer than the three required.
    EXPECT_FALSE(offers.GetHasMetCriteriaToShow(*special, false));

    // Holds no list at all, so nothing is added and the two promotions read before remain.
    Read(R"({"all": "none of it lists"})");
    EXPECT_EQ(Keys().size(), 2u);
}

TEST_F(NewsPromotions, APromotionIsNeverSoldAndItsWrapperGrantsToItsOwnList) {
    bool answered = false;
    promos.PurchasePromo(0, "popup", nullptr, TarvoAnalytics::EOfferOrigin::AppBootInterstitial,
                         {kNoOwner, [&answered](BuyingProgress::Result) { answered = true; }});
    // Gives an answer a second to arrive. None does, so code that waits for this callback would
    // wait without end.
    RunSeconds(1);
    EXPECT_FALSE(answered);

    NewsOffer offer;
    offer.sku = "promo";
    promos.SavePendingPurchasePromoInfo(static_cast<const NewsPromo&>(*New<NewsPromo>()), "nothing");
    // Both managers use the same stored records: the one the offer manager writes here is what
    // makes the promotion manager wrap the product below, under the key "promo".
    NewsOfferManager::Instance()->SavePendingPurchasePromoInfo(offer, "gems_6");
    const auto wrapped = promos.CheckIfPromoProduct(store.GetByProductId("gems_6"));
    ASSERT_TRUE(wrapped.As<NewsPromoManager::PromoOfferProduct>());
    // Finalising the wrapper notes its key in the promotions' list alone. An offer counts as
    // bought through the other list, so this sale marks no offer as purchased.
    wrapped->Finalise(ScriptedStore::Paid("gems_6", "order-1"));
    EXPECT_EQ(NewsPromoManager::promosAlreadyPurchased, std::vector<std::string>{"promo"});
    EXPECT_TRUE(NewsOfferManager::offersAlreadyPurchased.empty());
}

}  // namespace

namespace {

TEST_F(NewsPromotions, AnUnknownRewardIsToldInThePromotionsOwnWords) {
    ExpectError("[NewsPromotion] odd DISCARTED: reward SKU: 'NO_SUCH_THING' is unknown!");
    // The error is logged once and the promotion is dropped, as with an offer.
    Read(Concat(R"({"list": [)",
                Promo("odd", R"("Rewards": [{"ItemKey": "NO_SUCH_THING", "Quantity": 1, "Type": "Gems"}])"), "]}"));
    EXPECT_TRUE(Keys().empty());
}

}  // namespace

namespace {

/// Offer cards on the UI root.
class OfferCardsOnScreen : public NewsOfferReading {
protected:
    // The base constructor has made the store ready by now. The two frames let the input manager
    // and the UI root start before any card is placed under the root.
    OfferCardsOnScreen() {
        GameObject::Create("Input")->AddComponent<InputManager>();
        Instantiate(Resources::Load<GUIRoot>("GUIPrefabs/GUIRoot"));
        RunFrames(2);
    }

    // Setup also writes to the offer, among other things the joined amount and the capped
    // discount, so the tests check the offer as well as the card and make a new offer for each
    // card.
    Handle<OffersPanelView> Card(const Ref<NewsOffer>& offer) {
        const auto card = Instantiate(Resources::Load<OffersPanelView>("UIPrefabs/Nested/Nested_Promotion"),
                                      GUIRoot::Instance()->GetTransform());
        card->Setup(offer);
        return card;
    }

    // The rewards stand in the reverse order of their positions, and the coins are of the same
    // kind as the product's own 1000. The order of the cells and the joining of the amounts can
    // thus both be seen on one card.
    static Ref<NewsOffer> CoinsOffer() {
        const auto offer = New<NewsOffer>();
        offer->sku = "coins";
        offer->iapProductID = "coins_6";
        offer->iapProductPosition = 1;
        offer->endDateTime = DateTime::Now() + TimeSpan::FromSeconds(90);
        offer->rewards = {{.itemKey = "Coins", .quantity = 500, .position = 3},
                          {.itemKey = "hammerhead", .quantity = 1, .position = 2}};
        return offer;
    }

    // A cell that is not needed stays in the card's list but is switched off, so the size of that
    // list does not tell how many rewards are visible.
    static bool Shown(const Handle<NewsRewardCell>& cell) { return cell->GetGameObject()->ActiveSelf(); }
};

TEST_F(OfferCardsOnScreen, TheCoinsOfTheOfferJoinTheMainCellAndTheCellsFollowTheirPositions) {
    const Ref<NewsOffer> offer = CoinsOffer();
    const auto card = Card(offer);
    // 1000 coins of the product and 500 of the reward. The reward is marked as fused and gets no
    // cell of its own, so the shark takes the second cell and the third is switched off.
    EXPECT_EQ(offer->iapProductAmount, 1500);
    EXPECT_EQ(offer->iapProductPosition, 1);
    EXPECT_TRUE(offer->rewards[0].hasBeenFused);
    ASSERT_EQ(card->m_rewardedItems.size(), 3u);
    EXPECT_EQ(card->m_rewardedItems[0]->m_quantityLabel->GetText(), "x1,500");
    EXPECT_EQ(card->m_rewardedItems[1]->m_sharkType, SharkType::hammerhead);
    EXPECT_FALSE(Shown(card->m_rewardedItems[2]));
    EXPECT_EQ(card->m_priceLabel->GetText(), "¥6.00");
    EXPECT_EQ(card->m_discountTimer->GetText(), Util::TimeLeftToString2Units(90));
    EXPECT_TRUE(card->m_notification->ActiveSelf());  // never viewed
    // An end in a far year counts as the longest time there is, not as a past one.
    const Ref<NewsOffer> far = CoinsOffer();
    far->endDateTime = DateTime(2099, 1, 1);
    // The time left is held in an int, whose maximum is about 68 years in seconds; a longer span
    // is cut to that.
    EXPECT_EQ(Card(far)->m_discountTimer->GetText(), Util::TimeLeftToString2Units(std::numeric_limits<int>::max()));

    // Without positions, the main product comes first and then the rewards not folded into it.
    const Ref<NewsOffer> plain = CoinsOffer();
    plain->useItemPositions = false;
    const auto plainCard = Card(plain);
    EXPECT_EQ(plainCard->m_rewardedItems[1]->m_sharkType, SharkType::hammerhead);
    EXPECT_FALSE(Shown(plainCard->m_rewardedItems[2]));
}

TEST_F(OfferCardsOnScreen, TheDiscountShowsCappedOnlyAboveNothingAndABoughtOfferIgnoresItsButton) {
    struct Case {
        float discount;
        bool badge;
        const char* text;
        float kept;
    };
    // A discount of 150 is capped at 99 in the offer too, not only on the label. 62.5 is rounded
    // for the label while the offer keeps the exact value. 0 and -20 hide the badge and stay
    // unchanged.
    for (auto [discount, badge, text, kept] :
         {Case{150, true, "-99%", 99}, {62.5f, true, "-63%", 62.5f}, {0, false, "", 0}, {-20, false, "", -20}}) {
        SCOPED_TRACE(discount);
        const Ref<NewsOffer> offer = CoinsOffer();
        offer->discount = discount;
        const auto card = Card(offer);
        // The label's parent is the badge, so this tests the whole badge and not just its text.
        EXPECT_EQ(card->m_discountLabel->GetTransform()->Parent()->GetGameObject()->ActiveSelf(), badge);
        if (badge) EXPECT_EQ(card->m_discountLabel->GetText(), text);
        EXPECT_FLOAT_EQ(offer->discount, kept);
    }

    const Ref<NewsOffer> offer = CoinsOffer();
    const auto card = Card(offer);
    int pressed = 0;
    card->OnButtonPurchase = {kNoOwner, [&pressed](Handle<OffersPanelView>) { ++pressed; }};
    // Only this press reaches the callback. The next comes after the offer's state has changed to
    // purchased, and the card reads that state at the moment of the press.
    card->OnButton_Purchase();
    offer->availableState = NewsOffer::AvailabilityState::Purchased;
    card->OnButton_Purchase();
    EXPECT_EQ(pressed, 1);
    // Puts the purchased panel in the place of the timer.
    card->PurchaseDone();
    EXPECT_TRUE(card->m_purchasedPanel->ActiveSelf());
    EXPECT_FALSE(card->m_timerPanel->ActiveSelf());
}

TEST_F(OfferCardsOnScreen, TheOffersButtonShowsTheSoonestEndAndCountsTheOffersNotSeen) {
    const auto button = Instantiate(Resources::Load<GameObject>("UIPrefabs/Menus/Main/SideButton"),
                                    GUIRoot::Instance()->GetTransform());
    const auto badge = GameObject::Create("Badge");
    const auto view = button->AddComponent<NewPromoButtonView>();
    view->mTimerLabel = Util::FindSubObject<Label>(button, "Caption");
    view->mNotification = badge;
    // The time and the count share one label in this test, and the count is what is left standing
    // in it when both are used.
    view->mNotificationText = view->mTimerLabel;
    view->mCircle = button->GetComponentInChildren<Image>();
    const auto add = [this](std::string sku, int seconds, int views) {
        const auto offer = New<NewsOffer>();
        offer->sku = sku;
        offer->startDateTime = DateTime::Now() - TimeSpan::FromMinutes(1);
        offer->endDateTime = DateTime::Now() + TimeSpan::FromSeconds(seconds);
        offer->numberOfViews = views;
        offers.m_currentOffers[sku] = offer;
    };
    const auto refresh = [&] {
        // Puts the view past its one second pause, so the next call reads the offers at once.
        view->mTimePassed = 2;
        view->UpdateTimeLeft();
    };
    // Without offers the button switches itself off. The update is called by hand here, so it also
    // runs on the inactive button and can bring it back.
    refresh();
    EXPECT_FALSE(button->ActiveSelf());
    add("soon", 90, 0);
    add("later", 2 * 86400, 1);
    add("other", 3 * 86400, 0);
    refresh();
    EXPECT_TRUE(button->ActiveSelf());
    // "soon" and "other" have no views, while "later" has one and is not counted.
    EXPECT_EQ(view->mOffersNotShown, 2);
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_EQ(view->mTimerLabel->GetText(), "2");  // the badge's text is the caption here
    offers.m_currentOffers.at("soon")->numberOfViews = 1;
    offers.m_currentOffers.at("other")->numberOfViews = 1;
    refresh();
    // Once each offer has been seen the badge goes, but the button stays for as long as there are
    // active offers.
    EXPECT_FALSE(badge->ActiveSelf());
    EXPECT_TRUE(button->ActiveSelf());
    // Read at most once a second.
    offers.m_currentOffers.clear();
    // With no time passed the emptied table is not read yet, so the button keeps its last state.
    view->mTimePassed = 0;
    view->UpdateTimeLeft();
    EXPECT_TRUE(button->ActiveSelf());
}

}  // namespace

namespace {

TEST_F(OfferCardsOnScreen, TheCarouselOfTwoCardsStepsBackFromTheSecondAndWaitsWhenToldNotToStep) {
    const auto row = GameObject::Create("Row", GUIRoot::Instance()->GetTransform(), RectTransform::StaticType());
    const auto carousel = row->AddComponent<OffersPanelIAPShop>();
    carousel->m_content = RectTransform::Require(*row);
    for (const char* name : {"A", "B"}) {
        const auto card = GameObject::Create(name, row->GetTransform(), RectTransform::StaticType());
        // The width of a card becomes the length of one step, 700, so both cards have the same
        // size.
        RectTransform::Require(*card)->SetSizeDelta({700, 500});
        carousel->AddPanel(card);
    }
    // A wait of 0 turns stepping by itself off; it does not mean stepping without a pause.
    carousel->m_waitDuration = 0;
    // Called after the cards are added, since the step length checked next comes from them.
    carousel->InitPanels();
    EXPECT_FLOAT_EQ(carousel->m_offset, 700);
    RunSeconds(3);
    EXPECT_EQ(carousel->selectedIdx(), 0);  // no steps by themselves

    carousel->SelectNextItem();
    EXPECT_TRUE(carousel->m_forward);
    RunSeconds(1);
    EXPECT_FALSE(carousel->m_isScrolling);
    // When the scroll ends, the first child is moved behind the other and the content is set back
    // to 0. The selected index counts the cards as they were added, so it does not follow the
    // order of the children.
    EXPECT_FLOAT_EQ(carousel->m_content->AnchoredPosition().x, 0);  // the card it left went to the end
    EXPECT_EQ(row->GetTransform()->GetChild(0)->Name(), "B");
    carousel->SelectPreviousItem();  // from the second back to the first without wrapping: backward
    EXPECT_EQ(carousel->selectedIdx(), 0);
    EXPECT_FALSE(carousel->m_forward);
    RunSeconds(1);
    EXPECT_EQ(row->GetTransform()->GetChild(0)->Name(), "A");
}

}  // namespace
