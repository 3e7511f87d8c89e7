#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/Value.h"
#include "foundation/Prelude.h"

namespace ClientExcelData {
class ActivityBase;
}

/// One activity of a definitions reply. The window is read from `baseData`; the reply's own times are kept as sent.
struct ActivityInfo {
    static ActivityInfo FromJson(const Value& object);

    Ref<ClientExcelData::ActivityBase> baseData;
    std::string startTime, endTime;
};

/// The player's progress in one activity.
struct ActivityProgressData {
    static ActivityProgressData FromJson(const Value& object);

    std::string id;
    int64_t totleCount = 0;
};

/// The activity endpoint's reply to an order. Members are matched by name; a map that the reply lacks, or that is no
/// map, stays absent, and an absent `recode` reads as 0.
struct SummerCelebrationRequest {
    /// Throws when the text is no JSON object, or a member has the wrong kind.
    static SummerCelebrationRequest Parse(const std::string& text);

    std::string request;
    int recode = 0;
    int result = 0;
    std::optional<OrderedMap<std::string, ActivityInfo>> Activitys;
    std::optional<OrderedMap<std::string, ActivityProgressData>> ActivityDatas;
};
