#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"
#include "liveops/liveevents/Leaderboard.h"
#include "sharks/SharkType.h"

namespace Tarvo {

/// One timed competition.
class LiveEvent : public Object {
public:
    bool MeetsMinBundleVersionRequirements() const {
        PENDING();
        return false;
    }
    bool MeetsMinDeviceTypeRequirements() const {
        PENDING();
        return false;
    }
    bool IsEventPrize(std::string_view /*itemName*/) const {
        PENDING();
        return false;
    }
    bool MeetsParticipationRequirements() const {
        PENDING();
        return false;
    }
    bool HasVariable(std::string_view /*name*/) const {
        PENDING();
        return false;
    }
    bool IsActive() const {
        PENDING();
        return false;
    }
    std::string m_targetEnemyType;

    std::string GetVariableString(std::string_view /*name*/, std::string defaultValue) const {
        PENDING();
        return defaultValue;
    }
    std::string m_nameKey;
    std::string m_eventId;  // sent as "eventID"
    SharkType m_requiredShark = SharkType::none;
    int64_t ScoreToPost = 0;
    DateTime m_endDate;  // server time

    /// Keeps the entries, which stay fresh for five minutes.
    void OnLeaderboardRetrieved(std::vector<Ref<Leaderboard::Entry>> entries);
    bool LeaderboardIsDirty() const;
    const std::vector<Ref<Leaderboard::Entry>>& CachedLeaderboardEntries() const { return m_cachedLeaderboardEntries; }

    std::string GetLocalisedEventName() const {
        PENDING();
        return m_nameKey;
    }
    std::string GetLocalisedEatTarget() const {
        PENDING();
        return {};
    }

private:
    std::vector<Ref<Leaderboard::Entry>> m_cachedLeaderboardEntries;
    DateTime m_dirtyLeaderboardTime = DateTime::MinValue();  // local clock
};

}  // namespace Tarvo
