#pragma once

#include "sharks/powerups/PowerUpAbility.h"

class PowerUpViewInGame;

/// During a gold rush, sets fire to, freezes or stuns every creature close to the shark. Hidden and idle otherwise.
class PowerUpAbilityAura : public PowerUpAbility {
public:
    CLASS_ENUM(AuraType, Fire, Ice, Electric, Toxic);

    /// "ElementalType", "Radius" and "Damage" must all be given.
    void Setup(const std::vector<std::string>& args) override;
    void PlayAbility() override;
    void StopAbility() override;

    AuraType m_auraType = AuraType::Fire;
    float m_radius = 0;  // metres; from the first frame on, the shark's height is added
    float m_damage = 0;  // read, but no effect uses it
    Handle<GameObject> m_aura;
    bool m_isPlaying = false;
    Handle<PowerUpViewInGame> m_viewInGame;  // bound by the icon itself

private:
    void Start() override;
    void Update() override;
    void AffectEdiblesInRange();
    void ShowEffect(bool show);
    void FitEffectToReach();

    REGISTERED(PowerUpAbilityAura, PowerUpAbility);
};
