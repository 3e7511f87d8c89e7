/*
 * Checks the wording of ad, offer, discount and news reports by putting a recording sender into
 * m_analyticsSenders. The tests call the free report functions, the notebook turns each report it
 * receives into one line of text, and Take hands over the lines and empties the list for the next
 * check. The ad tests also read counters in GameProgress::BizLogic, which they expect to start at
 * zero, and set tags on the shared VideoAdsManager, which stay in force until they are reset.
 */
#include "analytics/facade/AnalyticsSenders.h"
#include "app/progress/BizLogic.h"
#include "engine/core/Format.h"
#include "offers/ads/VideoAdsManager.h"
#include "offers/discounts/SharkDiscount.h"
#include "offers/news/NewsInterstitial.h"
#include "shop/iap/AdsFreeOfferLocalStoreProduct.h"
#include "shop/iap/RemoteStoreProductInfo.h"
#include "shop/packs/AdsFreeOfferPackManager.h"
#include "support/Testing.h"

using namespace TarvoAnalytics;

namespace {

using Word = std::string_view;
using Lines = std::vector<std::string>;

/// Writes down the ad and offer reports that reach it.
struct Notebook : TarvoAnalyticsEventSender {
    // Concat writes a bool as True or False, which is why the expected lines have those capitals.
    void ReportAdStart(bool available, Word reward, Word provider, Word adType) override {
        lines.push_back(Concat("start ", available, " ", reward, " ", provider, " ", adType));
    }
    void ReportAdEnd(bool success, Word provider, Word adType, int seconds) override {
        lines.push_back(Concat("end ", success, " ", provider, " ", adType, " ", seconds));
    }
    void ReportOfferAction(Word sku, Word zone, Word action, Word type, Word product, int dollars, int discount,
                           bool first, Word names, Word origin, int viewed, int most, int index, Word popup) override {
        // The three view numbers are joined without spaces, so three zeros read 000. The brackets
        // keep the popup's place visible even when it has no text.
        lines.push_back(Concat("offer ", sku, " ", zone, " ", action, " ", type, " ", product, " ", dollars, " ",
                               discount, " ", first, " ", names, " ", origin, " ", viewed, most, index, "[", popup,
                               "]"));
    }
    void ReportSharkDiscountPopup(Word action, Word shark, Word currency, int percentage, int price,
                                  Word placement) override {
        lines.push_back(
            Concat("discount ", action, " ", shark, " ", currency, " ", percentage, " ", price, " ", placement));
    }
    void ReportSharkDiscountRedirection(Word shark, Word placement) override {
        lines.push_back(Concat("redirect ", shark, " ", placement));
    }
    void ReportNewsPopupAction(Word key, Word zone, Word action) override {
        lines.push_back(Concat("news ", key, " ", zone, " ", action));
    }
    void ReportMultiplyEarnedCoinsByVideoAdWatch(Word result, float multiplier, int coins) override {
        lines.push_back(Concat("multiply ", result, " ", multiplier, " ", coins));
    }
    Lines Take() { return std::exchange(lines, {}); }

    Lines lines;
};

class AdReports : public testing::Test {
protected:
    // The member initializer of notebook has run before this body, so the sender exists when it is
    // registered, although it is declared further down.
    AdReports() { m_analyticsSenders.push_back(notebook); }

    Ref<Notebook> notebook = New<Notebook>();
};

}  // namespace

// Without tags the location decides both words: SaveMe gives "extra live" and Rewarded_Video,
// endGameAd gives none and Display_Video, and SharkHomePub is Unknown in both.
TEST_F(AdReports, AnAdStartNamesItsTypeAndRewardByPlaceUnlessTheAdFlowTaggedThem) {
    ReportAdStart(true, "operator", AdLocationName::SaveMe);
    ReportAdStart(true, "operator", AdLocationName::SharkHomePub);
    ReportAdStart(false, "operator", AdLocationName::endGameAd);
    // This tag replaces the ad type alone; the next start still takes its reward from SaveMe.
    VideoAdsManager::Instance()->adTracking = "tagged";
    ReportAdStart(true, "operator", AdLocationName::SaveMe);
    // Once set, the reward tag is used as it stands, in place of a reward derived from the
    // location.
    VideoAdsManager::Instance()->rewardTracking = "";
    ReportAdStart(true, "operator", AdLocationName::BuySharkWithAds);
    EXPECT_EQ(notebook->Take(), (Lines{"start True extra live operator Rewarded_Video",
                                       "start True Unknown operator Unknown", "start False none operator Display_Video",
                                       "start True extra live operator tagged", "start True  operator tagged"}));
    // Five starts were reported, but the endGameAd one had no ad available, so 4 are counted. They
    // share one session, so the session count rises to 1 and stays there.
    EXPECT_EQ(GameProgress::BizLogic::m_adsStartedCount, 4);
    EXPECT_EQ(GameProgress::BizLogic::m_adsSessionsWithAnyAdShownCount, 1);

    // The type tag is still set and wins over the type passed in, so this line reads tagged
    // instead of RunReward.
    ReportAdEnd(true, "operator", "RunReward", 30);
    // From here a type given as text is reported unchanged, while one given as a location is
    // translated as for a start. The reward tag may stay set, since an end report carries no
    // reward.
    VideoAdsManager::Instance()->adTracking.reset();
    ReportAdEnd(false, "operator", "RunReward", 2);
    ReportAdEnd(true, "operator", AdLocationName::endGameAd, 15);
    ReportAdEnd(true, "operator", AdLocationName::SharkHomeRadio, 15);
    EXPECT_EQ(notebook->Take(), (Lines{"end True operator tagged 30", "end False operator RunReward 2",
                                       "end True operator Display_Video 15", "end True operator Unknown 15"}));
}

// The counters and the session flag follow the availability argument, not the mere call: with
// false they keep their starting values.
TEST_F(AdReports, AnAdStartWithoutAnAdCountsNothing) {
    ReportAdStart(false, "operator", AdLocationName::SaveMe);
    EXPECT_EQ(GameProgress::BizLogic::m_adsStartedCount, 0);
    EXPECT_EQ(GameProgress::BizLogic::m_adsSessionsWithAnyAdShownCount, 0);
    EXPECT_FALSE(m_adShowedInThisSession);
}

TEST_F(AdReports, OffersDiscountsAndNewsAreSpelledOut) {
    // Without a pack in mIAP the call throws before a sender is reached, so the View action leaves
    // no line in the list checked at the end.
    EXPECT_THROW(ReportAdsFreeOfferAction("AdsFreeOfferPopup", EOfferAction::View, EOfferOrigin::MainMenuIcon),
                 std::exception)
        << "no pack";
    const auto pack = New<AdsFreeOfferLocalStoreProduct>();
    // The analytics name fills both the sku and the names field of the expected line, while the
    // product id comes from the remote info set below.
    pack->m_analyticsName = "AdsFree";
    pack->m_usdPriceEstimation = 12;
    pack->SetRemoteProductInfo(New<Tarvo::IAP::RemoteStoreProductInfo>("com.tarvo.adsfree2", "¥12", "12", 12, "CNY"));
    AdsFreeOfferPackManager::Instance()->mIAP = pack;
    ReportAdsFreeOfferAction("AdsFreeOfferPopup", EOfferAction::Purchased, EOfferOrigin::MainMenuIcon);

    // A null discount is refused with ArgumentError, and no line is written for it either.
    EXPECT_THROW(
        ReportSharkDiscountPopup(ESharkDiscountPopupAction::Click, true, nullptr, ESharkDiscountPopupPlacement::None),
        ArgumentError);
    const auto discount = New<SharkDiscount>();
    discount->sharkType = SharkType::tiger;
    discount->gemsDiscount = 0.25f;
    discount->gemsWithDiscount = 75;
    // As a float 0.29 lies slightly below 0.29, so multiplying it by 100 in double and cutting off
    // the fraction would give 28. The report must say 29.
    discount->coinsDiscount = 0.29f;
    discount->coinsWithDiscount = 710;
    // The bool picks the currency: true reads the gems pair, 0.25 as 25 percent and a price of 75,
    // and false reads the coins pair, 29 percent and 710.
    ReportSharkDiscountPopup(ESharkDiscountPopupAction::Click, true, discount.Get(),
                             ESharkDiscountPopupPlacement::GifBox);
    ReportSharkDiscountPopup(ESharkDiscountPopupAction::Closed, false, discount.Get(),
                             ESharkDiscountPopupPlacement::None);
    // Button and placement are joined by an underscore. With the placement None, as in the call
    // after this one, the button stands alone.
    ReportSharkDiscountRedirection(SharkType::tiger, ESharkDiscountRedirection::ShopButton,
                                   ESharkDiscountPopupPlacement::MainMenuIcon);
    ReportSharkDiscountRedirection(SharkType::tiger, ESharkDiscountRedirection::ShopButton,
                                   ESharkDiscountPopupPlacement::None);

    const auto news = New<NewsInterstitial>();
    news->sku = "spring";
    news->zone = "start_session";
    ReportNewsPopupAction(*news, NewPopupAction::Clicked);
    // No news object is involved here: the three texts go to the sender in the order given.
    ReportNewsPopupActionWithSharkHomeRadio("radio", "", "");
    ReportMultiplyEarnedCoinsByVideoAdWatch(EMultiplyEarnedCoinsResult::VideoAdShown, 2, 300);

    // The lines must stand in the order of the calls above, so moving a call means moving its
    // line.
    EXPECT_EQ(notebook->Take(),
              (Lines{"offer AdsFree AdsFreeOfferPopup Purchased AdsFreeOfferPack com.tarvo.adsfree2 12 0 True AdsFree "
                     "MainMenuIcon 000[]",
                     "discount Click tiger gems 25 75 GifBox", "discount Closed tiger coins 29 710 None",
                     "redirect tiger ShopButton_MainMenuIcon", "redirect tiger ShopButton",
                     "news spring start_session Clicked", "news radio  ", "multiply VideoAdShown 2 300"}));
}
