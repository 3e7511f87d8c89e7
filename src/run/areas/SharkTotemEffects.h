#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Material;
class ParticleSystem;
class SkinnedMeshRenderer;
}  // namespace engine
class AnimationTrigger;

namespace Tarvo {

/// A totem of the volcano: while charged it glows and sparkles, and a touch heals the shark by a quarter of its health
/// and shields it from fire for a few seconds. Then it stays dark until its trigger is armed again.
class SharkTotemEffects : public Component {
public:
    static constexpr const char* ENABLE_FRESNEL = "_EnableFresnel";

    void OnApplyEffects();
    void UpdateGlow();

    float m_fireImmunityTime = 4;  // seconds
    float m_healPercentage = 0.25f;
    float m_minGlowIntensity = 2;
    float m_maxGlowIntensity = 5;
    float m_maxGlowTime = 1;  // seconds of one pulse
    float m_currentGlowTime = 0;
    Handle<AnimationTrigger> m_trigger;
    Handle<SkinnedMeshRenderer> m_mesh;
    Ref<Material> m_material;
    Handle<ParticleSystem> m_particle;
    bool m_isActive = false;

private:
    void Start() override;
    void Update() override { UpdateGlow(); }
    void OnDestroy() override;
    void SetFresnel(bool on);
    void ShowCharged(bool charged);

    REGISTERED(SharkTotemEffects, Component);
};

}  // namespace Tarvo
