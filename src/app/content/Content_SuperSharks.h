#pragma once

#include "liveops/invaders/SuperSharkDef.h"

/// The rivals that invade runs, and what beating them pays.
class Content_SuperSharks : public Asset {
public:
    std::vector<Ref<SuperSharkDef>> m_SuperSharksDef;
    std::vector<SeasonRewardDef> m_SeasonRewardsDef;
    std::vector<InvaderMissionDef> m_SharkeaterMissionsDef;
    std::vector<InvaderMissionDef> m_NemesisMissionsDef;
    std::vector<InvaderMissionDef> m_MassacreMissionsDef;
    std::vector<InvaderMissionDef> m_FriendMissionsDef;
    std::vector<int> m_firstSpawnTime;  // seconds into a run, for a runaway, an assassin and a destroyer

    REGISTERED(Content_SuperSharks, Asset);
};

/// The same shape under its older name; nothing reads it.
class Settings_SuperSharks : public Content_SuperSharks {
    REGISTERED(Settings_SuperSharks, Content_SuperSharks);
};
