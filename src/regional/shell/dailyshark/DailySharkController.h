#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"
#include "regional/shell/dailyshark/Task.h"

namespace QRV {

/// Keeps the daily shark tasks: the task components under its object, the day they count for, which turns at 05:00 on
/// the regional clock, and the facts of each run and of each opening of the daily shark menu that it gives them.
class DailySharkController : public Component {
public:
    static constexpr const char* TrackingKeyPrefix = "DT_";

    const std::vector<Handle<Task>>& Tasks() const { return tasks; }
    /// Whether the regional clock is ready.
    bool isActive() const;
    bool hasRewardClaim() const;
    /// At the results of a run. Saves when the day turned or a task changed.
    void fireGameOver(int coin, int64_t score, int second, int prey, int save, int treasure, GameMode gameMode);
    /// When the daily shark menu opens. True when the day turned or a task changed; the caller saves.
    bool fireCheckToResetTask();
    /// In order of priority: an unclaimed visit, then what can be claimed, what is under way, locked and claimed.
    void rebuildTasks();
    /// The day of that moment, "yyyyMMdd", which begins at 05:00.
    static std::string getKey(DateTime time);
    /// Forgets the stored day's progress and claims once the day has turned.
    bool checkToResetTask();
    bool doFire(const QRVTaskEvent& event);

    std::vector<Handle<Task>> tasks;

private:
    void Awake() override;

    REGISTERED(DailySharkController, Component);
};

}  // namespace QRV
