/*
 * Feeds advert configuration as JSON text to the provider, tier and location managers, and checks
 * which entries survive and what is logged about the rest. Each manager is built afresh in its
 * test and filled through UpdateConfiguration before it is asked anything. The fixture holds the
 * build stage at Development during a test and collects log lines, which the tests take out in
 * portions. The remaining tests need no log and check the small rules on their own: operators,
 * tier search, listeners and screen size.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/build/BuildPlatform.h"
#include "offers/ads/AdLocationManager.h"
#include "offers/ads/AdManager.h"
#include "offers/ads/AdProviderDummy.h"
#include "offers/ads/AdProviderManager.h"
#include "offers/ads/AdSegmentation.h"
#include "offers/ads/VideoAdsManager.h"
#include "support/LogLines.h"
#include "support/Testing.h"

namespace {

using namespace Tarvo::Ads::Segmentation;
using Tarvo::Ads::Location::AdLocationManager;
using Tarvo::Ads::Providers::AdProviderDummy;
using Tarvo::Ads::Providers::AdProviderManager;

// Matches a piece anywhere in a line, so a test need not know the whole line. With no lines at all
// it returns false, which means an EXPECT_FALSE on it also passes when nothing was logged.
bool AnyLineHolds(const std::vector<std::string>& lines, std::string_view piece) {
    return std::ranges::any_of(lines,
                               [piece](const std::string& line) { return line.find(piece) != std::string::npos; });
}

class AdConfiguration : public testing::Test {
protected:
    // The stage is static and outlives the test, so the destructor has to set it back or later
    // tests would run as a Development build.
    AdConfiguration() { Tarvo::BuildPlatform::selected.stage = Tarvo::BuildPlatform::Stage::Development; }
    ~AdConfiguration() override { Tarvo::BuildPlatform::selected.stage = Tarvo::BuildPlatform::Stage::Production; }

    LogLines log;
};

TEST_F(AdConfiguration, NoNetworkIsBuiltInSoTheProviderListStaysEmpty) {
    Ref<Tarvo::Ads::AdManager> owner = New<Tarvo::Ads::AdManager>();
    AdProviderManager providers(owner.Get());
    constexpr const char* kTwo = R"({"AdConfiguration": {"Providers": [
        {"Name": "IronSource", "Settings": {"AppKey": "k"}}, {"Name": "Other", "Settings": {}}]}})";
    providers.UpdateConfiguration(kTwo);
    EXPECT_TRUE(providers.Providers.empty());
    std::vector<std::string> lines = log.Take();
    EXPECT_TRUE(AnyLineHolds(lines, "ADS:Found unknown AdProvider IronSource"));
    EXPECT_TRUE(AnyLineHolds(lines, "ADS:Found unknown AdProvider Other"));
    EXPECT_TRUE(AnyLineHolds(lines, "ADS:Engine is RUNNING..."));

    // The allowed list is consulted before the name is looked up: Other is skipped and does not
    // get as far as the unknown-provider message. That can be checked because the Take above
    // removed the lines of the first update, which did contain it.
    providers.UpdateConfiguration(kTwo, std::vector<std::string>{"IronSource"});
    lines = log.Take();
    EXPECT_TRUE(AnyLineHolds(lines, "ADS:Skipping adProvider 'Other' (It is not in the allowed list)"));
    EXPECT_FALSE(AnyLineHolds(lines, "unknown AdProvider Other"));

    ExpectError("ADS:Cannot update providers ");
    // AdConfiguration is a number here instead of an object; the update logs an error and returns
    // normally.
    providers.UpdateConfiguration("{\"AdConfiguration\": 3}");
    EXPECT_TRUE(AnyLineHolds(log.Take(), "ADS:Cannot update providers "));

    // Stays empty unless the callback runs. No frames are run before it is checked, so with no
    // provider to ask, ShowAd has to answer before it returns.
    std::optional<AdResult> heard;
    providers.ShowAd(AdLocation{}, {kNoOwner, [&heard](const Ref<Tarvo::Ads::Providers::AdProvider>& provider,
                                                       const AdResult& result) {
                                        EXPECT_FALSE(provider);
                                        heard = result;
                                    }});
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->Message, "No providers returned CanShowAds with success.");
    EXPECT_FALSE(providers.CanShowAdNow(AdLocation{}));
}

TEST_F(AdConfiguration, TheDummyProviderKeepsItsListenersWhoeverChangesThem) {
    Ref<AdProviderDummy> dummy = New<AdProviderDummy>();
    // Both listeners have the same signature and do nothing, so removal has to tell them apart by
    // identity. The count goes from 2 to 1, and removing the first again leaves it at 1 because
    // the second must not be taken in its place.
    const Tarvo::Ads::Providers::AdPaidListener first = [](const Tarvo::Ads::AdPaidData&) {};
    const Tarvo::Ads::Providers::AdPaidListener second = [](const Tarvo::Ads::AdPaidData&) {};
    dummy->AddOnAdPaid(first);
    dummy->AddOnAdPaid(second);
    dummy->RemoveOnAdPaid(first);
    EXPECT_EQ(dummy->OnAdPaidCount(), 1U);
    dummy->RemoveOnAdPaid(first);
    EXPECT_EQ(dummy->OnAdPaidCount(), 1U);
    EXPECT_EQ(dummy->AnalyticsName(), "Dummy");
    EXPECT_FALSE(dummy->IsRewardedReady());
}

TEST(AdConditions, AnOperatorAndAWholeNumber) {
    using enum AdSegmentationOperatorType;
    struct Case {
        const char* text;
        AdSegmentationOperatorType type;
        int value;
    };
    // Resolve gives a result for malformed text too. An operator it does not know becomes Unknown
    // but the number is still read, as in "==4" and in "12", which has none. Where no number
    // follows the operator the value is 0, so "3<" reads as less than 0 and not as less than 3.
    for (const auto& [text, type, value] : {Case{"<=3", LessOrEqual, 3},
                                            {">=10", MoreOrEqual, 10},
                                            {"=7", Equals, 7},
                                            {"!=0", NotEqual, 0},
                                            {"<-2", Less, -2},
                                            {">5", More, 5},
                                            {"==4", Unknown, 4},
                                            {"12", Unknown, 12},
                                            {"<x", Less, 0},
                                            {"3<", Less, 0}}) {
        SCOPED_TRACE(text);
        const std::optional<AdSegmentationOperatorInfo> info = AdSegmentationOperator::Resolve(text);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->type, type);
        EXPECT_EQ(info->value, value);
    }
    // Valid takes the player's value and compares it with the bound given last: 3 <= 3 holds and 3
    // < 3 does not. An Unknown operator refuses even an equal value.
    EXPECT_TRUE(AdSegmentationDimension(LessOrEqual, "days", 3).Valid(3));
    EXPECT_FALSE(AdSegmentationDimension(Less, "days", 3).Valid(3));
    EXPECT_TRUE(AdSegmentationDimension(NotEqual, "days", 3).Valid(4));
    EXPECT_FALSE(AdSegmentationDimension(Unknown, "days", 3).Valid(3));
}

// Shared by the two tier tests. Conditions beside the name are filters, those under Control are
// checked once the filters hold. The third tier gives its days as a bare number instead of text,
// and the fourth has no Name.
constexpr const char* kTiers = R"({"AdConfiguration": {"Tiers": [
    {"Name": "veteran", "days": ">=30", "Control": {"sessions": ">5"}},
    {"Name": "spender", "spent": ">0"},
    {"Name": "broken", "days": 30},
    {"Days": "<1"},
    {"Name": "newcomer", "days": "<30", "level": "==2"},
    {"Name": "anyone", "days": ">=0"}]}})";

TEST_F(AdConfiguration, TiersAreReadInOrderAndBadOnesLeftOut) {
    AdSegmentationManager segmentation;
    segmentation.UpdateConfiguration(kTiers);
    std::vector<std::string> names;
    for (const AdSegmentationTier& tier : segmentation.Tiers) names.push_back(tier.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"veteran", "spender", "broken", "newcomer", "anyone"}));
    // Control conditions are stored in the same list, after the filters: veteran has days at 0 and
    // sessions at 1.
    EXPECT_EQ(segmentation.Tiers.at(0).Dimensions.at(1).Type, AdSegmentationDimensionType::Control);
    // The tier is kept although its one condition was dropped, and a tier without conditions holds
    // for any player who gets that far in the search.
    EXPECT_TRUE(segmentation.Tiers.at(2).Dimensions.empty()) << "a number is no condition";
    const std::vector<std::string> lines = log.Take();
    EXPECT_TRUE(AnyLineHolds(lines, "Cannot create dimension days from data 30"));
    EXPECT_TRUE(AnyLineHolds(lines, "Cannot create tier from data "));
    EXPECT_TRUE(AnyLineHolds(lines, "Created new tier veteran Dimension 2"));
}

TEST(AdTiers, TheFirstTierThatHoldsOrOneWhoseFiltersOnlyHoldEndsTheSearch) {
    AdSegmentationManager segmentation;
    segmentation.UpdateConfiguration(kTiers);
    struct Case {
        std::vector<AdDimension> player;
        const char* tier;  // none: nullptr
    };
    // Forty days pass veteran's filter, so its control decides: 9 sessions are more than 5 and
    // choose it, while 2 end the search with no tier, although a spent of 5 would have matched
    // spender. Three days fail the filter, and the search goes on to spender. Without a spent
    // value spender does not hold either, and broken, having no conditions, is taken.
    for (const auto& [player, tier] : {Case{{{"days", 40}, {"sessions", 9}}, "veteran"},
                                       Case{{{"days", 40}, {"sessions", 2}, {"spent", 5}}, nullptr},
                                       Case{{{"days", 3}, {"spent", 5}}, "spender"}, Case{{{"days", 3}}, "broken"}}) {
        SCOPED_TRACE(player.size());
        // Each case must be judged by its own values; a spent of 5 left from the third would turn
        // the answer of the fourth into spender.
        segmentation.Dimensions.clear();
        segmentation.UpdateDimensions(player);
        const AdSegmentationTier* chosen = segmentation.GetPlayerTier();
        EXPECT_EQ(chosen ? chosen->Name : "none", tier ? tier : "none");
    }
}

TEST_F(AdConfiguration, ALocationCountsOnlyWithItsIdsForThisDevice) {
    AdLocationManager locations;
    // Two of the five entries survive. Names and types are matched without regard to case, and a
    // Timeout written as text is read as a number. An empty object is enough as the ids for google
    // and tablet, which is what this device counts as. The second entry has ids for apple only,
    // the third has none, and the name of the fourth is unknown.
    locations.UpdateConfiguration(R"({"AdConfiguration": {"Locations": [
        {"Name": "savEME", "Type": "v4vc", "Timeout": "30", "IDs": {"google": {"phone": {"id": "a"}, "tablet": {}}},
         "Reward": "x"},
        {"Name": "endGameAd", "Type": "Interstitial", "IDs": {"apple": {"phone": {}, "tablet": {}}}},
        {"Name": "v4vcGems", "Type": "V4VC"},
        {"Name": "nowhere", "Type": "V4VC", "IDs": {"google": {"phone": {}, "tablet": {}}}},
        {"Name": "v4vcCoins", "Type": "Banner", "IDs": {"google": {"phone": {}, "tablet": {}}}}]}})");
    ASSERT_EQ(locations.Locations.size(), 2U);
    const AdLocation& saveMe = locations.Locations.at(0);
    EXPECT_EQ(saveMe.Name, AdLocationName::SaveMe);
    EXPECT_EQ(saveMe.Type, AdType::V4VC);
    EXPECT_EQ(saveMe.Timeout, 30);
    EXPECT_EQ(saveMe.Reward, "x");
    EXPECT_EQ(locations.Locations.at(1).Timeout, 0);
    // The lookup returns the address of the entry inside Locations, not a copy, so the pointer is
    // good only while that list is left unchanged.
    EXPECT_EQ(locations.GetLocationForName("v4vccoins"), &locations.Locations.at(1));
    EXPECT_EQ(locations.GetLocationForName("endGameAd"), nullptr);
    EXPECT_TRUE(AnyLineHolds(log.Take(), "Unknown AdLocation "));
}

TEST(AdDevices, ATabletHasADiagonalOfMoreThanSixAndAHalfInches) {
    // The arguments are width and height in pixels, then pixels per inch. 800 by 600 has a
    // diagonal of 1000 pixels, or 10 inches; 250 by 450 has about 515, or 5.15 inches. 390 by 520
    // gives 650, and the limit itself does not count as a tablet.
    EXPECT_TRUE(AdLocationManager::IsDeviceTablet(800, 600, 100));
    EXPECT_FALSE(AdLocationManager::IsDeviceTablet(250, 450, 100));
    EXPECT_FALSE(AdLocationManager::IsDeviceTablet(390, 520, 100)) << "exactly 6.5 inches";
    EXPECT_EQ(AdLocationManager::CalculateDeviceType(), (std::pair<std::string, std::string>("tablet", "google")))
        << "a desktop window";
}

}  // namespace
