#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

/// The expeditions on offer: how long each difficulty lasts and which sharks it needs, which difficulties a batch
/// holds for the player's best basic shark, and what each difficulty may pay. Probabilities are percentages.
class Content_AFK : public Asset {
public:
    CLASS_ENUM(ESharkSlots, Any, Specific, Basic, Special, Evolved);

    class AFKExpeditionsDifficulty : public Object {
    public:
        int m_difficultyId = 0;
        float m_duration = 0;  // hours
        std::vector<ESharkSlots> m_slots;

        REGISTERED(AFKExpeditionsDifficulty, Object);
    };

    /// The batch for players whose best basic shark stands no further up the ladder than `m_sharkType`.
    class AFKExpeditionsCondition : public Object {
    public:
        /// `m_numExpeditions` difficulty ids, drawn among the options; all 0 when the draw reaches none.
        std::vector<int> GetDistribution() const;

        SharkType m_sharkType = SharkType::reef;
        int m_numExpeditions = 0;
        std::vector<std::string> m_distribution;  // each a comma-separated list of difficulty ids
        std::vector<float> m_probability;

        REGISTERED(AFKExpeditionsCondition, Object);
    };

    class AFKExpeditionsRewards : public Object {
    public:
        /// A drawn reward string, or nothing when the draw reaches none.
        std::optional<std::string> GetReward() const;

        int m_difficultyId = 0;
        std::vector<std::string> m_rewards;  // "sku:amount" or "sku:amount:mainSku"
        std::vector<float> m_probability;

        REGISTERED(AFKExpeditionsRewards, Object);
    };

    /// The difficulty ids of a new batch, or nothing when no condition fits; `sharkType` gets the condition's shark.
    std::optional<std::vector<int>> GetDistribution(SharkType& sharkType) const;
    Ref<AFKExpeditionsDifficulty> GetDifficultyById(int id) const;
    std::optional<std::string> GetRewardsById(int id) const;
    std::vector<ESharkSlots> GetShartkSlots(int id) const;

    std::vector<Ref<AFKExpeditionsDifficulty>> m_difficulties;
    std::vector<Ref<AFKExpeditionsCondition>> m_conditions;  // in priority order
    std::vector<Ref<AFKExpeditionsRewards>> m_rewards;
    std::vector<std::string> m_itemsRewards;  // shop items that may be given as main rewards

    REGISTERED(Content_AFK, Asset);
};
