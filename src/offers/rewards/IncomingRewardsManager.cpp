/*
 * Takes reward codes from deep links and turns each into a popup and, once that closes, a reward.
 * Remote config fills the table of definitions, a deep link adds its code to the pending list,
 * TryDisplayIncomingRewardPopup handles the front code, and CollectReward pays it and moves it to
 * the given list. The pending and given lists are saved, while the list of processed codes is not,
 * so that one blocks repeats just for the life of this object.
 */
#include "offers/rewards/IncomingRewardsManager.h"

#include <algorithm>

#include "analytics/facade/AnalyticsEnums.h"
#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/Rozu.h"
#include "app/config/RemoteConfigManager.h"
#include "app/progress/GameProgress.h"
#include "foundation/logging/ZQ.h"
#include "liveops/props/Popup_IncomingReward.h"
#include "services/device/PlatformUtils.h"
#include "ui/framework/PopupManager.h"

namespace {

constexpr const char* kRewardsKey = "IncomingRewards.Rewards";

bool HoldsCode(const std::vector<std::string>& codes, const std::string& code) {
    return std::ranges::find(codes, code) != codes.end();
}

/// Reads so many codes under keyStart followed by 0], 1] and on, leaving out empty ones and those there are.
void LoadCodes(const Value& saved, std::string_view amountKey, std::string_view keyStart,
               std::vector<std::string>& codes) {
    // A missing or unreadable amount counts as 0 and loads nothing. With an amount of 2 the keys
    // are givenCode[0] and givenCode[1]; codes already in the list stay, as nothing is cleared
    // first.
    int count = 0;
    if (const Value* stored = saved.Find(amountKey)) {
        try {
            count = stored->ToInt();
        } catch (const std::exception&) {
            count = 0;
        }
    }
    for (int index = 0; index < count; ++index) {
        const Value* stored = saved.Find(Concat(keyStart, index, "]"));
        const std::string code = stored ? stored->ToString() : std::string();
        if (!code.empty() && !HoldsCode(codes, code)) codes.push_back(code);
    }
}

void SaveCodes(const Value& saved, std::string_view amountKey, std::string_view keyStart,
               const std::vector<std::string>& codes) {
    // An empty list writes no amount at all, which LoadCodes reads as 0.
    if (codes.empty()) return;
    saved.Set(amountKey, static_cast<int>(codes.size()));
    for (size_t index = 0; index < codes.size(); ++index) saved.Set(Concat(keyStart, index, "]"), codes[index]);
}

}  // namespace

bool IncomingRewardsManager::IsAvailableForThisPlatform() const { return !PlatformUtils::Instance().IsConsole; }

void IncomingRewardsManager::ApplyRemoteConfig(RemoteConfigManager& provider) {
    if (PlatformUtils::Instance().IsConsole) return;
    mEnabled = provider.GetVariableBoolean("IncomingRewards.Enabled", mEnabled);
    if (!mEnabled) return;
    const Value rewards = provider.GetVariableObject(kRewardsKey);
    if (!rewards.IsMap()) return;
    for (const auto& [code, entry] : rewards.AsMap()) {
        // The map only supplies the codes; each field is read by its full key, such as
        // IncomingRewards.Rewards.ABC.RewardSku for the code ABC.
        const std::string prefix = Concat("IncomingRewards.Rewards.", code);
        if (provider.GetVariableBoolean(prefix + ".Disabled", false)) continue;
        RewardDef reward{code, provider.GetVariableString(prefix + ".RewardSku", "none"),
                         provider.GetVariableInt(prefix + ".RewardAmount", 0)};
        const std::string expireDate = provider.GetVariableString(prefix + ".ExpireDate", "");
        if (!expireDate.empty()) {
            try {
                reward.expireDate = DateTime::Parse(expireDate);
            } catch (const std::exception& error) {
                // The reward is still added after a bad date and keeps the default expireDate of
                // RewardDef, as it does with no date.
                ZQ::IncomingRewards.Error(Concat("ERROR parsing 'ExpireDate' at KEY '", code,
                                                 "' must be formated as [yyyy-MM-dd hh:mm]", error.what()));
            }
        }
        // The first definition of a code wins, so applying the config again does not change
        // rewards already known.
        if (mAllRewardsDef.contains(code)) {
            ZQ::IncomingRewards.Error(Concat("ERROR: Duplicated 'rewardCode': '", code));
        } else {
            mAllRewardsDef.emplace(code, std::move(reward));
        }
    }
}

void IncomingRewardsManager::OnDeepLinkReceived(const Value& deepLink) {
    if (!deepLink.IsMap() || !mEnabled || deepLink["task"].ToString() != "reward") return;
    const std::string code = deepLink["code"].ToString();
    // Codes in mGivenRewards are let through: one given in an earlier session can then get the
    // popup for a reward already given.
    if (code.empty() || HoldsCode(mIncomingRewards, code) || HoldsCode(mAlreadyProcessedRewards, code)) return;
    mIncomingRewards.push_back(code);
}

bool IncomingRewardsManager::TryDisplayIncomingRewardPopup() {
    if (!mEnabled || mIncomingRewards.empty()) return false;
    return GiveReward(mIncomingRewards.front());
}

void IncomingRewardsManager::Forget(const std::string& code) {
    std::erase(mIncomingRewards, code);
    Rozu::SaveGame();
}

bool IncomingRewardsManager::GiveReward(const std::string& code) {
    if (!HoldsCode(mAlreadyProcessedRewards, code)) mAlreadyProcessedRewards.push_back(code);
    // Looked up before any Forget call, because `code` can refer to the front of mIncomingRewards,
    // which Forget erases.
    const auto definition = mAllRewardsDef.find(code);
    if (HoldsCode(mGivenRewards, code)) {
        Forget(code);
        if (definition == mAllRewardsDef.end()) return false;
        const auto popup = PopupManager::Instance()->GetPopup<Popup_IncomingReward>(EPopupType::IncomingReward);
        popup->Setup(definition->second, /*alreadyGiven=*/true);
        popup->ShowPopup();
        return true;
    }
    if (definition != mAllRewardsDef.end() && definition->second.expireDate >= DateTime::Now()) {
        const auto popup = PopupManager::Instance()->GetPopup<Popup_IncomingReward>(EPopupType::IncomingReward);
        popup->Setup(definition->second, /*alreadyGiven=*/false);
        // The callback holds its own copy of the code, since CollectReward erases the pending
        // entry that the reference may point to. Until then the code stays pending, so a save made
        // while the popup is open keeps it.
        popup->ShowPopup({this, [this, code](ECloseAction) { CollectReward(code); }});
        return true;
    }
    // Reached by expired codes and by those without a definition; true tells the caller that a
    // message was shown.
    PopupManager::Instance()->showMessage("FE_POPUP_INCOMINGREWARDS_TITLE", "FE_POPUP_INCOMINGREWARDS_EXPIRED", {},
                                          false);
    Forget(code);
    return true;
}

void IncomingRewardsManager::CollectReward(const std::string& code) {
    const auto definition = mAllRewardsDef.find(code);
    if (definition == mAllRewardsDef.end() || HoldsCode(mGivenRewards, code)) return;
    const RewardDef& reward = definition->second;
    GameProgress::ApplyReward(reward.sku, reward.amount, nullptr, /*autoEquip=*/true);
    // Both lists change before the save, so that the paid reward and its code's move to the given
    // list are recorded together.
    std::erase(mIncomingRewards, code);
    mGivenRewards.push_back(code);
    Rozu::SaveGame();
    if (reward.sku == "Coins")
        TarvoAnalytics::ReportCoinsCollected(reward.amount, TarvoAnalytics::CURRENCY_SOURCES::IncomingReward);
    if (reward.sku == "Gems")
        TarvoAnalytics::ReportGemsCollected(reward.amount, TarvoAnalytics::CURRENCY_SOURCES::IncomingReward);
}

Value IncomingRewardsManager::Save() const {
    const Value saved = Value::NewMap();
    SaveCodes(saved, "givenCodesAmount", "givenCode[", mGivenRewards);
    SaveCodes(saved, "incomingCodesAmount", "incomingCode[", mIncomingRewards);
    return saved;
}

void IncomingRewardsManager::Load(const Value& saved) {
    LoadCodes(saved, "givenCodesAmount", "givenCode[", mGivenRewards);
    LoadCodes(saved, "incomingCodesAmount", "incomingCode[", mIncomingRewards);
}
