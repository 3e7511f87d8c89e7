/*
 * Runs one timed mission's clock and turns its reward and its chosen sharks into text and back.
 * Reading the time left also drives the mission: GetTimeLeft is where a running mission becomes
 * completed and its reward ready, so it has to be called for that to happen. The reward and shark
 * strings written for a save have the same form that the matching readers take, so the two sides
 * must change together.
 */
#include <charconv>

#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "foundation/logging/ZQ.h"
#include "foundation/utilities/UtilValues.h"
#include "liveops/rewards/AFKManager.h"
#include "regional/shell/time/ServerTimeManager.h"

namespace {

constexpr std::string_view kItemSkuPlaceholder = "<item_sku>";
constexpr double kMissionSecondsPerHour = 3600;

/// Whole seconds, with a negative span counted as none and the int range kept.
int WholeSeconds(double seconds) {
    return static_cast<int>(std::clamp(std::trunc(seconds), 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

// The text depends on the state: the full duration while waiting, the remaining time while
// running, and nothing once completed. The call that finds the time used up still returns a zero
// time; the next one returns the empty string.
std::string AFKManager::AFKMission::GetTimeLeft() {
    const double durationSeconds = mDuration * kMissionSecondsPerHour;
    switch (mState) {
        case EState::Waiting:
            return Localization::instance()->Get("FE_POPUP_EXPEDITIONS_DURATION_SHORT",
                                                 Util::TimeLeftToString2Units(WholeSeconds(durationSeconds)));
        case EState::InProgress: {
            const DateTime now = QRV::ServerTimeManager::Now();
            const double left = (mStartedTime.AddSeconds(durationSeconds) - now).TotalSeconds();
            if (left <= 0) {
                mState = EState::Completed;
                // Only a locked reward is made ready, so one in another state keeps it, and the
                // start time is then left alone too.
                if (mReward && mReward->mState == Reward::EState::Locked) {
                    mReward->mState = Reward::EState::Ready;
                    mStartedTime = now;  // the completion, from which a renewal counts a day
                }
            }
            // The share of time still left, not the share done: 900 seconds left of 3600 gives
            // 0.25. The test avoids a division by zero for a mission without duration.
            Progress = durationSeconds > 0 ? static_cast<float>(left / durationSeconds) : 0;
            return Util::TimeLeftToString2Units(WholeSeconds(left));
        }
        case EState::Completed: return {};
    }
    return {};
}

void AFKManager::AFKMission::AddSelectedShark(SharkType shark) {
    if (!m_selectedSharks) m_selectedSharks.emplace();
    m_selectedSharks->push_back(shark);
}

// For example, "Coins:500" gives sku "Coins" and amount 500, and a third field becomes the main
// reward. Empty text leaves no reward at all, while malformed text leaves a fresh Reward with its
// default values, so callers can tell the two apart by the null.
void AFKManager::AFKMission::ReadRewardString(const std::string& text) {
    if (text.empty()) {
        ZQ::Afk.Error(Format("rewardStr in null for AFKMission with distribution {0}", m_difficulty));
        mReward = nullptr;
        return;
    }
    mReward = New<Reward>();
    const std::vector<std::string> fields = Text::Split(text, ':');
    int amount = 0;
    // The field count is tested first because fields[1] does not exist in a text without a colon.
    const auto [end, error] = fields.size() < 2
                                  ? std::from_chars_result{nullptr, std::errc::invalid_argument}
                                  : std::from_chars(fields[1].data(), fields[1].data() + fields[1].size(), amount);
    if (fields.size() < 2 || error != std::errc{} || end != fields[1].data() + fields[1].size()) {
        // An amount that is no whole number is as unusable as a missing one.
        ZQ::Afk.Error(Format("rewardStr has wrong format with distribution {0}", m_difficulty));
        return;
    }
    mReward->mRewardSku = fields[0];
    mReward->mRewardAmount = amount;
    if (fields.size() >= 3) {
        if (fields[2] != kItemSkuPlaceholder) {
            mReward->mMainRewardSku = fields[2];
        } else if (const Handle<AFKManager>& manager = AFKManager::Instance()) {
            // The placeholder is replaced by a concrete item here, so GetRewardsForSave writes
            // that item and a reload does not draw another.
            mReward->mMainRewardSku = manager->GetRandomItemReward().value_or("");
        }
    }
}

std::string AFKManager::AFKMission::GetRewardsForSave() const {
    if (!mReward) return {};
    if (mReward->mMainRewardSku.empty()) return Format("{0}:{1}", mReward->mRewardSku, mReward->mRewardAmount);
    return Format("{0}:{1}:{2}", mReward->mRewardSku, mReward->mRewardAmount, mReward->mMainRewardSku);
}

void AFKManager::AFKMission::ReadSelectedSharks(const std::string& text) {
    // Empty text leaves the present selection as it was; other text replaces it whole.
    if (text.empty()) return;
    m_selectedSharks.emplace();
    for (const std::string& name : Text::Split(text, ','))
        m_selectedSharks->push_back(SharkStats::ParseSharkType(name));
}

std::string AFKManager::AFKMission::SaveSelectedSharks() const {
    if (!m_selectedSharks) return {};
    std::string text;
    for (const SharkType shark : *m_selectedSharks) {
        if (!text.empty()) text += ',';
        text += EnumName(shark);
    }
    return text;
}
