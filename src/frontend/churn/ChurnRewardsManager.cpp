/*
 * Settles whether the player counts as a churner and, if so, offers a popup of rewards that are
 * granted when it closes. InitializeAsync sets ChurnState from the saved flags or, failing those,
 * from a reply of the recommendations service, and TryDisplayPopup reads that state later. Remote
 * configuration fills the option lists from which rewards are picked. The saved flags have to be
 * loaded before the check, or a player who was already rewarded would be asked about again.
 */
#include "frontend/churn/ChurnRewardsManager.h"

#include "analytics/facade/AnalyticsContext.h"
#include "analytics/providers/TarvoAnalyticsOvrix.h"
#include "analytics/telemetry/OvrixManager.h"
#include "app/boot/Rozu.h"
#include "app/config/NestedDictionary.h"
#include "app/config/RemoteConfigManager.h"
#include "app/flow/FlowManager.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/logging/ZQ.h"
#include "foundation/tasks/TaskExtensions.h"
#include "frontend/churn/Popup_ChurnReward.h"
#include "save/PersistencePopulation.h"
#include "services/server/HTTPRequest.h"
#include "services/server/MorvServicesRequests.h"
#include "ui/framework/PopupManager.h"

namespace {

// LoadPersistence reads a missing key as false, so after renaming the popup key a player who
// already had the gift would count as not yet rewarded.
constexpr const char* kPopupCollectedKey = "ChurnReward.PopupCollected";
constexpr const char* kForceUserAsChurnerKey = "ChurnReward.ForceUserAsChurner";
constexpr float kTelemetrySessionWait = 5;   // seconds
constexpr int kRecommendationsTimeout = 15;  // seconds
constexpr int kHttpOk = 200;
constexpr const char* kRecommendationsService = "recommendations";
constexpr const char* kRecommenderProject = "zqe_recommender";

// The null test has to come first, as the others call into the response. CheckChurnAsync relies on
// the last test when it dereferences the text.
bool IsFailedReply(const Ref<HTTPResponse>& response) {
    return !response || response->IsNetworkError() || response->GetResponseCode() != kHttpOk ||
           !response->GetDataAsText();
}

Task<Ref<HTTPResponse>> GetRecommendations() {
    using namespace Tarvo::MorvServices;
    // Turns the callback into a task that is handed out at once and completed by the reply. The
    // lambda keeps its own copy of the source, because the local one is gone by then.
    CompletionSource<Ref<HTTPResponse>> answered;
    const std::string url =
        MorvServicesRequests::BuildUrl(OvrixManager::OvrixProfileID(), kRecommendationsService, kRecommenderProject);
    HTTPRequest::GET(
        url, MorvServicesRequests::GenerateHeaders(), kRecommendationsTimeout,
        {kNoOwner, [answered](Ref<HTTPResponse> response) { answered.TrySetResult(std::move(response)); }});
    return answered.GetTask();
}

}  // namespace

const Ref<ChurnReward> ChurnRewardsManager::EmptyGemsReward = New<ChurnReward>("Gems", 0);

std::string ChurnReward::ToString() const { return Format("{0}: {1}", m_sku, m_amount); }

Task<> ChurnRewardsManager::InitializeAsync() {
    if (TarvoAnalytics::m_GameLoopCount == 0) {
        ChurnState = ChurnRewardState::DisabledOnFirstRun;
    } else {
        co_await CheckChurnAsync();
    }
    // Reached on both paths, so completion means that the check is over, not that the player is a
    // churner.
    _initializeTaskCompletitionSource.TrySetResult();
}

Task<> ChurnRewardsManager::CheckChurnAsync() {
    ChurnState = ChurnRewardState::Checking;
    if (Tarvo::BuildPlatform::IsEditor()) {
        ChurnState = ChurnRewardState::UnsuportedPlatform;
        co_return;
    }
    // Tested ahead of the forced flag, so a player who has collected the gift stays
    // AlreadyRewarded even when forced.
    if (PopupCollectedPersistence) {
        ChurnState = ChurnRewardState::AlreadyRewarded;
        co_return;
    }
    // GetRecommendations builds its URL from the Ovrix profile ID, so the wait for the session
    // comes before it. Without a telemetry manager the check goes straight on.
    if (const Ref<OvrixManager> telemetry = TarvoAnalyticsOvrix::m_ovrixManager) {
        co_await telemetry->AwaitUntilSessionIsCreated(kTelemetrySessionWait);
    }
    if (ForceUserAsChurnerPersistence) {
        ChurnState = ChurnRewardState::IsChurner;
        co_return;
    }
    const Ref<HTTPResponse> response = co_await GetRecommendations();
    ChurnState = IsFailedReply(response) ? ChurnRewardState::Error : ReadRecommendations(*response->GetDataAsText());
    ZQ::Churn.Log(Concat("The player is ", EnumName(ChurnState)));
}

RootRecomendationsJsonData RootRecomendationsJsonData::Parse(std::string_view json) {
    const Value reply = Json::Parse(json);
    if (!reply.IsMap()) throw FormatError("the reply is no object");
    RootRecomendationsJsonData root;
    const Value& recommendations = reply["recommendations"];
    if (recommendations.IsNull()) return root;
    if (!recommendations.IsMap()) throw FormatError("'recommendations' is no object");
    root.recommendations.emplace();
    const Value& churn = recommendations["churn"];
    if (churn.IsNull()) return root;
    if (!churn.IsList()) throw FormatError("'churn' is no array");
    for (const Value& entry : churn.AsList()) {
        // A null entry keeps its place as an empty optional, since ReadRecommendations judges by
        // the first entry: [null, {}] must not turn into [{}].
        if (entry.IsNull()) {
            root.recommendations->churn.emplace_back();
            continue;
        }
        ChurnJsonData& data = root.recommendations->churn.emplace_back().emplace();
        data.id = entry.GetOr("id", data.id);
        data.modifiedAt = entry.GetOr("modifiedAt", data.modifiedAt);
        data.payer = entry.GetOr("payer", data.payer);
    }
    return root;
}

ChurnRewardState ChurnRewardsManager::ReadRecommendations(const std::string& body) const {
    RootRecomendationsJsonData reply;
    try {
        reply = RootRecomendationsJsonData::Parse(body);
    } catch (const std::exception& error) {
        ZQ::Churn.Error(Format("Error while deserializing json: {0}", error.what()));
        return ChurnRewardState::Error;
    }
    // Stays null for a churner, otherwise holds the reason against. The presence of a first entry
    // decides, not its fields: a churn list of [{}] gives IsChurner, and [] gives IsNotChurner.
    // The tests run from the outside in, so front() is reached just for a filled list.
    const char* notChurner = nullptr;
    if (!reply.recommendations) {
        notChurner = "Recomendations is null";
    } else if (reply.recommendations->churn.empty()) {
        notChurner = "0 churn entries";
    } else if (!reply.recommendations->churn.front()) {
        notChurner = "Churn entry is null";
    }
    if (!notChurner) return ChurnRewardState::IsChurner;
    ZQ::Churn.Log(notChurner);
    return ChurnRewardState::IsNotChurner;
}

void ChurnRewardsManager::ApplyRemoteConfiguration(RemoteConfigManager& provider) {
    PopupEnabled = provider.GetVariableBoolean("ChurnRewards.Enabled", false);
    UseAlternativePopupVisuals = provider.GetVariableBoolean("ChurnRewards.UseAlternativePopupVisuals", false);
    // The lists are assigned whole, so a second call replaces the earlier options instead of
    // adding to them.
    m_bigRewardOptions = ReadOptions(provider.GetNestedDictionary("ChurnRewards.BigReward"));
    m_smallRewardOptions = ReadOptions(provider.GetNestedDictionary("ChurnRewards.SmallReward"));
    m_smallRewardCurrency =
        New<ChurnReward>(provider.GetVariableString("ChurnRewards.SmallRewardCurrency.Sku", "Coins"),
                         provider.GetVariableInt("ChurnRewards.SmallRewardCurrency.Amount", 0));
}

// The currency alternative is always the last option, so a block whose items are all owned falls back to it.
std::vector<Ref<ChurnReward>> ChurnRewardsManager::ReadOptions(const NestedDictionary& block) {
    std::vector<Ref<ChurnReward>> options;
    for (std::string& sku : block.GetArray<std::string>("RewardOptions")) options.push_back(New<ChurnReward>(sku));
    options.push_back(New<ChurnReward>(block.GetString("CurrencyAlternative.Sku", "Coins"),
                                       block.GetInt("CurrencyAlternative.Amount", 0)));
    return options;
}

Ref<ChurnReward> ChurnRewardsManager::GetValidReward(const std::vector<Ref<ChurnReward>>& options) {
    // The order of the options is their priority. Owned things are passed over, but a currency can
    // be given again: an owned item followed by Coins 500 yields Coins 500.
    for (const Ref<ChurnReward>& option : options) {
        if (!GameProgress::IsRewardSkuValid(option->Sku())) continue;
        if (!GameProgress::IsRewardSkuCurrency(option->Sku()) && GameProgress::OwnsReward(option->Sku())) continue;
        return option;
    }
    return EmptyGemsReward;
}

std::vector<Ref<ChurnReward>> ChurnRewardsManager::GetValidRewards() const {
    // One SKU may stand here twice, say Coins 500 as the small reward and Coins 200 as the
    // currency. The popup shows 700, while GiveRewardsAsync applies the two entries in turn.
    return {GetBigReward(), GetSmallReward(), m_smallRewardCurrency};
}

bool ChurnRewardsManager::TryDisplayPopup() {
    // ChurnState stays IsChurner after the gift is given, so the session flag is what stops a
    // second popup in the same run.
    if (ChurnState != ChurnRewardState::IsChurner || !PopupEnabled || m_popupSeenThisSession) return false;
    m_popupSeenThisSession = true;
    DisplayPopup();
    return true;
}

void ChurnRewardsManager::DisplayPopup() {
    std::vector<Ref<ChurnReward>> rewards = GetValidRewards();
    const Handle<Popup_ChurnReward> popup =
        PopupManager::Instance()->GetPopup<Popup_ChurnReward>(EPopupType::ChurnReward);
    popup->Setup(rewards, UseAlternativePopupVisuals);
    // Position and rewards are copied into the close callback, so what is given matches what was
    // shown even if new configuration arrives while the popup is open.
    const std::optional<Vector3> from = popup->ClaimButtonPosition();
    popup->ShowPopup(
        {this, [this, rewards, from](UIPopup::ECloseAction) { FireAndForget(GiveRewardsAsync(rewards, from)); }});
}

// Both parameters are taken by value because the coroutine can outlast the callback that started
// it; references could dangle after the first suspension.
Task<> ChurnRewardsManager::GiveRewardsAsync(std::vector<Ref<ChurnReward>> rewards, std::optional<Vector3> from) {
    // Raised before the first await, so a save made while a shark is being focused would already
    // record the gift as collected.
    PopupCollectedPersistence = true;
    for (const Ref<ChurnReward>& reward : rewards) {
        GameProgress::ApplyRewardFromPosition(reward->Sku(), reward->Amount(), from, /*autoEquip=*/true);
        if (GameProgress::IsRewardSkuAShark(reward->Sku())) {
            co_await Rozu::_FlowManager->AttemptToFocusOnSharkAsync(GameProgress::GetRewardSkuShark(reward->Sku()));
        }
    }
    Rozu::SaveGame();
}

void ChurnRewardsManager::ForceUserAsChurnerForNextSession() {
    ForceUserAsChurnerPersistence = true;
    Rozu::SaveGame();
}

void ChurnRewardsManager::SavePersistence() const {
    PersistencePopulation::AddValue(kPopupCollectedKey, PopupCollectedPersistence);
    // Other builds leave the key out of the save, matching LoadPersistence, which ignores it
    // there.
    if (Tarvo::BuildPlatform::IsDevelopment())
        PersistencePopulation::AddValue(kForceUserAsChurnerKey, ForceUserAsChurnerPersistence);
}

// Only a development build can be told by its save to treat the player as one who is leaving.
void ChurnRewardsManager::LoadPersistence() {
    PopupCollectedPersistence = PersistencePopulation::GetBoolean(kPopupCollectedKey, false);
    if (Tarvo::BuildPlatform::IsDevelopment())
        ForceUserAsChurnerPersistence = PersistencePopulation::GetBoolean(kForceUserAsChurnerKey, false);
}
