/*
 * Checks how remote settings switch billboard ads and recording on or off, and that a billboard
 * hides itself. Both managers are shared instances that keep the values applied to them, and the
 * kind of device in place decides whether the remote switch for ads has any effect.
 */
#include "services/device/PlatformUtils.h"
#include "services/platform/AdStackBillboard.h"
#include "services/platform/BidStackNativeAdsManager.h"
#include "services/platform/RecordingManager.h"
#include "standins/device/Device.h"
#include "support/RemoteValues.h"
#include "support/Testing.h"

using Location = AdStackBillboard::ELocation;
using DeviceType = PlatformUtils::DeviceType;

TEST(BillboardAds, APhoneTakesTheRemoteSwitchesAndAdUnits) {
    standins::InstallDevice(standins::DeviceKind::Phone);
    RemoteConfigManager& config = RemoteValues(
        R"({"BidStackNativeAds": {"Enabled": true, "MinDeviceType": "0", "AdUnit": {"reef": "unit-7", "alien": "unit-9"}},
            "RemoteConfigSwitch": {"ReplayKit": false}})");
    const auto ads = BidStackNativeAdsManager::Instance();
    ads->ApplyRemoteConfig(config);
    // The tier arrives as a number in text form, and "0" is read as the lowest one.
    EXPECT_EQ(ads->mMinDeviceType, DeviceType::low);
    EXPECT_TRUE(ads->IsEnabled());
    EXPECT_EQ(ads->GetAdUnit(Location::reef), "unit-7");
    EXPECT_EQ(ads->GetAdUnit(Location::alien), "unit-9");
    // A location that the configuration does not mention answers "none" instead of an empty text.
    EXPECT_EQ(ads->GetAdUnit(Location::tiger), "none");

    RecordingManager::Instance()->LoadRemoteConfiguration(config);
    EXPECT_FALSE(RecordingManager::Instance()->mEnabled);
}

TEST(BillboardAds, AnAndroidPcShowsNoneAndAnUnknownTierIsIgnored) {
    const auto ads = BidStackNativeAdsManager::Instance();
    ads->ApplyRemoteConfig(RemoteValues(R"({"BidStackNativeAds": {"Enabled": true, "MinDeviceType": "huge"}})"));
    // The configuration says enabled, but on the default device, an Android PC, that has no
    // effect.
    EXPECT_FALSE(ads->mEnabled);
    // "huge" is no known tier, so the value stays at medium instead of falling to low.
    EXPECT_EQ(ads->mMinDeviceType, DeviceType::medium);
    RecordingManager::Instance()->LoadRemoteConfiguration(RemoteConfigManager::Instance());
    // The JSON above carries no ReplayKit switch, so recording stays on.
    EXPECT_TRUE(RecordingManager::Instance()->mEnabled);
}

TEST(BillboardAds, ABillboardHidesItselfWhenMade) {
    const Handle<GameObject> billboard = GameObject::Create("Billboard");
    billboard->AddComponent<AdStackBillboard>();
    // The component gets its frames before the check, and what it switches off is its whole
    // object, not just itself.
    RunFrames();
    EXPECT_FALSE(billboard->ActiveSelf());
}
