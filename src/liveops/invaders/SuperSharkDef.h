#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

/// A named rival that may invade a run.
class SuperSharkDef : public Object {
public:
    /// The text of "QRV_PVP_NAMECONV_" + `name`; the leaderboard name is kept but never shown.
    std::string GetName() const;
    /// The leaderboard name when one was given, else `name`.
    std::string GetNameTarvo() const { return m_leaderboardName.empty() ? name : m_leaderboardName; }
    void LeaderBoardName(std::string leaderboardName) { m_leaderboardName = std::move(leaderboardName); }

    std::string name;
    int avatar = 0;
    std::string m_leaderboardName;

    REGISTERED(SuperSharkDef, Object);
};

struct SeasonReward {
    int minKills = 0;
    int coinsReward = 0;

    REGISTERED_STRUCT(SeasonReward);
};

/// What a season of invaders pays players whose best shark is at least `minSharkType`.
struct SeasonRewardDef {
    SharkType minSharkType = SharkType::reef;
    std::vector<SeasonReward> rewards;

    REGISTERED_STRUCT(SeasonRewardDef);
};

/// The bounds from which an invader challenge is drawn: `ReduvIvudirodManager::MissionDef`.
struct InvaderMissionDef {
    SharkType minSharkType = SharkType::reef;
    int minSharkLevel = 0;
    int minSteps = 1;
    int maxSteps = 8;
    int coinsToReward = 0;
    int minKillStreak = 0;
    int maxKillStreak = 0;

    REGISTERED_STRUCT(InvaderMissionDef);
};
