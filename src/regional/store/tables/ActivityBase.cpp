#include "regional/store/tables/ActivityBase.h"

#include "regional/store/tables/ExcelTableImpl.h"
#include "regional/store/tables/IAPAndroid.h"
#include "regional/store/tables/keyword.h"

namespace ClientExcelData {

template class ExcelTable<ActivityBase>;
template class ExcelTable<keyword>;

namespace {

template <class Item>
std::string ListJson(const std::vector<Item>& list) {
    return Json::Write(Value::ListOf(list));
}

std::vector<uint64_t> NumbersFromJson(std::string_view json) {
    std::vector<uint64_t> list;
    const Value parsed = Json::Parse(json);
    for (const Value& item : parsed.AsList()) list.push_back(static_cast<uint64_t>(item.ToInt64()));
    return list;
}

std::vector<std::string> TextsFromJson(std::string_view json) {
    std::vector<std::string> list;
    const Value parsed = Json::Parse(json);
    for (const Value& item : parsed.AsList()) list.push_back(item.ToString());
    return list;
}

}  // namespace

std::vector<Column<ActivityBase>> ActivityBase::MakeColumns() {
    using T = ActivityBase;
    return {
        {"id", &T::id},
        {"activityClass", &T::activityClass},
        {"activityType", &T::activityType},
        {"tipsDesc", &T::tipsDesc},
        {"startTime", &T::startTime},
        {"endTime", &T::endTime},
        {"activityDesc", &T::activityDesc},
        {"finishTarget", &T::finishTarget},
        {"finishNum", &T::finishNum},
        {"finishDesc", &T::finishDesc},
        {"finishIcon", &T::finishIcon},
        {"finishName", &T::finishName},
        {"finishReward", &T::finishReward},
    };
}

void ActivityBase::AddJsonCompanions(const ActivityBase& row, const Value& object) {
    object.Set("finishNumJson", row.finishNumJson());
    object.Set("finishDescJson", row.finishDescJson());
    object.Set("finishIconJson", row.finishIconJson());
    object.Set("finishNameJson", row.finishNameJson());
    object.Set("finishRewardJson", row.finishRewardJson());
}

std::string ActivityBase::finishNumJson() const { return ListJson(finishNum); }
void ActivityBase::SetFinishNumJson(std::string_view json) { finishNum = NumbersFromJson(json); }
std::string ActivityBase::finishDescJson() const { return ListJson(finishDesc); }
void ActivityBase::SetFinishDescJson(std::string_view json) { finishDesc = TextsFromJson(json); }
std::string ActivityBase::finishIconJson() const { return ListJson(finishIcon); }
void ActivityBase::SetFinishIconJson(std::string_view json) { finishIcon = TextsFromJson(json); }
std::string ActivityBase::finishNameJson() const { return ListJson(finishName); }
void ActivityBase::SetFinishNameJson(std::string_view json) { finishName = TextsFromJson(json); }
std::string ActivityBase::finishRewardJson() const { return ListJson(finishReward); }
void ActivityBase::SetFinishRewardJson(std::string_view json) { finishReward = TextsFromJson(json); }

std::vector<Column<keyword>> keyword::MakeColumns() { return {{"id", &keyword::id}, {"name", &keyword::name}}; }

void ExcelDataManager::readAllData() {
    ActivityBase::readAllData();
    IAPAndroid::readAllData();
    IAPIOS::readAllData();
}

}  // namespace ClientExcelData
