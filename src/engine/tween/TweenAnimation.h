#pragma once

#include <optional>

#include "engine/scene/BoundEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

namespace engine {

/// One tween set up in a template: `TweenAnimation: {kind: Scale, to: 1.1, loops: -1, loopType: Yoyo}`. The tween is
/// made in the creation hook and kept at its end, for as long as this component lives. An object may carry several.
class TweenAnimation : public Component {
public:
    CLASS_ENUM(Kind, Move, LocalMove, AnchoredMove, Rotate, LocalRotate, Scale, Tint, Fade, ShakePosition,
               ShakeRotation, ShakeScale);

    /// Empty until the object has been active.
    Ref<Tween> GetTween();
    /// For one that scales its target from a size to its own, that size; none for any other.
    std::optional<Vector3> ScaleFrom() const {
        return m_kind == Kind::Scale && m_from ? std::optional(m_to) : std::nullopt;
    }
    bool IsPlaying() const { return m_tween && m_tween->IsPlaying(); }

    /// These do nothing while there is no tween.
    void Play();
    void PlayForward();
    void PlayBackwards();
    void Pause();
    void Rewind();
    void Restart();
    void Complete();
    void Kill();

    BoundEvent<> onComplete;

private:
    void Awake() override;
    void OnDestroy() override;
    Ref<ValueTween> MakeTween(const Handle<Transform>& target) const;
    Ref<ValueTween> MakeColorTween(const Handle<Transform>& target) const;

    Kind m_kind = Kind::Scale;
    Handle<Transform> m_target;  // this object when empty
    Vector3 m_to{1, 1, 1};       // a fade reads x; for a shake it is the strength
    Color m_color = Color::kWhite;
    float m_duration = 1;
    float m_delay = 0;
    Ease m_ease = Ease::Unset;
    Curve m_curve;
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    RotateMode m_rotateMode = RotateMode::Full;
    int m_vibrato = ShakeSettings().vibrato;
    bool m_from = false;
    bool m_relative = false;
    bool m_autoPlay = true;
    bool m_unscaledTime = false;
    Ref<Tween> m_tween;

    REGISTERED(TweenAnimation, Component);
};

}  // namespace engine
