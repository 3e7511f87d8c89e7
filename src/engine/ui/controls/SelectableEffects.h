#pragma once

#include "engine/ui/controls/Selectable.h"

namespace engine {

class CanvasGroup;

/// The lively side of a control's states: its body swells under the mouse and squashes when pressed, and a glow pulses
/// while it is selected. Both are children, so the control's own scale stays free for the screen to use. It greys out
/// while its own interactable flag is off, but not for a group's, which a screen switches off whenever it slides or is
/// covered.
class SelectableEffects : public Component {
public:
    /// What the control's graphic shows in place of its own picture while it is unavailable; none: its own, greyed.
    const Ref<Sprite>& UnavailableSprite() const { return m_unavailableSprite; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(SelectionState state, bool instant);
    void ShowBody(SelectionState state, bool instant);
    void ShowGlow(bool glowing);
    void ShowAvailability(bool available);

    Handle<Transform> m_body;
    Handle<Graphic> m_glow;
    Handle<CanvasGroup> m_faded;
    Ref<Sprite> m_unavailableSprite;  // for the target graphic
    Vector3 m_hoveredScale{1.04f, 1.04f, 1};
    Vector3 m_pressedScale{1.04f, 0.88f, 1};

    Handle<Selectable> m_control;
    Ref<Tween> m_bodyTween;
    Ref<Tween> m_glowTween;

    REGISTERED(SelectableEffects, Component);
};

}  // namespace engine
