/*
 * Derives one state for a control from its interactable flags, press, flash, selection and hover,
 * and shows it as a tint, a sprite or an animator trigger. The pointer handlers change a flag and
 * call Refresh, which acts only when State differs from m_shownState. RefreshAll makes the same
 * check on the enabled controls, which catches changes that no handler here reports, such as a
 * group switched off or a flash that has run out. Enabled controls are listed in AllEnabled, which
 * FindNearest searches too.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/animation/Animator.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventSystem.h"

namespace engine {
namespace {

constexpr float kFlashDuration = 0.1f;

Color ColorFor(const StateColors& colors, SelectionState state) {
    // The array follows the order of SelectionState, whose value is the index, so the two must
    // change together.
    const std::array byState{colors.normal, colors.highlighted, colors.pressed, colors.selected, colors.disabled};
    return byState[static_cast<size_t>(state)];
}

Ref<Sprite> SpriteFor(const StateSprites& sprites, SelectionState state) {
    const std::array byState{Ref<Sprite>(), sprites.highlighted, sprites.pressed, sprites.selected, sprites.disabled};
    return byState[static_cast<size_t>(state)];
}

void FireTrigger(const Handle<Animator>& animator, SelectionState state) {
    if (!animator) return;
    // A trigger left over from an earlier state must not fire after this one.
    for (const SelectionState other : EnumValues<SelectionState>()) animator->ResetTrigger(EnumName(other));
    animator->SetTrigger(EnumName(state));
}

}  // namespace

REGISTER(Navigation) {
    FIELD(mode);
    OPTIONAL_FIELD(up);
    OPTIONAL_FIELD(down);
    OPTIONAL_FIELD(left);
    OPTIONAL_FIELD(right);
}

REGISTER(StateColors) {
    FIELD(normal);
    FIELD(highlighted);
    FIELD(pressed);
    FIELD(selected);
    FIELD(disabled);
    FIELD(fadeDuration);
}

REGISTER(StateSprites) {
    OPTIONAL_FIELD(highlighted);
    OPTIONAL_FIELD(pressed);
    OPTIONAL_FIELD(selected);
    OPTIONAL_FIELD(disabled);
}

REGISTER(Selectable) {
    FIELD_AS(m_interactable, "interactable");
    FIELD_AS(m_transition, "transition");
    OPTIONAL_FIELD_AS(m_targetGraphic, "targetGraphic");
    FIELD_AS(m_colors, "colors");
    FIELD_AS(m_sprites, "sprites");
    FIELD(navigation);
}

std::vector<Handle<Selectable>>& Selectable::AllEnabled() {
    static std::vector<Handle<Selectable>> controls;
    return controls;
}

void Selectable::OnEnable() {
    AllEnabled().emplace_back(this);
    // Shown outright and not through Refresh: OnDisable has cleared the look of a control that was
    // enabled before, while m_shownState may still hold this very state.
    Show(State(), true);
}

void Selectable::OnDisable() {
    std::erase_if(AllEnabled(), [this](const Handle<Selectable>& control) { return !control || control == this; });
    // The exit or release may not reach a disabled control, and it must not come back looking
    // pressed.
    m_hovered = m_pressed = false;
    m_flashEnd = 0;
    ClearLook();
}

bool Selectable::IsInteractable() const { return m_interactable && CanvasGroup::EffectOn(*this).interactable; }

void Selectable::SetInteractable(bool interactable) {
    if (std::exchange(m_interactable, interactable) == interactable) return;
    // Show and not Refresh: under a group that is off the state stays Disabled, but listeners of
    // stateChanged such as SelectableEffects still have to learn that the flag has changed.
    if (IsActiveAndEnabled()) Show(State(), false);
    if (!interactable && IsSelected()) EventSystem::Current()->SetSelected(nullptr);
}

Handle<Graphic> Selectable::TargetGraphic() const {
    return m_targetGraphic ? m_targetGraphic : GetComponent<Graphic>();
}

Handle<Image> Selectable::GetImage() const { return TargetGraphic().As<Image>(); }

template <class T>
void Selectable::SetLook(T& field, const T& value) {
    // Must run before the field changes, since it undoes the look with the old transition on the
    // old graphic; otherwise that graphic would stay tinted.
    ClearLook();
    field = value;
    if (IsActiveAndEnabled()) Show(State(), true);
}

void Selectable::SetTargetGraphic(Handle<Graphic> graphic) { SetLook(m_targetGraphic, graphic); }
void Selectable::SetTransition(SelectableTransition transition) { SetLook(m_transition, transition); }
void Selectable::SetColors(const StateColors& colors) { SetLook(m_colors, colors); }
void Selectable::SetSprites(const StateSprites& sprites) { SetLook(m_sprites, sprites); }

bool Selectable::IsSelected() const {
    const Handle<EventSystem> system = EventSystem::Current();
    return system && system->Selected() == GetGameObject();
}

void Selectable::Select() {
    if (const Handle<EventSystem> system = EventSystem::Current()) system->SetSelected(GetGameObject());
}

SelectionState Selectable::State() const {
    // The first match wins: a control pressed while selected and hovered is Pressed, and one whose
    // group is off is Disabled whatever else holds.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_pressed || Time::UnscaledNow() < m_flashEnd) return SelectionState::Pressed;
    if (IsSelected()) return SelectionState::Selected;
    return m_hovered ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::FlashPressed() {
    m_flashEnd = Time::UnscaledNow() + kFlashDuration;
    Refresh();
}

void Selectable::Refresh() {
    if (!IsActiveAndEnabled()) return;
    if (const SelectionState state = State(); state != m_shownState) Show(state, false);
}

void Selectable::RefreshAll() {
    // By index, since a listener may enable or disable controls; one that is skipped has its turn in the next frame.
    for (size_t index = 0; index < AllEnabled().size(); ++index) {
        if (Selectable* control = AllEnabled()[index].Get()) control->Refresh();
    }
}

void Selectable::Show(SelectionState state, bool instant) {
    // Noted first, so a listener that leads back to Refresh finds nothing new and does not start
    // over.
    m_shownState = state;
    DoStateTransition(state, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (m_transition == SelectableTransition::ColorTint) {
        ShowTint(ColorFor(m_colors, state), instant);
    } else if (m_transition == SelectableTransition::SpriteSwap) {
        if (const Handle<Image> image = GetImage()) image->SetOverrideSprite(SpriteFor(m_sprites, state));
    } else if (m_transition == SelectableTransition::Animation) {
        FireTrigger(GetComponent<Animator>(), state);
    }
    // Sent for every transition, None included; an override that neither calls this method nor
    // sends the event cuts off the listeners.
    stateChanged(state, instant);
}

void Selectable::ShowTint(Color tint, bool instant) {
    // The old fade would otherwise go on writing over the new tint. The next one starts from the
    // tint now on show, so an interrupted fade does not jump.
    if (m_tintFade) std::exchange(m_tintFade, nullptr)->Kill();
    const Handle<Graphic> graphic = TargetGraphic();
    if (!graphic) return;
    if (instant || m_colors.fadeDuration <= 0) return graphic->SetTint(tint);
    const auto blend = [target = graphic.Get(), from = graphic->Tint(), tint](float share) {
        target->SetTint(Lerp(from, tint, share));
    };
    m_tintFade = Tweens::Float(0, 1, m_colors.fadeDuration, {graphic, blend})->SetUnscaledTime();
}

void Selectable::ClearLook() {
    // White is neutral, as the tint is a factor.
    if (m_transition == SelectableTransition::ColorTint) ShowTint(Color::kWhite, true);
    if (m_transition == SelectableTransition::SpriteSwap && GetImage()) GetImage()->SetOverrideSprite(nullptr);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    m_hovered = true;
    Refresh();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    m_hovered = false;
    Refresh();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (!event.IsPrimary()) return;
    // Set before Select, so that a Refresh from OnSelect already gives Pressed and Selected does
    // not show in between.
    m_pressed = true;
    if (IsInteractable() && navigation.mode != NavigationMode::None) Select();
    Refresh();
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    if (!event.IsPrimary()) return;
    m_pressed = false;
    Refresh();
}

void Selectable::OnSelect() { Refresh(); }

void Selectable::OnDeselect() { Refresh(); }

}  // namespace engine
