#pragma once

#include "foundation/Prelude.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace Tarvo {

class CrossWallsAbility;

/// A pulsing rim glow on the shark's skin while the component is enabled: the shark wears a borrowed power. The pulse
/// holds still while the shark crosses a wall.
class GhostSharkGlowing : public Component {
public:
    CLASS_ENUM(EGlowState, GlowUp, GlowDown, NumStates);

    static constexpr const char* ENABLE_FRESNEL = "_EnableFresnel";
    static constexpr const char* FRESNEL_INTENSITY = "_FresnelIntensity";
    static int FresnelIntensity();
    static int EnableFresnel();

    void SetFresnelActive(int value);
    void SetFresnelIntensity(float value);

    std::vector<Handle<SkinnedMeshRenderer>> m_renderer;
    Handle<CrossWallsAbility> m_crossWallAbility;
    float m_minIntensity = 1.33f;
    float m_maxIntensity = 5;
    float m_glowMaxTime = 0.2f;  // seconds of one rise or fall
    float m_glowCurrentTime = 0;
    float m_currentIntensity = 0;
    EGlowState m_state = EGlowState::GlowUp;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    REGISTERED(GhostSharkGlowing, Component);
};

}  // namespace Tarvo
