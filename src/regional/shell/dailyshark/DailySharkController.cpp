/*
 * Passes game facts to the task components and starts a fresh task day when the stored day key
 * differs from today's. Both entry points do nothing until the regional clock is ready, then check
 * the day first and deliver the event second. The results of a run are saved here, while the
 * menu's opening reports the change to its caller.
 */
#include "regional/shell/dailyshark/DailySharkController.h"
#include "engine/core/Register.h"

#include "app/boot/Rozu.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/save/UserDataKey.h"
#include "regional/shell/time/ServerTimeManager.h"

namespace QRV {

namespace {

constexpr double kDayTurnsAtHour = 5;

}  // namespace

REGISTER(DailySharkController) {}

void DailySharkController::Awake() {
    // Tasks on inactive objects are collected too.
    for (const Handle<Task>& task : GetComponentsInChildren<Task>(Inactive::Include)) tasks.push_back(task);
}

bool DailySharkController::isActive() const { return ServerTimeManager::Instance()->isReady; }

bool DailySharkController::hasRewardClaim() const {
    return std::ranges::any_of(tasks, [](const Handle<Task>& task) { return task->canClaim(); });
}

void DailySharkController::fireGameOver(int coin, int64_t score, int second, int prey, int save, int treasure,
                                        GameMode gameMode) {
    if (!isActive()) return;
    // The day is checked before the event is delivered, because the reset wipes the stored
    // progress and would take this run's results with it.
    const bool reset = checkToResetTask();
    const bool changed = doFire({.coin = coin,
                                 .score = score,
                                 .second = second,
                                 .prey = prey,
                                 .save = save,
                                 .treasure = treasure,
                                 .gameMode = gameMode});
    if (reset || changed) Rozu::SaveGame();
}

bool DailySharkController::fireCheckToResetTask() {
    if (!isActive()) return false;
    const bool reset = checkToResetTask();
    // Only the time is filled in, so the counts stay zero and the mode stays Init, which the tasks
    // that count runs ignore.
    const bool changed = doFire({.serverTime = ServerTimeManager::Now()});
    return reset || changed;
}

void DailySharkController::rebuildTasks() {
    // Sorts the list itself by ascending priority, so an index into the tasks may mean another
    // task after this call.
    for (size_t i = 0; i + 1 < tasks.size(); ++i) {
        for (size_t j = i + 1; j < tasks.size(); ++j) {
            if (tasks[j]->priority() < tasks[i]->priority()) std::swap(tasks[i], tasks[j]);
        }
    }
}

std::string DailySharkController::getKey(DateTime time) {
    // Moving the time back five hours makes the date change at 05:00: 04:59 on the 2nd gives the
    // 1st, 05:00 gives the 2nd.
    return time.AddHours(-kDayTurnsAtHour).ToString("yyyyMMdd", Culture::Invariant());
}

bool DailySharkController::checkToResetTask() {
    const std::string today = getKey(ServerTimeManager::Now());
    if (QRVTool::getUserDataByKey(UserDataKey::taskKey, "") == today) return false;
    QRVTool::setUserDataDictionaryByKey(UserDataKey::task, Value::NewMap());
    QRVTool::setUserDataByKey(UserDataKey::taskKey, today);
    return true;
}

bool DailySharkController::doFire(const QRVTaskEvent& event) {
    bool changed = false;
    // The task is called before the flag is tested, so a change in one task does not keep the
    // later ones from getting the event.
    for (const Handle<Task>& task : tasks) changed = task->fireEvent(event) || changed;
    return changed;
}

}  // namespace QRV
