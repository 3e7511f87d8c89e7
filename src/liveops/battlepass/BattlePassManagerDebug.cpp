// A season made up on the spot, for trying the battle pass out where no live event or configuration offers one.

#include "engine/core/Json.h"
#include "liveops/battlepass/BattlePassManager.h"

namespace {

constexpr std::string_view kDebugEventId = "DebugBattlePass";

/// A short season with the real one's texts and token, a few rewards on each track.
constexpr std::string_view kDebugEventDefinition = R"({
    "JSONVersion": 2,
    "Sku": "DebugBattlePass",
    "Duration": "1d",
    "TidTitle": "BATTLEPASS_SEASON_TITLE",
    "TidToken": "BATTLEPASS_TOKEN_NAME",
    "TokensPerInterval": 10,
    "TimeInterval": 1,
    "MaxTokensPerStorage": 30,
    "TokensPerLevel": 5,
    "PrefabName": "BattlePassToken",
    "IconName": "BattlePassToken",
    "TokenRespawnTime": 12,
    "FastPremiumTokensToGive": 15,
    "Rewards": ["Coins:100", "Gems:1", "Coins:200", "Empty", "Gems:2"],
    "PremiumRewards": ["Gems:5", "Coins:500", "Straw Hat:1", "Gems:10", "Coins:1000"]
})";

}  // namespace

void BattlePassManager::GenerateDebugEvent() {
    const Ref<BattlePassEvent> event = BattlePassEvent::PopulateEvent(
        engine::Json::Parse(kDebugEventDefinition), std::string(kDebugEventId), DateTime::Now(), DateTime::MinValue());
    m_allEvents.push_back(event);
    CurrentEvent = event;
    TryEnableBattlePass();
}
