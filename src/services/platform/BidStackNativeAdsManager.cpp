/*
 * Decides whether native adverts may run, from the platform, the device's quality and remote
 * configuration, and maps each location to its ad unit. ApplyRemoteConfig reads the settings and
 * then calls Init, which can only switch adverts off.
 */
#include "services/platform/BidStackNativeAdsManager.h"

#include "app/config/RemoteConfigManager.h"
#include "engine/core/Format.h"
#include "foundation/build/BuildPlatform.h"
#include "services/device/DeviceInfo.h"
#include "services/device/DevicePerformanceManager.h"
#include "services/device/DeviceQuality.h"

namespace {

constexpr std::string_view kNoAdUnit = "none";

}  // namespace

bool BidStackNativeAdsManager::IsAvailableForThisPlatform() const {
    using namespace Tarvo::BuildPlatform;
    const PlatformUtils& platform = PlatformUtils::Instance();
    if (IsEditor() || (IsAndroid() && IsAmazon()) || platform.IsAndroidPC || IsCloudGaming() || platform.IsConsole) {
        return false;
    }
    return !Tarvo::DeviceManufacturersInfo::IsHuaweiDevice();
}

// A device whose quality equals the minimum keeps its adverts, since the comparison is strictly
// less. Nothing here sets mEnabled to true.
void BidStackNativeAdsManager::Init() {
    if (!IsAvailableForThisPlatform()) {
        mEnabled = false;
    } else if (mEnabled &&
               Tarvo::DevicePerformanceManager::Instance().DeviceQuality() < Tarvo::ToDeviceQuality(mMinDeviceType)) {
        mEnabled = false;
    }
}

std::string BidStackNativeAdsManager::GetAdUnit(ELocation location) const {
    const auto unit = mAdUnitDict.find(location);
    return unit == mAdUnitDict.end() ? std::string(kNoAdUnit) : unit->second;
}

void BidStackNativeAdsManager::ApplyRemoteConfig(RemoteConfigManager& provider) {
    mEnabled = provider.GetVariableBoolean("BidStackNativeAds.Enabled", mEnabled);
    if (provider.HasVariable("BidStackNativeAds.MinDeviceType")) {
        const std::string text = provider.GetVariableString("BidStackNativeAds.MinDeviceType", "");
        // Text that matches no device type, whatever its letter case, leaves the earlier minimum
        // in place.
        if (const auto type = TryParseEnum<PlatformUtils::DeviceType>(text, Casing::Ignore)) mMinDeviceType = *type;
    }
    for (const ELocation location : EnumValues<ELocation>()) {
        mAdUnitDict[location] = provider.GetVariableString("BidStackNativeAds.AdUnit." + ToText(location), kNoAdUnit);
    }
    // Must follow the reads above: the remote value may have turned mEnabled on for a platform or
    // device that Init rules out.
    Init();
}
