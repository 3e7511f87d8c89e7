#include "liveops/liveevents/LiveEvent.h"

namespace Tarvo {
namespace {

constexpr double kLeaderboardFreshMinutes = 5;

}  // namespace

void LiveEvent::OnLeaderboardRetrieved(std::vector<Ref<Leaderboard::Entry>> entries) {
    m_cachedLeaderboardEntries = std::move(entries);
    m_dirtyLeaderboardTime = DateTime::Now().AddMinutes(kLeaderboardFreshMinutes);
}

bool LiveEvent::LeaderboardIsDirty() const { return DateTime::Now() > m_dirtyLeaderboardTime; }

}  // namespace Tarvo
