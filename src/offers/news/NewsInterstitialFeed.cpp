/*
 * Brings news interstitials in from the feed and their pictures from the network. RequestNewsTarvo
 * hands each delivered item to ParseJson, which dates it and passes its entries to ParseEntry;
 * that builds the records in m_currentNews, with their view counts restored from the preferences.
 * ClearUpOldData then drops what was stored for skus no longer present. Pictures are fetched
 * later, by DownloadImage, and OnImageDownloaded stores both the file and a hash of its address,
 * which together form the cache that IsPictureReady reads.
 */
#include "analytics/consent/AgeGateManager.h"
#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/config/NestedDictionary.h"
#include "app/localization/Localization.h"
#include "app/utilities/MyUtils.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Texture.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "offers/news/MorvaneNewsManager.h"
#include "offers/news/NewsEntryRules.h"
#include "offers/news/NewsInterstitialManager.h"
#include "services/device/PlatformUtils.h"
#include "services/native/TarvoNativeBinding.h"
#include "services/server/HTTPRequest.h"

namespace {

constexpr int kDownloadTimeout = 15;  // seconds
constexpr float kNoNetworkWait = 30;  // seconds
constexpr int kStatusOk = 200;
constexpr std::string_view kNoBreakSpace = "\u00a0";

/// Unix seconds of a date whose clock fields are taken as UTC, kept within what the record holds.
int32_t ToStamp(const DateTime& date) {
    const int64_t seconds = (date.Ticks() - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    // The clamp matters for dates outside the 32-bit range: a very early one becomes the smallest
    // int32_t instead of wrapping round to some later time.
    return static_cast<int32_t>(
        std::clamp<int64_t>(seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

/// The local clock's reading, in seconds since 1970 as though it were UTC.
int32_t LocalNowStamp() { return ToStamp(DateTime::Now()); }

// The dot, the slash and the percent sign are left out on purpose: GetCachedImagePathWithFilename
// escapes them, so a sku cannot add a folder to the path.
bool IsUnreservedByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

// Each other byte becomes a percent sign and two hex digits, so "a/b" gives "newsImga%2Fb". Since
// the percent sign is escaped too, two different skus never share a name.
std::filesystem::path NewsInterstitialManager::GetCachedImagePathWithFilename(std::string_view sku) {
    std::string name = "newsImg";
    for (const unsigned char c : sku) {
        name += IsUnreservedByte(c) ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return std::filesystem::path(TarvoNativeBinding::PersistentDataPath()) / name;
}

// The result is kept in the preferences between runs, so a change to this function makes the
// stored hashes differ and the pictures download again. The arithmetic is unsigned because it
// relies on wrapping; the cast only fits the result to an integer preference.
int32_t NewsInterstitialManager::HashOfURL(std::string_view url) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (const unsigned char c : url) hash = (hash ^ c) * 16777619u;
    return static_cast<int32_t>(hash);
}

void NewsInterstitialManager::RequestNewsTarvo() {
    if (PlatformUtils::Instance().IsConsole || mRequestInProgress) return;
    mRequestInProgress = true;
    // Noted before the network test, so an attempt made offline counts as a check too.
    m_lastGameLoopChecked = TarvoAnalytics::m_GameLoopCount;
    if (!Tarvo::TarvoUtilities::InternetReachable()) {
        mRequestInProgress = false;
        return;
    }
    MorvaneNewsManager::Instance()->RequestNewsInterstitials(
        {this, [this](std::optional<std::vector<NestedDictionary>> items) {
             // A failed or empty answer changes nothing. Cleaning up after one could find no
             // current records and wipe the view counts of news that is still running.
             if (items && !items->empty()) {
                 for (const NestedDictionary& item : *items) ParseJson(item);
                 ClearUpOldData();
             }
             // Released on failure as well; otherwise no further request could start.
             mRequestInProgress = false;
         }});
}

void NewsInterstitialManager::ParseJson(const NestedDictionary& item) {
    if (item.Data().IsNull() || item.Data().AsMap().empty()) return ZQ::NewsInterstitial.Error("JSON conent is emtpy!");
    const std::optional<DateTime> published =
        DateTime::TryParse(item.GetString("publicationDate"), DateStyle::Universal);
    if (!published) return;
    // Without an expiration date the end equals the start, which ParseEntry takes as the sign that
    // a "Duration" alone sets the end.
    DateTime expires = *published;
    if (item.ContainsKey("expirationDate")) {
        // An unreadable expiration date falls back to the earliest one, so the entry is over
        // instead of running without end.
        expires =
            DateTime::TryParse(item.GetString("expirationDate"), DateStyle::Universal).value_or(DateTime::MinValue());
    }
    // An exception from one entry ends the loop for this item: entries already added stay, later
    // ones are not read. Other items are not affected.
    try {
        std::vector<NestedDictionary> entries = item.GetNestedDictionaryArray("obj.Interstitials", {});
        if (const std::optional<NestedDictionary> single = item.GetNestedDictionary("obj.Interstitial")) {
            entries.push_back(*single);
        }
        for (const NestedDictionary& entry : entries) ParseEntry(entry, ToStamp(*published), ToStamp(expires));
    } catch (const std::exception& error) {
        ZQ::NewsInterstitial.Error(Concat("Something is wrong with the json, couldn't parse it: ", error.what()));
    }
}

void NewsInterstitialManager::ParseEntry(const NestedDictionary& entry, int64_t publication, int64_t expiration) {
    std::string sku = entry.GetString("Sku");
    if (sku.empty()) sku = entry.GetString("InterstitialKey");
    // The first record with a sku wins. When the feed is read again, a known entry keeps its
    // record, with its state and texture, and changes to its fields are not taken over.
    if (sku.empty() || Find(sku) || entry.GetInt("JSONVersion") > m_jsonVersion) return;
    if (!NewsEntryRules::PassesReadingRules(entry, ZQ::NewsInterstitial)) return;

    AgeGateManager& ageGate = *AgeGateManager::Instance();
    const bool isChild = ageGate.IsUserAChild();
    const Ref<NewsInterstitial> news = New<NewsInterstitial>();
    news->sku = sku;
    news->startTimeStamp = static_cast<int32_t>(publication);
    news->endTimeStamp = static_cast<int32_t>(expiration);
    if (const std::string duration = entry.GetString("Duration"); !duration.empty()) {
        // The first sighting is stored, so the duration runs on across restarts instead of
        // beginning anew at each reading.
        const std::string startedAtKey = Concat(sku, ".StartedAt");
        int32_t firstSeen = Preferences::GetInt(startedAtKey);
        if (firstSeen == 0) {
            firstSeen = LocalNowStamp();
            Preferences::SetInt(startedAtKey, firstSeen);
        }
        const int32_t limit = firstSeen + MyUtils::TimeToSeconds(duration);
        // The duration can shorten the feed's period but not lengthen it. With a start of 1000, a
        // first sighting at 2000 and a duration of 1000, the limit is 3000: an end of 5000 becomes
        // 3000, an end of 2500 stays, and an end of 1000, equal to the start, becomes 3000.
        if (news->endTimeStamp >= limit || news->endTimeStamp == news->startTimeStamp) news->endTimeStamp = limit;
    }
    news->priority = entry.GetInt("Priority", 1);
    news->webPageURL = entry.GetString("Interstitial.TargetURL");
    // A child gets no entry that leads to a web page.
    if (!news->webPageURL.empty() && isChild) return;
    news->urlParams = entry.GetDictionary("Interstitial.TargetURLParams");
    news->popupImageURL = entry.GetString("Interstitial.DefaultImageURL");
    // The default picture is required even if a localized one would replace it below.
    if (news->popupImageURL.empty()) return;
    if (entry.ContainsKey("Interstitial.LocalizedImageURL")) {
        const std::string language = Localization::instance()->CurrentLanguage();
        const std::string base = "Interstitial.LocalizedImageURL.";
        // The feed's key may spell a language name with an ordinary or a no-break space; the first
        // spelling found wins.
        for (const std::string& key : {base + language, base + Text::Replace(language, " ", kNoBreakSpace)}) {
            if (entry.ContainsKey(key)) {
                news->popupImageURL = entry.GetString(key);
                break;
            }
        }
    }
    news->zone = entry.GetString("Display.Zone");
    if (news->zone.empty()) return;
    news->maxViews = entry.GetInt("Display.MaxViews");
    news->maxViewsClicked = entry.GetInt("Display.MaxViewsClicked");
    // The feed gives minutes and the record holds seconds: 30 becomes 1800. "Segmentation.AppTime"
    // is converted alike.
    news->frequency = entry.GetInt("Display.Frequency") * 60;

    if (entry.ContainsKey("Segmentation")) {
        // Only the two tests on spending, PayingUser and TotalSpend, drop the entry for these
        // players; the other segment fields still apply to them.
        const bool hiddenFromSegments = isChild || ageGate.IsAdultWithAnalyticsOUT();
        if (const Value* paying = entry.Find("Segmentation.PayingUser")) {
            if (hiddenFromSegments) return;
            // Accepts both forms of the field: true means Paid and false NotPaid, while a text
            // must name a segment.
            news->payingUser = paying->IsBool() ? (paying->AsBool() ? PayingUserState::Paid : PayingUserState::NotPaid)
                                                : ParseEnum<PayingUserState>(paying->AsString());
        }
        news->appTime = entry.GetInt("Segmentation.AppTime") * 60;
        if (entry.ContainsKey("Segmentation.TotalSpend")) {
            if (hiddenFromSegments) return;
            news->totalSpend = entry.GetInt("Segmentation.TotalSpend");
        }
        news->maxSharkTier = entry.GetInt("Segmentation.MaxSharkTier");
        for (const Value& name : entry.GetArray<Value>("Segmentation.SharksOwned")) {
            news->sharksOwned.push_back(name.ToString());
        }
        for (const Value& name : entry.GetArray<Value>("Segmentation.SharksNotOwned")) {
            news->sharksNotOwned.push_back(name.ToString());
        }
        news->minSessionNumber = entry.GetInt("Segmentation.MinSessionNumber");
        news->daysSinceInstall = entry.GetInt("Segmentation.DaysSinceInstall");
        news->minGameLoops = entry.GetInt("Segmentation.MinGameLoops");
    }

    // The counts have to be restored before the state is worked out, since the view and click
    // limits are tested against them.
    news->numberOfViews = Preferences::GetInt(Concat(sku, PREF_KEY_NUM_VIEWS));
    news->numberOfViewsClicked = Preferences::GetInt(Concat(sku, PREF_KEY_NUM_VIEWS_CLICKED));
    news->timeLastShown = Preferences::GetInt(Concat(sku, PREF_KEY_TIME_SINCE_SHOWN));
    news->availableState = GetAvailabilityState(*news, true);
    // Kept in any state: a Pending record may become Active later, when its start comes or its
    // picture arrives.
    m_currentNews.emplace_back(sku, news);
    // Active this early means that the picture came from the cache, for a download that has only
    // just started leaves the record Pending.
    if (news->availableState == AvailabilityState::Active) {
        TarvoAnalytics::ReportLiveOpsCalendar(TarvoAnalytics::ELiveOpsEventType::NewsInterstitial, sku);
    }
}

void NewsInterstitialManager::ClearUpOldData() {
    for (const std::string& sku : Text::Split(Preferences::GetString(PREF_KEY_ACTIVE_NEWS), ',')) {
        if (sku.empty() || Find(sku)) continue;
        for (std::string_view suffix : {PREF_KEY_NUM_VIEWS, PREF_KEY_TIME_SINCE_SHOWN, PREF_KEY_URL_HASH}) {
            Preferences::DeleteKey(Concat(sku, suffix));
        }
        Files::Delete(GetCachedImagePathWithFilename(sku));
    }
    // Only after the loop, which needs the list as it was saved before.
    SaveListOfNews();
}

void NewsInterstitialManager::SaveListOfNews() {
    std::vector<std::string> skus;
    for (const auto& [sku, news] : m_currentNews) skus.push_back(sku);
    Preferences::SetString(PREF_KEY_ACTIVE_NEWS, Text::Join(",", skus));
}

// The record is taken by value because the coroutine may be suspended for long; its own reference,
// and then the one in the callback, keep the record alive.
Routine NewsInterstitialManager::DownloadImage(Ref<NewsInterstitial> news) {
    while (!Tarvo::TarvoUtilities::InternetReachable()) co_await Seconds(kNoNetworkWait);
    HTTPRequest::GET(news->popupImageURL, {}, kDownloadTimeout,
                     {this, [this, news](Ref<HTTPResponse> response) { OnImageDownloaded(news, response); }});
}

void NewsInterstitialManager::OnImageDownloaded(const Ref<NewsInterstitial>& news, const Ref<HTTPResponse>& response) {
    if (!response || response->IsNetworkError() || response->GetResponseCode() != kStatusOk || !response->GetData()) {
        // imageDownloadStarted stays set, so IsPictureReady does not ask again for this record.
        news->imageDownloadFailed = true;
        return;
    }
    const Bytes& body = *response->GetData();
    try {
        news->texture = New<Texture>(Bitmap::Decode(AsPixels(body)));
    } catch (const std::exception& error) {
        ZQ::NewsInterstitial.Warn(Concat("The picture of ", news->sku, " is unreadable: ", error.what()));
    }
    news->imageDownloadSuccess = static_cast<bool>(news->texture);
    news->imageDownloadFailed = !news->imageDownloadSuccess;
    // Must follow the two flags, which IsPictureReady reads: this is where a record that waited
    // only for its picture turns Active.
    news->availableState = GetAvailabilityState(*news, true);
    if (!news->imageDownloadSuccess) return;
    // The received bytes are stored, not the decoded picture, and only once they have proved
    // decodable. The hash follows the file and ties it to the address it came from.
    Files::Write(GetCachedImagePathWithFilename(news->sku), body);
    Preferences::SetInt(Concat(news->sku, PREF_KEY_URL_HASH), HashOfURL(news->popupImageURL));
    Preferences::Save();
}
