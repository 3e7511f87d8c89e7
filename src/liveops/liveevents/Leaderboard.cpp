/*
 * Turns one server record into a leaderboard entry, checking each member's type before reading it.
 * The first bad member ends the parse with a log line and an empty result, so a caller gets a
 * complete entry or none.
 */
#include "liveops/liveevents/Leaderboard.h"

#include <cmath>

#include "foundation/logging/ZQ.h"
#include "liveops/liveevents/LiveEvent.h"

namespace Tarvo {
namespace {

constexpr double kPercentOfFraction = 100;
constexpr float kTopPercentile = 1;
constexpr double kRoundingSlack = 1e-9;  // so that 0.07 of the board is the top 7, not 8

Ref<Leaderboard::Entry> EntryFailedToRead(const char* line) {
    ZQ::LiveEvents.Log(line);
    return nullptr;
}

}  // namespace

Ref<Leaderboard::Entry> Leaderboard::Entry::Parse(Ref<Tarvo::LiveEvent> liveEvent, const Value& data) {
    const auto entry = New<Entry>();
    entry->LiveEvent = liveEvent;
    const Value& tarvoID = data["tarvoID"];
    if (!tarvoID.IsString()) return EntryFailedToRead("Failed to parse 'tarvoID'");
    entry->m_tarvoID = tarvoID.AsString();
    const Value& name = data["name"];
    if (!name.IsString()) return EntryFailedToRead("Failed to parse 'name'");
    entry->m_name = name.AsString();
    const Value& score = data["score"];
    if (!score.IsInteger()) return EntryFailedToRead("Failed to parse 'score'");
    entry->m_score = score.ToInt64();
    const Value& position = data["position"];
    if (!position.IsInteger()) return EntryFailedToRead("Failed to parse 'position'");
    entry->m_rank = position.ToInt64();
    const Value& percentile = data["percentile"];
    if (!percentile.IsNumber()) return EntryFailedToRead("Failed to parse 'percentile'");
    // The server sends a fraction, which is rounded up to a whole percentage: 0.123 becomes 12.3
    // and then 13. A fraction of 0 would round to 0, and the floor lifts it to the top 1.
    entry->m_percentile = std::max(
        kTopPercentile, static_cast<float>(std::ceil(percentile.ToDouble() * kPercentOfFraction - kRoundingSlack)));
    return entry;
}

}  // namespace Tarvo
