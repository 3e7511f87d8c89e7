/*
 * Posts live event scores, collects the prizes still owed for ended events and hands them out one
 * popup at a time; it also picks the player's display name and saves and loads the manager's
 * state. CheckForLiveEventRewardPopup posts the scores and then asks for the rewards, the answers
 * queue up in mOutstandingRewards, and each call of TryDisplayLiveEventRewardPopup takes one from
 * the front. Server calls answer later through callbacks, so what they need is captured by value.
 */
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/ui/ImmediateGui.h"
#include "liveops/liveevents/LiveEvent.h"
#include "liveops/liveevents/LiveEventsManager.h"
#include "liveops/liveevents/Popup_LiveEventReward.h"
#include "liveops/liveevents/PrizeTier.h"
#include "save/PersistenceUtils.h"
#include "services/native/TarvoNativeBinding.h"
#include "services/server/TarvoServer.h"
#include "services/social/SocialPlatform.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/framework/PopupManager.h"

namespace Tarvo {
namespace {

constexpr std::string_view kNameCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kNameLength = 8;
constexpr float kPrizeCurrencyDelay = 0.2f;  // seconds
constexpr const char* kPrizeMessageId = "obsolete";

}  // namespace

// The callback gets false when the manager is disabled or the player isn't logged in, true when
// there is nothing to post, and otherwise the server's result. It may be empty, and it runs before
// this returns in the first two cases.
void LiveEventsManager::PostAllDirtyScores(Action<bool> callback, bool forceToPost) {
    if (!mEnabled || !TarvoServer::Instance()->IsLogged()) {
        if (callback) callback(false);
        return;
    }
    std::vector<Ref<LiveEvent>> events;
    for (const Ref<LiveEvent>& event : m_liveEvents) {
        if (forceToPost || event->DirtyScore()) events.push_back(event);
    }
    if (events.empty()) {
        if (callback) callback(true);
        return;
    }
    TarvoServer::Instance()->LiveEvents_SubmitScore(GetScoreData(events), GetDisplayName(),
                                                    {this, [events, callback](bool success) {
                                                         // The captured copy holds exactly the events that
                                                         // were sent, even if m_liveEvents has changed
                                                         // meanwhile. They are told of the post only on
                                                         // success, so a failed one isn't recorded as done.
                                                         if (success) {
                                                             for (const Ref<LiveEvent>& event : events)
                                                                 event->OnScorePosted();
                                                         }
                                                         if (callback) callback(success);
                                                     }});
}

// `callback` is called without a check, so it must be set. A disabled manager or a null event
// answers false with an empty list.
void LiveEventsManager::RequestLeaderboardEntries(const Ref<LiveEvent>& liveEvent,
                                                  Action<bool, const LeaderboardEntries&> callback, bool force) {
    if (!mEnabled || !liveEvent) return callback(false, {});
    // The cache answers only when it is clean and holds something. An empty cache can't be told
    // from one that was never filled, so it leads to a request each time.
    if (!force && !liveEvent->LeaderboardIsDirty() && !liveEvent->CachedLeaderboardEntries().empty())
        return callback(true, liveEvent->CachedLeaderboardEntries());
    TarvoServer::Instance()->LiveEvents_RequestLeaderboardEntries(
        liveEvent, {this, [callback](bool success, LeaderboardEntries entries) { callback(success, entries); }});
}

// Builds one JSON object with the event ids as keys, such as {"spring":120} for a single event
// with 120 to post.
std::string LiveEventsManager::GetScoreData(const std::vector<Ref<LiveEvent>>& events) {
    const Value scores = Value::NewMap();
    for (const Ref<LiveEvent>& event : events) scores.Set(event->EventId(), event->ScoreToPost());
    return Json::Write(scores);
}

void LiveEventsManager::CheckForLiveEventRewardPopup() {
    // The result of the post is ignored, so rewards are requested after a failed post as well.
    // With no dirty scores the callback comes at once and the request still goes out.
    PostAllDirtyScores({this, [this](bool) { UpdateOutstandingRewards(nullptr); }}, /*forceToPost=*/false);
}

void LiveEventsManager::UpdateOutstandingRewards(Action<bool> callback) {
    // Holds `callback` by reference, which is fine for the early returns; the server's lambda
    // below outlives this call and takes its own copy.
    const auto answer = [&callback](bool success) {
        if (callback) callback(success);
    };
    if (!mEnabled) return answer(false);
    std::vector<Ref<LiveEvent>> owed;
    for (const Ref<LiveEvent>& event : m_liveEvents) {
        // A reward can be owed only for an event that has ended, is unclaimed and has a score
        // above zero. With none, the callback gets false and the server isn't asked.
        if (event->Ended() && !event->ClaimedReward() && event->ScoreToPost() > 0) owed.push_back(event);
    }
    if (owed.empty()) return answer(false);
    TarvoServer::Instance()->RequestLiveEventsOutstandingReward(
        GetScoreData(owed),
        {this, [this, callback](bool success, std::vector<OutstandingReward> rewards) {
             for (OutstandingReward& reward : success ? rewards : std::vector<OutstandingReward>()) {
                 // Rewards for events no longer known are dropped. The count keeps a reward that
                 // is still waiting from being queued again when the request is repeated before
                 // its popup was shown.
                 if (!FindPersistentEvent(reward.LiveEventID) || std::ranges::count(mOutstandingRewards, reward) > 0)
                     continue;
                 mOutstandingRewards.push_back(std::move(reward));
             }
             if (callback) callback(success);
         }});
}

bool LiveEventsManager::TryDisplayLiveEventRewardPopup() {
    if (mOutstandingRewards.empty()) return false;
    // Copied, since the erase below would leave a reference into the vector dangling.
    const OutstandingReward reward = mOutstandingRewards.front();
    // The reward leaves the queue before it is checked, so a stale one can't block those behind
    // it. With two waiting and the first already claimed, the first call returns false and the
    // second shows the other reward.
    mOutstandingRewards.erase(mOutstandingRewards.begin());
    const Ref<LiveEvent> event = FindPersistentEvent(reward.LiveEventID);
    if (!event || event->ClaimedReward()) return false;

    const auto popup = PopupManager::Instance()->GetPopup<Popup_LiveEventReward>(EPopupType::LiveEventReward);
    popup->Setup(event, reward);
    popup->ShowPopup();
    reward.Prize->GrantReward(event->EventId(), kPrizeMessageId, reward.RewardTier);
    event->OnClaimedReward();
    const Vector3 origin = popup->GetTransform()->Position();
    // One currency is played per prize, and coins come first: a prize of 500 coins and 10 gems
    // plays the coins.
    if (reward.Prize->CoinsRewardAmount() > 0) {
        CurrencyManager::Instance()->PlayDelayedCurrencies(origin, reward.Prize->CoinsRewardAmount(),
                                                           ECurrencyType::Coins, kPrizeCurrencyDelay);
    } else if (reward.Prize->GemsRewardAmount() > 0) {
        CurrencyManager::Instance()->PlayDelayedCurrencies(origin, reward.Prize->GemsRewardAmount(),
                                                           ECurrencyType::Gems, kPrizeCurrencyDelay);
    }
    // Saving comes after both the grant and the claim, so the stored game has the prize and the
    // claimed mark together.
    Rozu::SaveGame();
    return true;
}

// The name is made on first use. Save asks for it too, so saving creates one if there was none,
// and Load brings the same name back later.
const std::string& LiveEventsManager::OfflineDisplayName() {
    if (m_offlineDisplayName.empty()) GenerateRandomPlayerName();
    return m_offlineDisplayName;
}

// Puts 8 random characters into the localized text. The finished text is what gets stored, so it
// doesn't follow a later change of language. Indexing relies on Range leaving out its upper bound
// of 36, as the last character is at 35.
void LiveEventsManager::GenerateRandomPlayerName() {
    std::string name;
    for (int index = 0; index < kNameLength; ++index)
        name += kNameCharacters[Random::Range(0, static_cast<int>(kNameCharacters.size()))];
    m_offlineDisplayName = Localization::instance()->Get("FE_GAMESPARKS_GENERIC_PLAYER", name);
}

std::string LiveEventsManager::GetDisplayName() {
    const Ref<SocialPlatform> social = SocialPlatform::InstanceForCloudSave();
    if (social && !social->GetUserName().empty()) return social->GetUserName();
    return OfflineDisplayName();
}

void LiveEventsManager::OpenLiveEventInfoPopup(bool /*showLeaderboardButton*/, std::string_view source) {
    if (!mEnabled || !mActiveLiveEvent) return;
    if (mActiveLiveEvent->MeetsMinimumBundleVersionRequirement()) {
        TarvoAnalytics::ReportViewedLiveEventInfo(mActiveLiveEvent->EventId(), source);
    } else {
        ShowDontMeetsRequirementsPopup();
    }
}

void LiveEventsManager::ShowDontMeetsRequirementsPopup() {
    PopupManager::Instance()->showMessage("FE_CLOUDSAVE_UPGRADE_THIS_DEVICE_TITLE", "FE_EVENT_UPDATE_DESC",
                                          "FE_CLOUDSAVE_UPGRADE_THIS_DEVICE_OK", "MSG_CONGRATZ_NO",
                                          {this,
                                           [](ECloseAction action) {
                                               // Any other way of closing the message does nothing.
                                               if (action == ECloseAction::AcceptButton) Rozu::OpenStoreToInstallZQE();
                                           }},
                                          false);
}

// False means there is nothing to ask, because no event is active, it needs no accessory or the
// accessory is already equipped; neither callback has run, and the caller goes on itself. True
// means the message is up and the player's answer decides: accept leads to the equip screen,
// cancel starts the game anyway, and any other close action runs neither.
bool LiveEventsManager::checkBeforeGameStart(Action<std::string> gotoEquip, Action<> startGame) {
    const Ref<LiveEvent> event = getActiveCurrentEvent();
    if (!event || !event->HasAccessoryRequirement()) return false;
    if (Rozu::_Instance->_InventoryManager->IsEquipped(event->RequiredAccessory())) return false;
    const std::string message = Format(Localization::instance()->Get("QRV_LIVE_EVENT_TIP_CONTENT"), event->NameKey(),
                                       event->GetLocalisedRequiredAccessory());
    const std::string accessory = event->RequiredAccessory();
    const auto onClose = [gotoEquip, startGame, accessory](ECloseAction action) {
        if (action == ECloseAction::AcceptButton) gotoEquip(accessory);
        if (action == ECloseAction::CancelButton) startGame();
    };
    return static_cast<bool>(PopupManager::Instance()->showMessage("FE_HELP_BTN_HELP", message, "QRV_GO_TO_EQUIP",
                                                                   "QRV_START_DIRECTLY", {this, onClose}, true));
}

Value LiveEventsManager::Save() {
    const Value data = Value::NewMap();
    // Without live events the raw records kept by Load are written back unchanged, so a save made
    // before the events exist doesn't wipe their stored progress.
    if (m_liveEvents.empty()) {
        data.Set("LiveEvents",
                 PersistenceUtils::SerializeList(mCachedLiveEventsData, [](const Value& record) { return record; }));
    } else {
        data.Set("LiveEvents", PersistenceUtils::SerializeList(
                                   m_liveEvents, [](const Ref<LiveEvent>& event) { return event->Save(); }));
    }
    data.Set("ServerTimeOffset", std::to_string(m_serverTimeOffset.Ticks()));
    data.Set("OfflineDisplayName", OfflineDisplayName());
    return data;
}

void LiveEventsManager::Load(const Value& saved) {
    // An offset already marked ready takes precedence over the saved one. Text that isn't a number
    // leaves the current offset alone.
    if (saved.Contains("ServerTimeOffset") && !m_serverTimeOffsetReady) {
        if (const std::optional<int64_t> ticks = TryParseInt64(saved["ServerTimeOffset"].ToString()))
            m_serverTimeOffset = TimeSpan::FromTicks(*ticks);
    }
    // Cleared even when the save holds no events, so records from an earlier load don't linger.
    // Load keeps the records raw and builds no events from them.
    mCachedLiveEventsData.clear();
    if (saved["LiveEvents"].IsMap())
        mCachedLiveEventsData =
            PersistenceUtils::DeserializeList(saved["LiveEvents"], [](const Value& record) { return record; });
    if (saved["OfflineDisplayName"].IsString()) m_offlineDisplayName = saved["OfflineDisplayName"].AsString();
}

void LiveEventsManager::OnGUI() {
    namespace Gui = engine::ImmediateGui;
    Gui::Label(Concat("Server time: ", ClientTimeToServerTime(DateTime::Now()).ToString()));
    Gui::Label(Concat("Server time offset: ", m_serverTimeOffset.ToString()));
    Gui::Label("----");
    for (size_t index = 0; index < m_liveEvents.size(); ++index) {
        const Ref<LiveEvent> event = m_liveEvents[index];
        event->OnGUI();
        const bool isConfig = m_configEvents && std::ranges::count(*m_configEvents, event) > 0;
        Gui::Label(Concat("Is Config Event: ", isConfig ? "True" : "False"));
        if (Gui::Button("Delete " + event->EventId())) {
            m_liveEvents.erase(m_liveEvents.begin() + static_cast<std::ptrdiff_t>(index));
            // The erase shifts the later events down by one, so the loop stops here; they are
            // drawn again on the next pass.
            break;
        }
        Gui::Label("----");
    }
}

}  // namespace Tarvo
