/*
 * Collects device, install and session facts, opens a telemetry session with them, and routes
 * events. The constructor has to finish first: it counts the app session, builds the start
 * parameters and creates the OvrixManager that the rest depends on. InitAnalytics then starts a
 * routine that retries the login until the manager has a session. Events go two ways:
 * SendEventTarvo hands them to the manager, while SendEvent shows them to an observer and forwards
 * just the sink and source events to TarvoAnalyticsQuick. Preferences carry the counters, the
 * install date and the player's ids from one run to the next.
 */
#include "analytics/providers/TarvoAnalyticsOvrix.h"

#include "analytics/facade/AnalyticsSenders.h"
#include "analytics/providers/AppsFlyerManager.h"
#include "analytics/telemetry/OvrixManager.h"
#include "analytics/upload/TarvoAnalyticsQuick.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "app/progress/BizLogic.h"
#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Setting.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Screen.h"
#include "foundation/utilities/UtilValues.h"
#include "services/device/DeviceInfo.h"
#include "services/device/DevicePerformanceManager.h"
#include "services/device/DeviceQuality.h"
#include "services/device/PlatformUtils.h"
#include "services/social/SocialPlatform.h"

namespace {

// The regional analytics service's code for this game: 32 decimal digits. Its stand-in accepts the same default.
const Setting kProductCode{"regionalEvents.productCode", "73019428561047382915604738291560"};

// These names are stored on players' devices. Renaming one makes the old value unreachable, so the
// session count would restart at 1 or the install date would be taken anew.
constexpr const char* kAppSessionKey = "Ovrix.AppSession";
constexpr const char* kAppSessionSinceKey = "Ovrix.AppSessionSince";
constexpr const char* kInstallDateKey = "Ovrix_installDate";
constexpr const char* kProfileIdHistoryKey = "ovrixProfileIdHistory";
constexpr const char* kNotLogged = "NotLogged";
// The limit is checked before an id is added, so the history can end up longer. At exactly 400
// characters, a 36-character id still goes in and makes 437; after that nothing more is added.
constexpr size_t kLongestProfileIdHistory = 400;

// The spelling of the prefixes differs, as in Gameplay, gameplay and GamePlay, and string
// comparison heeds case, so a name here has to match the event's name letter for letter. The
// vector is filled during static initialization, so a provider must not be built from another
// file's static initializer, which might run first.
const std::vector<std::string> kCacheableEvents = {"player.start",
                                                   "player.authentication",
                                                   "player.iap",
                                                   "player.info",
                                                   "player.topUpFunnel",
                                                   "player.attpopup",
                                                   "game.xmas.part.collect",
                                                   "game.xmas.gift.collect",
                                                   "game.loadingTimes",
                                                   "game.multiplyRewardAd",
                                                   "game.DAZPopup",
                                                   "game.DAZRewardsCollected",
                                                   "game.GooglePlayPass",
                                                   "game.popup.displayed",
                                                   "game.battlepass.popup",
                                                   "game.battlepass.mapFragments",
                                                   "game.battlepass.rewardCollected",
                                                   "game.battlepass.tierUnlocked",
                                                   "game.itemStatus",
                                                   "game.inGameAds",
                                                   "game.runRecoveryPopup",
                                                   "game.DailyRewardPopUp",
                                                   "Gameplay.CloudSavePrompt",
                                                   "Gameplay.Event.InfoViewed",
                                                   "Gameplay.Event.LeaderboardViewed",
                                                   "Gameplay.Event.LiveEventScoreUpdated",
                                                   "Gameplay.Event.PrizeCollected",
                                                   "Gameplay.FirstTimeFunnel",
                                                   "Gameplay.GameEnd",
                                                   "Gameplay.MangroveGameEnd",
                                                   "Gameplay.daz23GameEnd",
                                                   "Gameplay.daz23EventUnlocked",
                                                   "Gameplay.GameStart",
                                                   "Gameplay.KilledBy",
                                                   "Gameplay.LevelUp",
                                                   "Gameplay.MissionComplete",
                                                   "Gameplay.RateThisApp",
                                                   "Gameplay.PortalEntered",
                                                   "Gameplay.SharkUnlocked",
                                                   "Gameplay.Special.FoundSharkOfLibertyPiece",
                                                   "Gameplay.DailyRewardCollected",
                                                   "Gameplay.InvadersResults",
                                                   "Gameplay.InvadersRewards",
                                                   "Gameplay.InvadersPopups",
                                                   "gameplay.DAZBoss",
                                                   "gameplay.DAZStart",
                                                   "gameplay.DAZEnd",
                                                   "Gameplay.SaveMeUsed",
                                                   "Gameplay.MapUsed",
                                                   "Economies.Currencies.Sink",
                                                   "Economies.Currencies.Source",
                                                   "Economies.VirtualGoods.UsedItem",
                                                   "Economies.VirtualGoods.ViewedItem",
                                                   "Economies.VirtualGoods.ViewedItemPreview",
                                                   "Economies.VirtualGoods.Earned",
                                                   "Errors.CloudSave.CloudSaveError",
                                                   "Monetisation.IAP.PurchasedIAP",
                                                   "Monetisation.IAP.VerifiedIAP",
                                                   "Monetisation.IAP.NotVerifiedIAP",
                                                   "Monetisation.IAP.IAPVerificationError",
                                                   "monetisation.iappack.click",
                                                   "Monetisation.Upsell.UpsellFunnel",
                                                   "Monetisation.Video.VideoView",
                                                   "CrossPromo.NewGameButtonClicked",
                                                   "CrossPromo.onAction",
                                                   "General.ViewedInterstitial",
                                                   "General.ABTest.Experiment",
                                                   "Retention.SessionStart",
                                                   "gameplay.SharkDiscountPopUp",
                                                   "gameplay.SharkDiscountRedirection",
                                                   "offer.onAction",
                                                   "General.MiscInfo",
                                                   "General.LiveOpsCalendar",
                                                   "General.IapStoreEntry",
                                                   "General.ItemShopEntry",
                                                   "General.LocalNotification.Shown",
                                                   "General.LocalNotification.Return",
                                                   "General.LocalNotification.PermissionState",
                                                   "General.LocalNotification.OSPermissionQuery",
                                                   "General.UIButton",
                                                   "General.IapStore.Product",
                                                   "General.CloudSavePopup",
                                                   "general.ConsentFlow",
                                                   "general.ConsentFlowLegalTermsPopUp",
                                                   "general.ConsentPopUpCMP",
                                                   "Tech.IapTask.Start",
                                                   "Tech.IapTask.Result",
                                                   "GamePlay.PowerUpsEquipped"};

// The order of the tests is the priority: a device flagged both IsAndroidGO and IsConsole is
// reported as AndroidGO. With no flag set the answer is AndroidMobile, whatever the platform, as
// nothing here checks that it is Android.
std::string AndroidType() {
    const PlatformUtils& platform = PlatformUtils::Instance();
    if (platform.IsAndroidGO) return "AndroidGO";
    if (platform.IsAndroidPC) return "AndroidPC";
    if (platform.IsConsole) return "AndroidTV";
    return "AndroidMobile";
}

// Goes by the runtime platform and not by the flags that AndroidType reads, so the two answers
// needn't agree. A platform added to the enum counts as Handheld until it gets a case.
const char* DeviceClass() {
    switch (SystemInfo::Current().platform) {
        case RuntimePlatform::Desktop: return "Desktop";
        case RuntimePlatform::TvOs: return "Console";
        default: return "Handheld";
    }
}

// Gives the time of the first call on this device, which is then stored and returned unchanged.
// The invariant culture keeps the month name the same in whatever language the device uses. It
// doesn't save to disk itself; the constructor does so after building the parameters.
std::string InstallDate() {
    std::string date = Preferences::GetString(kInstallDateKey);
    if (date.empty()) {
        date = DateTime::Now().ToString("HH:mm dd MMMM, yyyy", Culture::Invariant());
        Preferences::SetString(kInstallDateKey, date);
    }
    return date;
}

/// Keeps the ids that the player has had, for the telemetry to join them.
void RecordProfileId() {
    const std::string id = OvrixManager::OvrixProfileID();
    // Without this check an empty id could become the first entry or be reported along with an old
    // history.
    if (id.empty()) return;
    std::string history = Preferences::GetString(kProfileIdHistoryKey);
    // An id is skipped only if it is already the last one. Ids A, B, B, A in turn give the history
    // A,B,A, which keeps a player's return to an earlier id visible.
    if (history.empty() || (!history.ends_with(id) && history.size() <= kLongestProfileIdHistory)) {
        // The parentheses matter: without them the id would belong to the second branch alone, and
        // the first id would be lost as an empty string.
        history += (history.empty() ? "" : ",") + id;
        Preferences::SetString(kProfileIdHistoryKey, history);
        Preferences::Save();
    }
    // A comma means at least two entries, so a player with a single id isn't reported. The report
    // is repeated whenever this point is reached, even if the history hasn't changed.
    if (history.find(',') != std::string::npos)
        TarvoAnalytics::ReportMiscInfo(TarvoAnalytics::EMiscInfoKey::OvrixProfileIdHistory, history);
}

}  // namespace

TarvoAnalyticsOvrix::TarvoAnalyticsOvrix() : mCacheableEventsIDs(kCacheableEvents) {
    // Reads this run's number and stores the next one. The first run gets 1 and stores 2, the
    // second gets 2 and stores 3, so building a second provider in one run would count as another
    // session.
    mAppSessionForOvrix = Preferences::GetInt(kAppSessionKey, 1);
    Preferences::SetInt(kAppSessionKey, mAppSessionForOvrix + 1);
    mAppSessionForOvrixSince = Preferences::GetInt(kAppSessionSinceKey, 0);
    // Zero stands for no stamp yet. Once set, the stamp is kept, so it marks when this counting
    // began and not when the current session started.
    if (mAppSessionForOvrixSince == 0) {
        mAppSessionForOvrixSince = Util::GetUnixTimestamp();
        Preferences::SetInt(kAppSessionSinceKey, mAppSessionForOvrixSince);
    }
    // Must follow the two session fields, which the parameters include. The JSON is built once
    // here, so a player id stored later doesn't change this string.
    const std::string gameStartParams = Json::Write(GetGameStartParams());
    m_ovrixManager = New<OvrixManager>(mCacheableEventsIDs, gameStartParams);
    // Comes last so that it also saves the install date, which building the parameters may have
    // written.
    Preferences::Save();
}

void TarvoAnalyticsOvrix::InitAnalytics(std::string_view /*userID*/) {
    // The routine needs Rozu::_Instance to run on. If that is missing, nothing starts and nothing
    // here tries again. A second call isn't blocked and would start a second routine, so the
    // caller has to prevent it.
    if (m_ovrixManager && Rozu::_Instance) Rozu::_Instance->StartRoutine(RunBackgroundTask());
}

Routine TarvoAnalyticsOvrix::RunBackgroundTask() {
    // Read once, so a change of the interval while the routine runs has no effect on it.
    const auto retryInterval = static_cast<float>(GameProgress::BizLogic::m_ovrixLoginRetriesInterval);
    while (!m_ovrixManager->mSessionCreated) {
        // Holds the login back during play and checks again after the interval. Without a flow
        // manager the game counts as not being in play, and the attempt goes ahead.
        if (Rozu::_FlowManager && Rozu::_FlowManager->State == FlowManager::EState::InGame) {
            co_await Seconds(retryInterval);
            continue;
        }
        // The parameters are built anew for each attempt, so a retry carries the progress that is
        // stored by then.
        co_await m_ovrixManager->StartSession(Json::Write(GetPlayerStartParams()));
        // This wait also follows a successful attempt. With an interval of 30 seconds and a login
        // that takes 2, the loop ends and the id is recorded after about 32.
        co_await Seconds(retryInterval);
    }
    RecordProfileId();
}

void TarvoAnalyticsOvrix::SendEvent(const std::string& eventID, const Params& optParams) {
    // The observer comes before the filter below, so it sees the events that aren't forwarded too.
    if (mDispatchObserver) mDispatchObserver(eventID, optParams);
    if (eventID == kSinkEvent || eventID == kSourceEvent) {
        TarvoAnalyticsQuick::Instance().setTestString(kProductCode.Text(), eventID, optParams);
    }
}

void TarvoAnalyticsOvrix::SendEventTarvo(const std::string& eventID, const Params& optParams) {
    // Sends through the manager whatever the event's name, and doesn't call the observer. Without
    // a manager the event is dropped, not kept for later.
    if (m_ovrixManager) m_ovrixManager->Send(eventID, optParams);
}

void TarvoAnalyticsOvrix::SendCustomizeEvent(std::string_view eventID, const engine::Value& optParams) {
    // The id is copied into a string because SendEvent takes a string reference, to which a view
    // doesn't convert implicitly.
    SendEvent(std::string(eventID), optParams.IsMap() ? optParams.AsMap() : Params());
}

void TarvoAnalyticsOvrix::sendEvent(const std::string& eventID, const Params& optParams) {
    // Differs from SendEvent by more than its first letter: it looks up the registered provider
    // and sends through that one. If there is none, the event is dropped without a sign to the
    // caller.
    if (const Ref<TarvoAnalyticsOvrix> provider = OvrixAnalytics()) provider->SendEvent(eventID, optParams);
}

Ref<TarvoAnalyticsOvrix> TarvoAnalyticsOvrix::OvrixAnalytics() {
    return TarvoAnalytics::GetAnalyticsSenderInstance<TarvoAnalyticsOvrix>();
}

void TarvoAnalyticsOvrix::SetSocialPlatformPlayerID(const std::string& playerID) {
    // GetGameStartParamsTarvo reads this value back. There is no Preferences::Save here, and the
    // start JSON isn't rebuilt, so the new id shows up when the parameters are next made.
    Preferences::SetString(PREFS_KEY_CACHED_SOCIAL_PLATFORM_PLAYER_ID, playerID);
}

void TarvoAnalyticsOvrix::ReportMarketingID() {
    PlatformUtils::Instance().ObtainAdvertisingId({kNoOwner, [](bool, const std::string&) {}});
}

TarvoAnalyticsOvrix::Params TarvoAnalyticsOvrix::GetGameStartParams() { return GetGameStartParamsTarvo(); }

TarvoAnalyticsOvrix::Params TarvoAnalyticsOvrix::GetGameStartParamsTarvo() {
    const SystemInfo& system = SystemInfo::Current();
    // May be null, in which case providerAuth below becomes NotDefined.
    const Ref<SocialPlatform> social = SocialPlatform::InstanceForFeatures();
    Params params;
    params["subVersion"] = "WorldLaunch";
    params["osVersion"] = system.operatingSystem;
    params["pushNotif"] = 0;
    params["typeNotif"] = "";
    params["providerAuth"] = social ? social->Ovrix_PROVIDER_AUTH_NAME() : "NotDefined";
    // NotLogged stands in until SetSocialPlatformPlayerID has stored an id.
    params["playerID"] = Preferences::GetString(PREFS_KEY_CACHED_SOCIAL_PLATFORM_PLAYER_ID, kNotLogged);
    params["installDate"] = InstallDate();
    params["acq_marketing_id"] = "";
    params["DeviceType"] = Tarvo::ToStringRetrocompatible(Tarvo::DevicePerformanceManager::Instance().DeviceQuality());
    params["appsflyer_id"] = AppsFlyerManager::AppsFlyerId();
    params["clean_group"] = GameProgress::BizLogic::m_userInCleanGroup;
    // The GUID is optional, and an unset one is sent as an empty string, so the key is still
    // present.
    params["clientGUID"] = TarvoAnalytics::m_UserGUID.value_or("");
    params["InstallerPackageName"] = TarvoAnalytics::m_InstallerPackageName;
    params["androidType"] = AndroidType();
    params["appSession"] = mAppSessionForOvrix;
    params["appSessionSince"] = mAppSessionForOvrixSince;
    params["appSessionSinceDate"] =
        Util::GetDateTimeFromUnixTimestamp(mAppSessionForOvrixSince).ToString("yyyy-MM-dd hh:mm", Culture::Invariant());
    params["hardware"] = system.deviceModel;
    params["device_name"] = system.deviceName;
    // Elsewhere these four keys are left out altogether instead of being sent empty, so a reader
    // of the JSON has to allow for their absence.
    if (Tarvo::BuildPlatform::IsAndroidAndNotEditor()) {
        params["device_manufacturer"] = Tarvo::AndroidDeviceInfo::GetManufacturer();
        params["device_marketing_name"] = Tarvo::AndroidDeviceInfo::GetMarketingName();
        params["device_product"] = Tarvo::AndroidDeviceInfo::GetProduct();
        params["device_codename"] = Tarvo::AndroidDeviceInfo::GetCodename();
    }
    params["processor_count"] = system.processorCount;
    params["processor_freq"] = system.processorFrequency;
    params["ram"] = system.systemMemorySize;
    params["vram"] = system.graphicsMemorySize;
    // A width of 1920 and a height of 1080 give 1920x1080. The size is that of the moment of the
    // call, so a later change of the screen isn't reflected.
    params["screen"] = Format("{0}x{1}", Screen::Width(), Screen::Height());
    params["device_class"] = DeviceClass();
    params["screen_dpi"] = Screen::Dpi();
    return params;
}

TarvoAnalyticsOvrix::Params TarvoAnalyticsOvrix::GetPlayerStartParams() {
    // The progress is sent as text, and 0 as text when none is stored, so the receiver gets one
    // type in both cases.
    return {{"playerProgress", Preferences::GetString(PREFS_KEY_CACHED_MAX_SHARK_PROGRESSION, "0")}};
}
