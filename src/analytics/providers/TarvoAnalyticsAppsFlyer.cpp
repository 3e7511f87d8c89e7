/*
 * Sends a small set of events to the attribution SDK and holds everything back until the player's
 * consent is known. InitAnalytics only notes the player; each later send or flush first tries to
 * start the SDK, so consent given in mid-session takes effect at the next report. All state is
 * static and shared, and Save and Load carry the flags between sessions. Load has to run before
 * InitAnalytics, which decides from the loaded flag whether this player is tracked.
 */
#include "analytics/providers/TarvoAnalyticsAppsFlyer.h"

#include "analytics/consent/AgeGateManager.h"
#include "analytics/facade/AnalyticsContext.h"
#include "analytics/providers/AppsFlyerManager.h"
#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "engine/core/Format.h"
#include "foundation/logging/ZQ.h"
#include "sharks/SharkType.h"

namespace {

bool IsAllowed() {
    // No age gate yet counts as no consent.
    const AgeGateManager* ageGate = AgeGateManager::Instance();
    return ageGate && ageGate->IsAdultWithAnalyticsAndMarketingAllowed();
}

struct OneTimeEvent {
    // A reference to the provider's static flag, so marking an event as sent also changes what
    // Save writes.
    bool& sent;
    bool (*isReached)();
    const char* name;
};

bool IsUnlocked(SharkType shark) { return SharkStats::OfRoot()->IsSharkUnlocked(shark); }

/// In the order in which they are sent.
const OneTimeEvent kOneTimeEvents[] = {
    {TarvoAnalyticsAppsFlyer::mTutorialCompleted, [] { return TarvoAnalytics::m_GameLoopCount > 2; },
     "af_tutorial_completion"},
    {TarvoAnalyticsAppsFlyer::mFirstTenRuns, [] { return TarvoAnalytics::m_GameLoopCount > 9; },
     "af_first_10_runs_completed"},
    {TarvoAnalyticsAppsFlyer::m2ndSharkUnlocked, [] { return IsUnlocked(SharkType::mako); }, "af_2_shark_unlocked"},
    {TarvoAnalyticsAppsFlyer::m3rdSharkUnlocked, [] { return IsUnlocked(SharkType::hammerhead); },
     "af_3_shark_unlocked"},
    {TarvoAnalyticsAppsFlyer::m4thSharkUnlocked, [] { return IsUnlocked(SharkType::tiger); }, "af_4_shark_unlocked"},
    {TarvoAnalyticsAppsFlyer::m5thSharkUnlocked, [] { return IsUnlocked(SharkType::greatWhite); },
     "af_5_shark_unlocked"},
};

struct SavedFlag {
    // Part of the save format: under a renamed key the old flag is not found, and a one-time event
    // could go out again.
    const char* key;
    bool& flag;
};

const SavedFlag kSavedFlags[] = {
    {"EnabledForThisUser", TarvoAnalyticsAppsFlyer::mIsEnabledForThisUser},
    {"FirstAdShown", TarvoAnalyticsAppsFlyer::mFirstAdShown},
    {"TutorialCompleted", TarvoAnalyticsAppsFlyer::mTutorialCompleted},
    {"FirstTenRuns", TarvoAnalyticsAppsFlyer::mFirstTenRuns},
    {"FirstPurchaseDone", TarvoAnalyticsAppsFlyer::mFirstPurchaseDone},
    {"2ndSharkUnlocked", TarvoAnalyticsAppsFlyer::m2ndSharkUnlocked},
    {"3rdSharkUnlocked", TarvoAnalyticsAppsFlyer::m3rdSharkUnlocked},
    {"4thSharkUnlocked", TarvoAnalyticsAppsFlyer::m4thSharkUnlocked},
    {"5thSharkUnlocked", TarvoAnalyticsAppsFlyer::m5thSharkUnlocked},
};

}  // namespace

void TarvoAnalyticsAppsFlyer::InitAnalytics(std::string_view userID) {
    if (!mIsEnabled) return;
    // Only a player with no finished runs is taken on; once taken on, the saved flag keeps them in
    // when the count has grown.
    if (!mIsEnabledForThisUser) mIsEnabledForThisUser = TarvoAnalytics::m_GameLoopCount == 0;
    mUserID = userID;
    mInitDone = true;
    StartHeldBackSdk();
}

void TarvoAnalyticsAppsFlyer::StartHeldBackSdk() {
    if (mAppsFlyerManager || !mInitDone || !mIsEnabled || !mIsEnabledForThisUser || !IsAllowed()) return;
    // Must be set before the events below: SendEvent and FlushOneTimeEvents call this method
    // again, and the guard above stops that recursion only because the manager exists.
    mAppsFlyerManager = New<AppsFlyerManager>();
    // If Init fails, as it does offline, the provider stays off for the session, since the
    // existing manager bars another start.
    mIsEnabled = mAppsFlyerManager->Init(mUserID);
    if (!mIsEnabled) return;
    SendEvent("af_app_launch");
    FlushOneTimeEvents();
}

bool TarvoAnalyticsAppsFlyer::IsReady() { return IsAllowed() && mIsEnabled && mInitDone && mAppsFlyerManager; }

bool TarvoAnalyticsAppsFlyer::SendEvent(const std::string& eventName,
                                        const std::optional<TarvoAnalytics::TextMap>& eventParams) {
    StartHeldBackSdk();
    if (!IsReady()) return false;
    ZQ::AppsFlyer.Log(Format("Sending event: {0}", eventName));
    return mAppsFlyerManager->LogAppEvent(eventName, eventParams);
}

bool TarvoAnalyticsAppsFlyer::SendPurchaseEvent(const std::string& currency, float revenue, bool firstPurchase) {
    StartHeldBackSdk();
    if (!IsReady()) return false;
    return mAppsFlyerManager->LogInAppPurchase(currency, revenue, firstPurchase);
}

void TarvoAnalyticsAppsFlyer::FlushOneTimeEvents() {
    StartHeldBackSdk();
    for (const OneTimeEvent& event : kOneTimeEvents) {
        // The send comes last and decides the flag, so an event refused for want of consent or
        // network is tried again at the next flush. After run 3 the tutorial event is due, after
        // run 10 the ten-run event.
        if (!event.sent && event.isReached() && SendEvent(event.name)) event.sent = true;
    }
}

void TarvoAnalyticsAppsFlyer::ReportAdEnd(bool success, std::string_view, std::string_view, int) {
    if (!success) return;
    // The first ad sends two events, this one and the general one below; later ads send only the
    // latter.
    if (!mFirstAdShown && SendEvent("af_first_ad_shown")) mFirstAdShown = true;
    SendEvent("af_ad_shown");
}

void TarvoAnalyticsAppsFlyer::ReportIAPPurchased(std::string_view, std::string_view, std::string_view currentyCode,
                                                 float price) {
    // The flag is passed before it is set, so the first accepted purchase, and no other, is marked
    // as first.
    if (SendPurchaseEvent(std::string(currentyCode), price, !mFirstPurchaseDone)) mFirstPurchaseDone = true;
}

Value TarvoAnalyticsAppsFlyer::Save() {
    Value saved = Value::NewMap();
    for (const SavedFlag& entry : kSavedFlags) saved.Set(entry.key, entry.flag);
    return saved;
}

void TarvoAnalyticsAppsFlyer::Load(const Value& data) {
    for (const SavedFlag& entry : kSavedFlags) {
        // A key missing from the save leaves the flag as it is, so saves without it still load.
        if (data.Contains(entry.key)) entry.flag = data[entry.key].ToBool();
    }
}

void TarvoAnalyticsAppsFlyer::LoadRemoteConfiguration(RemoteConfigManager& provider) {
    // Ignored after initialisation, when the flag no longer holds the remote switch and
    // overwriting it would misstate whether the SDK runs.
    if (!mInitDone) mIsEnabled = provider.GetVariableBoolean("AppsFlyer.Enabled", mIsEnabled);
}
