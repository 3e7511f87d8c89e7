// The settings assets that are nothing but fields.

#include "app/content/Content_AccessoriesSets.h"
#include "app/content/Content_Collectables.h"
#include "app/content/Content_DailyReward.h"
#include "app/content/Content_Enemies.h"
#include "app/content/Content_Museum.h"
#include "app/content/Content_SharkStats.h"
#include "app/content/Content_ShopItems.h"
#include "app/content/Content_SuperSharks.h"
#include "app/content/Settings_IAP.h"
#include "engine/core/Register.h"

REGISTER(Content_AccessoriesSets) { FIELD(m_accessoriesSets); }

REGISTER(Content_Collectables) { FIELD(allCollectables); }

REGISTER(Content_DailyReward) { FIELD(mRewards); }

REGISTER(Content_Enemies) { FIELD(m_enemis); }

REGISTER(Content_Museum) { FIELD(mItems); }

REGISTER(Content_SharkStats) {
    FIELD(mSharkStatsContent);
    FIELD(mSharkPowersJson);
}

REGISTER(Content_ShopItems) { FIELD(mShopItems); }

REGISTER(Content_SuperSharks) {
    FIELD(m_SuperSharksDef);
    FIELD(m_SeasonRewardsDef);
    FIELD(m_SharkeaterMissionsDef);
    FIELD(m_NemesisMissionsDef);
    FIELD(m_MassacreMissionsDef);
    FIELD(m_FriendMissionsDef);
    FIELD(m_firstSpawnTime);
}

REGISTER(Settings_Collectables) {}
REGISTER(Settings_DailyReward) {}
REGISTER(Settings_Museum) {}
REGISTER(Settings_ShopItems) {}
REGISTER(Settings_SuperSharks) {}

REGISTER(Settings_IAP) {
    FIELD(m_coinsProductsTarvo);
    FIELD(m_gemsProductsTarvo);
    FIELD(m_adsFreeOfferIAP);
}
