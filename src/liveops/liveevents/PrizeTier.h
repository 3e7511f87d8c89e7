#pragma once

#include "engine/core/Value.h"
#include "foundation/Prelude.h"

namespace Tarvo {

/// One band of a live event's ranking, with what the players ranked inside it are paid.
class PrizeTier : public Object {
public:
    /// Reads one tier record; nothing, with a line on the live-events log, when a member is missing or wrong, and
    /// nothing without a line when it has no "m_key".
    static Ref<PrizeTier> Parse(const Value& data);

    /// Pays the tier's coins, gems and item. The tier's number comes from its label, not from `rewardTier`.
    void GrantReward(std::string_view eventID, std::string_view messageID, int rewardTier = 0) const;
    /// The number after "Tier" in the label; 0 when that is no number, -1 for a label without "Tier".
    int TierNumber() const;

    float Percentile() const { return m_percentile; }
    int CoinsRewardAmount() const { return m_coinsRewardAmount; }
    int GemsRewardAmount() const { return m_gemsRewardAmount; }
    const std::string& ItemRewardId() const { return m_itemRewardId; }
    const std::string& SpriteId() const { return m_spriteID; }
    const std::string& Key() const { return m_key; }

    int m_coinsRewardAmount = 0;
    int m_gemsRewardAmount = 0;
    float m_percentile = 0;  // upper bound of the band, in percent
    std::string m_itemRewardId;
    std::string m_spriteID;
    std::string m_key;  // "Tier" and its number
};

}  // namespace Tarvo
