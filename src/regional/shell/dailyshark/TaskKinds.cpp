/*
 * Defines how each kind of daily task turns an event into progress, and how the duel task claims
 * its points. Some kinds count runs, some keep the best value of a single run, some add up amounts
 * over the day, and the visit task completes when the menu opens within its hours. They store
 * through setValue, which refuses once the target is reached, so the returned flag says whether
 * there is something to save. The duel task also supplies a claimer that asks the server before
 * its reward counts as paid.
 */
#include <algorithm>
#include <limits>

#include "analytics/tracking/QRVTracking.h"
#include "app/localization/Localization.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPointController.h"
#include "regional/identity/QRVConnectionManager.h"
#include "regional/identity/QRVProtocol.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/dailyshark/TaskKinds.h"
#include "regional/shell/dailyshark/TaskTime.h"
#include "regional/shell/keys/TextKey.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/save/UserDataKey.h"

namespace QRV {

namespace {

// Lower than the priorities in Task, so the visit card comes before the others.
constexpr int kVisitFirst = 1;
constexpr int kErrAlreadyClaimed = 80;  // the server paid this day's points before
constexpr const char* kPointsKey = "pvppoint";

/// The "errcode" of a reply as a number, or nothing.
std::optional<int64_t> ErrorCodeOf(const Value& error) {
    try {
        // A code that can't be read as a number ends as nullopt, which equals no error code, so
        // the caller treats it as an ordinary failure.
        return error["errcode"].ToInt64();
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace

REGISTER(TaskPlay) {}
REGISTER(TaskCoin) {}
REGISTER(TaskScore) {}
REGISTER(TaskSurvive) {}
REGISTER(TaskEat) {}
REGISTER(TaskSave) {}
REGISTER(TaskCollect) {}
REGISTER(TaskPVP) {}
REGISTER(TaskTime) {
    FIELD(hourStart);
    FIELD(hourEnd);
}

// The mode is tested first, so a duel or a menu opening doesn't add to the count.
bool TaskPlay::fireEvent(const QRVTaskEvent& event) { return event.gameMode == GameMode::PVE && setValue(Value() + 1); }

// Keeps the best run instead of a sum: with 300 stored, a run of 200 changes nothing and one of
// 400 replaces it.
bool TaskCoin::fireEvent(const QRVTaskEvent& event) { return event.coin > Value() && setValue(event.coin); }

bool TaskScore::fireEvent(const QRVTaskEvent& event) {
    constexpr int64_t kMost = std::numeric_limits<int>::max();
    // The score is limited while still 64 bits wide, since narrowing it first could give a wrong
    // number: 3,000,000,000 is stored as 2,147,483,647.
    return event.score > Value() && setValue(static_cast<int>(std::min(event.score, kMost)));
}

bool TaskSurvive::fireEvent(const QRVTaskEvent& event) { return event.second > Value() && setValue(event.second); }

// Adds to the day's total. A zero is skipped so that it isn't taken for a change, which would
// cause a needless save.
bool TaskEat::fireEvent(const QRVTaskEvent& event) { return event.prey != 0 && setValue(Value() + event.prey); }

bool TaskSave::fireEvent(const QRVTaskEvent& event) { return event.save != 0 && setValue(Value() + event.save); }

bool TaskCollect::fireEvent(const QRVTaskEvent& event) {
    return event.treasure != 0 && setValue(Value() + event.treasure);
}

bool TaskPVP::fireEvent(const QRVTaskEvent& event) { return event.gameMode == GameMode::PVP && setValue(Value() + 1); }

void TaskPVP::doing() {
    QRVTracking::Instance()->entrancePVP("TaskPVP");
    QRVPVPManager::Instance()->TryOpenPVPMenu();
}

// Task::claim passes this on to the reward type, and the points reward calls it in place of paying
// locally.
TaskRewardType::Claimer TaskPVP::rewardClaimer() { return {this, &TaskPVP::ClaimPoints}; }

void TaskPVP::ClaimPoints(ResultCallback callback) {
    const Handle<QRVPVPManager> duels = QRVPVPManager::Instance();
    // The request needs a user id and the profile, so without them the claim fails at once and
    // nothing is sent.
    if (!duels->HasUserID() || !duels->hasQRVProfile()) {
        callback(TaskRewardType::Result::Fail);
        return;
    }
    ZQEAPI::SetIsSpinnerRunning(true);
    // Sends the stored task day, the one this progress was counted for, even if the clock has
    // since passed 05:00.
    const std::string day = QRVTool::getUserDataByKey(UserDataKey::taskKey, "");
    QRVConnectionManager::Instance()->SendParamsHttpRequest(
        QRVProtocol::DAILY_EVENT, {duels->UserID(), TID(), day}, {}, {},
        {this, [this, callback](const engine::Value& request,
                                const engine::Value& response) { OnPointsAnswered(request, response, callback); }},
        "Post", /*withAuth=*/true);
}

void TaskPVP::OnPointsAnswered(const engine::Value&, const engine::Value& response, ResultCallback callback) {
    using Result = TaskRewardType::Result;
    // Switched off before the reply is examined, so every outcome below leaves the spinner
    // stopped.
    ZQEAPI::SetIsSpinnerRunning(false);
    if (!response.IsMap()) {
        callback(Result::Fail);
    } else if (!response.Contains("err") && response.Contains("data")) {
        // The reply's data goes to the point controller before success is passed on.
        QRVManager::Instance()->pointController->parsePoint(response["data"], kPointsKey);
        callback(Result::Success);
    } else if (response.Contains("err") && ErrorCodeOf(response["err"]) == kErrAlreadyClaimed) {
        // The points were granted by an earlier request, so the task may be marked as claimed, but
        // this reply's data is not parsed.
        callback(Result::Success);
    } else {
        callback(Result::Fail);
    }
}

std::string TaskTime::Description() const {
    return Format(Localization::instance()->Get(TextKey::taskDescription(TID())), TimeStart(), TimeEnd(), reward.value,
                  Localization::instance()->Get(TextKey::coins));
}

// Until it is claimed the visit stays first, even outside its hours; once claimed, the common rule
// puts it last.
int TaskTime::priority() const { return isClaimed() ? Task::priority() : kVisitFirst; }

bool TaskTime::fireEvent(const QRVTaskEvent& event) {
    // The results of a run carry the zero date and don't count as a visit.
    if (event.serverTime == DateTime::MinValue()) return false;
    const int hour = event.serverTime.Hour();
    // The end hour is excluded: a window from 12 to 14 accepts 12:00 to 13:59. The start must be
    // the smaller number, or no hour fits. One visit stores the whole target and so completes the
    // task.
    return hourStart <= hour && hour < hourEnd && setValue(total);
}

}  // namespace QRV
