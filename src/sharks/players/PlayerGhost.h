#pragma once

#include "run/player/Player.h"

/// The ghost shark: nothing harms it outside its gold rush, the ghoul rush, which darkens the sea and drains it fast.
class PlayerGhost : public Tarvo::Player {
public:
    bool IsGoldRushAndInvencible() const override { return !IsGoldRush; }
    bool CanBeDamaged() const override { return !IsGoldRushAndInvencible(); }
    float GetHealthDrain() const override;
    bool CanDrainBoost() const override { return true; }
    bool IsAwesomeShark() const override { return true; }
    bool CanSlideOnLand() const override { return true; }

    float m_healthDrainPerSecondGhoulRush = 13;  // health a second during the gold rush
    float m_noDamageTextProbability = 0.2f;

protected:
    void StartTarvo() override;
    void StartGoldRushAbility() override;
    void StopGoldRushAbility() override;
    bool ShowDamageMessage(bool countBitten, bool damagedByEnemy) override;

    REGISTERED(PlayerGhost, Player);
};
