#pragma once

#include <array>

#include "foundation/Prelude.h"

/// One for each run (the template "Managers/KillManager"): the eat streak that multiplies all points, and which
/// sunken collectables were found.
class KillManager : public Component {
public:
    static constexpr int m_numCollectables = 15;

    /// The eat streak. Its multiplier only rises, until a gap between two eats or a wound breaks it.
    class BonusMultiplierManager {
    public:
        /// One level of the streak.
        struct BonusMultiplier {
            int m_targetEatsInARow = 0;
            int m_pointsMultiplier = 1;
            std::string m_reportString;

            REGISTERED_STRUCT(BonusMultiplier);
        };

        void AddEat();
        void Reset();
        void Update();
        int CurrentPointsMultiplier() const { return m_currentPointsMultiplier; }
        bool LevelUpFlag() const { return m_levelUpFlag; }
        void SetLevelUpFlag(bool flag) { m_levelUpFlag = flag; }

        float m_maximumEatIntervalInSeconds = 1.5f;
        std::vector<BonusMultiplier> m_bonusMultipliers;  // by rising number of eats
        float m_currentRunInSeconds = 0;
        float m_timeSinceLastEatInSeconds = 0;
        int m_currentEatAccumulator = 0;
        int m_currentPointsMultiplier = 1;
        bool m_levelUpFlag = false;

    private:
        void LevelUp(const BonusMultiplier& level);

        REGISTERED_STRUCT(BonusMultiplierManager);
    };

    /// The streak's multiplier, times the shark's own during a gold rush.
    int GetCurrentPointsMultiplier() const;
    void UpdateSunkenItemState(const std::string& id);
    BonusMultiplierManager& TheBonusMultiplierManager() { return m_bonusMultiplierManager; }

    BonusMultiplierManager m_bonusMultiplierManager;
    std::array<bool, m_numCollectables> m_isCollectableCollected{};

private:
    void Start() override;
    void Update() override;

    REGISTERED(KillManager, Component);
};
