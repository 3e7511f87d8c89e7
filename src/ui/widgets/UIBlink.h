#pragma once

#include "engine/core/Color.h"
#include "foundation/Prelude.h"

namespace engine {
class Label;
}

/// Lets the label of its object pulse in a highlight colour for a while.
class UIBlink : public Component {
public:
    /// Lengthens a blink that is going on.
    void Blink(float duration);

private:
    void Awake() override;
    void Update() override;

    Vector3 m_from{1, 1, 1};
    Vector3 m_to{1.5f, 1.5f, 1.5f};
    float m_stateDuration = 0.1f;
    Color m_normalColor = Color::kWhite;
    Color m_blinkColor = Color::FromBytes(255, 235, 4);
    float m_blinkDuration = 2;
    float m_stateTime = 0;
    float m_blinkTime = 0;
    bool m_up = true;
    bool m_isBlinking = false;
    Handle<Label> m_text;

    REGISTERED(UIBlink, Component);
};
