#pragma once

#include "engine/core/Curve.h"
#include "engine/ui/events/EventHandlers.h"
#include "foundation/Prelude.h"

namespace engine {
class Tween;
class TweenSequence;
}  // namespace engine
namespace Tarvo {
class TweenPlayer;
}
class UIColorFX;

/// How a focused button shakes and pulses. Each curve goes out to the target and back.
class SelectedButtonTweenClipConfiguration : public Asset {
public:
    SelectedButtonTweenClipConfiguration();

    float ShakeRotation = 5;  // degrees
    float Scale = 1.2f;
    float Brightness = 0.2f;
    Curve ShakeRotationAnimationCurve, ScaleAnimationCurve, BrightnessAnimationCurve;
    float ShakeDuration = 0.3f;
    float PulseDuration = 1;
    float DelayBetweenPulses = 0;

    REGISTERED(SelectedButtonTweenClipConfiguration, Asset);
};

class UnselectedButtonTweenClipConfiguration : public Asset {
public:
    float Duration = 0.2f;

    REGISTERED(UnselectedButtonTweenClipConfiguration, Asset);
};

/// Shakes a button once when the focus arrives, lets it pulse while it stays, and settles it when it leaves.
class SelectableButtonTweenPlayer : public Component, public SelectionHandler {
public:
    void OnSelect() override;
    void OnDeselect() override;

    Handle<Transform> TransformPivot;
    Handle<::UIColorFX> UIColorFX;
    float ScaleMultiplier = 1, ShakeRotationMultiplier = 1, DurationMultiplier = 1;
    Ref<SelectedButtonTweenClipConfiguration> SelectedConfiguration;
    Ref<UnselectedButtonTweenClipConfiguration> DeselectedConfiguration;

private:
    void OnDestroy() override { KillSequences(); }
    void KillSequences();
    bool Require(bool present, std::string_view field) const;
    Ref<Tween> Brighten(float brightness, float seconds) const;
    Ref<Tween> Pulse() const;

    Ref<TweenSequence> _selectSequence, _deselectSequence;

    REGISTERED(SelectableButtonTweenPlayer, Component);
};

/// Plays an attention animation only while no gamepad is connected, so that it does not fight the focus animation.
class PlayTweenPlayerIfNotGamepad : public Component {
    void Awake() override;
    void OnDestroy() override;
    void OnGamepadChanged(bool connected);

    Handle<Tarvo::TweenPlayer> TweenPlayer;

    REGISTERED(PlayTweenPlayerIfNotGamepad, Component);
};
