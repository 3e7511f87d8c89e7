#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"
#include "run/player/Player.h"

class ChangeSkin;
class JetPack;

namespace engine {
class AudioSource;
class ParticleSystem;
class Renderer;
class Texture;
}  // namespace engine

namespace Tarvo {
class AbilityControl;
class GhostSharkGlowing;
}  // namespace Tarvo

/// Gives the shark, for a few seconds and with a new skin, the power of the enemy shark that it has just eaten: ice,
/// fire or electricity. Another eat of the same kind renews it.
class ChangeAbility : public Component {
public:
    using SpecialAbility = Tarvo::Player::SpecialAbility;

    /// One power that can be copied.
    struct AbilityData {
        Ref<Texture> m_texture;
        Handle<GameObject> m_abilityGameObject;  // carries the power's ability
        SpecialAbility m_abilityType = SpecialAbility::none;
        Handle<ParticleSystem> m_particle;   // played on the change
        Handle<GameObject> m_particleSkill;  // shown while the power is held
        Color m_fresnelColor = Color::kWhite;

        REGISTERED_STRUCT(AbilityData);
    };

    /// For each successful bite or remote kill of the shark's.
    void OnEnemyBitten(const std::string& typeId);
    void SetAbility(SpecialAbility ability);

    std::vector<AbilityData> m_abilities;
    Ref<Texture> m_originalTexture;
    float m_abilityDuration = 5;  // seconds
    float m_stateTime = 0;
    Handle<Renderer> m_renderer;
    float m_quipProbability = 0.33f;
    Handle<JetPack> m_jetPack;
    SpecialAbility m_currentAbility = SpecialAbility::none;
    AbilityData m_currentAbilityData;
    Handle<Tarvo::Player> m_player;
    std::vector<Handle<AudioSource>> m_audioSources;
    Handle<ChangeSkin> m_changeSkin;
    Handle<Tarvo::GhostSharkGlowing> m_glow;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    void DropHeldAbility();
    void ReturnToOwnSkin();
    void TakeAbility(SpecialAbility ability, bool heldBefore);
    void Announce();
    Ref<Texture> CurrentSkin() const;

    REGISTERED(ChangeAbility, Component);
};
