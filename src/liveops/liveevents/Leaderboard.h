#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"

namespace Tarvo {

class LiveEvent;

/// A live event's ranking, as the live-events server tells it.
class Leaderboard : public Object {
public:
    /// One ranked player.
    class Entry : public Object {
    public:
        /// Reads one entry of the server's "leaderboard" list; nothing, with a line on the live-events log, when a
        /// member is missing or wrong.
        static Ref<Entry> Parse(Ref<Tarvo::LiveEvent> liveEvent, const Value& data);

        int64_t Score() const { return m_score; }
        int64_t Rank() const { return m_rank; }
        const std::string& Name() const { return m_name; }
        const std::string& TarvoID() const { return m_tarvoID; }
        float Percentile() const { return m_percentile; }
        Handle<Tarvo::LiveEvent> LiveEvent;

    private:
        std::string m_tarvoID;
        std::string m_name;
        int64_t m_score = 0;
        float m_percentile = 0;  // a top percentage, 1 to 100
        int64_t m_rank = 0;
    };

    const std::vector<Ref<Entry>>& LeaderboardEntries() const { return m_leaderboardEntries; }

private:
    std::vector<Ref<Entry>> m_leaderboardEntries;
};

}  // namespace Tarvo
