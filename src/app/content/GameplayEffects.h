#pragma once

#include "foundation/Prelude.h"

class NestedDictionary;
class RemoteConfigManager;

/// The bonuses of an accessory, a set or a power-up, or the sum of several; also `Accessory::GameplayEffects`. Numbers
/// are percentages unless a comment says otherwise.
struct GameplayEffects {
    /// One line of an item's card. An effect that is only on or off has no value.
    struct GamePlayEffectsValue {
        std::string m_description;
        std::optional<std::string> m_value;
    };

    /// The camera zoom becomes the larger of the two, the first trail stays, and `m_extraEffect` is left out.
    void AddTo(GameplayEffects& other) const;
    void Reset() { *this = {}; }
    bool IsAllZero() const;

    /// Every effect on one line of rich text.
    std::string GetItemText() const;
    std::vector<GamePlayEffectsValue> GetGamePlayEffectValus() const;

    void ApplyRemoteConfigOnAccessory(RemoteConfigManager& provider, const std::string& keyPrefix);
    void ApplyContentChangesOnAccessory(const NestedDictionary& content);

    float m_pointsMultiplier = 0;
    float m_survivalBonus = 0;
    float m_gold = 0;
    float m_healthDrain = 0;  // negative slows the drain
    float m_food = 0;
    float m_goldRushDuration = 0;  // seconds
    float m_gemFishFrequency = 0;
    float m_boostBonus = 0;
    float m_boostSpeedBonus = 0;
    float m_boostRechargeSpeed = 0;
    float m_speedBonus = 0;
    float m_spawnerResetCoolDownModifier = 0;
    float m_growthMultiplier = 0;  // a fraction
    bool m_iceImmunity = false;
    bool m_fireImmunity = false;
    bool m_explosionImmunity = false;
    bool m_electricityImmunity = false;
    bool m_projectileImmunity = false;
    bool m_deepAndBeachImmunity = false;
    bool m_roboMineImmunity = false;
    float m_gravityScale = 0;
    int m_freeContinues = 0;
    bool m_mineEater = false;
    bool m_fly = false;
    std::string m_extraEffect;  // comma-separated text keys, only shown
    float m_cameraZoomOutMultiplier = 0;
    Handle<GameObject> m_TrailPrefab;

    REGISTERED_STRUCT(GameplayEffects);
};
