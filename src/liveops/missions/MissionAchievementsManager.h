#pragma once

#include <array>

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

class NewMission;

/// Owns every shark's missions, and keeps some of the current shark's active during a run. The last mission of a list
/// is its super mission, which unlocks when all the others are complete. An evolved shark shares its base's missions.
class MissionAchievementsManager : public Component {
public:
    using Missions = std::vector<Handle<NewMission>>;

    static constexpr int maxMissionsAtATime = 8;
    static constexpr int maxMissionsPerShark = 9;
    static constexpr const char* kTemplatePath = "Managers/MissionAchievementsManager";

    SharkType currentShark() const;
    /// Empty for a type that is no shark.
    const Missions& GetMissions(SharkType type) const;
    const Missions& GetCurrentSharkMissions() const { return GetMissions(currentShark()); }
    bool HasMissions(SharkType type) const { return !GetMissions(type).empty(); }
    static int GetNumMissionsComplete(bool standardOnly, const Missions& missions);
    int GetTotalNumCompleteMissions() const;
    float GetCompletionPercentageNormalized(SharkType type) const;

    /// On for the length of a run.
    void SetMissionsSystemEnabled(bool enabled);
    void OnMissionSuccess(const Handle<NewMission>& mission);
    void UpdateActiveMissionsList();
    /// The missions' section of the debug panel.
    void DebugOnGui();

    std::array<Missions, kSharkTypeCount> newMissions;  // by shark type
    Missions currentSharkActiveMissionsList;
    Missions currentSharkUnlockedMissionsList;

private:
    void Awake() override;
    void Update() override;

    void GatherMissions();
    void ValidateMissions() const;
    bool ShouldUnlockSuperMission() const;
    void UnlockSuperMission();

    bool m_missionsEnabled = false;
    bool m_unlockTestIsDue = false;

    Missions missionsReef, missionsMako, missionsHammerhead, missionsTiger, missionsGreatwhite, missionsMegalodon;
    Missions missionsHorror, missionsIce, missionsRobo, missionsAlien, missionsMosasaur, missionsXeno, missionsPyro;
    Missions missionsBox, missionNarwhal, missionMoby, missionGhost, missionDino, missionVodorivovu, missionWereshark;
    Missions missionsDevada, missionsSharkzilla, missionsAbysshark, missionsKraken, missionsLuminite, missionsVevarara;
    Missions missionsViking, missionCookieCutter, missionsVevararaEvolved, missionHyppocampus;

    REGISTERED(MissionAchievementsManager, Component);
};
