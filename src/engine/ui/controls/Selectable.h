#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {

class Graphic;
class Image;
class Selectable;
class Sprite;
class Tween;

ENUM(NavigationMode, None, Horizontal, Vertical, Automatic, Explicit);
ENUM(SelectionState, Normal, Highlighted, Pressed, Selected, Disabled);
/// How a control shows its state. `Animation` fires the trigger named like the state on the object's animator.
ENUM(SelectableTransition, None, ColorTint, SpriteSwap, Animation);

/// Where keys and gamepad lead from a control. Automatic moves never land on a control whose mode is `None`, and a
/// press does not select it. The four neighbours count only in the mode `Explicit`.
struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    Handle<Selectable> up{}, down{}, left{}, right{};

    REGISTERED_STRUCT(Navigation);
};

/// What the target graphic's colour is multiplied by.
struct StateColors {
    Color normal = Color::kWhite;
    Color highlighted{0.96f, 0.96f, 0.96f};
    Color pressed{0.78f, 0.78f, 0.78f};
    Color selected{0.96f, 0.96f, 0.96f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;

    REGISTERED_STRUCT(StateColors);
};

/// An empty one leaves the image's own sprite.
struct StateSprites {
    Ref<Sprite> highlighted{}, pressed{}, selected{}, disabled{};

    REGISTERED_STRUCT(StateSprites);
};

/// The base of every control: it follows the pointer and the selection, shows its state, and knows its neighbours.
/// A control that is not interactable looks disabled and swallows presses. One whose component is disabled looks
/// normal and lets presses through to the objects above it.
class Selectable : public Component,
                   public HoverHandler,
                   public PressHandler,
                   public SelectionHandler,
                   public NavigationHandler {
public:
    /// Its own flag.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    /// Its own flag and those of the groups above it.
    bool IsInteractable() const;

    /// The object's own graphic unless set.
    Handle<Graphic> TargetGraphic() const;
    void SetTargetGraphic(Handle<Graphic> graphic);
    /// The target graphic, when it is an image.
    Handle<Image> GetImage() const;
    SelectableTransition GetTransition() const { return m_transition; }
    void SetTransition(SelectableTransition transition);
    const StateColors& Colors() const { return m_colors; }
    void SetColors(const StateColors& colors);
    const StateSprites& Sprites() const { return m_sprites; }
    void SetSprites(const StateSprites& sprites);

    SelectionState State() const;
    bool IsSelected() const;
    /// Makes it the event system's selected object.
    void Select();
    Handle<Selectable> FindNeighbour(MoveDirection direction) const;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnMove(MoveDirection direction) override;

    /// Lets every control show a change of the groups above it; called by the engine.
    static void RefreshAll();

    Navigation navigation;
    /// The new state, and whether it is to be shown without animation.
    Event<SelectionState, bool> stateChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void DoStateTransition(SelectionState state, bool instant);

    bool AcceptsInput() const { return IsActiveAndEnabled() && IsInteractable(); }
    /// Looks pressed for a moment, as the answer to a submit.
    void FlashPressed();

private:
    static std::vector<Handle<Selectable>>& AllEnabled();
    Handle<Selectable> FindNearest(Vector2 direction) const;
    void Refresh();
    void Show(SelectionState state, bool instant);
    void ShowTint(Color tint, bool instant);
    void ClearLook();
    template <class T>
    void SetLook(T& field, const T& value);

    bool m_interactable = true;
    SelectableTransition m_transition = SelectableTransition::ColorTint;
    Handle<Graphic> m_targetGraphic;
    StateColors m_colors;
    StateSprites m_sprites;

    Ref<Tween> m_tintFade;
    SelectionState m_shownState = SelectionState::Normal;
    float m_flashEnd = 0;
    bool m_hovered = false;
    bool m_pressed = false;

    REGISTERED(Selectable, Component);
};

}  // namespace engine
