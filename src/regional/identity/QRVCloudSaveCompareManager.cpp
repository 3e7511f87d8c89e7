/*
 * Does two jobs each time upDateFun is called: it notes one moment of server time when asked to,
 * and it checks the online state at intervals.
 */
#include "regional/identity/QRVCloudSaveCompareManager.h"

#include "app/boot/Rozu.h"
#include "foundation/logging/ZQ.h"
#include "regional/identity/Interval.h"
#include "regional/identity/QRVPostTool.h"
#include "regional/shell/time/ServerTimeManager.h"

namespace {
constexpr size_t kMomentsKept = 3;
constexpr int64_t kServerZoneTicks = 288'000'000'000;  // eight hours
}  // namespace

void QRVCloudSaveCompareManager::upDateFun() {
    // The request stays set until the server time is known, so an early one is delayed, not lost.
    if (needAdd && QRV::ServerTimeManager::Instance()->serverTimeInited) NoteMoment();
    if (HasIntervalPassed(nowTime, DateTime::Now(), intervalTime)) PostTool::QRVPostTool::checkOnline();
}

void QRVCloudSaveCompareManager::NoteMoment() {
    needAdd = false;
    // The oldest moment goes first: a, b, c followed by d leaves b, c, d.
    if (newUserTimeList.size() >= kMomentsKept) newUserTimeList.erase(newUserTimeList.begin());
    newUserTimeList.push_back(ToText(QRV::ServerTimeManager::Instance()->serverTimeData.Ticks()));
    Rozu::SaveGame();
}

void QRVCloudSaveCompareManager::deleteTimeDebug() const {
    for (const std::string& entry : newUserTimeList) {
        const int64_t ticks = TryParseInt64(entry).value_or(0);
        // An entry that is no number was read as 0 and is skipped here too. The lower bound keeps
        // the subtraction below from going negative.
        if (ticks < kServerZoneTicks || ticks > DateTime::kMaxTicks) continue;
        const DateTime moment = DateTime::FromTicks(ticks - kServerZoneTicks, DateTimeKind::Utc).ToLocalTime();
        ZQ::External.Log("有云存档但本地是新号 " + moment.ToString("yyyy-MM-dd HH:mm:ss"));
    }
}
