#pragma once

#include "run/player/Player.h"
#include "sharks/roster/WeresharkController.h"

/// The wereshark, which is a wolf by night: then it breaks walls, its gold rush slows the world as a moon rush, and
/// eating the moon shields it for ten seconds.
class PlayerWolf : public Tarvo::Player {
public:
    bool FireImmunity() const override;
    bool ElectricityImmunity() const override;
    bool ExplosionImmunity() const override;
    bool RoboMineImmunity() const override;
    bool ProjectileImmunity() const override;
    float GetHealthDrain() const override;
    void CheckTypeEaten(const std::string& id) override;
    void OnAttackDamage(float damage, Handle<GameObject> go, DamageBlood damageBlood, bool countBitten) override;
    bool CanBreakWalls() const override { return IsWolf(); }
    bool PlayerIsWolf() const override { return IsWolf(); }

    bool MoonShieldActive() const { return m_moonShieldTime > 0; }
    bool IsWolf() const { return m_weresharkController && m_weresharkController->IsWolf(); }
    void ActivateMoonShield();
    void UpdateMoonShield();
    /// Not the one that the movement reads: that is the base's.
    float GravityScale() const;

    Handle<WeresharkController> m_weresharkController;
    bool m_moonRushActive = false;
    float m_moonShieldTime = 0;  // seconds left

protected:
    void Update() override;
    void StartGoldRushAbility() override;
    void StopGoldRushAbility() override;
    void ShowGoldRushScreenMessage() override;
    void UpdateStates() override;
    void UpdateAnimation() override;
    void ShowDamagedQuip(Handle<ObjectStrings> os) override;

    REGISTERED(PlayerWolf, Player);
};
