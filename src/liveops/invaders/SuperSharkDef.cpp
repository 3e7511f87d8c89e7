/*
 * Registers the fields of the invader's definition and of the season's reward and challenge
 * settings by name, and looks up a rival's displayed name under a fixed localization prefix
 * followed by its `name`.
 */
#include "liveops/invaders/SuperSharkDef.h"

#include "app/localization/Localization.h"
#include "engine/core/Register.h"

REGISTER(SuperSharkDef) {
    FIELD(name);
    FIELD(avatar);
    FIELD(m_leaderboardName);
}

REGISTER(SeasonReward) {
    FIELD(minKills);
    FIELD(coinsReward);
}

REGISTER(SeasonRewardDef) {
    FIELD(minSharkType);
    FIELD(rewards);
}

REGISTER(InvaderMissionDef) {
    FIELD(minSharkType);
    FIELD(minSharkLevel);
    FIELD(minSteps);
    FIELD(maxSteps);
    FIELD(coinsToReward);
    FIELD(minKillStreak);
    FIELD(maxKillStreak);
}

std::string SuperSharkDef::GetName() const { return Localization::instance()->Get(Concat("QRV_PVP_NAMECONV_", name)); }
