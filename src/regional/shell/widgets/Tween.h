#pragma once

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "foundation/Prelude.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine
class UIColorFX;

namespace QRV {

ENUM(TweenType, LocalPosition, AnchoredPostion, Scale, Color, Rotation, Position, UIColorFX_Brightness);
ENUM(TweenEffect, Lineal, Accelerate, Decelerate, PingPong, ParabolaZ, ParabolaY);

using OnFinishDelegate = Action<>;

/// The regional layer's own tween: it moves, scales, turns or recolours its object, also while the game is paused. It
/// runs exactly while it is enabled. Templates call it "QRVTween".
class Tween : public Component {
public:
    static constexpr float kKeepDuration = -1;

    // The callback runs once, at the end of the first cycle.
    void Play(OnFinishDelegate callback = nullptr) { PlayRut(kKeepDuration, false, std::move(callback)); }
    void Play(float time, OnFinishDelegate callback) { PlayRut(time, false, std::move(callback)); }
    void PlayInverse(OnFinishDelegate callback = nullptr) { PlayRut(kKeepDuration, true, std::move(callback)); }
    void PlayInverse(float time, OnFinishDelegate callback) { PlayRut(time, true, std::move(callback)); }
    void PlayDelayed(float delay, OnFinishDelegate callback = nullptr);
    bool IsRunning() const { return Enabled(); }
    /// Goes back to the start of the cycle.
    void Stop();

    /// From the value that the target has now.
    void Begin(Vector3 to, float duration, TweenType type, TweenEffect effect);
    void Begin(Vector3 from, Vector3 to, float duration, TweenType type, TweenEffect effect);
    // These two add a tween to the target at every call.
    static Handle<Tween> Begin(const Handle<GameObject>& target, Vector3 to, float duration, TweenType type,
                               TweenEffect effect);
    static Handle<Tween> Begin(const Handle<GameObject>& target, Vector3 from, Vector3 to, float duration,
                               TweenType type, TweenEffect effect);
    /// Uses the target's own tween when it has one.
    static Handle<Tween> Begin(const Handle<GameObject>& target, Color from, Color to, float duration);

    Event<> OnFinish;
    TweenType m_tweentype = TweenType::LocalPosition;
    TweenEffect m_tweenEffect = TweenEffect::Lineal;
    Handle<GameObject> m_target;
    float m_tweenDuration = 1;
    float m_tweenTimeInterval = 0;  // the pause between loops
    Vector3 m_from{0, 0, 0};
    Vector3 m_to{0, 0, 0};
    Color m_colorFrom{1, 1, 1, 1};
    Color m_colorTo{1, 1, 1, 1};
    float m_floatFrom = 0;
    float m_floatTo = 0;
    bool m_loop = false;
    bool m_playOnAwake = false;
    Curve m_curve = Curve::Linear(0, 0, 1, 1);  // the arc of ParabolaZ
    bool m_useFixedValueForCurve = false;
    float m_valueForCurve = 0;

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void PlayRut(float time, bool playReverse, OnFinishDelegate callback);
    bool PrepareTarget();
    Vector3 CurrentValue(TweenType type) const;
    void UpdateState();
    void UpdateValue(Vector3 value);
    float GetFactor() const;
    Vector3 ApplyEffect() const;

    Handle<Graphic> m_targetGraphic;
    Handle<UIColorFX> m_uiColorFX;
    Handle<RectTransform> m_rectTransform;
    float m_currentInterval = 0;  // the delay that is left
    float m_tweenTime = 0;
    bool m_playInverse = false;

    REGISTERED(Tween, Component);
};

}  // namespace QRV
