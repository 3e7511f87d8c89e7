#pragma once

#include "foundation/Prelude.h"

namespace engine {
class SkinnedMeshRenderer;
}
namespace Tarvo {
class RendererMaterialAccessor;
}

/// Makes the shark's skin pulse with light while its blink is set: the HUD sets it while the ultimate can be fired.
class EmissionFading : public Component {
public:
    CLASS_ENUM(EGlowState, GlowUp, GlowDown, NumStates);

    void SetBlink(bool blink);
    void SetFadeIntensity(float value);

    std::vector<Handle<SkinnedMeshRenderer>> m_renderer;
    float m_minIntensity = 0;
    float m_maxIntensity = 1;
    float m_fadeMaxTime = 0.2f;  // seconds of one rise or fall
    float m_fadeCurrentTime = 0;
    float m_currentIntensity = 0;
    EGlowState m_state = EGlowState::GlowUp;
    int m_emissionIntensityId = 0;
    bool m_blink = false;
    std::vector<Ref<Tarvo::RendererMaterialAccessor>> m_rendererMaterialAccessors;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    REGISTERED(EmissionFading, Component);
};
