#pragma once

#include "engine/core/Enum.h"

/// The places that ask for adverts.
ENUM(AdLocationName, v4vcCoins, v4vcGems, SaveMe, RunReward, DailyReward, SharkUpgrade, endGameAd, RunPowerUps,
     expeditions, LevelUpSharkWithAds, BuySharkWithAds, SharkHomeRadio, SharkHomePub, extraLive);
