/*
 * Collects the celebrations' progress on the device and uploads it in batches. Events go to both
 * celebration managers, which turn those that matter into increments; these are added up per
 * activity id in one stored JSON map. A regular call to `upDateFun` sends that map once per
 * interval and empties it. Replies are only checked and logged, and do not change the progress
 * shown.
 */
#include "regional/shell/celebrations/CelebrationDataReportManager.h"

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/platform/Preferences.h"
#include "foundation/logging/Debug.h"
#include "foundation/utilities/TarvoUtilities.h"
#include "regional/shell/celebrations/SummerCelebrationSeverData.h"
#include "regional/shell/celebrations/SummerCelebrationUIManager.h"
#include "regional/shell/celebrations/ZhongqiuCelebrationUIManager.h"
#include "regional/store/AppConfig.h"
#include "regional/store/HttpUtils.h"

namespace {

constexpr uint8_t kUploadOrder = 3;
constexpr int kUploadDone = 200;
constexpr int kUploadTimeoutSeconds = 50;

}  // namespace

void CelebrationDataReportManager::reportedData(ReportedSummerCelebrationType value, int num, std::string_view id) {
    // Both managers get the event, and each compares it with its own current records, so one event
    // can count for both celebrations.
    SummerCelebrationUIManager::Instance()->reportedData(value, num, id);
    ZhongqiuCelebrationUIManager::Instance()->reportedData(value, num, id);
}

void CelebrationDataReportManager::upDateFun() {
    if (!SummerCelebrationUIManager::Instance()->activityisOpen &&
        !ZhongqiuCelebrationUIManager::Instance()->nationalDayActivityisOpen) {
        return;
    }
    const DateTime now = DateTime::UtcNow();
    // The first call only starts the clock: the elapsed time is then zero, so with a positive
    // interval the first upload waits for a full one.
    if (nowTime == DateTime::MinValue()) nowTime = now;
    if ((now - nowTime).TotalSeconds() < intervalTime) return;
    nowTime = now;
    sendActivityProgress();
}

void CelebrationDataReportManager::sendActivityProgress() {
    const AppConfig& config = AppConfig::Instance();
    if (!Tarvo::TarvoUtilities::InternetReachable()) return;
    if (!config.summerCelebrationActivitySwitch() && !config.nationalDayCelebrationActivitySwitch()) return;
    // With nothing counted, no request is made.
    if (Preferences::GetString(summerCelebrationActivityReportedData).empty()) return;

    SummerCelebrationSeverData order{
        .OrderType = kUploadOrder, .Token = config.qrvPvPUserID() + "_zqe", .activityData = pendingIncrements()};
    // Emptied before the post, so that what is counted meanwhile goes with the next upload.
    Preferences::SetString(summerCelebrationActivityReportedData, "");
    HttpUtils::Post(config.summerCelebrationDataReq(), order.ToJson(),
                    {this, &CelebrationDataReportManager::OnUploaded},
                    {this, &CelebrationDataReportManager::OnUploadFailed}, kUploadTimeoutSeconds);
}

void CelebrationDataReportManager::OnUploaded(const std::string& text) {
    try {
        const Value reply = Json::Parse(text);
        // Text that parses but is not an object, such as a bare number, is logged in the same way
        // as broken JSON.
        if (!reply.IsMap()) throw engine::FormatError("not an object");
        const int recode = reply["recode"].ToInt();
        if (recode == kUploadDone) return;
        Debug::LogError(Concat(recode, " 庆典活动数据上报出错 ", reply["request"].ToString()));
    } catch (const Error& error) {
        Debug::LogError(Concat("庆典活动数据上报:request Error:", error.what()));
    }
}

void CelebrationDataReportManager::OnUploadFailed(const std::string& error) {
    Debug::LogError(Concat("庆典活动数据发送post请求失败", error));
}

Value CelebrationDataReportManager::pendingIncrements() {
    const std::string text = Preferences::GetString(summerCelebrationActivityReportedData);
    const Value increments = Value::NewMap();
    if (text.empty()) return increments;
    try {
        const Value stored = Json::Parse(text);
        for (const auto& [id, count] : stored.AsMap()) {
            // One bad entry rejects the whole map: with {"a": 2, "b": -1} the count for a is
            // dropped too. The stored text is then emptied, so the same error is not met at the
            // next read.
            if (count.ToInt64() < 0) throw engine::FormatError(Concat("a negative count for ", id));
            increments.Set(id, count.ToInt64());
        }
        return increments;
    } catch (const Error& error) {
        Debug::LogError(Concat("庆典活动数据无法读取, 已丢弃: ", error.what()));
        Preferences::SetString(summerCelebrationActivityReportedData, "");
        return Value::NewMap();
    }
}

void CelebrationDataReportManager::addPendingIncrement(const std::string& id, uint64_t amount) {
    const Value increments = pendingIncrements();
    // The cast cannot turn a negative count into a huge one, as `pendingIncrements` has already
    // refused those. A stored 5 and an amount of 3 are written back as 8; an id not seen before
    // starts from 0.
    const uint64_t before = increments.Contains(id) ? static_cast<uint64_t>(increments[id].ToInt64()) : 0;
    increments.Set(id, static_cast<int64_t>(before + amount));
    Preferences::SetString(summerCelebrationActivityReportedData, Json::Write(increments));
}
