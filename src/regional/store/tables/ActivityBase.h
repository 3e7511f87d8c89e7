#pragma once

#include "regional/store/tables/ExcelTable.h"

namespace ClientExcelData {

/// The celebration activities: a row an activity, in stages. The server sends the same records as JSON.
class ActivityBase : public ExcelTable<ActivityBase> {
public:
    static constexpr const char* kName = "ActivityBase";
    static constexpr const char* kFileName = "ActivityBase.xlsx";
    static std::vector<Column<ActivityBase>> MakeColumns();
    static void AddJsonCompanions(const ActivityBase& row, const Value& object);
    /// The record as the activity server sends it: a list may come as a JSON array or as its text under the list's
    /// name and "Json". Throws for a member of the wrong kind.
    static Ref<ActivityBase> FromJson(const Value& object);

    // The list columns as JSON array text.
    std::string finishNumJson() const;
    void SetFinishNumJson(std::string_view json);
    std::string finishDescJson() const;
    void SetFinishDescJson(std::string_view json);
    std::string finishIconJson() const;
    void SetFinishIconJson(std::string_view json);
    std::string finishNameJson() const;
    void SetFinishNameJson(std::string_view json);
    std::string finishRewardJson() const;
    void SetFinishRewardJson(std::string_view json);

    std::string id;
    int32_t activityClass = 0;  // 1 weekly, 2 monthly
    int32_t activityType = 0;
    std::string tipsDesc;
    std::string startTime;  // "yyyy-MM-dd HH:mm:ss"
    std::string endTime;
    std::string activityDesc;
    std::string finishTarget;
    std::vector<uint64_t> finishNum;  // a stage each, as are the lists below
    std::vector<std::string> finishDesc;
    std::vector<std::string> finishIcon;
    std::vector<std::string> finishName;
    std::vector<std::string> finishReward;
};

/// Loads the product and activity tables at once. Nothing calls it.
struct ExcelDataManager {
    static void readAllData();
};

}  // namespace ClientExcelData
