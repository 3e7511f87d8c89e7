#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "foundation/Prelude.h"
#include "regional/shell/dailyshark/KeyValue.h"
#include "regional/shell/dailyshark/TaskRewardType.h"
#include "sharks/SharkType.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace QRV {

ENUM(GameMode, Init, PVE, PVP);

/// One delivery of game facts to the daily tasks: a run's results, or the opening of the daily shark menu.
struct QRVTaskEvent {
    int coin = 0;
    int64_t score = 0;
    int second = 0;
    int prey = 0;
    int save = 0;
    int treasure = 0;
    GameMode gameMode = GameMode::Init;
    DateTime serverTime;  // the zero date for a run's results
};

/// A daily shark task: a target of the day, its reward and the shark needed to claim it. Its progress and claim are
/// kept in the save under its id, for the day that the controller keeps.
class Task : public Component {
public:
    using ResultCallback = TaskRewardType::ResultCallback;

    virtual std::string TID() const = 0;
    virtual std::string Description() const;
    virtual bool ShowProgressBar() const { return isActive(); }
    virtual bool ShowTip() const { return false; }
    virtual int priority() const;
    virtual TaskRewardType::Claimer rewardClaimer() { return nullptr; }
    /// What the row's go button does: a run, unless the kind says otherwise.
    virtual void doing();
    /// True when the event changed the task.
    virtual bool fireEvent(const QRVTaskEvent& event) = 0;

    bool isActive() const;
    std::string LockTip() const;
    int Total() const { return total; }
    int Value() const;
    bool isDone() const { return Value() >= total; }
    /// Writes the progress unless the task is done already; the first value to reach the target is reported.
    bool setValue(int value);
    Ref<Sprite> RewardIcon() const;
    int RewardAmount() const { return reward.value; }
    std::string RewardDescription() const { return "X" + std::to_string(reward.value); }
    bool isClaimed() const;
    bool canClaim() const { return isActive() && isDone() && !isClaimed(); }
    /// Pays the reward; the caller offers it only while `canClaim`. The game is not saved here.
    void claim(ResultCallback callback);

    int total = 1;
    StringInt reward;
    SharkType sharkMin = SharkType::reef;
    Ref<TaskRewardType> rewardType;

protected:
    void Awake() override;

private:
    void OnClaimed(TaskRewardType::Result result, ResultCallback callback);

    REGISTERED(Task, Component);
};

}  // namespace QRV
