/*
 * Describes the activity table's columns to the shared table code and converts activity records to
 * and from JSON. Packed rows come in through MakeColumns and the ExcelTable bodies; server records
 * come in through FromJson, which makes a separate row and does not add it to the table. The five
 * list fields also travel as JSON text, and the helpers at the top convert them in both
 * directions. A new column has to be added to both MakeColumns and FromJson, and a list column to
 * AddJsonCompanions as well.
 */
#include "regional/store/tables/ActivityBase.h"

#include "regional/store/tables/ExcelTableImpl.h"
#include "regional/store/tables/IAPAndroid.h"
#include "regional/store/tables/keyword.h"

namespace ClientExcelData {

// The bodies in ExcelTableImpl.h are compiled here for these two classes, so code that includes
// only ExcelTable.h can link against them.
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
    // ReadRow reads values by position, without names, so this order must be the packed file's:
    // swapping two entries would put values into the wrong fields. The position is also the
    // column's index in propList: id is 0, activityClass is 1.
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
    // ToJson has already set each list as an array under its own name; this adds the same array as
    // text, so a finishNum of 10 and 20 also appears as a string under finishNumJson.
    object.Set("finishNumJson", row.finishNumJson());
    object.Set("finishDescJson", row.finishDescJson());
    object.Set("finishIconJson", row.finishIconJson());
    object.Set("finishNameJson", row.finishNameJson());
    object.Set("finishRewardJson", row.finishRewardJson());
}

Ref<ActivityBase> ActivityBase::FromJson(const Value& object) {
    if (!object.IsMap()) throw CastError("an activity is not an object");
    const Ref<ActivityBase> row = New<ActivityBase>();
    // Absent members fall back to empty text or 0, so a partial record is accepted.
    row->id = object.GetOr("id", "");
    row->activityClass = object.GetOr("activityClass", 0);
    row->activityType = object.GetOr("activityType", 0);
    row->tipsDesc = object.GetOr("tipsDesc", "");
    row->startTime = object.GetOr("startTime", "");
    row->endTime = object.GetOr("endTime", "");
    row->activityDesc = object.GetOr("activityDesc", "");
    row->finishTarget = object.GetOr("finishTarget", "");
    const auto list = [&object](const char* name, void (ActivityBase::*fromText)(std::string_view),
                                ActivityBase& into) {
        const Value& member = object[name];
        // An array wins over the text form. It is written back to text so that one setter handles
        // both; with neither present, the list stays empty.
        if (member.IsList()) return (into.*fromText)(Json::Write(member));
        const Value& text = object[std::string(name) + "Json"];
        if (!text.IsNull()) (into.*fromText)(text.ToString());
    };
    list("finishNum", &ActivityBase::SetFinishNumJson, *row);
    list("finishDesc", &ActivityBase::SetFinishDescJson, *row);
    list("finishIcon", &ActivityBase::SetFinishIconJson, *row);
    list("finishName", &ActivityBase::SetFinishNameJson, *row);
    list("finishReward", &ActivityBase::SetFinishRewardJson, *row);
    return row;
}

std::string ActivityBase::finishNumJson() const { return ListJson(finishNum); }
// The new list is built in full before it is assigned, so a parse that throws leaves the old one
// in place. The setters replace a list and do not append to it.
void ActivityBase::SetFinishNumJson(std::string_view json) { finishNum = NumbersFromJson(json); }
std::string ActivityBase::finishDescJson() const { return ListJson(finishDesc); }
void ActivityBase::SetFinishDescJson(std::string_view json) { finishDesc = TextsFromJson(json); }
std::string ActivityBase::finishIconJson() const { return ListJson(finishIcon); }
void ActivityBase::SetFinishIconJson(std::string_view json) { finishIcon = TextsFromJson(json); }
std::string ActivityBase::finishNameJson() const { return ListJson(finishName); }
void ActivityBase::SetFinishNameJson(std::string_view json) { finishName = TextsFromJson(json); }
std::string ActivityBase::finishRewardJson() const { return ListJson(finishReward); }
void ActivityBase::SetFinishRewardJson(std::string_view json) { finishReward = TextsFromJson(json); }

// The id column is required: readAllData keys the rows by the field of that name.
std::vector<Column<keyword>> keyword::MakeColumns() { return {{"id", &keyword::id}, {"name", &keyword::name}}; }

void ExcelDataManager::readAllData() {
    // A missing activity table is logged and the product tables still load; a repeated activity id
    // throws, and they do not.
    ActivityBase::readAllData();
    IAPAndroid::readAllData();
    IAPIOS::readAllData();
}

}  // namespace ClientExcelData
