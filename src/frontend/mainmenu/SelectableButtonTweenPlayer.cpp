/*
 * Animates menu buttons as the focus comes and goes, and runs an attention animation while no
 * gamepad is connected. Selecting builds a sequence from a single shake and a repeating pulse, and
 * deselecting builds one that leads back to rest. Both start by killing whatever either left
 * running, so the two do not pull at the same transform together. The settings come from shared
 * configuration assets, scaled by the multipliers of the button itself.
 */
#include "frontend/mainmenu/SelectableButtonTweenPlayer.h"

#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/Tweens.h"
#include "foundation/logging/Debug.h"
#include "run/input/InputManager.h"
#include "ui/tweening/TweenPlayer.h"
#include "ui/widgets/UIColorFX.h"

SelectedButtonTweenClipConfiguration::SelectedButtonTweenClipConfiguration() {
    // The curves end at 0, so a tween eased by them finishes where it began, and a pulse can
    // repeat without a jump.
    ShakeRotationAnimationCurve = ScaleAnimationCurve = BrightnessAnimationCurve = Curve({{0, 0}, {0.5f, 1}, {1, 0}});
}

REGISTER(SelectedButtonTweenClipConfiguration) {
    FIELD(ShakeRotation);
    FIELD(Scale);
    FIELD(Brightness);
    FIELD(ShakeRotationAnimationCurve);
    FIELD(ScaleAnimationCurve);
    FIELD(BrightnessAnimationCurve);
    FIELD(ShakeDuration);
    FIELD(PulseDuration);
    FIELD(DelayBetweenPulses);
}

REGISTER(UnselectedButtonTweenClipConfiguration) { FIELD(Duration); }

REGISTER(SelectableButtonTweenPlayer) {
    OPTIONAL_FIELD(TransformPivot);
    OPTIONAL_FIELD(UIColorFX);
    FIELD(ScaleMultiplier);
    FIELD(ShakeRotationMultiplier);
    FIELD(DurationMultiplier);
    OPTIONAL_FIELD(SelectedConfiguration);
    FIELD(DeselectedConfiguration);
}

void SelectableButtonTweenPlayer::KillSequences() {
    if (_selectSequence) _selectSequence->Kill();
    if (_deselectSequence) _deselectSequence->Kill();
}

// Reports a missing reference and hands the answer back, so that callers can leave early.
bool SelectableButtonTweenPlayer::Require(bool present, std::string_view field) const {
    if (!present) Debug::LogError(Concat("Null ", field, " at SelectableButtonTweenPlayer for ", Name()));
    return present;
}

Ref<Tween> SelectableButtonTweenPlayer::Brighten(float brightness, float seconds) const {
    // The member hides the type of the same name, hence the leading colons. The local copy lets
    // the two lambdas hold the handle rather than this component.
    const Handle<::UIColorFX> effect = UIColorFX;
    return Tweens::Property(
        effect, [effect] { return effect->brightness(); }, [effect](float value) { effect->SetBrightness(value); },
        brightness, seconds);
}

Ref<Tween> SelectableButtonTweenPlayer::Pulse() const {
    const SelectedButtonTweenClipConfiguration& look = *SelectedConfiguration;
    const float seconds = DurationMultiplier * look.PulseDuration;
    // The multiplier acts on the growth beyond 1, not on the whole scale: 1.2 with a multiplier of
    // 0.5 gives 1.1, and a multiplier of 0 gives no growth.
    const float scale = (look.Scale - 1) * ScaleMultiplier + 1;
    const Ref<TweenSequence> pulse = Tweens::Sequence();
    pulse->Append(Tweens::Scale(TransformPivot, scale, seconds)->SetEase(look.ScaleAnimationCurve));
    if (UIColorFX) pulse->Join(Brighten(look.Brightness, seconds)->SetEase(look.BrightnessAnimationCurve));
    // The pause belongs to the sequence being looped, so it follows each pulse.
    return pulse->AppendInterval(look.DelayBetweenPulses)->SetLoops(Tween::kMaxLoops);
}

void SelectableButtonTweenPlayer::OnSelect() {
    KillSequences();
    if (!Require(static_cast<bool>(TransformPivot), "TransformPivot")) return;
    if (!Require(static_cast<bool>(SelectedConfiguration), "SelectedConfiguration")) return;
    // A killed animation may have left the button halfway, so the pose is reset before new tweens
    // start from it.
    TransformPivot->SetLocalRotation(kIdentity);
    TransformPivot->SetLocalScale(Vector3(1));
    if (UIColorFX) UIColorFX->SetBrightness(0);

    const SelectedButtonTweenClipConfiguration& look = *SelectedConfiguration;
    const Vector3 shake(0, 0, ShakeRotationMultiplier * look.ShakeRotation);
    _selectSequence = Tweens::Sequence();
    _selectSequence->Append(
        Tweens::LocalRotate(TransformPivot, shake, look.ShakeDuration)->SetEase(look.ShakeRotationAnimationCurve));
    // The pulse begins together with the shake. Unscaled time keeps both moving when game time is
    // slowed or stopped.
    _selectSequence->Join(Pulse())->SetUnscaledTime();
}

void SelectableButtonTweenPlayer::OnDeselect() {
    KillSequences();
    if (!Require(static_cast<bool>(TransformPivot), "TransformPivot")) return;
    // Nothing is reset here, so the button eases back from whatever pose the selection left.
    const float seconds = DeselectedConfiguration->Duration;
    _deselectSequence = Tweens::Sequence();
    _deselectSequence->Append(Tweens::Scale(TransformPivot, 1.0f, seconds));
    if (UIColorFX) _deselectSequence->Join(Brighten(0, seconds));
    _deselectSequence->Join(Tweens::LocalRotate(TransformPivot, kZero3, seconds))->SetUnscaledTime();
}

REGISTER(PlayTweenPlayerIfNotGamepad) { FIELD(TweenPlayer); }

void PlayTweenPlayerIfNotGamepad::Awake() {
    const Handle<InputManager> input = InputManager::Instance();
    input->OnJoypadConnectedChanged += {this, &PlayTweenPlayerIfNotGamepad::OnGamepadChanged};
    // The event reports later changes, so the present state is read here to decide on the first
    // play.
    if (!input->HasJoypadConnected()) TweenPlayer->Play(false);
}

void PlayTweenPlayerIfNotGamepad::OnDestroy() {
    if (const Handle<InputManager> input = InputManager::Instance()) input->OnJoypadConnectedChanged.RemoveAll(this);
}

void PlayTweenPlayerIfNotGamepad::OnGamepadChanged(bool connected) {
    connected ? TweenPlayer->Stop() : TweenPlayer->Play(false);
}
