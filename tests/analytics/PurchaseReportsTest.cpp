/*
 * Checks purchase reports from the data gathered before a purchase, through the sender calls, to
 * the totals kept afterwards. Two notebooks write into one shared list under the names A and B, so
 * a test sees the order between senders as well as the content. Upsell, offer, store task and
 * top-up reports follow the same pattern, and their functions keep state between calls, such as
 * the last upsell step or the start time of a task. The order of calls within a test is therefore
 * part of what it checks.
 */
#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/AnalyticsSenders.h"
#include "engine/core/Format.h"
#include "offers/news/NewsOffer.h"
#include "offers/news/NewsOfferManager.h"
#include "shop/iap/CurrencyLocalStoreProduct.h"
#include "shop/iap/DiscoveryPackLocalStoreProduct.h"
#include "shop/iap/IAPResult.h"
#include "shop/iap/IAPTransaction.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "support/Catalogue.h"
#include "ui/framework/PopupManager.h"

using namespace TarvoAnalytics;

namespace {

using Word = std::string_view;
using Lines = std::vector<std::string>;

/// Writes down the purchase and upsell reports that reach it, under its own name.
struct Notebook : TarvoAnalyticsEventSender {
    explicit Notebook(std::string name) : name(std::move(name)) {}

    void ReportIAPPurchased(Word id, Word product, Word currency, float price) override {
        Note("iap ", id, " ", product, " ", currency, " ", price);
    }
    void ReportCoinsPurchased(Word pack, int coins, int dollars, Word spender, int number, Word id) override {
        Note("coins ", pack, " ", coins, " ", dollars, " ", spender, " ", number, " ", id);
    }
    void ReportCurrencyCollected(Word type, int amount, int balance, Word source) override {
        Note("collected ", type, " ", amount, " ", balance, " ", source);
    }
    void ReportFirstPurchaseCoins(Word pack, Word coins, int dollars, Word spender, Word number) override {
        Note("first ", pack, " ", coins, " ", dollars, " ", spender, " ", number);
    }
    void ReportReceiptVerificationSuccess(const TextMap& data, Word type, double dollars, Word id) override {
        // The price is kept apart from the text as a double, so that the test can compare its
        // exact value and not a printed form.
        Note("receipt ", data.size(), " ", type, " ", id);
        receiptDollars->push_back(dollars);
    }
    void ReportUpsell(Word source, Word action, Word item, Word currency, int amount) override {
        Note("upsell ", source, " ", action, " ", item, " ", currency, " ", amount);
    }
    void ReportViewedItemPopUp(Word item, Word type, Word action, int discount, Word set) override {
        Note("item ", item, " ", type, " ", action, " ", discount, " ", set);
    }
    // Puts the notebook's name before the parts, which tells apart the two senders that share one
    // list.
    template <class... Parts>
    void Note(const Parts&... parts) {
        lines->push_back(Concat(name, ": ", parts...));
    }

    std::string name;
    // Held by shared pointer so that the fixture can make two notebooks write to the same list.
    std::shared_ptr<Lines> lines = std::make_shared<Lines>();
    std::shared_ptr<std::vector<double>> receiptDollars = std::make_shared<std::vector<double>>();
};

class PurchaseReports : public CatalogueTest {
protected:
    // Redirects the second notebook to the lists of the first, then replaces the whole sender
    // list. A and B therefore get the reports in this order, and nobody else does.
    PurchaseReports() {
        second->lines = first->lines;
        second->receiptDollars = first->receiptDollars;
        m_analyticsSenders = {first, second};
    }

    Lines Take() { return std::exchange(*first->lines, {}); }

    Ref<Notebook> first = New<Notebook>("A");
    Ref<Notebook> second = New<Notebook>("B");
};

}  // namespace

TEST_F(PurchaseReports, TheFirstPurchaseEverIsReportedAsSuchAndCounted) {
    sharks->Currency = 4500;
    const auto pack = New<Tarvo::IAP::CoinsLocalStoreProduct>();
    pack->m_analyticsName = "CoinsPack1";
    pack->m_numCoins = 4000;
    pack->m_usdPriceEstimation = 3;
    pack->SetRemoteProductInfo(New<Tarvo::IAP::RemoteStoreProductInfo>("coins1", "¥6", "6", 6, "CNY"));
    const auto transaction = New<Tarvo::IAP::IAPTransaction>("coins1", "T-1", "token");

    // Taken before the purchase is reported, so the spender is still a Krill with 0 purchases. The
    // reports below must show the state after it.
    const TextMap before = GetPrePurchaseData(*pack);
    EXPECT_EQ(before.GetOr("SpenderType"), "Krill");
    EXPECT_EQ(before.GetOr("PurchaseNumber"), "0");
    EXPECT_EQ(before.GetOr("CoinsBalance"), "4500");
    // Collects the keys as the map yields them, so the comparison fixes their order as well as
    // their names.
    std::vector<std::string> keys;
    for (const auto& [key, value] : before) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"SpenderType", "IAPResult", "IAP", "DollarPrice", "CurrencyIssued",
                                              "Amount", "PurchaseNumber", "CoinsBalance", "GemsBalance", "GameLoop",
                                              "GameTime", "SessionCount", "PurchasedTime"}));

    ReportIAPPurchasedTarvo(*pack, *transaction);
    // The iap report goes to both senders first; then A gets its coins and collected reports
    // before B gets the same pair. The spender type already includes these 3 dollars and reads
    // Minnow, while the number 0 counts the purchases before this one. The balance is the 4500 set
    // above, since reporting credits no coins.
    EXPECT_EQ(Take(), (Lines{"A: iap T-1 coins1 CNY 6", "B: iap T-1 coins1 CNY 6",
                             "A: coins CoinsPack1 4000 3 Minnow 0 T-1", "A: collected Coins 4000 4500 IAP",
                             "B: coins CoinsPack1 4000 3 Minnow 0 T-1", "B: collected Coins 4000 4500 IAP",
                             "A: first CoinsPack1 4000 3 Minnow 0", "B: first CoinsPack1 4000 3 Minnow 0"}));
    EXPECT_EQ(m_TotalPurchaseCount, 1);
    EXPECT_EQ(m_TotalDollarsPurchased, 3);
    EXPECT_EQ(m_TotalCoinsPurchased, 4000);
    EXPECT_TRUE(mIsPayingSession);

    // The totals now hold one purchase, so the two first-purchase lines are gone and 6 of the 8
    // remain. Index 2 is A's coins line, right after the two iap lines.
    ReportIAPPurchasedTarvo(*pack, *transaction);
    const Lines again = Take();
    EXPECT_EQ(again.size(), 6u) << "no first-purchase report";  // six dollars in all make a dolphin
    EXPECT_EQ(again[2], "A: coins CoinsPack1 4000 3 Dolphin 1 T-1");
}

TEST_F(PurchaseReports, ADiscoveryPackIsCountedWithoutACurrencyReportOrAnError) {
    // No remote info is set, so the iap line has no currency and a price of 0. The dollar total
    // still grows by 2, because it uses the estimate in the product.
    const auto pack = New<Tarvo::IAP::DiscoveryPackLocalStoreProduct>();
    pack->m_usdPriceEstimation = 2;
    const auto transaction = New<Tarvo::IAP::IAPTransaction>("discovery1", "T-4", "token");
    // One sender is enough here, which leaves a single line to compare.
    m_analyticsSenders = {first};
    ReportIAPPurchasedTarvo(*pack, *transaction);
    EXPECT_EQ(Take(), (Lines{"A: iap T-4 discovery1  0"}));
    EXPECT_EQ(m_TotalPurchaseCount, 1);
    EXPECT_EQ(m_TotalDollarsPurchased, 2);
}

TEST_F(PurchaseReports, AReceiptIsReportedOnlyWithItsPrePurchaseData) {
    // The expected errors are announced before the calls that log them: one for a transaction
    // without data, one for data that has a price but lacks the other two entries.
    ExpectError("No prepurchase data pssed into transaction: ");
    ExpectError("Failed to load receipt data: {\"DollarPrice\":\"3\"}");
    const auto transaction = New<Tarvo::IAP::IAPTransaction>("coins1", "T-2", "token");
    ReportReceiptVerificationSuccess(*transaction);
    transaction->SetPrePurchaseData(TextMap{{"DollarPrice", "3"}});
    ReportReceiptVerificationSuccess(*transaction);
    // With price, currency and amount present the report goes out. The 3 in the expected lines is
    // the number of entries in the data, not the price.
    transaction->SetPrePurchaseData(TextMap{{"DollarPrice", "2.99"}, {"CurrencyIssued", "Coins"}, {"Amount", "40"}});
    ReportReceiptVerificationSuccess(*transaction);
    EXPECT_EQ(Take(), (Lines{"A: receipt 3 Coins T-2", "B: receipt 3 Coins T-2"}));
    // The price is read as a float. Floats from 2 to 4 lie 1/2^22 apart, and 2.99 * 2^22 = 12540968.96, so the float
    // nearest to 2.99 is 12540969 / 2^22, which reaches the senders unchanged as a double.
    constexpr double kNearestFloatTo299 = 12540969.0 / (1 << 22);
    EXPECT_EQ(*first->receiptDollars, (std::vector<double>{kNearestFloatTo299, kNearestFloatTo299}));
}

// Four of the calls for the attribute would repeat or follow a step, but three lines result: the
// popup, the start and the completion.
TEST_F(PurchaseReports, EachUpsellStepIsReportedOnceAndOnlyForwards) {
    m_analyticsSenders = {first};
    ReportUpsellSetup_Attribute("Bite", 300);
    // The bool chooses the currency, false for Coins and true for Gems. The amount in the lines is
    // the 120 given here, not the 300 from the setup.
    ReportUpsellBegin(false, 120);
    ReportUpsellAction(EUpsellAction::PurchaseStart);
    // Beginning again after the purchase has started would be a step back, so nothing is sent.
    ReportUpsellBegin(false, 120);
    ReportUpsellAction(EUpsellAction::PurchaseCompleted);
    ReportUpsellAction(EUpsellAction::PurchaseCompleted);
    // A new setup starts the sequence over, which is why PopupShown can be sent again for the
    // shark.
    ReportUpsellSetup_BuyShark(SharkType::tiger);
    ReportUpsellBegin(true, 15);
    ReportViewedItemPopUp("Jetpack", "Gadget", ViewedItemPopupAction::Open, 0.29f, "");
    EXPECT_EQ(Take(), (Lines{"A: upsell SharkAttribute PopupShown Bite Coins 120",
                             "A: upsell SharkAttribute PurchaseStart Bite Coins 120",
                             "A: upsell SharkAttribute PurchaseCompleted Bite Coins 120",
                             "A: upsell Shark PopupShown tiger Gems 15", "A: item Jetpack Gadget Open 29 "}));
}

// The offer product wraps a gems pack, and the reports describe the pack: 60 gems and a balance of
// 7. The totals for offers, gems and dollars all move with this one purchase, to 1, 60 and 12.
TEST_F(PurchaseReports, AnOfferPurchaseCountsAsOneAndIsReportedAsTheProductItWraps) {
    const auto pack = New<Tarvo::IAP::GemsLocalStoreProduct>();
    pack->m_analyticsName = "GemsPack2";
    pack->m_numGems = 60;
    pack->m_usdPriceEstimation = 12;
    const auto transaction = New<Tarvo::IAP::IAPTransaction>("gems2", "T-3", "token");
    m_analyticsSenders = {first};
    sharks->PremiumCurrency = 7;
    ReportIAPPurchasedTarvo(*New<NewsOfferManager::OfferProduct>(
                                pack, "promo", NewsOfferManager::OfferProduct::Rewards{}, SharkType::none, 0),
                            *transaction);
    EXPECT_EQ(Take(), (Lines{"A: iap T-3 gems2  0", "A: collected Gems 60 7 IAP"}));
    EXPECT_EQ(m_TotalOfferPurchaseCount, 1);
    EXPECT_EQ(m_TotalGemsPurchased, 60);
    EXPECT_EQ(m_TotalDollarsPurchased, 12);

    // Both failing calls log an error and send nothing: the first has no offer, the second has one
    // whose product id leads to no product on sale. The errors are announced beforehand, in the
    // order of the calls.
    ExpectError("ReportOfferAction('offer' is NULL, 'action' = Click)");
    ExpectError("ReportOfferAction: the offer spring has no product on sale");
    ReportOfferAction(nullptr, EOfferOrigin::MainMenuIcon, EOfferAction::Click, true, 0, 0, 0, "");
    const auto offer = New<NewsOffer>();
    offer->sku = "spring";
    offer->iapProductID = "gems2";
    ReportOfferAction(offer.Get(), EOfferOrigin::MainMenuIcon, EOfferAction::Click, true, 0, 0, 0, "");
    EXPECT_TRUE(Take().empty());
}

namespace {

/// Writes down the store's reports, and can be told to fail.
struct StoreNotebook : TarvoAnalyticsEventSender {
    void ReportIAPTaskStart(int id, Word origin) override {
        // Throws before the line is added, so a failed report leaves no trace in the notebook.
        if (fails) throw StateError("provider down");
        lines.push_back(Concat("start ", id, " ", origin));
    }
    void ReportIAPTaskResult(int id, Word origin, int seconds, Word result, Word message) override {
        if (fails) throw StateError("provider down");
        lines.push_back(Concat("result ", id, " ", origin, " ", seconds, " ", result, " ", message));
    }
    void ReportTopUpFunnel(Word step, Word origin, int attempt, Word recommended, Word purchased) override {
        lines.push_back(Concat("topup ", step, " ", origin, " ", attempt, " ", recommended, " ", purchased));
    }
    void ReportIAPStoreProductAction(Word action, Word key, Word product, Word origin, int opened) override {
        lines.push_back(Concat("product ", action, " ", key, " ", product, " ", origin, " ", opened));
    }
    void ReportItemsShopEntry(int counter, Word shark) override {
        lines.push_back(Concat("items ", counter, " ", shark));
    }

    bool fails = false;
    Lines lines;
};

}  // namespace

// Ids are handed out from 0 upwards, and the id alone links a result to its start. The duration is
// cut to whole seconds, so 2.5 is reported as 2.
TEST(StoreReports, PurchaseTasksAreTimedByTheirIdsAndNeverFailTheirCaller) {
    const auto notebook = New<StoreNotebook>();
    m_analyticsSenders = {notebook};
    EXPECT_EQ(ReportIAPTaskStart(EIAPTaskOrigin::app_started), 0);
    EXPECT_EQ(ReportIAPTaskStart(EIAPTaskOrigin::open_store), 1);
    RunSeconds(2.5);
    ReportIAPTaskResult(EIAPTaskOrigin::open_store, Tarvo::IAPResult(Tarvo::IAPResult::Code::Success), 1);
    // The first result for id 1 used up its start time, so this second one is reported with -1
    // seconds. A message given with the result replaces no-msg.
    ReportIAPTaskResult(EIAPTaskOrigin::open_store, Tarvo::IAPResult(Tarvo::IAPResult::Code::UserCancelled, "gone"), 1);
    // No task 7 was started, and the result is still reported, again with -1.
    ReportIAPTaskResult(EIAPTaskOrigin::make_purchase, Tarvo::IAPResult(Tarvo::IAPResult::Code::Success), 7);
    notebook->fails = true;
    // The sender throws, but the caller still receives the next id, 2, and no exception.
    EXPECT_EQ(ReportIAPTaskStart(EIAPTaskOrigin::make_purchase), 2);
    ReportIAPTaskResult(EIAPTaskOrigin::make_purchase, Tarvo::IAPResult(Tarvo::IAPResult::Code::Success), 2);
    // The start time is dropped only after a report has gone through, so the failed one leaves the
    // entry for id 2 in place.
    EXPECT_EQ(mIapTaskLastTimeSinceStartup.count(2), 1u) << "kept when the report failed";
    EXPECT_EQ(notebook->lines,
              (Lines{"start 0 app_started", "start 1 open_store", "result 1 open_store 2 Success no-msg",
                     "result 1 open_store -1 UserCancelled gone", "result 7 make_purchase -1 Success no-msg"}));
}

TEST(StoreReports, TopUpStepsCountTheirAttemptsAndShopEntriesTheirVisits) {
    const auto notebook = New<StoreNotebook>();
    m_analyticsSenders = {notebook};
    ReportTopUpFunnelStart(false);
    ReportTopUpFunnelStart(false);
    // The top-up popup is not enabled yet, so this step sends nothing. The same call after the
    // flag is set gives the first line.
    ReportTopUpFunnel(ETopUpAction::ConfirmPopup_viewed, ETopUpOrigin::BuyShark, "none", "none");
    PopupManager::Instance()->mPopupTopUpEnabled = true;
    ReportTopUpFunnel(ETopUpAction::ConfirmPopup_viewed, ETopUpOrigin::BuyShark, "none", "none");
    // With true the attempts are counted afresh: the line before this call shows 3, the one after
    // it 1.
    ReportTopUpFunnelStart(true);
    ReportTopUpFunnel(ETopUpAction::StorePopup_purchased, ETopUpOrigin::BuyItem, "gems1", "gems2");
    // Origin and opening count are not passed, so the line shows what the function fills in,
    // MenuButton and 0.
    ReportIAPStoreProductAction(EIAPStoreAction::View, EIAPStoreKey::Gems, "gems1");
    ReportItemsShopEntry(SharkType::tiger);
    // Shop entries share one counter whichever shark is named, so reef gets 2 and not 1.
    ReportItemsShopEntry(SharkType::reef);
    EXPECT_EQ(notebook->lines, (Lines{"topup 1-ConfirmPopup_viewed BuyShark 3 none none",
                                      "topup 4-StorePopup_purchased BuyItem 1 gems1 gems2",
                                      "product View Gems gems1 MenuButton 0", "items 1 tiger", "items 2 reef"}));
}
