/*
 * Holds what the daily tasks have in common: progress and claim flag stored under the task's id,
 * the unlock test, the sort priority and the payment of the reward. Event handlers of the task
 * kinds store progress through setValue, and the menu later calls claim, which hands the payment
 * to the reward type. The outcome comes back in OnClaimed, which records it, informs the player
 * and then passes it on to the menu.
 */
#include "regional/shell/dailyshark/Task.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "analytics/tracking/QRVTracking.h"
#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/keys/TextKey.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/save/UserDataKey.h"
#include "regional/shell/widgets/QRVTipReward.h"
#include "ui/framework/PopupManager.h"

REGISTER(StringInt) {
    FIELD(key);
    FIELD(value);
}

namespace QRV {

namespace {

// Lower values are sorted to the front. The value 1 is left free for the unclaimed visit task,
// which sets its own priority.
enum TaskPriority { kClaimable = 2, kInProgress = 3, kLocked = 4, kClaimed = 5 };

constexpr const char* kItemOverflowText = "QRV_SHARKDAILY_TIP_ITEMMAX";
constexpr const char* kPrizeEventId = "dailytask";
constexpr const char* kTrackingKeyPrefix = "DT_";

std::string Text(std::string_view key) { return Localization::instance()->Get(key); }

}  // namespace

REGISTER(Task) {
    FIELD(total);
    FIELD(reward);
    FIELD(sharkMin);
}

// The reward key from content is resolved here once; a key that fits no currency or shop item
// throws.
void Task::Awake() { rewardType = TaskRewardType::createTaskRewardType(reward.key); }

bool Task::isActive() const {
    // Sharks are compared by their enum order, so owning a higher shark also unlocks the task.
    return static_cast<int>(SharkStats::OfRoot()->GetHighestOwnedShark()) >= static_cast<int>(sharkMin);
}

std::string Task::LockTip() const {
    return Localization::instance()->Get(TextKey::taskLockTip, QRVTool::sharkStats(sharkMin)->LocalisedName());
}

std::string Task::Description() const { return Localization::instance()->Get(TextKey::taskDescription(TID()), total); }

int Task::priority() const {
    // The claim is tested first, so a claimed task sorts last whatever its other states.
    if (isClaimed()) return kClaimed;
    if (!isActive()) return kLocked;
    return isDone() ? kClaimable : kInProgress;
}

void Task::doing() { ZQEAPI::startGame(/*checkShark=*/true); }

int Task::Value() const { return QRVTool::getUserDataByKey(UserDataKey::taskValue(TID()), 0); }

bool Task::isClaimed() const { return QRVTool::getUserDataByKey(UserDataKey::taskClaimed(TID()), 0) > 0; }

bool Task::setValue(int value) {
    // Refusing writes once the target is reached keeps the completion report to one per task day.
    // With a target of 10 and 8 stored, 12 is stored uncapped and reported; a later call returns
    // false and changes nothing.
    if (Value() >= total) return false;
    QRVTool::setUserDataByKey(UserDataKey::taskValue(TID()), value);
    if (value >= total) QRVTracking::Instance()->dailyMissionCompleted(TID());
    return true;
}

Ref<Sprite> Task::RewardIcon() const { return rewardType->Icon(); }

void Task::claim(ResultCallback callback) {
    // The claimer is null unless the task kind supplies one; the reward type decides whether to
    // use it.
    rewardType->add(reward.value,
                    {this, [this, callback](TaskRewardType::Result result) { OnClaimed(result, callback); }},
                    rewardClaimer());
}

void Task::OnClaimed(TaskRewardType::Result result, ResultCallback callback) {
    using Result = TaskRewardType::Result;
    if (result == Result::Overflow) {
        PopupManager::Instance()->OpenShowMessage(
            Text(TextKey::propsOverflow),
            Localization::instance()->Get(kItemOverflowText, rewardType->LocalisedName()));
    } else if (result == Result::Fail) {
        PopupManager::Instance()->showMessage(TextKey::noNetPrevilegeCard, TextKey::pointClaimFail, nullptr,
                                              /*alwaysShowCloseButton=*/true);
    } else if (result == Result::Success) {
        // The flag is set on success alone, so after an overflow or a failure the task can still
        // be claimed.
        QRVTool::setUserDataByKey(UserDataKey::taskClaimed(TID()), 1);
        QRVTipReward::show({{RewardDescription(), rewardType->Icon()}});
        TarvoAnalytics::ReportLiveEventPrizeCollected(kPrizeEventId, kTrackingKeyPrefix + TID(),
                                                      rewardType->CurrencyType(), reward.value,
                                                      rewardType->VirtualGood(), 0);
    }
    // Called for every result and after the flag is written, because the menu reads the flag again
    // when it refills the cards.
    callback(result);
}

}  // namespace QRV
