/*
 * Gives buttons and sliders their reaction to focus, hover and press, and buttons their sound and
 * looks. FocusAddOns turns events into two strengths, which its subclasses turn into a pulse, a
 * brighter image or a higher contrast. Awake has to run first: it finds the button and, if
 * IsFocusPlay holds at that moment, sets up the chosen effect and stores the base colour or
 * contrast. Later brightness changes start from that stored base. The RenderAs methods are a
 * second path, which shares the base but also changes saturation, label colours and scale.
 */
#include "ui/widgets/ButtonAddOns.h"

#include "app/boot/Rozu.h"
#include "app/sound/SoundPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/core/Register.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/logging/Debug.h"
#include "run/input/InputManager.h"
#include "services/device/PlatformUtils.h"
#include "ui/widgets/UIColorFX.h"

namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.3f;
constexpr float kHighlightedScale = 1.2f;
constexpr Color kDisabledOutline = Color::FromBytes(118, 176, 191);
constexpr Color kDisabledUnderlay{0.378f, 0.37f, 0.443f};

// Without an input manager the answer is simply no, so this can be asked before one exists.
bool HasGamepad() { return InputManager::Instance() && InputManager::Instance()->HasJoypadConnected(); }
bool IsDesktop() { return PlatformUtils::Instance().IsAndroidPC; }

}  // namespace

bool IsFocusPlay() { return HasGamepad() || IsDesktop(); }

REGISTER(FocusAddOns) {}

void FocusAddOns::OnPointerEnter(const PointerEvent&) {
    if (IsDesktop()) ApplyHighlight_MouseOver();
}

void FocusAddOns::OnPointerExit(const PointerEvent&) {
    if (!IsDesktop()) return;
    const Handle<EventSystem> events = EventSystem::Current();
    // A release of the pointer comes here too, so a button that still has the selection falls back
    // to the selected look, and any other to the normal one, even with the pointer over it.
    events && events->Selected() == GetGameObject() ? ApplyHighlight_Selected() : ApplyHighlight_Nornal();
}

void FocusAddOns::OnPointerDown(const PointerEvent&) {
    if (IsDesktop()) ApplyHighlight_Pressed();
}

void FocusAddOns::MakePulse(const Handle<Transform>& target) {
    // From a scale of 1 the pulse grows to 1.1 in 0.3 seconds and shrinks back in another 0.3.
    m_tweenAnim = Tweens::Scale(target, kPulseScale, kPulseSeconds);
    // The tween is made once and then only played, paused and rewound, so it must not be killed
    // automatically. It starts paused, and the control keeps its size until the first highlight.
    m_tweenAnim->SetEase(Ease::Linear)
        ->SetLoops(Tween::kEndless, LoopType::Yoyo)
        ->SetAutoKill(false)
        ->Pause()
        ->Rewind();
}

REGISTER(ButtonAddOns) {
    FIELD(m_hasImageRequiredForJoypads);
    FIELD(m_useButtonAnim);
    FIELD(m_playSound);
    OPTIONAL_FIELD(m_buttonImage);
    MESSAGE(PlayButtonSound);
}

void ButtonAddOns::Awake() {
    // This asks for a gamepad, not for IsFocusPlay: on a desktop computer without one the image is
    // hidden as well.
    if (m_hasImageRequiredForJoypads && !HasGamepad()) {
        if (const auto image = GetComponent<Image>()) {
            image->SetEnabled(false);
        } else {
            Debug::LogError("ButtonAddOns: <Image> component not found at: " + Name());
        }
    }
    m_button = GetComponent<Button>();
    if (!m_button) return;
    if (!IsFocusPlay()) m_button->navigation.mode = NavigationMode::None;
    if (m_buttonImage) m_button->SetTargetGraphic(m_buttonImage);
    // When this is skipped, m_buttonStatesAllowed stays false and pointer or selection events
    // leave the button's look alone.
    if (m_useButtonAnim != ButtonAnim::None && IsFocusPlay()) PrepareFocusEffect();
    if (m_playSound) m_button->onClick += {Keep(this), &ButtonAddOns::PlayButtonSound};
}

void ButtonAddOns::PrepareFocusEffect() {
    m_buttonStatesAllowed = true;
    const bool byAnimator = m_useButtonAnim == ButtonAnim::PingPong;
    // With no transition of its own, the button does not compete with the colour, contrast or
    // scale that this class sets.
    m_button->SetTransition(byAnimator ? SelectableTransition::Animation : SelectableTransition::None);
    if (byAnimator) {
        m_animator = GetGameObject()->GetOrAddComponent<Animator>();
        // Unscaled time keeps the focus animation running while game time is slowed or stopped.
        m_animator->unscaledTime = true;
        m_animator->SetController(Rozu::_Instance->m_ANC_JoypadFocus_PingPong);
    } else if (m_useButtonAnim == ButtonAnim::HighlightInImage) {
        mColorBase = m_button->GetImage()->GetColor();
    } else if (m_useButtonAnim == ButtonAnim::HighlightInRampColor) {
        m_colorFx = GetComponentInChildren<UIColorFX>();
        m_colorFxBaseContrast = m_colorFx->contrast();
    } else {
        MakePulse(GetTransform());
    }
}

void ButtonAddOns::PlayButtonSound() {
    if (Rozu::_Instance && Rozu::_Instance->_SoundPlayer)
        Rozu::_Instance->_SoundPlayer->PlaySoundEffectAtPos(SoundEffect::sfx_button, kZero3);
}

void ButtonAddOns::SetImageColor(Color color) {
    if (const auto image = GetComponent<Image>()) image->SetColor(color);
}

// Adds to the stored base and not to the present value, so calls don't pile up: with a base
// contrast of 0.2, hover gives 0.65 and a selection after it 0.8. A negative strength darkens, as
// for a press.
void ButtonAddOns::Brighten(float onImage, float onRampColor) {
    if (m_useButtonAnim == ButtonAnim::HighlightInRampColor && m_colorFx)
        m_colorFx->SetContrast(m_colorFxBaseContrast + onRampColor);
    if (m_useButtonAnim == ButtonAnim::HighlightInImage) {
        // Only the HSV value moves, so the hue and saturation of the base colour are kept.
        const Vector3 hsv = mColorBase.ToHsv();
        m_button->GetImage()->SetColor(Color::FromHsv(hsv.x, hsv.y, hsv.z + onImage));
    }
}

void ButtonAddOns::RestoreBrightness() {
    if (m_useButtonAnim == ButtonAnim::HighlightInRampColor && m_colorFx) m_colorFx->SetContrast(m_colorFxBaseContrast);
    if (m_useButtonAnim == ButtonAnim::HighlightInImage) m_button->GetImage()->SetColor(mColorBase);
}

void ButtonAddOns::ApplyHighlight(float onImage, float onRampColor) {
    if (!m_buttonStatesAllowed) return;
    if (m_tweenAnim) m_tweenAnim->Play();
    Brighten(onImage, onRampColor);
}

void ButtonAddOns::ApplyHighlight_Nornal() {
    if (!m_buttonStatesAllowed) return;
    // Rewinding after the pause brings the scale back to its start; a pause alone would leave the
    // button at whatever size the pulse had reached.
    if (m_tweenAnim) m_tweenAnim->Pause()->Rewind();
    RestoreBrightness();
}

void ButtonAddOns::SetSaturation(float saturation) {
    Handle<UIColorFX> effect = GetComponent<UIColorFX>();
    // The effect on the button's own object wins; the one on m_buttonImage is a fallback.
    if (!effect && m_buttonImage) effect = m_buttonImage->GetComponent<UIColorFX>();
    if (effect) effect->SetSaturation(saturation);
}

Handle<Label> ButtonAddOns::RememberedLabel() {
    // A hidden button changes its look too, and must find the label that it painted while it was shown.
    const Inactive inactive = GetGameObject()->ActiveInHierarchy() ? Inactive::Skip : Inactive::Include;
    const std::vector<Handle<Label>> labels = GetComponentsInChildren<Label>(inactive);
    if (labels.empty()) return nullptr;
    // A rich text label is preferred wherever it stands in the list, and the first label is taken
    // if there is none.
    const auto rich = std::ranges::find_if(labels, [](const Handle<Label>& label) { return label->IsRichText(); });
    const Handle<Label> label = rich != labels.end() ? *rich : labels.front();
    // The flag is cleared only once a label has been found, and the colours are read before the
    // caller paints. Later calls therefore can't store the disabled colours as the original ones.
    if (std::exchange(m_saveOriginalColors, false)) {
        m_originalFaceColor = label->IsRichText() ? label->FaceColor() : label->GetColor();
        m_originalOutlineColor = label->OutlineColor();
        m_originalUnderlineColor = label->ShadowColor();
        m_originalFontColor = label->GetColor();
    }
    return label;
}

static void Paint(Label& label, Color face, Color outline, Color underlay, Color vertices) {
    // A plain label has a single colour here, so it takes the face colour and the other three are
    // dropped.
    if (!label.IsRichText()) return label.SetColor(face);
    label.SetFaceColor(face);
    label.SetOutlineColor(outline);
    label.SetShadowColor(underlay);
    label.SetColor(vertices);
}

void ButtonAddOns::RenderAs_Disabled() {
    // The new look is stored while the old one is compared. As mRenderedAs starts as None, the
    // first call for a look always gets through.
    if (std::exchange(mRenderedAs, ERenderedAs::Disabled) == ERenderedAs::Disabled) return;
    SetSaturation(-1);
    if (const Handle<Label> label = RememberedLabel()) {
        // Grey is the only hint a plain label can give. A rich one gets a white face, and its
        // outline and underlay carry the disabled look.
        Paint(*label, label->IsRichText() ? Color::kWhite : Color::kGray, kDisabledOutline, kDisabledUnderlay,
              Color::kWhite);
    }
}

void ButtonAddOns::RenderAs_Normal() {
    if (std::exchange(mRenderedAs, ERenderedAs::Normal) == ERenderedAs::Normal) return;
    SetSaturation(0);
    // If this is the first look ever asked for, the colours are remembered here and painted
    // straight back, which changes nothing.
    if (const Handle<Label> label = RememberedLabel()) {
        Paint(*label, m_originalFaceColor, m_originalOutlineColor, m_originalUnderlineColor, m_originalFontColor);
    }
    RestoreBrightness();
    GetTransform()->SetLocalScale(kOne3);
}

void ButtonAddOns::RenderAs_Highlighted() {
    if (std::exchange(mRenderedAs, ERenderedAs::Highlighted) == ERenderedAs::Highlighted) return;
    Brighten(0.4f, 0.6f);
    GetTransform()->SetLocalScale(Vector3(kHighlightedScale));
}

REGISTER(SliderAddOns) { FIELD(m_useSelectableAnim); }

void SliderAddOns::Awake() {
    const auto slider = GetComponent<Slider>();
    // If any condition fails there is no tween, and the highlight methods below do nothing.
    if (slider && m_useSelectableAnim == SelectableAnim::PingPongTween && IsFocusPlay() && slider->TargetGraphic()) {
        MakePulse(slider->TargetGraphic()->GetTransform());
    }
}

// The strengths are ignored: hover, selection and press all start the same pulse.
void SliderAddOns::ApplyHighlight(float, float) {
    if (m_tweenAnim) m_tweenAnim->Play();
}

void SliderAddOns::ApplyHighlight_Nornal() {
    if (m_tweenAnim) m_tweenAnim->Pause()->Rewind();
}
