#pragma once

#include "app/content/GameplayEffects.h"
#include "sharks/SharkType.h"

class ShopItem;

namespace engine {
class Sprite;
}

/// A power-up that lasts for one run. It knows how to describe itself and how to act on the player's shark.
class PowerUpData : public Object {
public:
    static constexpr const char* TYPE_STATS = "StatBooster";
    static constexpr const char* TYPE_EQUIPMENT = "Equipment";
    static constexpr const char* TYPE_AUTOMATICABILITY = "AutomaticAbility";

    virtual void ApplyPowerUp() {}
    virtual std::string GetLocalizedName() const;
    virtual std::string GetLocalizedDesc() const;
    Ref<Sprite> GetPowerUpSprite() const;

    std::string m_powerUpType;
    std::string m_powerupKey;
    std::string m_tidName;
    std::string m_tidDesc;
    std::string m_icon;
    bool m_active = false;

    REGISTERED(PowerUpData, Object);
};

/// Improves one statistic, through the effects that the power-up manager adds to the run's.
class PowerUpDataStat : public PowerUpData {
public:
    static constexpr const char* ID_BOOST_HEALTH = "HealthDrain";
    static constexpr const char* ID_BOOST_SPEED = "BoostSpeedBonus";
    static constexpr const char* ID_GOLD_RUSH_DURATION = "GoldRushDuration";
    static constexpr const char* ID_GOLD = "Gold";

    PowerUpDataStat() { m_powerUpType = TYPE_STATS; }

    /// Built at the first call and kept.
    const GameplayEffects& GetGameplayEffect();

    std::string m_stat;
    float m_value = 0;

private:
    std::optional<GameplayEffects> m_gameplayEffects;

    REGISTERED(PowerUpDataStat, PowerUpData);
};

/// Lends the shark an accessory from the shop.
class PowerUpDataEquipment : public PowerUpData {
public:
    PowerUpDataEquipment() { m_powerUpType = TYPE_EQUIPMENT; }

    void ApplyPowerUp() override;
    Ref<::ShopItem> ShopItem();
    bool IsOtherAccessoryInAttachment(SharkType sharkType);

    std::string m_equipment;

private:
    Ref<::ShopItem> m_shopItem;

    REGISTERED(PowerUpDataEquipment, PowerUpData);
};

/// Gives the shark an ability that works by itself.
class PowerUpDataAbilities : public PowerUpData {
public:
    static constexpr std::string_view kShield = "Shield";
    static constexpr std::string_view kAura = "Elemental Aura";
    static constexpr std::string_view kOnGoldRush = "Gold Rush";

    PowerUpDataAbilities() { m_powerUpType = TYPE_AUTOMATICABILITY; }

    void ApplyPowerUp() override;
    std::string GetLocalizedDesc() const override;

    std::string m_ability;
    std::string m_activation;
    std::vector<std::string> m_args;  // each "key:value"

    REGISTERED(PowerUpDataAbilities, PowerUpData);
};
