/*
 * Gives the regional features typed access to the save by dotted key, along with helpers for
 * sharks, time texts and store links. Reads go through Stored and writes through the setter that
 * takes a Value, and both ask LoadedSave first, so a call made before the save exists does no
 * harm. Dates travel as ticks written as text. The shark helpers work on the records of SharkStats
 * instead, and the one-time hint is noted in Preferences, outside the save.
 */
#include "regional/shell/save/QRVTool.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "analytics/tracking/QRVTracking.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Setting.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "regional/identity/MorvSHANativeRegister.h"
#include "regional/shell/keys/TextKey.h"
#include "regional/shell/save/UserDataKey.h"
#include "save/PersistenceData.h"
#include "save/PersistenceManager.h"
#include "shop/inventory/InventoryManager.h"

namespace QRV::QRVTool {
namespace {

const Setting kReviewHost{"store.reviewHost", "127.0.0.1"};
const Setting kOlderReviewHost{"store.olderReviewHost", "127.0.0.1"};

constexpr float kLargestPhoneInches = 6.5f;
constexpr float kFirstSystemWithAppPages = 7;
constexpr float kFirstSystemWithReviewPages = 8;

// Null while there is no manager, and also while the manager has no data yet; callers have to test
// the result.
Ref<PersistenceData> LoadedSave() {
    return Rozu::_PersistenceManager ? Rozu::_PersistenceManager->qrvPersistenceData() : nullptr;
}

Value Stored(std::string_view key) {
    const Ref<PersistenceData> save = LoadedSave();
    return save ? save->Item(key) : Value();
}

template <class T>
T StoredOr(std::string_view key, T defaultValue) {
    // Null stands both for a missing save and for an absent key. A stored 0 or false is not null,
    // so it wins over the default.
    const Value value = Stored(key);
    return value.IsNull() ? defaultValue : value.To<T>();
}

std::string Amount(int count, const char* unitKey) { return Concat(count, Localization::instance()->Get(unitKey)); }

// For the smaller unit of a time, which is left out when it is zero.
std::string AmountUnlessZero(int count, const char* unitKey) { return count == 0 ? "" : Amount(count, unitKey); }

}  // namespace

DateTime getUserDataByKey(std::string_view key, DateTime defaultValue) {
    const Value ticks = Stored(key);
    return ticks.IsNull() ? defaultValue : DateTime::FromTicks(ticks.ToInt64());
}

bool getUserDataByKey(std::string_view key, bool defaultValue) { return StoredOr(key, defaultValue); }
int getUserDataByKey(std::string_view key, int defaultValue) { return StoredOr(key, defaultValue); }
float getUserDataByKey(std::string_view key, float defaultValue) { return StoredOr(key, defaultValue); }

std::string getUserDataByKey(std::string_view key, std::string_view defaultValue) {
    return StoredOr(key, std::string(defaultValue));
}

// Keeps a literal default away from the bool overload, which a pointer would otherwise prefer to
// string_view.
std::string getUserDataByKey(std::string_view key, const char* defaultValue) {
    return StoredOr(key, std::string(defaultValue));
}

// Text here matches the ToInt64 in the DateTime reader above; the two have to change together.
void setUserDataByKey(std::string_view key, DateTime value) { setUserDataByKey(key, std::to_string(value.Ticks())); }

void setUserDataByKey(std::string_view key, Value value) {
    if (const Ref<PersistenceData> save = LoadedSave()) save->SetItem(key, std::move(value));
}

Value getUserDataDictionaryByKey(std::string_view key) {
    const Value stored = Stored(key);
    // A value of another kind under the key also reads as null, so callers need to test for null
    // only.
    return stored.IsMap() ? stored : Value();
}

void setUserDataDictionaryByKey(std::string_view key, Value dictionary) {
    setUserDataByKey(key, std::move(dictionary));
}

void resetUserDataDictionaryByKey(std::string_view key) { setUserDataByKey(key, Value::NewMap()); }

std::string VersionSuffix() {
    const Ref<TextAsset> file = Resources::Load<TextAsset>(versionSuffixFile);
    return file ? file->text : "";
}

DateTime InstallDateTime() {
    // Set once, at the first call, so that every call in this launch falls back to the same
    // moment. The fallback is not written to the save here.
    static const DateTime installDateTime = DateTime::Now();
    return getUserDataByKey(UserDataKey::keyInstallDate, installDateTime);
}

Ref<SharkRecord> sharkStats(SharkType sharkType) { return SharkStats::OfRoot()->GetStats(sharkType); }

// `needNewHint` is only ever set to true, never to false, so the caller has to initialise it. The
// hint is noted in the same call that raises it: a second call with the same key still returns
// true but leaves the flag alone.
bool isModeUnlocked(SharkType from, std::string_view hintKey, bool& needNewHint) {
    if (!hasPlayableBasicSharkFrom(from)) return false;
    if (!Preferences::HasKey(hintKey)) {
        needNewHint = true;
        Preferences::SetInt(hintKey, 1);
    }
    return true;
}

bool hasPlayableBasicSharkFrom(SharkType from) {
    const Ref<SharkStats> sharks = SharkStats::OfRoot();
    if (!sharks) return false;
    return std::ranges::any_of(SharkStats::basicTypes(), [&sharks, from](SharkType shark) {
        // Relies on the numeric order of SharkType: a later shark must have a larger value. Only
        // the play lock counts here, not the buy lock.
        return static_cast<int>(shark) >= static_cast<int>(from) && !sharks->GetStats(shark)->m_progress.playLocked;
    });
}

bool UnlockShark(SharkType sharkType, const std::string& source) {
    SharkProgress& progress = sharkStats(sharkType)->m_progress;
    if (!progress.playLocked) return false;
    // Must come before the locks are cleared, because it reports only a shark that could not be
    // bought until now. One that was open for purchase but not yet playable gets just the
    // sharkObtained event below.
    if (progress.buyLocked) TarvoAnalytics::ReportSharkUnlocked(sharkType);
    progress.buyLocked = progress.playLocked = false;
    QRVTracking::Instance()->sharkObtained(sharkType, source);
    return true;
}

bool archiveShopItem(const std::string& itemId) {
    Rozu::_Instance->_InventoryManager->AddItemToInventory(itemId, 1, false);
    return true;
}

void setParentAndReset(const Handle<Transform>& transform, const Handle<Transform>& parent) {
    // The parent comes first because the local values set next are relative to it.
    transform->SetParent(parent);
    transform->SetLocalPosition(Vector3(0));
    transform->SetLocalEulerAngles(Vector3(0));
    transform->SetLocalScale(Vector3(1));
}

// The Total values choose the branch and the plain ones give the digits. 90 seconds become 1
// minute and 30 seconds. One hour and 5 seconds become just 1 hour, since hours are paired with
// minutes and those are zero. A span of zero still shows 0 seconds.
std::string formatTimeSpan(TimeSpan span) {
    if (span.TotalMinutes() < 1) return Amount(span.Seconds(), TextKey::seconds);
    if (span.TotalHours() < 1)
        return Amount(span.Minutes(), TextKey::minutes) + AmountUnlessZero(span.Seconds(), TextKey::seconds);
    if (span.TotalDays() < 1)
        return Amount(span.Hours(), TextKey::hours) + AmountUnlessZero(span.Minutes(), TextKey::minutes);
    return Amount(span.Days(), TextKey::days) + AmountUnlessZero(span.Hours(), TextKey::hours);
}

// The screen's diagonal in inches: 2048 by 1536 pixels at 264 dpi is 2560 / 264, about 9.7, so a
// tablet; 1334 by 750 at 326 dpi is about 4.7, so a phone.
bool IsDeviceTablet() { return glm::length(Screen::Size()) / Screen::Dpi() > kLargestPhoneInches; }

std::string getAppRateURL(const std::string& applicationId) {
    constexpr const char* kScheme = "itms-apps://";
    constexpr const char* kReviews = "/WebObjects/MZStore.woa/wa/viewContentsUserReviews";
    const float system = MorvSHANativeRegister::_getSysVersionFloat();
    // The newest system is tested first, as each test is only a lower bound. From 8 on the link
    // opens the reviews, 7.x gets the app's page, and anything older gets the reviews on the older
    // host.
    if (system >= kFirstSystemWithReviewPages) {
        return Concat(kScheme, kReviewHost.Text(), kReviews, "?id=", applicationId,
                      "&onlyLatestVersion=true&pageNumber=0&sortOrdering=1&type=Purple+Software");
    }
    if (system >= kFirstSystemWithAppPages)
        return Concat(kScheme, kReviewHost.Text(), Format("/app/id{0}", applicationId));
    return Concat(kScheme, kOlderReviewHost.Text(), kReviews, "?type=Purple+Software&id=", applicationId);
}

}  // namespace QRV::QRVTool
