/*
 * Turns the activity endpoint's JSON text into typed records. Parse insists on a map at the top
 * level, reads the scalar members with defaults, and passes the two map members to RecordsOf,
 * which converts each entry through the record type's own FromJson. Entries are converted at once,
 * so an exception from one of them ends the whole parse.
 */
#include "regional/shell/celebrations/SummerCelebrationRequest.h"

#include "engine/core/Json.h"
#include "regional/store/tables/ActivityBase.h"

namespace {

/// The records of a member that is a map, in the reply's order; nothing when it is absent or no map.
template <class Record>
std::optional<OrderedMap<std::string, Record>> RecordsOf(const Value& reply, const char* member) {
    // An empty map still gives a present value with no records, which callers can tell from an
    // absent member.
    if (!reply.Contains(member) || !reply[member].IsMap()) return std::nullopt;
    OrderedMap<std::string, Record> records;
    for (const auto& [key, entry] : reply[member].AsMap()) records.insert_or_assign(key, Record::FromJson(entry));
    return records;
}

}  // namespace

ActivityInfo ActivityInfo::FromJson(const Value& object) {
    return {.baseData = ClientExcelData::ActivityBase::FromJson(object["baseData"]),
            .startTime = object.GetOr("startTime", ""),
            .endTime = object.GetOr("endTime", "")};
}

ActivityProgressData ActivityProgressData::FromJson(const Value& object) {
    return {.id = object["id"].ToString(), .totleCount = object["totleCount"].ToInt64()};
}

SummerCelebrationRequest SummerCelebrationRequest::Parse(const std::string& text) {
    const Value reply = engine::Json::Parse(text);
    // Valid JSON may still be an array or a bare number, so the kind is checked before any member
    // is read.
    if (!reply.IsMap()) throw engine::FormatError("the reply is not an object");
    return {.request = reply.GetOr("request", ""),
            .recode = reply.GetOr("recode", 0),
            .result = reply.GetOr("result", 0),
            .Activitys = RecordsOf<ActivityInfo>(reply, "Activitys"),
            .ActivityDatas = RecordsOf<ActivityProgressData>(reply, "ActivityDatas")};
}
