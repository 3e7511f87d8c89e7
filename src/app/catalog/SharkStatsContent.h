#pragma once

#include <array>

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

class NestedDictionary;
class RemoteConfigManager;

/// The designers' numbers for the whole roster. Remote changes write into this very record, so they last until the
/// process ends. See docs/content/sharks.md.
class SharkStatsContent : public Object {
public:
    /// The designers' numbers for one shark. A pair `...Min`, `...Max` spans either growth or an upgrade's levels.
    class Stats : public Asset {
    public:
        struct Vector3Ser {
            float x = 0, y = 0, z = 0;

            Vector3 ToVector3() const { return {x, y, z}; }
            void FromVector3(const Vector3& vector) { *this = {vector.x, vector.y, vector.z}; }
        };

        /// A shared record of defaults.
        static Ref<Stats> Nop();

        void ApplyContentChangesOnShark(const NestedDictionary& content);
        void ApplyRemoteConfigurationinShark(RemoteConfigManager& provider, const std::string& keyPrefix);

        SharkType sharkType = SharkType::none;
        std::string name;  // this and the next three are text keys
        std::string shortName;
        std::string description;
        std::string panelDescription;
        std::string spriteName;
        std::vector<std::string> eatIconsName;

        bool isEvolution = false;
        SharkType evolvedSharkType = SharkType::none;
        SharkType baseSharkType = SharkType::none;
        SharkType gameplayType = SharkType::reef;
        SharkType spawnPointType = SharkType::reef;

        float sizeMetresMin = 0, sizeMetresMax = 0;
        float actualModelSizeMetres = 0;
        float babyRelativeSize = 0.4f;
        float m_babySharkHomeZ = -3;
        float m_babySharkAttackZ = -0.5f;

        float healthMin = 0, healthMax = 0;
        float healthDrainRate = 0;
        float healthDrainAmpPerSecond = 0;
        float healthDrainRateGhoulRush = 0;

        int priceInCoins = 0, priceInGems = 0;
        bool canBeBoughtWithAds = false;
        int unlockSpecialSharkAtScore = 0;

        float speedMin = 0, speedMax = 0;
        float bitePowerMin = 0, bitePowerMax = 0;
        float boostTimeMin = 1, boostTimeMax = 1;
        float invaderDamageMin = 0, invaderDamageMax = 0;

        std::vector<int> costPerLevel = std::vector<int>(8);
        std::vector<float> growthPerLevel = std::vector<float>(10);
        float growthMultiplier = 1;
        int maxNumLevels = 10;

        float healthDrainDepthMin = 0, healthDrainMultiplierMin = 0;
        float healthDrainDepthMax = 0, healthDrainMultiplierMax = 0;

        int goldRushPointsBarrier = 10000;
        float goldRushDuration = 15;
        int goldRushPointsMultiplier = 2;
        float goldRushSpeedMultiplier = 1.25f;

        int minSecondsToPlaySharnyata = 60;
        bool m_eatMines = false, m_eatUltramines = false;
        Vector3Ser m_babySharkPivot;
        std::array<Vector3Ser, 4> m_sharkSquadPivots;
        int m_destroyerSharkRange = 0;

        REGISTERED(Stats, Asset);
    };

    SharkStatsContent();

    /// The record of a type from 0 to the last shark.
    const Ref<Stats>& Of(SharkType type) const { return m_sharks.at(static_cast<size_t>(type)); }

    std::vector<SharkType> m_basicSharksOrder;  // as shown and unlocked, evolved forms included
    float healthThresholdStarving = 0.25f;
    float healthThresholdCritical = 0.1f;
    std::string healthStarvingString;
    std::string healthCriticalString;
    std::vector<std::string> healthDeadStrings;
    float struggleMinAngle = 40;
    float struggleAddAmount = 0.4f;
    float struggleDecayRate = 1;
    int m_numPowerUpLevels = 8;
    float m_healthDrainFactorOnStarving = 0.75f;
    float m_healthDrainFactorOnCritical = 0.65f;
    float m_respawnInvincibilityTime = 2;
    float m_goldRushStartMeterAdd = 0.05f;
    float m_goldRushStartMeterCap = 0.5f;
    SharkType m_firstSecretShark = SharkType::megalodon;

private:
    std::array<Ref<Stats>, kSharkTypeCount> m_sharks;  // content names them m_reef, m_mako, ...

    REGISTERED(SharkStatsContent, Object);
};
