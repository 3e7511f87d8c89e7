/*
 * Keeps the state of an event's home with its two reward boards, radio and pub, and moves it
 * between the saved record and memory. InitSharkHome opens the home once its configuration parses,
 * and ReadPersistence then rebuilds levels, counters and slots from what Load stored, so the two
 * calls may come in either order. Save writes the values back under the event id. A daily reset,
 * judged from a time stamp in the player preferences, can be applied on load, on menu entry or on
 * save; the last two also move the stamp.
 */
#include "regional/sharkhome/QRVSharkHomeManager.h"

#include "engine/core/Culture.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "liveops/liveevents/LiveEvent.h"
#include "regional/identity/minors/QRVPlayerPrefHelper.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"
#include "regional/shell/time/ServerTimeManager.h"

namespace {

// The spelling is part of a stored key: correcting it would lose countdowns already saved, and
// reading would fall back to the current time.
constexpr const char* kCountdownKeySuffix = "SharkRadioBtnRefrshCountdown";

// Joins name and slot number without a separator, so "mPubName" and 2 give "mPubName2"; the pub
// slots use it as well.
std::string RadioKey(std::string_view key, int slot) { return fmt::format("{}{}", key, slot); }

}  // namespace

DateTime QRVSharkHomeManager::Now() { return QRV::ServerTimeManager::Now(); }

// With no stored stamp the minimum date comes back, which lies more than a day behind and so makes
// the first check ask for a reset.
DateTime QRVSharkHomeManager::LastStamp() const {
    return QRV::QRVPlayerPrefHelper::getUserDataByKey(SHARKHOME_TIME, DateTime::MinValue());
}

// A new stamp starts a new period, so the note that the reset was already applied has to fall with
// it.
void QRVSharkHomeManager::Stamp(DateTime now) {
    QRV::QRVPlayerPrefHelper::setUserDataByKey(SHARKHOME_TIME, now);
    m_resetAppliedSinceStamp = false;
}

bool QRVSharkHomeManager::IsResetDue() const {
    const DateTime last = LastStamp();
    const DateTime now = Now();
    // A gap of more than a day has crossed a refresh hour whatever the dates say. This also covers
    // stamps a year apart that share a day number.
    if (now - last > TimeSpan::FromDays(1)) return true;
    const bool dayBegun = now.Hour() >= SHARKHOME_REFRESHHOUR;
    // With the refresh hour at 5, a stamp from 23:00 yesterday gives no reset at 04:00 and gives
    // one from 05:00 on.
    if (last.DayOfYear() != now.DayOfYear()) return dayBegun;
    // Within one day the stamp must lie before the hour and the present at or after it: 04:30 then
    // 05:10 is due, 05:10 then 20:00 is not.
    return last.Hour() < SHARKHOME_REFRESHHOUR && dayBegun;
}

void QRVSharkHomeManager::InitSharkHome(const Value& config, const Ref<Tarvo::LiveEvent>& liveEvent) {
    InitSharkHome(config, liveEvent ? liveEvent->EventId() : std::string("noname"));
}

void QRVSharkHomeManager::InitSharkHome(const Value& config, const std::string& eventId) {
    // Opening happens once; a later call with another configuration or event id changes nothing.
    if (m_enabled) return;
    const NestedDictionary data(config.IsMap() ? config : Value::NewMap());
    if (const std::optional<std::string> fault = ReadConfiguration(data)) {
        Log::Error(fmt::format("The shark home stays closed: {}", *fault));
        return;
    }
    QRV::QRVSharkCameraManager& camera = *QRV::QRVSharkCameraManager::Instance();
    camera.Init();
    m_enabled = true;
    // The id has to be set before ReadPersistence runs, because it prefixes each key looked up
    // there.
    m_eventId = eventId;
    camera.InitSharkCamera(data, m_eventId);
    // If no record was loaded yet, an empty one lets ReadPersistence fill in the defaults; it
    // returns early when there is none at all.
    if (!mPersistenceData) mPersistenceData = NestedDictionary();
    ReadPersistence();
}

// Runs the same parser as InitSharkHome on a temporary manager, so a configuration is judged by
// the same rules without opening a home. No value means no fault.
std::optional<std::string> QRVSharkHomeManager::ConfigurationFault(const Value& config) {
    QRVSharkHomeManager trial;
    return trial.ReadConfiguration(NestedDictionary(config.IsMap() ? config : Value::NewMap()));
}

void QRVSharkHomeManager::Load(const Value& saved) {
    mPersistenceData = NestedDictionary(saved.IsMap() ? saved : Value::NewMap());
    // Before the home is open the record is only kept, since the event id and the reward tables
    // needed to read it are not there yet.
    if (m_enabled) ReadPersistence();
}

void QRVSharkHomeManager::ReadPersistence() {
    if (!mPersistenceData) return;
    const NestedDictionary& data = *mPersistenceData;
    const DateTime now = Now();
    m_radioBtnRefreshCountdown = QRV::QRVPlayerPrefHelper::getUserDataByKey(SHARKHOME_TIME + kCountdownKeySuffix, now);
    // Asked once and handed to both boards, so that they agree even if the refresh hour passes
    // during the load.
    const bool reset = IsResetDue();
    if (reset) {
        m_radioBtnRefreshCountdown = now;
        // The stamp stays where it is here, so IsResetDue still answers true afterwards; this flag
        // stops the next Save from clearing the boards a second time.
        m_resetAppliedSinceStamp = true;
    }
    // Save nests the values in a map under the event id, and the dotted key names that path.
    const auto key = [this](std::string_view name) { return m_eventId + "." + std::string(name); };
    const int page = data.GetInt(key("SharkHomeType"), 0);
    // A page number that is no longer a defined enum value falls back to the radio page.
    m_SharkHomeType =
        IsDefined(static_cast<SharkHomeType>(page)) ? static_cast<SharkHomeType>(page) : SharkHomeType::sharkRadio;
    m_radioMaxRefreshLevel = std::clamp(data.GetInt(key("SharkRadioMaxRefreshLevel"), 1), 1, kRadioTierCount);
    m_currentRadioCompleteNum = std::max(data.GetInt(key("SharkRadioCurrentCompleteNum"), 0), 0);
    m_radioUpdatedNum = std::max(data.GetInt(key("SharkRadioAlreayUpdateNum"), 0), 0);
    m_sharkRadioLevel = std::clamp(data.GetInt(key("SharkRadioLevel"), 1), 1, SharkRadioMaxLevel);
    m_currentRadioConfig = GetSharkRadioConfigByLevel(m_sharkRadioLevel);
    // Must follow the reading of the counters, because on a reset it sets the completed count just
    // read back to zero.
    ReadRadioSlots(data, reset);
    ReadPersistenceByPub(data, reset);
    QRV::QRVSharkCameraManager::Instance()->ReadPersistence(data);
}

void QRVSharkHomeManager::ReadRadioSlots(const NestedDictionary& data, bool reset) {
    if (reset) return RefreshRadioInfos();
    m_sharkReward.clear();
    for (int slot = 0; slot < kRadioSlotCount; ++slot) {
        const auto key = [&](std::string_view name) { return m_eventId + "." + RadioKey(name, slot); };
        const Ref<SharkRadioReward> reward = New<SharkRadioReward>();
        reward->mName = data.GetString(key("mRadioName"));
        reward->mComplete = data.GetBool(key("mRadioComplete"));
        reward->mLock = data.GetBool(key("mRadioLock"));
        reward->mSelfLevel = data.GetInt(key("mRadioSelfLevel"));
        // A reward that the configuration no longer holds is drawn anew when the radio shows.
        const Ref<SharkRadioRewardConfig> config = GetRadioRedwardConfig(reward->mName);
        if (!config)
            *reward = SharkRadioReward();
        else
            reward->mSelfLevel = config->mSelfLevel;
        m_sharkReward.push_back(reward);
    }
}

// Reads the slots even when a reset is due, since running and finished tasks survive it. The
// upgrade configuration is looked up first because the draws further down take their weights from
// it.
void QRVSharkHomeManager::ReadPersistenceByPub(const NestedDictionary& data, bool reset) {
    const auto key = [this](std::string_view name) { return m_eventId + "." + std::string(name); };
    m_sharkPubLevel = std::clamp(data.GetInt(key("SharkPubLevel"), 1), 1, SharkPubMaxLevel);
    m_currentPubUpgradeConfig = GetSharkPubConfigByLevel(m_sharkPubLevel);
    m_pubUpdatedNum = std::max(data.GetInt(key("SharkPubUPDATENUM"), 0), 0);
    m_currentPubCompleteNum = std::max(data.GetInt(key("SharkPubCURRENTCOMPLETENUM"), 0), 0);
    m_pubMaxRefreshLevel = std::clamp(data.GetInt(key("SharkPubMAXREFRESHLEVEL"), 1), 1, kPubTierCount);
    const DateTime now = Now();
    m_pubReward.clear();
    for (int slot = 0; slot < kPubSlotCount; ++slot) {
        const auto at = [&](std::string_view name) { return key(RadioKey(name, slot)); };
        const Ref<SharkPubTaskReward> task = New<SharkPubTaskReward>();
        task->mName = data.GetString(at("mPubName"));
        task->mUseSeconds = std::max(data.GetInt(at("mPubUseSeconds")), 0);
        task->mMulNum = std::max(data.GetInt(at("mPubMulNum")), 0);
        task->mUseShark = data.GetString(at("mPubUseShark"));
        task->mPets = data.GetString(at("mPubPets"));
        task->mEquipments = data.GetString(at("mPubEquipments"));
        const std::string start =
            data.GetString(at("mPubStartTime"), now.ToString(kStartTimeFormat, Culture::Invariant()));
        // A start time that cannot be parsed counts as now, so a running task begins its wait
        // again.
        task->mStartTime = DateTime::TryParseExact(start, kStartTimeFormat).value_or(now);
        task->mInProgress = data.GetBool(at("mPubInProgress"));
        task->mComplete = data.GetBool(at("mPubComplete"));
        task->mLock = data.GetBool(at("mPubLock"));
        task->mSelfLevel = data.GetInt(at("mPubSelfLevel"));
        const Ref<SharkPubTaskConf> config = GetPubRedwardConfig(task->mName);
        // A task the configuration no longer holds becomes an empty slot, even if it was running;
        // otherwise the configured level replaces the saved one.
        if (!config)
            *task = SharkPubTaskReward();
        else
            task->mSelfLevel = config->mSelfLevel;
        m_pubReward.push_back(task);
    }
    if (reset) RefreshPubInfos();
    // Fills the slots that are empty or were just cleared. It passes false because the load is
    // still under way.
    GetSharkPubReward(false);
    MarkFinishedOnLoad();
}

// Raises the pub hint if a running task has finished, and stops at the first one, which is enough
// for the hint. Further finished tasks are marked by CalPubTaskIsComplete. A 600-second task
// started at 10:00:00 is done at 10:10:00 exactly.
void QRVSharkHomeManager::MarkFinishedOnLoad() {
    const DateTime now = Now();
    for (const Ref<SharkPubTaskReward>& task : m_pubReward) {
        if (!task->mInProgress) continue;
        if (!task->mComplete && (now - task->mStartTime).TotalSeconds() >= task->mUseSeconds) task->mComplete = true;
        if (task->mComplete) {
            SHARKHOME_PUB_SHOWHINT = true;
            break;
        }
    }
}

void QRVSharkHomeManager::ReadPersistenceFromMenuUI() {
    if (!m_enabled || !IsResetDue()) return;
    const DateTime now = Now();
    ApplyReset(now);
    // Stamped only after the check and the reset, as the new stamp makes IsResetDue answer false.
    Stamp(now);
    QRV::QRVPlayerPrefHelper::setUserDataByKey(SHARKHOME_TIME + kCountdownKeySuffix, m_radioBtnRefreshCountdown);
}

// Setting the countdown's end to the present leaves no waiting time for the radio refresh.
void QRVSharkHomeManager::ApplyReset(DateTime now) {
    m_radioBtnRefreshCountdown = now;
    RefreshRadioInfos();
    RefreshPubInfos();
}

void QRVSharkHomeManager::RefreshRadioInfos() {
    m_currentRadioCompleteNum = 0;
    m_sharkReward.clear();
    // Fresh slots have an empty name, which is the mark GetSharkRadioReward looks for when it
    // draws; locks are dropped too.
    for (int slot = 0; slot < kRadioSlotCount; ++slot) m_sharkReward.push_back(New<SharkRadioReward>());
}

void QRVSharkHomeManager::RefreshPubInfos() {
    m_currentPubCompleteNum = 0;
    for (const Ref<SharkPubTaskReward>& task : m_pubReward) {
        // Work the player has started or not yet collected is kept across the reset.
        if (task->mInProgress || task->mComplete) continue;
        // The empty name makes GetSharkPubReward draw a new task for this slot.
        task->mName.clear();
        task->mPets.clear();
        task->mEquipments.clear();
        task->mLock = false;
        task->mUseSeconds = 0;
        task->mMulNum = 0;
    }
}

// Returns an empty value while the home is closed. The due reset is applied before the fields are
// copied, so the record holds the state after it.
Value QRVSharkHomeManager::Save() {
    if (!m_enabled) return {};
    const DateTime now = Now();
    // A save after 05:00 made away from the home screen would otherwise move the stamp past the day's reset.
    if (!m_resetAppliedSinceStamp && IsResetDue()) ApplyReset(now);
    Stamp(now);
    QRV::QRVPlayerPrefHelper::setUserDataByKey(SHARKHOME_TIME + kCountdownKeySuffix, m_radioBtnRefreshCountdown);

    const Value home = Value::NewMap();
    // Keys must match those in ReadPersistence letter for letter, odd spellings included; a
    // mismatch would load as the default.
    home.Set("SharkRadioAlreayUpdateNum", m_radioUpdatedNum);
    home.Set("SharkRadioLevel", m_sharkRadioLevel);
    home.Set("SharkRadioCurrentCompleteNum", m_currentRadioCompleteNum);
    home.Set("SharkRadioMaxRefreshLevel", m_radioMaxRefreshLevel);
    home.Set("SharkHomeType", static_cast<int>(m_SharkHomeType));
    for (int slot = 0; slot < static_cast<int>(m_sharkReward.size()); ++slot) {
        const SharkRadioReward& reward = *m_sharkReward[slot];
        home.Set(RadioKey("mRadioName", slot), reward.mName);
        home.Set(RadioKey("mRadioComplete", slot), reward.mComplete);
        home.Set(RadioKey("mRadioLock", slot), reward.mLock);
        home.Set(RadioKey("mRadioSelfLevel", slot), reward.mSelfLevel);
    }
    home.Set("SharkPubUPDATENUM", m_pubUpdatedNum);
    home.Set("SharkPubCURRENTCOMPLETENUM", m_currentPubCompleteNum);
    home.Set("SharkPubMAXREFRESHLEVEL", m_pubMaxRefreshLevel);
    home.Set("SharkPubLevel", m_sharkPubLevel);
    for (int slot = 0; slot < static_cast<int>(m_pubReward.size()); ++slot) {
        const SharkPubTaskReward& task = *m_pubReward[slot];
        home.Set(RadioKey("mPubName", slot), task.mName);
        home.Set(RadioKey("mPubUseSeconds", slot), task.mUseSeconds);
        home.Set(RadioKey("mPubMulNum", slot), task.mMulNum);
        home.Set(RadioKey("mPubUseShark", slot), task.mUseShark);
        home.Set(RadioKey("mPubPets", slot), task.mPets);
        home.Set(RadioKey("mPubEquipments", slot), task.mEquipments);
        home.Set(RadioKey("mPubStartTime", slot), task.mStartTime.ToString(kStartTimeFormat, Culture::Invariant()));
        home.Set(RadioKey("mPubInProgress", slot), task.mInProgress);
        home.Set(RadioKey("mPubComplete", slot), task.mComplete);
        home.Set(RadioKey("mPubLock", slot), task.mLock);
        home.Set(RadioKey("mPubSelfLevel", slot), task.mSelfLevel);
    }
    const Value record = Value::NewMap();
    record.Set(m_eventId, home);
    // The camera's part sits beside the home map under its own key, not inside it.
    record.Set(m_eventId + "Camera", QRV::QRVSharkCameraManager::Instance()->Save());
    return record;
}
