#pragma once

#include "foundation/Prelude.h"

namespace Tarvo {

/// A special ability of a shark or a creature. A held one is switched with `SetAbility`; a fired one is started with
/// `OnActivateAbility` and runs by itself.
class AbilityControl : public Component {
public:
    /// Fish, non-colliding enemies and solid edibles.
    static constexpr int kStunnableLayers = 0x48200;

    /// Answers whether the call changed anything.
    virtual bool SetAbility(bool /*turnOn*/) { return false; }
    /// For the shark's special ability, when the shark is revived.
    virtual void Clear() {}
    virtual bool AttacksPlayer() const { return m_attacksPlayer; }
    virtual void SetAttacksPlayer(bool value) { m_attacksPlayer = value; }
    virtual bool IsAbilityActive() const = 0;
    virtual void OnActivateAbility() = 0;
    virtual void OnPlayerDead() {}
    virtual void OnPlayerCameBackToLife() {}

    void EnableVisualEffect(bool value);
    void EnableEyesEffects(bool value);
    void EnablSpecialEffect(bool value);

    std::vector<Handle<GameObject>> m_visualEffects;
    std::vector<Handle<GameObject>> m_eyesEffects;
    std::vector<Handle<GameObject>> m_skillEffects;
    bool EyesEnabled = false;
    bool IsOn = false;
    int m_maxFoodNeededToActivate = 100;  // what the HUD's meter holds when this is the ultimate ability

private:
    bool m_attacksPlayer = false;

    REGISTERED(AbilityControl, Component);
};

}  // namespace Tarvo
