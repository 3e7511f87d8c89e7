#pragma once

#include "engine/core/Color.h"
#include "engine/render/ShaderValues.h"
#include "foundation/Prelude.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace Tarvo {
class Player;
}

/// Colours a glowing part of the shark by its health: one colour above half, another down to a quarter, a third
/// below, fading briefly between them.
class Luminiscence : public Component {
public:
    Color m_colorHigh{0, 0, 1, 1};
    Color m_colorMedium{1, 235 / 255.0f, 4 / 255.0f, 1};
    Color m_colorLow{1, 0, 0, 1};
    Handle<Renderer> m_renderer;
    float m_transitionTime = 0.3f;  // seconds
    Ref<Material> m_material;
    Handle<Tarvo::Player> m_player;
    int m_state = 0;  // 0 high, 1 medium, 2 low
    static const PropertyId ID_COLOR;
    bool m_isInTransition = false;
    Color m_currentColor;
    Color m_newColor;
    float m_currentTime = 0;

private:
    void Awake() override;
    void Update() override;

    REGISTERED(Luminiscence, Component);
};

/// Makes the shark invulnerable for a few seconds when asked, blinking its body if it should.
class InvulnerableTimer : public Component {
public:
    void StartInvulnerability();

    static constexpr float BLINK_TIME = 0.1f;  // seconds

    Handle<Renderer> m_renderer;
    float m_maxTime = 2;  // seconds
    float m_currentTime = 0;
    Handle<Tarvo::Player> m_player;
    bool m_useBlink = false;
    float m_blinkTimer = 0;

private:
    void Start() override;
    void Update() override;
    bool Blinks() const { return m_useBlink && m_renderer; }

    REGISTERED(InvulnerableTimer, Component);
};
