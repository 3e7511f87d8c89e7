/*
 * Chooses which news interstitial to show, shows it and keeps its counts. TryDisplayPopup asks
 * GetNewsInterstitialReady for the best record of a zone, opens the popup and records the view;
 * the popup's closing comes back through OnPopupClosed as a click or a plain close. Whether a
 * record may show is decided in GetAvailabilityState, which tests dates, limits and the player,
 * and through IsPictureReady also sets off the loading of the picture. Records are shared with the
 * feed's reading code through m_currentNews, and their counts outlive a run in the preferences.
 */
#include "offers/news/NewsInterstitialManager.h"

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "analytics/telemetry/OvrixManager.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "app/progress/BizLogic.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Texture.h"
#include "foundation/logging/ZQ.h"
#include "foundation/tasks/CoroutineUtils.h"
#include "offers/news/NewsEntryRules.h"
#include "services/device/PlatformUtils.h"
#include "shop/popups/Popup_NewsOffer.h"
#include "ui/framework/EPopupType.h"
#include "ui/framework/PopupManager.h"

namespace {

constexpr std::string_view kOvrixProfileIdMark = "<OvrixProfileID>";

int32_t NowUtc() { return static_cast<int32_t>(DateTime::UtcNow().ToUnixSeconds()); }

void LogInvalidSku(std::string_view sku) {
    ZQ::NewsInterstitial.Error(Concat("Trying change data on an invalid interstitial: ", sku));
}

/// A shark named in a list, lower-cased as the feed's names always were. A name that is no shark fails the test.
Ref<SharkRecord> SharkNamed(std::string_view name) {
    const auto type = TryParseEnum<SharkType>(Text::ToLower(name));
    if (!type || *type == SharkType::none) return nullptr;
    return Rozu::_Instance->_SharkStats->GetStats(*type);
}

// An empty list passes, so an entry that names no sharks sets no condition; the same holds for
// OwnsNone.
bool OwnsAll(const std::vector<std::string>& names) {
    return std::ranges::all_of(names, [](const std::string& name) {
        const Ref<SharkRecord> shark = SharkNamed(name);
        return shark && !shark->m_progress.buyLocked && !shark->m_progress.playLocked;
    });
}

bool OwnsNone(const std::vector<std::string>& names) {
    return std::ranges::all_of(names, [](const std::string& name) {
        const Ref<SharkRecord> shark = SharkNamed(name);
        return shark && shark->m_progress.playLocked;
    });
}

}  // namespace

// A view, not a copy: the string must outlive its use. The callers decode from it while they still
// hold the bytes.
std::span<const uint8_t> NewsInterstitialManager::AsPixels(const std::string& bytes) {
    return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

std::string NewsInterstitial::GetWebPageURL() const {
    if (!urlParams.IsMap() || urlParams.AsMap().empty()) return webPageURL;
    std::string appended;
    bool first = true;
    for (const auto& [key, value] : urlParams.AsMap()) {
        // Only the first parameter can get a question mark, and only if the address has none.
        // "page" with a=2 and b=3 gives "page?a=2&b=3"; "page?x=1" with a=2 gives "page?x=1&a=2".
        appended += first && webPageURL.find('?') == std::string::npos ? "?" : "&";
        first = false;
        std::string text = value.ToString();
        if (text == kOvrixProfileIdMark) {
            text = OvrixManager::OvrixProfileID();
            // Keeps the parameter from being sent with no value when there is no profile id.
            if (text.empty()) text = "unknown";
        }
        appended += Concat(key, "=", text);
    }
    return webPageURL + appended;
}

void NewsInterstitialManager::Initialize() { PlatformUtils::Instance(); }

bool NewsInterstitialManager::TryDisplayPopup(Zones zone, bool dontDebugLog) {
    if (zone == Zones::start_session && mStartSessionZoneShown) return false;
    const Ref<NewsInterstitial> news = GetNewsInterstitialReady(EnumName(zone), dontDebugLog);
    // The session-start zone is not used up by a call that finds nothing ready, so a later call
    // may still show a page there.
    if (!news) return false;
    if (zone == Zones::start_session) mStartSessionZoneShown = true;

    const Handle<Popup_NewsInterstitial> popup =
        PopupManager::Instance()->GetPopup<Popup_NewsInterstitial>(EPopupType::NewsInterstitial);
    if (!popup) return false;
    popup->Setup(news->texture);
    // The callback holds the sku, not the record; OnPopupClosed looks the record up again and
    // copes with its absence.
    popup->ShowPopup({this, [this, sku = news->sku](ECloseAction action) { OnPopupClosed(sku, action); }});
    // Reached only when a popup was there to show, so a missing popup costs no view.
    OnInterstitialShown(news->sku);
    return true;
}

void NewsInterstitialManager::OnPopupClosed(const std::string& sku, ECloseAction closeAction) {
    // Every way of closing other than the accept button counts as a plain close and opens no page.
    if (closeAction != ECloseAction::AcceptButton) return OnInterstitialClosed(sku);
    OnInterstitialClicked(sku);
    const Ref<NewsInterstitial> news = Find(sku);
    if (!news) return;
    // The click is already counted and reported by now, also for a page without an address, which
    // opens nothing.
    if (const std::string url = news->GetWebPageURL(); !url.empty()) Browser::Open(url);
}

void NewsInterstitialManager::OnResultsScreenShown() {
    const int runs = TarvoAnalytics::m_GameLoopCount;
    if (runs - m_lastGameLoopChecked >= m_numGameLoopsToDelayCheck) m_lastGameLoopChecked = runs;
}

Ref<NewsInterstitial> NewsInterstitialManager::GetNewsInterstitialReady(std::string_view zone, bool dontDebugLog) {
    if (PlatformUtils::Instance().IsConsole) return nullptr;
    const int32_t now = NowUtc();
    Ref<NewsInterstitial> chosen;
    // Priorities start at 0 in effect: a record with -1 or less is never chosen.
    int32_t chosenPriority = -1;
    for (const auto& [sku, news] : m_currentNews) {
        if (news->zone != zone) continue;
        // An active one is looked at again too, so that it does not outlive its end or its limits.
        if (news->availableState != AvailabilityState::Expired) {
            news->availableState = GetAvailabilityState(*news, dontDebugLog);
        }
        if (news->availableState != AvailabilityState::Active) continue;
        // The wait is no part of the state, so the record stays Active meanwhile. Shown at 1000
        // with a frequency of 1800, it is passed over until 2800.
        if (news->timeLastShown != 0 && now - news->timeLastShown < news->frequency) continue;
        // A strict comparison, so among equal priorities the record that was read first wins.
        if (news->priority > chosenPriority) {
            chosen = news;
            chosenPriority = news->priority;
        }
    }
    return chosen;
}

void NewsInterstitialManager::OnInterstitialShown(std::string_view sku) {
    const Ref<NewsInterstitial> news = Find(sku);
    if (!news) return LogInvalidSku(sku);
    ++news->numberOfViews;
    news->timeLastShown = NowUtc();
    // Worked out after the count has gone up: with maxViews at 3, the third view makes the record
    // Expired at once.
    news->availableState = GetAvailabilityState(*news, true);
    Preferences::SetInt(Concat(sku, PREF_KEY_NUM_VIEWS), news->numberOfViews);
    Preferences::SetInt(Concat(sku, PREF_KEY_TIME_SINCE_SHOWN), news->timeLastShown);
    TarvoAnalytics::ReportNewsPopupAction(*news, TarvoAnalytics::NewPopupAction::Shown);
}

// The state is left as it is; a click limit reached here takes effect when GetAvailabilityState
// next runs for the record.
void NewsInterstitialManager::OnInterstitialClicked(std::string_view sku) {
    const Ref<NewsInterstitial> news = Find(sku);
    if (!news) return LogInvalidSku(sku);
    ++news->numberOfViewsClicked;
    Preferences::SetInt(Concat(sku, PREF_KEY_NUM_VIEWS_CLICKED), news->numberOfViewsClicked);
    TarvoAnalytics::ReportNewsPopupAction(*news, TarvoAnalytics::NewPopupAction::Clicked);
}

void NewsInterstitialManager::OnInterstitialClosed(std::string_view sku) {
    const Ref<NewsInterstitial> news = Find(sku);
    if (!news) return LogInvalidSku(sku);
    TarvoAnalytics::ReportNewsPopupAction(*news, TarvoAnalytics::NewPopupAction::Closed);
}

// The order matters: the dates come first, then the limits, and the player's criteria last,
// because testing them may start a download. A record that has not begun, is over or is used up
// therefore never loads its picture from here.
NewsInterstitialManager::AvailabilityState NewsInterstitialManager::GetAvailabilityState(NewsInterstitial& news,
                                                                                         bool dontDebugLog) {
    const int32_t now = NowUtc();
    if (now < news.startTimeStamp) return AvailabilityState::Pending;
    // The end is inclusive: the record is still available in the very second of endTimeStamp.
    if (news.endTimeStamp < now) {
        for (std::string_view suffix : {PREF_KEY_NUM_VIEWS, PREF_KEY_TIME_SINCE_SHOWN, PREF_KEY_URL_HASH}) {
            Preferences::DeleteKey(Concat(news.sku, suffix));
        }
        SaveListOfNews();
        return AvailabilityState::Expired;
    }
    // Unlike the case above, the stored counts are kept, so that the limit still holds when the
    // feed delivers the entry again in a later run.
    if (news.maxViews >= 1 && news.numberOfViews >= news.maxViews) return AvailabilityState::Expired;
    if (news.maxViewsClicked >= 1 && news.numberOfViewsClicked >= news.maxViewsClicked) {
        return AvailabilityState::Expired;
    }
    return GetHasMetCriteriaToShow(news, dontDebugLog) ? AvailabilityState::Active : AvailabilityState::Pending;
}

bool NewsInterstitialManager::GetHasMetCriteriaToShow(NewsInterstitial& news, bool /*dontDebugLog*/) {
    using namespace TarvoAnalytics;
    // All conditions must hold. Fields left at 0 ask for nothing as long as the player's figures
    // are not negative, and an install age of 0 skips its test altogether.
    const bool meets =
        NewsEntryRules::MeetsPayingUser(news.payingUser, m_TotalPurchaseCount) && OwnsAll(news.sharksOwned) &&
        OwnsNone(news.sharksNotOwned) && news.appTime <= m_TimeSpentInGame &&
        news.totalSpend <= m_TotalDollarsPurchased && news.maxSharkTier <= GetMaxSharkProgression() &&
        news.minSessionNumber <= m_SessionNum &&
        (news.daysSinceInstall <= 0 || GetDaysSince(GameProgress::BizLogic::m_firstGame) >= news.daysSinceInstall) &&
        news.minGameLoops <= m_GameLoopCount;
    // The picture comes last, so it is loaded only for a player who meets everything else.
    return meets && IsPictureReady(news);
}

bool NewsInterstitialManager::IsPictureReady(NewsInterstitial& news) {
    // The first call starts the loading; later ones only report how it went.
    if (news.imageDownloadStarted) return news.imageDownloadSuccess && !news.imageDownloadFailed;
    news.imageDownloadStarted = true;
    const std::filesystem::path cached = GetCachedImagePathWithFilename(news.sku);
    // The hash must match as well, so that a new picture address under the same sku replaces the
    // old file. With no stored hash the default of -1 stands in.
    if (Files::Exists(cached) &&
        Preferences::GetInt(Concat(news.sku, PREF_KEY_URL_HASH), -1) == HashOfURL(news.popupImageURL)) {
        // An empty or unreadable file is no failure: the texture stays null and the download below
        // takes over.
        try {
            const Bytes bytes = Files::Read(cached);
            if (!bytes.empty()) {
                news.texture = New<Texture>(Bitmap::Decode(AsPixels(bytes)));
                news.imageDownloadSuccess = true;
                news.imageDownloadFailed = false;
            }
        } catch (const std::exception& error) {
            ZQ::NewsInterstitial.Warn(Concat("The cached picture of ", news.sku, " is unreadable: ", error.what()));
        }
    }
    if (news.texture) return true;
    CoroutineUtils::StartCoroutine("NewsInterstitialManager.DownloadImage", DownloadImage(&news));
    // Not ready yet; OnImageDownloaded works out the state again when the answer comes.
    return false;
}

void NewsInterstitialManager::UpdateAllNewsStates() {
    // Takes in Expired records too, which GetNewsInterstitialReady leaves alone.
    for (const auto& [sku, news] : m_currentNews) news->availableState = GetAvailabilityState(*news, true);
}

// Null when no record has the sku. ParseEntry relies on that to refuse duplicates, and so sku
// stays unique in m_currentNews.
Ref<NewsInterstitial> NewsInterstitialManager::Find(std::string_view sku) const {
    for (const auto& [key, news] : m_currentNews) {
        if (key == sku) return news;
    }
    return nullptr;
}
