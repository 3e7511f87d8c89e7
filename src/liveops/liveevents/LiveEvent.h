#pragma once

#include "app/config/NestedDictionary.h"
#include "creatures/ai/TypeAttributes.h"
#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"
#include "liveops/liveevents/Leaderboard.h"
#include "run/areas/Area.h"
#include "services/device/PlatformUtils.h"
#include "sharks/SharkType.h"

namespace Tarvo {

class PrizeTier;

/// One timed competition, or a timed package of configuration, as a record of the live-event list describes it. It
/// keeps the player's standing score and the flags of its prizes inside the record, so that saving the record saves
/// them too.
class LiveEvent : public Object {
public:
    /// How a run is scored, and how runs add up to the standing score.
    CLASS_ENUM(Type, SCORE_MAX, COINS_MAX, COINS_SUM, TIME_MAX, TIME_SUM, ENEMY_MAX, ENEMY_SUM, GENERIC_MAX,
               GENERIC_SUM, ENEMY_TIME_MIN);

    static constexpr int EventExpiryDays = 31;
    static constexpr int CleanLeaderboardMinutes = 5;
    static constexpr const char* DEBUG_TAG = "[LiveEvents] ";

    /// Nothing, with a line on the live-events log, when the record cannot be read; nothing without a line when the
    /// event is disabled or not for this player. The record becomes the event's own and is not copied.
    static Ref<LiveEvent> Parse(Value record);
    /// Reads ahead the JSON text that each record carries, for the parse of that record to take rather than read it
    /// again: the bulk of parsing a record, done in a frame with time for it.
    static void ReadAhead(const std::vector<Value>& records);
    /// Drops what was read ahead and not taken.
    static void ForgetWhatWasReadAhead();

    /// The record with the four state keys written into it.
    Value Save();
    void UpdatePersistentData(const LiveEvent& other);
    /// Folds one run's score into the standing score.
    void UpdateScore(int64_t score);
    void OnViewedPrizes() { m_viewedPrizes = true; }
    void OnClaimedReward() { m_claimedReward = true; }
    void OnScorePosted() { m_dirtyScore = false; }
    /// Keeps the entries, which stay fresh for five minutes.
    void OnLeaderboardRetrieved(std::vector<Ref<Leaderboard::Entry>> entries);
    void updateScoreToPost();
    /// Decides whether this run's shark and equipment take part.
    void BeginSession();
    void EndSession() { PlayerMeetsRequirements = false; }

    bool HasVariable(std::string_view name) const;
    std::string GetVariableString(std::string_view name, std::string defaultValue) const;
    bool IsEventPrize(std::string_view shopItemId) const;
    float GetPercentageTierForShopItemPrize(std::string_view shopItemId) const;

    bool Ended() const;
    bool Active() const { return !Ended(); }
    TimeSpan TimeLeft() const;
    bool Expired() const;
    bool MeetsMinimumBundleVersionRequirement() const;
    bool MeetsMinimumDeviceTypeRequirement() const;
    bool MeetsDisplayRequirements() const;
    bool MeetsParticipationRequirements() const;
    bool HasSharkRequirement() const { return m_requiredShark != SharkType::none; }
    bool HasAccessoryRequirement() const { return !m_requiredAccessory.empty(); }
    bool HasRequirements() const { return HasSharkRequirement() || HasAccessoryRequirement(); }
    bool LeaderboardIsDirty() const;

    bool IsPointsEvent() const { return m_eventType == Type::SCORE_MAX; }
    bool IsCoinsEvent() const { return m_eventType == Type::COINS_MAX || m_eventType == Type::COINS_SUM; }
    bool IsTimeEvent() const;
    bool IsEnemyTypeEvent() const;
    bool IsGenericEvent() const { return m_eventType == Type::GENERIC_MAX || m_eventType == Type::GENERIC_SUM; }
    bool IsCumulativeScoreEvent() const;

    int64_t ScoreToPost() const { return m_scoreToPost; }
    void SetScoreToPost(int64_t score) { m_scoreToPost = score; }
    bool DirtyScore() const { return m_dirtyScore && m_scoreToPost > 0; }
    bool ClaimedReward() const { return m_claimedReward; }
    bool ViewedPrizes() const { return m_viewedPrizes; }
    bool DisableClientUpdateButton() const { return m_disableClientUpdateButton; }
    bool IsDBUpdate() const { return m_isDBUpdate; }
    bool IsHiddenForX() const { return m_hiddenForX; }
    const std::string& EventId() const { return m_eventId; }
    const std::string& NameKey() const { return m_nameKey; }
    DateTime StartDate() const { return m_startDate; }
    DateTime EndDate() const { return m_endDate; }
    const std::vector<Ref<PrizeTier>>& PrizeTiers() const { return m_prizeTiers; }
    Type EventType() const { return m_eventType; }
    const std::string& TargetEnemyType() const { return m_targetEnemyType; }
    TypeAttributes::Species TargetEnemySpecies() const { return m_targetEnemySpecies; }
    const std::string& MinimumBundleVersion() const { return m_minimumBundleVersion; }
    SharkType RequiredShark() const { return m_requiredShark; }
    PlatformUtils::DeviceType MinDeviceType() const { return m_minDeviceType; }
    const std::string& RequiredAccessory() const { return m_requiredAccessory; }
    Area RequiredArea() const { return m_requiredArea; }
    const std::string& GenericEventKey() const { return m_genericEventKey; }
    const std::vector<Ref<Leaderboard::Entry>>& CachedLeaderboardEntries() const { return m_cachedLeaderboardEntries; }
    const std::optional<NestedDictionary>& RemoteConfig() const { return m_remoteConfig; }
    /// Ends the event now, as the developer view does; it pays nothing.
    void EndLocally();

    std::string GetLocalisedEventName() const { return m_nameKey; }
    std::string GetLocalisedDescription() const;
    std::string GetEventLocKey() const;
    std::string GetLocalisedEatTarget() const;
    std::string GetLocalisedRequiredShark() const;
    std::string GetLocalisedRequiredAccessory() const;
    std::string GetLocalisedLeaderboardTitle() const;
    std::string GetLocalisedResults(std::string_view scoreText) const;
    std::string GetLocalisedScore(int64_t score) const;
    std::string GetLocalisedHUDScore(int64_t score) const;
    std::string GetInfoPretty() const;
    /// The event's block of the developer's live-event view.
    void OnGUI();

    std::vector<Ref<PrizeTier>> m_prizeTiers;
    std::string m_eventId;
    std::string m_nameKey;
    DateTime m_startDate = DateTime::MinValue();  // server time (UTC)
    DateTime m_endDate = DateTime::MinValue();    // server time (UTC)
    std::string m_minimumBundleVersion;
    PlatformUtils::DeviceType m_minDeviceType = PlatformUtils::DeviceType::low;
    SharkType m_requiredShark = SharkType::none;
    std::string m_requiredAccessory;
    Area m_requiredArea = Area::None;
    Type m_eventType = Type::SCORE_MAX;
    std::string m_genericEventKey;
    std::string m_targetEnemyType = "unassigned";
    TypeAttributes::Species m_targetEnemySpecies = TypeAttributes::Species::noSpecies;
    int64_t m_scoreToPost = -1;
    Value m_jsonData;
    bool m_dirtyScore = false;
    bool m_claimedReward = false;
    bool m_viewedPrizes = false;
    bool m_disableClientUpdateButton = false;
    bool m_isDBUpdate = false;
    bool m_hiddenForX = false;
    std::optional<NestedDictionary> m_remoteConfig;
    DateTime m_dirtyLeaderboardTime = DateTime::MinValue();  // local clock
    bool FullyParsed = false;
    bool PlayerMeetsRequirements = false;

private:
    class Parser;

    std::vector<Ref<Leaderboard::Entry>> m_cachedLeaderboardEntries;
};

}  // namespace Tarvo
