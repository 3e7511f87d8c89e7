#pragma once

#include "foundation/Prelude.h"

class ChangeSkin;
class Edible;

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace Tarvo {
class Player;
}

/// Lets the shark fade out of sight while chosen enemies are inside its trigger, unless it holds a copied power. A
/// cloaking shark cannot be attacked.
class CloakingAbility : public Component {
public:
    /// Forgets the cloak and the enemies without changing the look.
    void ClearCloaking();

    std::vector<std::string> m_enemiesToCloaking;  // edible type ids
    bool m_isCloaking = false;
    Ref<Material> m_targetMaterial;
    Handle<Renderer> m_renderer;
    std::vector<Handle<Edible>> m_enemiesInArea;
    Handle<Tarvo::Player> m_player;
    Handle<ChangeSkin> m_changeSkin;

private:
    void Awake() override;
    void Update() override;
    void OnTriggerStay(Handle<Collider> other) override;
    void OnTriggerExit(Handle<Collider> other) override;

    bool Ignores() const;
    void Cloak();
    void Uncloak();

    REGISTERED(CloakingAbility, Component);
};
