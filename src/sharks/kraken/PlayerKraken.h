#pragma once

#include "run/player/Player.h"

/// The kraken: its tentacles drill while it boosts and saw through all during its gold rush, its ultimate lashes out
/// with whips, and it crushes the boats that it swims under.
class PlayerKraken : public Tarvo::Player {
public:
    void SetBoost(bool on) override;
    void StopBoost() override;
    void OnAcivateUltimateAbility() override;
    DeathCause GetDeathCause() const override;
    std::string GetBiteFailedQuip() const override;
    bool IsWhipOfChaosEnabled() const { return IsUltimateAbilityPlaying(); }

    bool IsDrilling = false;

protected:
    void StartGoldRushAbility() override;
    void StopGoldRushAbility() override;
    void UpdateAnimation() override;
    void PlayAttackAnimation() override;
    void PlayHitReact() override;

    REGISTERED(PlayerKraken, Player);
};
