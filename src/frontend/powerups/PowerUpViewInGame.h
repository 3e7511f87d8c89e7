#pragma once

#include "app/content/Content_PowerUps.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
class TweenAnimation;
}  // namespace engine
class PowerUpAbilityShield;

/// One chosen power-up's icon during a run. Its frame and glow light up while the power-up's ability works.
class PowerUpViewInGame : public Component {
public:
    /// Binds the icon to the shark's shield or aura when the power-up is one.
    void Setup(const Ref<Content_PowerUps::PowerUpTransactions>& offer);
    void ActivateEffects(bool on);
    Ref<Content_PowerUps::PowerUpData> GetPowerUp() const;
    Ref<Content_PowerUps::PowerUpTransactions> GetPowerUpTransaction() const { return m_transaction; }
    Handle<GameObject> DefaultButtonForGamepad() const { return GetGameObject(); }

    Handle<Image> m_icon;
    Handle<GameObject> m_frame;
    Handle<GameObject> m_glow;
    std::vector<Handle<TweenAnimation>> m_tweens;
    bool m_effectsActive = false;
    Ref<Content_PowerUps::PowerUpTransactions> m_transaction;
    Handle<PowerUpAbilityShield> m_shield;

private:
    void Start() override;

    REGISTERED(PowerUpViewInGame, Component);
};
