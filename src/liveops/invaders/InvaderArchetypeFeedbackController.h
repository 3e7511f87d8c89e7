#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"
#include "liveops/invaders/Invader.h"

namespace engine {
class ParticleSystem;
}
class ReduvIvudirodManager;

/// Shows an invader's archetype: a halo around the shark in the archetype's colour, and the same colour tinted over
/// every material of the shark. Without a halo it does nothing.
class InvaderArchetypeFeedbackController : public Component {
public:
    void SetArchetypeColor(const Handle<GameObject>& shark, InvaderArchetype archetype);
    /// Puts the kept tint back, for a body whose materials were just restored.
    void SetTint();

    Handle<ParticleSystem> m_archetypeHalo;
    Color m_tintColor{0, 0, 0, 1};
    Handle<ParticleSystem> m_mainStartColor;  // the halo whose start colour is set
    Ref<ReduvIvudirodManager> m_invadersManager;
    Handle<GameObject> m_shark;

    static constexpr const char* kTintId = "_Tint";
    static constexpr const char* kTintIntensityId = "_TintIntensity";

    REGISTERED(InvaderArchetypeFeedbackController, Component);
};
