/*
 * Gathers live-event records, turns them into LiveEvent objects and picks the one that the game
 * offers. Initialize collects server and packaged records; LogicUpdate then drives a small state
 * machine. Init merges the saved records with the collected ones once the readiness flags are set,
 * AwaittingEvent chooses an event and shows its popup once, and EventReady watches for its end.
 * The raw lists live only until the merge, which empties them; from then on m_liveEvents holds the
 * events and mActiveLiveEvent the chosen one.
 */
#include "liveops/liveevents/LiveEventsManager.h"

#include <algorithm>

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/config/RemoteConfigManager.h"
#include "app/progress/BizLogic.h"
#include "engine/core/Json.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/ZQ.h"
#include "liveops/liveevents/LiveEvent.h"
#include "offers/discounts/SharkDiscount.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "regional/shell/time/ServerTimeManager.h"
#include "regional/store/AppConfig.h"
#include "regional/store/SettingConfigManager.h"
#include "services/device/PlatformUtils.h"
#include "services/server/ServerError.h"
#include "services/server/TarvoServer.h"

namespace Tarvo {
namespace {

constexpr const char* kCompetitionId = "event12402";  // dated by the regional switches
constexpr const char* kSharkHomeId = "eventLocal1102";
constexpr double kLocalRecordDays = 59;

// Throws when the resource is absent, is not valid JSON or is not an object, because the caller
// goes on to set keys on the result.
Value LocalRecord(std::string_view path) {
    const Ref<TextAsset> resource = Resources::Load<TextAsset>(path);
    const std::optional<Value> record = resource ? Json::TryParse(resource->text) : std::nullopt;
    if (!record || !record->IsMap())
        throw Error(Concat("The packaged live-event record '", path, "' is no JSON object"));
    return *record;
}

std::string PackagedLiveEventText(std::string_view path) {
    const Ref<TextAsset> resource = Resources::Load<TextAsset>(path);
    if (!resource) throw Error(Concat("The packaged text '", path, "' is missing"));
    return resource->text;
}

}  // namespace

void LiveEventsManager::LoadRemoteConfiguration(RemoteConfigManager& provider) {
    // The present value is passed as the fallback, so a missing variable leaves the threshold
    // unchanged.
    m_minimumSharkProgression =
        provider.GetVariableInt("GameSparks.MinimumSharkProgression", m_minimumSharkProgression);
}

void LiveEventsManager::Initialize() {
    // On consoles the whole feature stays off: LogicUpdate returns at once and CurrentLiveEvent
    // gives null.
    mEnabled = !PlatformUtils::Instance().IsConsole;
    if (!mEnabled) return;
    // The flag is set whether or not the request succeeded, since it only means that an answer
    // came. Otherwise a failed time request would hold LogicUpdate in Init.
    RefreshServerTime({this, [this](bool) { m_serverTimeOffsetTaskDone = true; }});
    RequestLiveEvents();
    AddLocalRecords();
    mDownloadedLiveEventsReady = true;
}

void LiveEventsManager::AddLocalRecords() {
    // Packaged events are dated afresh at each Initialize, in Unix seconds: they start now and end
    // 59 days later, whatever dates their files carry.
    const int64_t start = QRV::ServerTimeManager::Now().ToUniversalTime().ToUnixSeconds();
    const int64_t end = QRV::ServerTimeManager::Now().ToUniversalTime().AddDays(kLocalRecordDays).ToUnixSeconds();
    const Value jam = LocalRecord("JsonConfig/DAZConfig");
    jam.Set("start", start);
    jam.Set("end", end);
    AddEventLocallyQRV(jam);

    // The template is generic, so its text, id and name are filled in here. The id must stay the
    // same between launches, because the merge finds the player's saved progress by it.
    const Value sharkHome = LocalRecord("JsonConfig/UniversalTemplate");
    sharkHome.Set("start", start);
    sharkHome.Set("end", end);
    sharkHome.Set("rawData", PackagedLiveEventText("JsonConfig/SharkHomeConfig"));
    sharkHome.Set("eventID", kSharkHomeId);
    sharkHome.Set("name", localSharkName);
    AddEventLocallyQRV(sharkHome);

    // The anniversary takes its dates from the settings, not from the window above. Because of
    // this early return, a packaged event that does not depend on the switch has to be added
    // before this line.
    if (!AppConfig::Instance().anniversaryActivityOpen) return;
    const Value anniversary = LocalRecord("JsonConfig/AnniversaryConfig");
    anniversary.Set("start", SettingConfigManager::Instance()->anniversarystart);
    anniversary.Set("end", SettingConfigManager::Instance()->anniversaryend);
    AddEventLocallyQRV(anniversary);
}

void LiveEventsManager::RequestLiveEvents() {
    if (!mEnabled) return;
    TarvoServer::Instance()->LiveEvents_DownloadLiveEvents(
        {this, [this](std::vector<Value> records) {
             mDownloadedLiveEventsData = std::move(records);
             mDownloadedLiveEventsReady = true;
             const SettingConfigManager& switches = *SettingConfigManager::Instance();
             // Without both switch dates the competition would be dated 1970 and take over, then expire, a saved one.
             const bool dated = switches.halloweenstart != 0 && switches.halloweenend != 0;
             std::erase_if(mDownloadedLiveEventsData, [dated](const Value& record) {
                 return !dated && record["eventID"].IsString() && record["eventID"].AsString() == kCompetitionId;
             });
             // Past the erase above, a competition record is present only if both switch dates are
             // set, and they replace the dates it came with. IsString is tested first, so a record
             // with a malformed id is passed over.
             for (const Value& record : mDownloadedLiveEventsData) {
                 if (!record["eventID"].IsString() || record["eventID"].AsString() != kCompetitionId) continue;
                 record.Set("start", switches.halloweenstart);
                 record.Set("end", switches.halloweenend);
             }
         }});
}

void LiveEventsManager::AddEventLocallyQRV(Value record) { mDownloadedLiveEventsData.push_back(std::move(record)); }

void LiveEventsManager::RefreshServerTime(Action<bool> callback) {
    if (!GameProgress::BizLogic::m_getTimeFromServerInLiveEvents) {
        // Without a server, the offset is just local time minus UTC, for example 8 hours in a
        // UTC+8 zone. tryGetServerTimeUtcNow adds the same 8 hours back, so it returns the
        // device's own UTC time.
        m_serverTimeOffset = DateTime::Now() - DateTime::UtcNow().WithKind(DateTime::Now().Kind());
        m_serverTimeOffsetReady = true;
        if (callback) callback(true);
        return;
    }
    TarvoServer::Instance()->LiveEvents_GetServerTimeOffset({this, [this, callback](bool success, TimeSpan offset) {
                                                                 // A failed request leaves the earlier offset and its
                                                                 // ready flag as they were, so a refresh that fails
                                                                 // after a pause does not lose a good offset.
                                                                 if (success) {
                                                                     m_serverTimeOffset = offset;
                                                                     m_serverTimeOffsetReady = true;
                                                                 }
                                                                 if (callback) callback(success);
                                                             }});
}

void LiveEventsManager::OnApplicationPause(bool paused, float secondsWithAppPaused) {
    // The device clock may have been changed during a long pause, so the offset is measured again.
    // Shorter pauses keep the old one, and no callback is needed here.
    if (!paused && secondsWithAppPaused >= kServerTimeRefreshPauseSeconds) RefreshServerTime(nullptr);
}

void LiveEventsManager::LogicUpdate() {
    if (!mEnabled) return;
    switch (mState) {
        case EState::Init:
            // Populating must happen once, as it consumes both record lists. It waits for the time
            // answer because events compare their dates with the clock.
            if (mEventsPopulated || !m_serverTimeOffsetTaskDone || !mDownloadedLiveEventsReady) return;
            mEventsPopulated = true;
            PopulateWithCachedOrDownloadedLiveEvents();
            CheckForLiveEventRewardPopup();
            mTryToFindEvent = true;
            mState = EState::AwaittingEvent;
            return;
        case EState::AwaittingEvent: return TickAwaittingEvent();
        case EState::EventReady:
            // EventOver is a final state here: LogicUpdate has no step that leaves it or looks for
            // a successor.
            if (mActiveLiveEvent && mActiveLiveEvent->Ended()) mState = EState::EventOver;
            return;
        case EState::EventOver: return;
    }
}

void LiveEventsManager::ReadRecordsAhead() {
    // Reading ahead is of use only before the merge, which parses these two lists, clears them and
    // then drops what was read ahead.
    if (!mEnabled || mState != EState::Init || mEventsPopulated) return;
    LiveEvent::ReadAhead(mCachedLiveEventsData);
    LiveEvent::ReadAhead(mDownloadedLiveEventsData);
}

void LiveEventsManager::TickAwaittingEvent() {
    // The search is a one-shot request: when nothing is found, later ticks return here until the
    // flag is set again, so the list is not filtered and sorted on each tick.
    if (!mTryToFindEvent) return;
    mTryToFindEvent = false;
    // An empty search does not clear an event chosen earlier.
    if (const Ref<LiveEvent> found = FindActiveEvent(m_liveEvents)) mActiveLiveEvent = found;
    if (!mActiveLiveEvent) return;
    TarvoAnalytics::ReportLiveOpsCalendar(TarvoAnalytics::ELiveOpsEventType::LiveEvent, mActiveLiveEvent->EventId());
    // The state stays AwaittingEvent when the button may not be shown, so such an event does not
    // reach EventReady, although it has been reported to analytics.
    if (!ShouldShowLiveEventButton(mActiveLiveEvent)) return;
    // The popup opens by itself once per event. Marking it viewed and saving straight away keeps
    // it from opening again after a restart.
    if (!mActiveLiveEvent->ViewedPrizes() && !mActiveLiveEvent->Ended()) {
        OpenLiveEventInfoPopup(false, "EventStart");
        mActiveLiveEvent->OnViewedPrizes();
        Rozu::SaveGame();
    }
    mState = EState::EventReady;
}

Ref<LiveEvent> LiveEventsManager::FindActiveEvent(const std::vector<Ref<LiveEvent>>& events) const {
    // The checks from here to the discount test rule out every event for this player, whatever the
    // list holds.
    if (TarvoAnalytics::m_IsUserInFirstTimeFunnel && TarvoAnalytics::m_GameLoopDone == 0) return nullptr;
    if (GameProgress::BizLogic::m_userInCleanGroup || DisableLeaderboardEvents()) return nullptr;
    if (const Ref<SharkDiscount> discount = SharkDiscountsManager::Instance()->FindSharkWithDiscount(false);
        discount && discount->disableLiveEvents)
        return nullptr;
    std::vector<Ref<LiveEvent>> running;
    for (const Ref<LiveEvent>& event : events) {
        if (event && !event->Ended() && !event->IsDBUpdate() && !event->IsHiddenForX()) running.push_back(event);
    }
    // The event with the earliest start wins, and the stable sort lets equal starts keep their
    // list order. Of events starting on the 3rd and the 1st, the one from the 1st is returned.
    std::ranges::stable_sort(running, {}, &LiveEvent::StartDate);
    return running.empty() ? nullptr : running.front();
}

void LiveEventsManager::PopulateWithCachedOrDownloadedLiveEvents() {
    if (!mEnabled) return;
    for (Value& saved : mCachedLiveEventsData) {
        if (!saved["eventID"].IsString()) {
            ZQ::LiveEvents.Log("Failed to parse 'eventID'");
            continue;
        }
        // The saved record is the fallback: an event the player already has survives when no
        // collected record shares its id.
        Value chosen = saved;
        for (auto downloaded = mDownloadedLiveEventsData.begin(); downloaded != mDownloadedLiveEventsData.end();
             ++downloaded) {
            if (!(*downloaded)["eventID"].IsString()) {
                ZQ::LiveEvents.Log("Failed to parse 'eventID'");
                continue;
            }
            if ((*downloaded)["eventID"].AsString() != saved["eventID"].AsString()) continue;
            // The collected record brings the current definition, while these four keys are the
            // player's own progress and come from the save. With a saved ScoreToPost of 500 and a
            // new end date from the server, the event gets the new date and keeps the 500.
            for (const char* key : {"ScoreToPost", "DirtyScore", "ClaimedReward", "ViewedPrizes"}) {
                if (saved.Contains(key)) downloaded->Set(key, saved[key]);
            }
            chosen = *downloaded;
            // Taken out so that the second pass below does not add the same event again. Erasing
            // invalidates the iterator, so the loop has to stop here.
            mDownloadedLiveEventsData.erase(downloaded);
            break;
        }
        if (const Ref<LiveEvent> event = LiveEvent::Parse(chosen)) m_liveEvents.push_back(event);
    }
    mCachedLiveEventsData.clear();
    std::erase_if(m_liveEvents, [](const Ref<LiveEvent>& event) { return !event || event->Expired(); });

    std::vector<Ref<LiveEvent>> added;
    for (const Value& record : mDownloadedLiveEventsData) {
        if (const Ref<LiveEvent> event = LiveEvent::Parse(record)) added.push_back(event);
    }
    mDownloadedLiveEventsData.clear();
    // Comes after the last Parse of both passes, while the records read ahead could still be of
    // use.
    LiveEvent::ForgetWhatWasReadAhead();
    // A save is needed only when events joined that the saved game did not hold yet.
    if (!added.empty()) {
        m_liveEvents.insert(m_liveEvents.end(), added.begin(), added.end());
        Rozu::SaveGame();
    }
    // These steps run last, when m_liveEvents holds both the saved and the new events.
    RefreshConfigEvents();
    ApplySharkDiscounts();
    ApplyBattlePass();
    ApplyGameEvents();
    Apply4Roviz();
}

Ref<LiveEvent> LiveEventsManager::CurrentLiveEvent() const { return mEnabled ? mActiveLiveEvent : nullptr; }

bool LiveEventsManager::HasCurrentLiveEvent() const { return mEnabled && mActiveLiveEvent; }

// Stricter than CurrentLiveEvent, which can still return an event that has ended: this one also
// needs a fitting app version and device, and gives null otherwise.
Ref<LiveEvent> LiveEventsManager::getActiveCurrentEvent() const {
    const Ref<LiveEvent> event = CurrentLiveEvent();
    if (!event || event->Ended() || !event->MeetsMinimumBundleVersionRequirement() ||
        !event->MeetsMinimumDeviceTypeRequirement())
        return nullptr;
    return event;
}

bool LiveEventsManager::ShouldShowLiveEventButton(const Ref<LiveEvent>& event) {
    return event && !event->DisableClientUpdateButton() && event->MeetsMinimumDeviceTypeRequirement() &&
           !event->Ended();
}

bool LiveEventsManager::ShouldDisplayLiveEventPrizesPopup(const Ref<LiveEvent>& event) {
    return event && event->MeetsDisplayRequirements() && !event->ViewedPrizes();
}

// True for players below the progression threshold, which LoadRemoteConfiguration can move, and on
// consoles. FindActiveEvent then offers nothing.
bool LiveEventsManager::DisableLeaderboardEvents() {
    return TarvoAnalytics::GetMaxSharkProgression() < m_minimumSharkProgression || PlatformUtils::Instance().IsConsole;
}

bool LiveEventsManager::isServerError() const {
    const TarvoServer::ServerError& error = TarvoServer::Instance()->ErrorGetRunningEventsCommand();
    // A cooldown is not counted as a server error, so a request refused for coming too soon does
    // not look like a failure.
    return error && !dynamic_cast<const Server::CooldownError*>(error.Get());
}

// Searches all held events, ended ones included, and gives null for an unknown id.
Ref<LiveEvent> LiveEventsManager::FindPersistentEvent(std::string_view eventId) const {
    const auto found = std::ranges::find_if(
        m_liveEvents, [eventId](const Ref<LiveEvent>& event) { return event && event->EventId() == eventId; });
    return found == m_liveEvents.end() ? nullptr : *found;
}

DateTime LiveEventsManager::tryGetServerTimeUtcNow() const {
    const DateTime utcNow = DateTime::UtcNow();
    if (!m_serverTimeOffsetReady) return utcNow;
    // Works out to local time minus the offset, so the offset has to be device local time minus
    // server UTC. In a UTC+8 zone with a device clock 5 minutes fast, the offset is 8 h 5 min and
    // the result is the device's UTC time less 5 minutes.
    return (utcNow - m_serverTimeOffset) + (DateTime::Now() - utcNow.WithKind(DateTime::Now().Kind()));
}

}  // namespace Tarvo
