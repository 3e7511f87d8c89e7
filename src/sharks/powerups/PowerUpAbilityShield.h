#pragma once

#include "sharks/powerups/PowerUpAbility.h"

namespace engine {
class Renderer;
}
class PowerUpViewInGame;

/// Soaks up the shark's damage until it breaks, shown as a bubble round the shark and a bar on the HUD. It cannot be
/// refilled: once broken it lets everything through for the rest of the run.
class PowerUpAbilityShield : public PowerUpAbility {
public:
    /// The first argument holds the strength after its first colon.
    void Setup(const std::vector<std::string>& args) override;
    /// Gives the damage that gets through.
    float ApplyShield(float damage);

    float m_shield = 0;
    Handle<Renderer> m_shieldRenderer;
    Handle<Renderer> m_playerRenderer;  // the skin, once the shield's sheen is on it
    Handle<PowerUpViewInGame> m_view;   // bound by the icon itself

private:
    void PutOnBubble();
    void PutOnSheen();
    void Break();

    REGISTERED(PowerUpAbilityShield, PowerUpAbility);
};

/// Reads what a mega rush would change. Nothing lends it to a shark, and nothing acts on it.
class PowerUpMegaRush : public PowerUpAbility {
public:
    void Setup(const std::vector<std::string>& args) override;

    float m_size = 0;
    float m_maxDepth = 0;
    float m_speedMultipier = 0;
    float m_gravityReduction = 0;
    bool m_breakRocks = false;
    bool m_eatMines = false;
    bool m_eatMegaMines = false;
    bool m_eatUltraMines = false;
    bool m_eatTorpedos = false;

    REGISTERED(PowerUpMegaRush, PowerUpAbility);
};
