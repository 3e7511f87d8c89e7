/*
 * Turns the states of the Selectable on the same object into a body that changes scale, a pulsing
 * glow and a greyed look. It listens to stateChanged while enabled, and each change goes through
 * Show, which updates all three parts. The running tweens are kept so that a new state can stop
 * them, and m_glowTween also tells whether the glow already pulses.
 */
#include "engine/ui/controls/SelectableEffects.h"

#include "engine/core/Register.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

constexpr float kSquashDuration = 0.06f;
constexpr float kSpringBackDuration = 0.22f;
// One way only; with the way back a pulse takes 1.2 seconds.
constexpr float kPulseDuration = 0.6f;
constexpr float kDimmestGlow = 0.6f;
constexpr float kUnavailableAlpha = 0.65f;

void Stop(Ref<Tween>& tween) {
    if (tween) std::exchange(tween, nullptr)->Kill();
}

}  // namespace

REGISTER(SelectableEffects) {
    OPTIONAL_FIELD_AS(m_body, "body");
    OPTIONAL_FIELD_AS(m_glow, "glow");
    OPTIONAL_FIELD_AS(m_faded, "faded");
    OPTIONAL_FIELD_AS(m_unavailableSprite, "unavailableSprite");
    FIELD_AS(m_hoveredScale, "hoveredScale");
    FIELD_AS(m_pressedScale, "pressedScale");
}

void SelectableEffects::OnEnable() {
    m_control = GetComponent<Selectable>();
    if (!m_control) return;
    m_control->stateChanged += {this, &SelectableEffects::Show};
    Show(m_control->State(), true);
}

void SelectableEffects::OnDisable() {
    if (m_control) m_control->stateChanged -= {this, &SelectableEffects::Show};
    ShowBody(SelectionState::Normal, true);
    Stop(m_glowTween);
}

void SelectableEffects::Show(SelectionState state, bool instant) {
    ShowBody(state, instant);
    // Asks for the selection itself, because a selected control that is pressed has the state
    // Pressed and should keep its glow.
    ShowGlow(state != SelectionState::Disabled && m_control->IsSelected());
    ShowAvailability(m_control->Interactable());
}

void SelectableEffects::ShowAvailability(bool available) {
    if (m_faded) m_faded->SetAlpha(available ? 1 : kUnavailableAlpha);
    // Without a sprite to show, the override is left alone, since the control's SpriteSwap may be
    // using it.
    if (!m_unavailableSprite || !m_control->GetImage()) return;
    m_control->GetImage()->SetOverrideSprite(available ? nullptr : m_unavailableSprite);
}

void SelectableEffects::ShowBody(SelectionState state, bool instant) {
    Stop(m_bodyTween);
    if (!m_body) return;
    const bool pressed = state == SelectionState::Pressed;
    const bool attended = state == SelectionState::Highlighted || state == SelectionState::Selected;
    const Vector3 scale = pressed ? m_pressedScale : attended ? m_hoveredScale : kOne3;
    if (instant || m_body->LocalScale() == scale) return m_body->SetLocalScale(scale);
    m_bodyTween = Tweens::Scale(m_body, scale, pressed ? kSquashDuration : kSpringBackDuration)
                      ->SetEase(pressed ? Ease::OutQuad : Ease::OutBack)
                      ->SetUnscaledTime();
}

void SelectableEffects::ShowGlow(bool glowing) {
    // A running pulse is left alone, or each press would start it anew.
    if (!m_glow || (glowing && m_glowTween)) return;
    Stop(m_glowTween);
    m_glow->SetEnabled(glowing);
    if (!glowing) return;
    m_glow->SetAlpha(1);
    m_glowTween = Tweens::Fade(m_glow, kDimmestGlow, kPulseDuration)
                      ->SetEase(Ease::InOutSine)
                      ->SetLoops(Tween::kEndless, LoopType::Yoyo)
                      ->SetUnscaledTime();
}

}  // namespace engine
