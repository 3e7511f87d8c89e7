/*
 * Checks how a device is classified from its build fields, how screen margins come and go, and how
 * texts and the advertising id are read through the Java bridge. A test first arranges the fake
 * device, the bridge's Java classes or the screen size, then asks PlatformUtils or
 * AndroidDeviceInfo. Much of this state is global, so order matters: values have to be in place
 * before the code that reads them runs. Several tests change a value after a first reading to show
 * whether the earlier answer is kept or renewed.
 */
#include "services/device/PlatformUtils.h"

#include <gmock/gmock.h>

#include "analytics/facade/TarvoAnalytics.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Screen.h"
#include "services/device/DeviceInfo.h"
#include "standins/device/Device.h"
#include "support/RemoteValues.h"
#include "support/Testing.h"

namespace {

// The phone is installed first, the build fields are set next and Init comes last, so Init sees
// these names on a phone. A new object is made on each call instead of using Instance(), so one
// case cannot inherit the flags of the one before.
PlatformUtils PhoneMadeBy(const char* manufacturer, const char* model) {
    standins::InstallDevice(standins::DeviceKind::Phone);
    Bridge::FindClass("android.os.Build").Set("MANUFACTURER", manufacturer).Set("MODEL", model);
    PlatformUtils platform;
    platform.Init();
    return platform;
}

// The answer has to arrive before ObtainAdvertisingId returns: no frames are run here, and the
// callback writes to a local variable by reference.
std::string AdvertisingId() {
    std::string answer;
    PlatformUtils::Instance().ObtainAdvertisingId({kNoOwner, [&](bool succeeded, std::string id) {
                                                       EXPECT_TRUE(succeeded);
                                                       // Appending instead of assigning makes a second
                                                       // answer visible: the id would then stand twice in
                                                       // the text and the comparisons in the test would
                                                       // fail.
                                                       answer += id;
                                                   }});
    return answer;
}

}  // namespace

TEST(PlatformUtils, TheDefaultDeviceIsAnAndroidPc) {
    EXPECT_TRUE(PlatformUtils::Instance().IsAndroidPC);
    EXPECT_FALSE(PlatformUtils::Instance().IsConsole);
    EXPECT_FALSE(PlatformUtils::Instance().IsAndroidGO);
    EXPECT_EQ(PlatformUtils::Instance().NiceDeviceName(), "TARVO DESKTOP DESKTOP (Tarvo Desktop)");
    EXPECT_EQ(TarvoAnalytics::m_InstallerPackageName, "unknown");
}

TEST(PlatformUtils, RecognisesDevicesByTheirBuild) {
    struct Case {
        const char* manufacturer;
        const char* model;
        bool console, stick, ignoresJoystick;
    };
    // The model is matched inside a longer name ("xAFTMx") and the manufacturer in either case,
    // but both must fit: "AFTM" from another maker is no console. "Bueller" is a console without
    // being a stick, and "KFTBWI" shows that the Amazon name alone is not enough. Of the two Pixel
    // models only the 3 XL ignores the joystick.
    for (const Case& device : {Case{"Amazon", "xAFTMx", true, true, false},
                               {"amazon", "Bueller", true, false, false},
                               {"Amazon", "KFTBWI", false, false, false},
                               {"Other", "AFTM", false, false, false},
                               {"Google", "Pixel 3 XL", false, false, true},
                               {"Google", "Pixel 4", false, false, false}}) {
        SCOPED_TRACE(device.model);
        const PlatformUtils platform = PhoneMadeBy(device.manufacturer, device.model);
        EXPECT_FALSE(platform.IsAndroidPC);
        EXPECT_EQ(platform.IsConsole, device.console);
        EXPECT_EQ(platform.IsAmazonFireStick, device.stick);
        EXPECT_EQ(platform.mIgnoreJoystickControl, device.ignoresJoystick);
    }
    EXPECT_TRUE(GameObject::Find("TarvoNativeReceiver"));  // a console listens for its HDMI plug
}

TEST(PlatformUtils, OnlyTheFirstFlagForThisStoreCounts) {
    using enum PlatformUtils::StoreFlag;
    using enum PlatformUtils::ConsoleFlag;
    const PlatformUtils television = PhoneMadeBy("Amazon", "AFTT");
    // An empty list of flags sets no condition and matches.
    EXPECT_TRUE(television.FlagsMatchCurrentPlatform({}));
    // The iOS entry is passed over as another store's, so the GooglePlay entry decides, and the
    // television is a console.
    EXPECT_TRUE(television.FlagsMatchCurrentPlatform({false, {{iOS, NonConsoleOnly}, {GooglePlay, ConsoleOnly}}}));
    // The first GooglePlay entry already says no, so the second is not consulted, though Both
    // would have matched.
    EXPECT_FALSE(television.FlagsMatchCurrentPlatform({false, {{GooglePlay, NonConsoleOnly}, {GooglePlay, Both}}}));
    // A list that names only other stores does not match, unlike the empty list above.
    EXPECT_FALSE(television.FlagsMatchCurrentPlatform({false, {{Amazon, Both}}}));
}

TEST(PlatformUtils, WideScreensGetEvenMargins) {
    Screen::Resize(1920, 1080);
    EXPECT_FALSE(PlatformUtils::HasMargins());
    EXPECT_THAT(PlatformUtils::GetMarginOffsets_LeftRightTopBottom(), testing::ElementsAre(0, 0, 0, 0));
    Screen::Resize(2400, 1080);
    // The wider size alone brings no margins; they appear once SetRoundedScreenCornerFlag has been
    // called.
    EXPECT_FALSE(PlatformUtils::HasMargins());
    PlatformUtils::SetRoundedScreenCornerFlag();
    EXPECT_TRUE(PlatformUtils::HasMargins());
    // The margin grows with the width: 55 of 2400 is the same share as the 44 of 1920 expected in
    // the next test, about 2.3 %.
    EXPECT_THAT(PlatformUtils::GetMarginOffsets_LeftRightTopBottom(), testing::ElementsAre(55, 55, 0, 0));
}

TEST(PlatformUtils, ARemoteRatioRenewsTheMargins) {
    Screen::Resize(1920, 1080);
    EXPECT_FALSE(PlatformUtils::HasMargins());
    // The size stays the same and no corner flag is set here, so loading the configuration has to
    // replace the answer already given. 1920 / 1080 is about 1.78, which lies above the new limit
    // of 1.7.
    PlatformUtils::LoadRemoteConfiguration(
        RemoteValues(R"({"PlatformUtils": {"MinScreenRatioForRoundCorners": "1.7"}})"));
    EXPECT_THAT(PlatformUtils::GetMarginOffsets_LeftRightTopBottom(), testing::ElementsAre(44, 44, 0, 0));
}

TEST(PlatformUtils, TheAdvertisingIdIsAnsweredOnceWhateverFails) {
    ExpectError("[E] [Ads] Failed to obtain AdvertisingID: ");
    const std::string id = AdvertisingId();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    const JavaObject client = Bridge::FindClass("com.google.android.gms.ads.identifier.AdvertisingIdClient");
    const JavaObject info = client.Call("getAdvertisingIdInfo").AsObject();
    // The two replacements add up. Without an answer about limited tracking the same id still
    // comes; once getId gives nothing either, the caller hears "NotAvailable", still reported as a
    // success, which the helper checks.
    info.Define("isLimitAdTrackingEnabled", nullptr);
    EXPECT_EQ(AdvertisingId(), id);
    info.Define("getId", nullptr);
    EXPECT_EQ(AdvertisingId(), "NotAvailable");
}

TEST(DeviceInfo, ReadsEachTextOnceAndKeepsItsCase) {
    const JavaObject build =
        Bridge::FindClass("android.os.Build").Set("MANUFACTURER", "samsung").Set("PRODUCT", nullptr);
    SystemInfo::Current().deviceModel = "HONOR 10";
    // The first pass reads the values and then changes every source, so the second pass succeeds
    // only if the first readings were kept. That includes the null PRODUCT, which reads as an
    // empty text and must not be asked for again. The Huawei check holds for the model "HONOR 10"
    // although the manufacturer says "samsung".
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(Tarvo::AndroidDeviceInfo::GetManufacturer(), "samsung");
        EXPECT_EQ(Tarvo::AndroidDeviceInfo::GetProduct(), "");
        EXPECT_TRUE(Tarvo::DeviceManufacturersInfo::IsHuaweiDevice());
        build.Set("MANUFACTURER", "changed").Set("PRODUCT", "changed");
        SystemInfo::Current().deviceModel = "changed";
    }
}

TEST(StandInDevice, KeepsItsIdentityForADataFolder) {
    const std::string first = SystemInfo::Current().deviceUniqueIdentifier;
    // Installing twice with the same arguments, once with the data folder and once after its
    // removal, shows that the identifier depends on the folder and not on the arguments.
    standins::InstallDevice(standins::DeviceKind::Pc, 99);
    EXPECT_EQ(SystemInfo::Current().deviceUniqueIdentifier, first);
    std::filesystem::remove_all(TestFolder() / "data");
    standins::InstallDevice(standins::DeviceKind::Pc, 99);
    EXPECT_NE(SystemInfo::Current().deviceUniqueIdentifier, first);
}
