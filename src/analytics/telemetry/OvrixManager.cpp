/*
 * Keeps the telemetry profile id in the preferences and runs the session and unsent-event steps of
 * a client that opens no session. Each game save leads to a store run unless a skip was asked for.
 * The steps are spread over several frames and coordinate through plain flags on the object, so
 * the order in which flags are set and cleared around each wait matters.
 */
#include "analytics/telemetry/OvrixManager.h"

#include <filesystem>

#include "analytics/facade/AnalyticsContext.h"
#include "app/boot/Rozu.h"
#include "app/utilities/MyUtils.h"
#include "engine/core/Format.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemInfo.h"
#include "foundation/tasks/TaskExtensions.h"
#include "save/PersistenceManager.h"
#include "services/native/TarvoNativeBinding.h"
#include "services/platform/FirebaseManager.h"

namespace {

constexpr const char* kProfileIdKey = "Ovrix.profileId.2020";
constexpr const char* kOlderProfileIdKey = "Ovrix.profileId";
constexpr const char* kUnsentEventsFile = "evcache";
constexpr float kStoreWaitSeconds = 1;
constexpr float kSessionLookSeconds = 2;

}  // namespace

OvrixManager::OvrixManager(const std::vector<std::string>& /*allowedEventsToBeCached*/,
                           const std::string& /*gameStartParams*/)
    : mUnsentEventsPath(
          (std::filesystem::path(TarvoNativeBinding::PersistentDataPath()) / kUnsentEventsFile).string()) {
    // Saves are only heard of when the persistence manager exists by the time this object is made.
    if (const Ref<PersistenceManager>& persistence = Rozu::PersistenceManager())
        persistence->OnAfterSave += {this, &OvrixManager::OnGameSave};
}

std::string OvrixManager::OvrixProfileID() {
    if (!mOvrix_ProfileID.empty()) return mOvrix_ProfileID;
    // The newer key wins as soon as it exists, whatever it holds; the older one is read only in
    // its absence.
    if (Preferences::HasKey(kProfileIdKey)) return Preferences::GetString(kProfileIdKey);
    return Preferences::GetString(kOlderProfileIdKey);
}

void OvrixManager::SetOvrixProfileID(const std::string& profileID) {
    mOvrix_ProfileID = profileID;
    Preferences::SetString(kProfileIdKey, profileID);
}

Routine OvrixManager::StartSession(std::string /*playerStartParams*/, Action<bool> callback) {
    m_state = OvrixState::CreatingSession;
    mSessionCreated = false;
    if (MyUtils::internetReachability() == NetworkReachability::NotReachable) {
        StoreUnsentEvents();
        m_state = OvrixState::NoInternet;
        if (callback) callback(false);
        co_return;
    }
    while (mUnsentEventsAreBeingStored) co_await Seconds(kStoreWaitSeconds);
    m_state = OvrixState::ProcessingSession;
    // Cleared before the store call, because a store run returns at once while this flag is set.
    mStartSessionInProcess = false;
    if (!mSessionCreated) StoreUnsentEvents();
    if (callback) callback(mSessionCreated);
}

Routine OvrixManager::WaitUntilSessionIsCreated(Action<> callback) {
    while (!mSessionCreated) co_await Seconds(kSessionLookSeconds);
    callback();
}

Task<> OvrixManager::AwaitUntilSessionIsCreated(float timeout) {
    co_await AwaitUntil({this, [this] { return mSessionCreated; }}, TimeSpan::FromSeconds(timeout));
}

void OvrixManager::StoreUnsentEvents() { FireAndForget(StoreUnsentEventsAsync()); }

Task<> OvrixManager::StoreUnsentEventsAsync() {
    if (!mMoreEventsToBeCached || mStartSessionInProcess || mUnsentEventsAreBeingStored) co_return;
    // Set before the first wait, so that a second call during the next frames turns back at the
    // test above. `StartSession` also waits for it to clear.
    mUnsentEventsAreBeingStored = true;
    ++mDebugSaveNum;
    FirebaseManager::SetCustomKey(
        "DebugOvrixpop", Concat("appSes:", TarvoAnalytics::m_SessionNum, ",saveNum:", mDebugSaveNum, ",appTime:",
                                TarvoAnalytics::GetAppOpenTime(), ",logged:", mSessionCreated ? "True" : "False"));
    co_await AwaitNextFrame();
    if (Files::Exists(mUnsentEventsPath)) Files::Delete(mUnsentEventsPath);
    co_await AwaitNextFrame();
    co_await AwaitNextFrame();
    // Later saves do nothing until this flag is raised again.
    mMoreEventsToBeCached = false;
    mUnsentEventsAreBeingStored = false;
}

void OvrixManager::OnGameSave() {
    // Reads and clears the request in one step, so one request skips one save and the save after
    // it goes through.
    if (std::exchange(mSkipNextSaveRequest, false)) return;
    StoreUnsentEvents();
}
