#pragma once

#include "engine/ui/controls/Selectable.h"

namespace engine {

/// The lively side of a control's states: its body swells under the mouse and squashes when pressed, and a glow pulses
/// while it is selected. Both are children, so the control's own scale stays free for the screen to use.
class SelectableEffects : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(SelectionState state, bool instant);
    void ShowBody(SelectionState state, bool instant);
    void ShowGlow(bool glowing);

    Handle<Transform> m_body;
    Handle<Graphic> m_glow;
    Vector3 m_hoveredScale{1.04f, 1.04f, 1};
    Vector3 m_pressedScale{1.04f, 0.88f, 1};

    Handle<Selectable> m_control;
    Ref<Tween> m_bodyTween;
    Ref<Tween> m_glowTween;

    REGISTERED(SelectableEffects, Component);
};

}  // namespace engine
