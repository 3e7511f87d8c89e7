/*
 * Decides whether a news entry is meant for this player and device at all. PassesReadingRules runs
 * the tests one after another and stops at the first that fails, so a later field is not even
 * parsed for an entry already refused. An absent or empty text field sets no limit.
 */
#include "offers/news/NewsEntryRules.h"

#include "analytics/consent/AgeGateManager.h"
#include "app/config/NestedDictionary.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Errors.h"
#include "engine/core/Version.h"
#include "engine/platform/BuildInfo.h"
#include "services/device/DevicePerformanceManager.h"
#include "services/device/DeviceQuality.h"
#include "services/device/PlatformUtils.h"
#include "services/native/TarvoNativeBinding.h"

namespace NewsEntryRules {

namespace {

bool PassesPlatform(const NestedDictionary& entry, bool readsCriteria) {
    if (!PlatformUtils::Instance().IsAndroidPC) return !entry.GetBool("HiddenForMainPlatform");
    // On a PC an entry has to opt in: by having "Criteria", if the caller reads them, or by the
    // flag. Elsewhere it shows unless it opts out.
    return (readsCriteria && entry.ContainsKey("Criteria")) || entry.GetBool("AndroidPCReady");
}

bool PassesVersion(const NestedDictionary& entry) {
    const std::string current = engine::BuildInfo::Version();
    const std::string minimum = entry.GetString("MinAppVersion");
    if (!minimum.empty() && engine::Version::Parse(current) < engine::Version::Parse(minimum)) return false;
    const std::string exact = entry.GetString("AppVersion");
    // The exact version is compared as text, so "1.2" does not match "1.2.0", while the minimum
    // above is compared as a parsed version.
    return exact.empty() || exact == current;
}

bool PassesDevice(const NestedDictionary& entry) {
    const std::string text = entry.GetString("MinDeviceType");
    if (text.empty()) return true;
    const auto type = TryParseEnum<PlatformUtils::DeviceType>(text, Casing::Ignore);
    // A misspelt tier is reported as an error instead of being taken as "no limit", which would
    // show the entry on every device.
    if (!type) throw FormatError(Concat("\"", text, "\" is no device type"));
    return Tarvo::DevicePerformanceManager::Instance().DeviceQuality() >= Tarvo::ToDeviceQuality(*type);
}

bool PassesCountry(const NestedDictionary& entry) {
    const std::string country = TarvoNativeBinding::GetUserLocation();
    const std::string allowed = entry.GetString("CountriesAllowed");
    // The allowed list is tested first, but a country named in both lists is still refused by the
    // second.
    if (!allowed.empty() && allowed.find(country) == std::string::npos) return false;
    const std::string excluded = entry.GetString("CountriesExcluded");
    return excluded.empty() || excluded.find(country) == std::string::npos;
}

}  // namespace

bool PassesReadingRules(const NestedDictionary& entry, GulpySharkLogger& channel, bool readsCriteria) {
    if (const Value* criteria = entry.Find("Criteria");
        readsCriteria && criteria && !GameProgress::MeetsCriteria(*criteria, channel)) {
        return false;
    }
    if (!PassesPlatform(entry, readsCriteria)) return false;
    if (entry.GetBool("HiddenForChildren") && AgeGateManager::Instance()->IsUserAChild()) return false;
    if (const std::string groups = entry.GetString("HiddenFor");
        !groups.empty() && GameProgress::MustBeHiddenFor(groups)) {
        return false;
    }
    return PassesVersion(entry) && PassesDevice(entry) && PassesCountry(entry);
}

}  // namespace NewsEntryRules
