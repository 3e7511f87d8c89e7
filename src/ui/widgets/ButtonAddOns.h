#pragma once

#include "engine/core/Color.h"
#include "engine/ui/events/EventHandlers.h"
#include "foundation/Prelude.h"

class UIColorFX;

namespace engine {
class Animator;
class Button;
class Image;
class Label;
class Tween;
}  // namespace engine

/// Whether controls are worked by moving a focus: with a gamepad, or on a desktop computer.
bool IsFocusPlay();

/// Turns pointer and selection events into the strength of a control's focus effect. The pointer counts only on a
/// desktop computer.
class FocusAddOns : public Component, public HoverHandler, public PressHandler, public SelectionHandler {
public:
    /// One strength for an effect on the image's colour, and one for an effect on a contrast.
    virtual void ApplyHighlight(float onImage, float onRampColor) = 0;
    virtual void ApplyHighlight_Nornal() = 0;
    void ApplyHighlight_MouseOver() { ApplyHighlight(0.25f, 0.45f); }
    void ApplyHighlight_Selected() { ApplyHighlight(0.4f, 0.6f); }
    void ApplyHighlight_Pressed() { ApplyHighlight(-0.4f, -0.2f); }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override { OnPointerExit(event); }
    void OnSelect() override { ApplyHighlight_Selected(); }
    void OnDeselect() override { ApplyHighlight_Nornal(); }

protected:
    void MakePulse(const Handle<Transform>& target);

    Ref<Tween> m_tweenAnim;

    REGISTERED(FocusAddOns, Component);
};

/// Gives a button the game's click sound, its three looks and a focus effect.
class ButtonAddOns : public FocusAddOns {
public:
    CLASS_ENUM(ButtonAnim, None, PingPong, HighlightInImage, HighlightInRampColor, PingPongTween);
    CLASS_ENUM(ERenderedAs, None, Normal, Disabled, Highlighted);

    ERenderedAs RenderedAs() const { return mRenderedAs; }
    /// Each does nothing when that look is the present one.
    void RenderAs_Normal();
    void RenderAs_Disabled();
    void RenderAs_Highlighted();

    void ApplyHighlight(float onImage, float onRampColor) override;
    void ApplyHighlight_Nornal() override;
    void PlayButtonSound();
    void SetImageColor(Color color);
    Handle<Button> GetButton() const { return m_button; }

    bool m_playSound = true;

private:
    void Awake() override;
    void PrepareFocusEffect();
    void SetSaturation(float saturation);
    /// The label, whose colours have been remembered by now.
    Handle<Label> RememberedLabel();
    void Brighten(float onImage, float onRampColor);
    void RestoreBrightness();

    bool m_hasImageRequiredForJoypads = false;  // its own image is a focus frame
    ButtonAnim m_useButtonAnim = ButtonAnim::None;
    ERenderedAs mRenderedAs = ERenderedAs::None;
    Handle<Button> m_button;
    Handle<Image> m_buttonImage;
    Handle<Animator> m_animator;
    Color m_originalFaceColor;
    Color m_originalOutlineColor;
    Color m_originalUnderlineColor;
    Color m_originalFontColor;
    bool m_saveOriginalColors = true;
    bool m_buttonStatesAllowed = false;
    Handle<UIColorFX> m_colorFx;
    float m_colorFxBaseContrast = 0;
    Color mColorBase = Color::kWhite;

    REGISTERED(ButtonAddOns, FocusAddOns);
};

/// Lets a slider's handle pulse while it has the focus.
class SliderAddOns : public FocusAddOns {
public:
    CLASS_ENUM(SelectableAnim, None, PingPongTween);

    void ApplyHighlight(float onImage, float onRampColor) override;
    void ApplyHighlight_Nornal() override;

private:
    void Awake() override;

    SelectableAnim m_useSelectableAnim = SelectableAnim::None;

    REGISTERED(SliderAddOns, FocusAddOns);
};
