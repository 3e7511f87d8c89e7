/*
 * Decides which prompts are due and hands them to a queue that shows them later. Initialize ties
 * prompt types to OpenPopup methods, and the TryAdd methods check their conditions and add entries
 * under the same type IDs. The queue calls the matching OpenPopup method when the entry's turn
 * comes. That method must run its callback even if it shows nothing, because the queue stays busy
 * until then. The rate prompt also depends on counters and rating details kept in the members
 * between calls.
 */
#include "offers/prompts/GameInterstitialManager.h"

#include <algorithm>

#include "analytics/consent/AgeGateManager.h"
#include "analytics/facade/AnalyticsContext.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "app/progress/BizLogic.h"
#include "app/progress/GameProgress.h"
#include "foundation/utilities/TarvoUtilitiesValues.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/popups/Popup_GameInterstitial.h"
#include "liveops/rewards/DailyRewardManager.h"
#include "offers/ads/VideoAdsManager.h"
#include "regional/duel/QRVPointShopManager.h"
#include "regional/store/AppConfig.h"
#include "regional/store/SettingConfigManager.h"
#include "run/state/GameLogic.h"
#include "run/state/GameStats.h"
#include "save/PersistenceManager.h"
#include "services/device/DevicePerformanceManager.h"
#include "services/native/TarvoNativeBinding.h"
#include "services/notifications/LocalNotificationsManager.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/Popup_Message.h"

namespace {

constexpr const char* kEnableCloudSave = "EnableCloudSave";
constexpr const char* kSpecialShark = "NewSecretSharkUnlocked";
constexpr const char* kNotifications = "NotificationsActivationQuery";
constexpr const char* kRateMe = "RateMe";
constexpr const char* kSharkTypeKey = "sharkType";
// The queue shows higher priorities first: a special shark at 2000, then cloud save at 100, the
// rate prompt at 0 and notifications at -1.
constexpr int kCloudSavePriority = 100;
constexpr int kSpecialSharkPriority = 2000;
constexpr int kNotificationsPriority = -1;
constexpr float kRatePromptSecondsPerMinute = 60;

using PromptManager = GameInterstitialManager;
using PromptDisplay = void (PromptManager::*)(const PromptManager::GameInterstitial&,
                                              const Ref<PromptManager::CancelToken>&, Action<std::string>);

// Wraps a member function as a queue delegate. The manager is looked up through Instance at each
// call, so no pointer to it is stored in the queue.
GameInterstitialQueue::DisplayInterstitialDelegate DisplayRoutine(PromptDisplay display) {
    return [display](const PromptManager::GameInterstitial& interstitial, const Ref<PromptManager::CancelToken>& token,
                     Action<std::string> callback) {
        (PromptManager::Instance()->*display)(interstitial, token, std::move(callback));
    };
}

// Tells whether the app configuration lists the shark as one to hold back.
bool IsShieldedSpecialShark(SharkType shark) {
    const std::vector<SharkType>& shielded = AppConfig::Instance().sharkTypeShieldList;
    return std::ranges::find(shielded, shark) != shielded.end();
}

/// Unlocks a special shark that the best score has reached; true when it was still locked.
bool UnlockBySpecialScore(SharkType shark, int64_t highestScore) {
    const Ref<SharkStats::Stats> stats = SharkStats::OfRoot()->GetStats(shark);
    // Reaching the score exactly is enough: with 5000 needed, 4999 leaves the shark locked and
    // 5000 unlocks it.
    if (!stats->m_progress.buyLocked || highestScore < stats->UnlockSpecialSharkAtScore()) return false;
    // With the lock cleared, the next call returns false, so the unlock is reported and announced
    // once while the flag stays clear.
    stats->m_progress.buyLocked = false;
    TarvoAnalytics::ReportSharkUnlocked(shark);
    return true;
}

}  // namespace

void GameInterstitialManager::Initialize() {
    GameInterstitialQueue& queue = *GetQueue();
    queue.RegisterDisplayInterstitialDelegate(kRateMe, DisplayRoutine(&PromptManager::OpenPopup_RateMe));
    // Cloud save gets a routine only where the platform supports it.
    // TryAddInterstitial_EnableCloudSave makes the same check, so it adds no entry that the queue
    // could not show.
    if (Rozu::PersistenceManager()->IsAvailableForThisPlatform())
        queue.RegisterDisplayInterstitialDelegate(kEnableCloudSave,
                                                  DisplayRoutine(&PromptManager::OpenPopup_EnableCloudSave));
    queue.RegisterDisplayInterstitialDelegate(kSpecialShark,
                                              DisplayRoutine(&PromptManager::OpenPopup_SpecialSharkUnlocked));
    queue.RegisterDisplayInterstitialDelegate(kNotifications,
                                              DisplayRoutine(&PromptManager::OpenPopup_NotificationsActivationQuery));
}

void GameInterstitialManager::TryAddInterstitial_EnableCloudSave() {
    const Ref<PersistenceManager>& persistence = Rozu::PersistenceManager();
    // The progression must be above the minimum; being equal to it is not enough.
    if (TarvoAnalytics::GetMaxSharkProgression() <= kCloudSaveMinSharkProgression) return;
    if (AgeGateManager::Instance()->IsUserAChild(AgeGateManager::EngineName::CloudSave)) return;
    if (!persistence->IsAvailableForThisPlatform() || persistence->IsCloudSaveActive()) return;
    // Type and context together form the ID "EnableCloudSave_ProgressionPopUp". It is the same on
    // each call, which lets the queue recognise a prompt already waiting or seen.
    GetQueue()->AddInterstitialToQueue(GameInterstitial(kEnableCloudSave, "ProgressionPopUp", kCloudSavePriority,
                                                        /*onlyDisplayOnce=*/true));
}

void GameInterstitialManager::TryAddInterstitial_SpecialSharkUnlocked() {
    if (!GameProgress::IsLaboratoyAvailable()) return;
    const int64_t highestScore = Rozu::_Instance->_GameStats->GetStat(GameStats::StatsType::highestScore);
    for (const SharkType shark : SharkStats::noveltyTypes()) {
        // The shield test has to come first, because UnlockBySpecialScore changes the shark's
        // progress. A shielded shark therefore stays locked whatever the score.
        if (IsShieldedSpecialShark(shark) || !UnlockBySpecialScore(shark, highestScore)) continue;
        // Such a shark has already been unlocked and reported by now; it just gets no prompt and
        // raises no lab alert.
        if (QRV::QRVPointShopManager::Instance()->isItem(EnumName(shark))) continue;
        QueueSpecialShark(shark);
    }
}

// Works like TryAddInterstitial_SpecialSharkUnlocked but with other exceptions: it reads neither
// the shield list nor the point shop. It passes over box, and hyppocampus while its switch is off,
// before the score test, so those sharks stay locked.
void GameInterstitialManager::TryAddInterstitial_SpecialSharkUnlockedTarvo() {
    if (!GameProgress::IsLaboratoyAvailable()) return;
    const int64_t highestScore = Rozu::_Instance->_GameStats->GetStat(GameStats::StatsType::highestScore);
    for (const SharkType shark : SharkStats::noveltyTypes()) {
        if (shark == SharkType::box ||
            (shark == SharkType::hyppocampus && !SettingConfigManager::Instance()->hyppocampusSwitch))
            continue;
        if (UnlockBySpecialScore(shark, highestScore)) QueueSpecialShark(shark);
    }
}

// The shark's name is the context, so each shark has its own ID. Two different sharks can wait
// together, while the same one cannot be queued twice. The name also goes into the data, from
// which OpenPopup_SpecialSharkUnlocked reads the shark back.
void GameInterstitialManager::QueueSpecialShark(SharkType shark) {
    const std::string name = EnumName(shark);
    const Value data = Value::NewMap();
    data.Set(kSharkTypeKey, name);
    GetQueue()->AddInterstitialToQueue(GameInterstitial(kSpecialShark, name, kSpecialSharkPriority,
                                                        /*onlyDisplayOnce=*/false, /*persistent=*/false,
                                                        /*onlyOneInQueue=*/true, data));
    // Raised whether or not the queue took the entry.
    GameProgress::BizLogic::SpecialSharkLabAlert = true;
}

void GameInterstitialManager::TryAddInterstitial_NotificationsActivationQuery() {
    const Tarvo::LocalNotificationsManager& notifications = *Tarvo::LocalNotificationsManager::Instance();
    if (!notifications.AskForUserPermissionWithInterstitial() || notifications.AreNotificationsActive()) return;
    // Asks only while the daily reward manager counts zero days passed.
    if (DailyRewardManager::Instance()->CalculateDailyRewardDaysPassed() != 0) return;
    if (notifications.HasUserChangedNotificationSettings()) return;
    // A persistent entry is saved with the queue, and so is the fact that it was seen. The
    // question is therefore not repeated after a restart once that state is loaded.
    GetQueue()->AddInterstitialToQueue(GameInterstitial(kNotifications, "Activation", kNotificationsPriority,
                                                        /*onlyDisplayOnce=*/true, /*persistent=*/true,
                                                        /*onlyOneInQueue=*/true));
}

// Queues the rate prompt only when every test passes. The tests run in order and the first that
// fails ends the call, so a new condition belongs before the last line.
void GameInterstitialManager::TryAddInterstitial_RateMeTarvo() {
    using namespace TarvoAnalytics;
    if (AgeGateManager::Instance()->IsUserAChild()) return;
    // Counted before the other tests, so calls that they turn down still bring the next prompt
    // closer. Calls for a child are not counted.
    ++m_gameLoopsAfterRateMeShown;
    // With a minimum of 10 loops, the count restarts at 0 when the prompt comes up, calls 1 to 9
    // stop here and the tenth goes on. A rated app stops here every time.
    if (m_alreadyRated || (m_alreadyRateMeShown && m_gameLoopsAfterRateMeShown < m_rateMinGameLoopsToReask)) return;
    // The quality tier and the excluded device types are compared as plain numbers, so the values
    // of the two enums must stay in step.
    const auto tier = static_cast<int>(Tarvo::DevicePerformanceManager::Instance().DeviceQuality());
    if (std::ranges::any_of(m_rateExcludedDeviceTypes,
                            [tier](PlatformUtils::DeviceType type) { return static_cast<int>(type) == tier; }))
        return;
    // The survival minimum is in minutes: a game of 150 seconds gives 2.5, which passes a minimum
    // of 2 but not 3. Meeting any of these minimums exactly is enough.
    if (GameLogic::GameTime / kRatePromptSecondsPerMinute < static_cast<float>(m_rateMinSurvivalTimeOfLastGame) ||
        m_GameDay < m_rateMinDaysPlayed || m_GameLoopCount < m_rateMinGameLoops ||
        GetMaxSharkProgression() < m_rateMinSharkProgression)
        return;
    // No version rated yet is older than any.
    const bool updatedSinceRating =
        m_latestRatedVersion.empty() ||
        Tarvo::TarvoUtilities::CompareBundleVersions(TarvoNativeBinding::GetBundleVersion(), m_latestRatedVersion) > 0;
    if (updatedSinceRating) {
        const double daysSinceRating = (DateTime::Now() - m_appRatedLastUpdate).TotalDays();
        // Both waits must be over. With thresholds of 7 days and 5 loops, 8 days and 4 loops still
        // end here.
        if (daysSinceRating < m_daysSinceLastUpdateThreshold ||
            m_gameLoopsSinceLastUpdate < m_gameLoopsSinceLastUpdateThreshold)
            return;
    }
    // Zero sessions since the end-of-game ad holds the prompt back for players who have not paid.
    // Payers skip this wait.
    if (VideoAdsManager::Instance()->GetSessionsSinceAdPlayed(AdLocationName::endGameAd) == 0 &&
        !GameProgress::IAP_IsPayer())
        return;
    GetQueue()->AddInterstitialToQueue(GameInterstitial(kRateMe, "BizLogic", 0, /*onlyDisplayOnce=*/true));
}

void GameInterstitialManager::OpenPopup_EnableCloudSave(const GameInterstitial& /*interstitial*/,
                                                        const Ref<CancelToken>& /*token*/,
                                                        Action<std::string> callback) {
    // Nothing to invite to: the queue must not wait for an answer that never comes.
    if (Rozu::PersistenceManager()->IsCloudSaveActive()) return callback("");
    Localization& texts = *Localization::instance();
    const auto popup = PopupManager::Instance()->GetPopup<Popup_GameInterstitial_EnableCloudSave>(
        EPopupType::GameInterstitial_EnableCloudSave);
    const std::string login = texts.Get("FE_CLOUDSAVE_ENABLE_CLOUD_SAVE_LOGIN_GOOGLEPLUS");
    popup->SetEnableCloudSaveMessage(texts.Get("FE_CLOUDSAVE_ENABLE_CLOUD_SAVE_MESSAGE", login));
    popup->ShowPopup({kNoOwner, [callback](ECloseAction action) {
                          // Closing the popup in any way but the accept button counts as a
                          // refusal.
                          if (action != ECloseAction::AcceptButton) return callback("NoThanks");
                          // The answer goes out first, so the queue is finished with this prompt
                          // before the cloud save steps begin.
                          callback("Enabled");
                          Rozu::PersistenceManager()->ProccessCloudSaveButtonClicked();
                      }});
}

void GameInterstitialManager::OpenPopup_SpecialSharkUnlocked(const GameInterstitial& interstitial,
                                                             const Ref<CancelToken>& /*token*/,
                                                             Action<std::string> callback) {
    // An entry without data gives none, which ends the prompt below without opening a popup. The
    // empty answer still frees the queue.
    const SharkType shark = interstitial.Data
                                ? SharkStats::ParseSharkType((*interstitial.Data)[kSharkTypeKey].ToString())
                                : SharkType::none;
    if (shark == SharkType::none) return callback("");
    const auto popup = PopupManager::Instance()->GetPopup<Popup_GameInterstitial_SpecialSharkUnlocked>(
        EPopupType::GameInterstitial_SpecialSharkUnlocked);
    popup->Setup(shark);
    popup->ShowPopup({kNoOwner, [callback, shark](ECloseAction action) {
                          // The queue gets the name of the close action whatever the player chose;
                          // only accepting goes on to the scroll.
                          callback(EnumName(action));
                          if (action != ECloseAction::AcceptButton) return;
                          const MenuManager& menus = *MenuManager::Instance();
                          // The menu is looked up when the popup closes, not when it opens, so the
                          // scroll happens only if the main menu is current at that moment.
                          if (menus.CurrentMenuType != EMenuType::Main) return;
                          if (const auto menu = menus.GetCurrentMenu().As<UIMenu_Main>())
                              menu->OnTryScrollToShark(shark);
                      }});
}

void GameInterstitialManager::OpenPopup_NotificationsActivationQuery(const GameInterstitial& /*interstitial*/,
                                                                     const Ref<CancelToken>& /*token*/,
                                                                     Action<std::string> callback) {
    const auto popup = PopupManager::Instance()->GetPopup<Popup_Message>(EPopupType::MessagePopup);
    popup->UseSharkLayout(true);
    popup->SetTitleId("TID_LN_PERMISSIONS_INGAME_TITLE");
    popup->SetMessageId("TID_NOTIFICATION_POPUP_BODY");
    // With one button the popup offers just accept, but it can still close with another action, so
    // the callback checks which one it was.
    popup->SetLayoutType(EMessageLayout::One_Button);
    popup->SetButtonAccept("TID_LN_PERMISSIONS_INGAME_ACCEPT_BUTTON");
    popup->ShowPopup({kNoOwner, [callback](ECloseAction action) {
                          callback(EnumName(action));
                          if (action != ECloseAction::AcceptButton) return;
                          const auto notifications = Tarvo::LocalNotificationsManager::Instance();
                          // Nothing is toggled when the permission is already granted and
                          // notifications are on.
                          if (!notifications->HasAppNotificationsPermissionsGrantedAndEnabledByTheUser())
                              notifications->ToggleNotificationsEnabled(
                                  Tarvo::LocalNotificationsManager::ELocalNotifPermissionZone::Interstitial, {});
                      }});
}

void GameInterstitialManager::OpenPopup_RateMe(const GameInterstitial& /*interstitial*/,
                                               const Ref<CancelToken>& /*token*/, Action<std::string> callback) {
    // Records the showing, which restarts the loop count that TryAddInterstitial_RateMeTarvo
    // tests.
    ShownRateApp();
    callback("");  // nothing is shown, so nothing waits for an answer
}

// The two members belong together: the flag makes the minimum of loops apply, and the zero is
// where that count begins.
void GameInterstitialManager::ShownRateApp() {
    m_gameLoopsAfterRateMeShown = 0;
    m_alreadyRateMeShown = true;
}

// The flag alone stops further rate prompts. The loop count, date and version are the starting
// point for the waits after an update.
void GameInterstitialManager::RatedApp() {
    m_alreadyRated = true;
    m_gameLoopsSinceLastUpdate = 0;
    // Today has no time of day, so days are counted from midnight. A rating given at 18:00 is
    // already 1.25 days old at 06:00 the next morning.
    m_appRatedLastUpdate = DateTime::Today();
    m_latestRatedVersion = TarvoNativeBinding::GetBundleVersion();
}
