#pragma once

#include "foundation/Prelude.h"
#include "run/player/Player.h"

class SteelScalesAbility;

/// The evolved mosasaur: steel scales that cut all that it swims through, and a sonic scream as its ultimate.
class PlayerMosasaurEvolved : public Tarvo::Player {
public:
    bool IsSteelScaleActive() const;
    /// While the scream plays a jet ski can be bitten from any height.
    bool IsSonicScreamEnabled() const { return IsUltimateAbilityPlaying(); }

    Handle<SteelScalesAbility> m_steelAbility;

protected:
    void StartTarvo() override;
    void UpdateAnimation() override;
    bool CanShakeOnEat(bool damaged, int numShakes) const override;
    void PlayHitReact() override;

    REGISTERED(PlayerMosasaurEvolved, Player);
};
