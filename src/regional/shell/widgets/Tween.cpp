/*
 * Animates a position, scale, rotation, colour or brightness over time. The Begin overloads store
 * the settings and play; PlayRut finds what the type needs and enables the component, and being
 * enabled is what keeps the tween running. LateUpdate then counts down the delay, advances the
 * time and calls UpdateState, which turns time into a factor and the factor into a value. At the
 * end it disables itself or loops, and runs the callbacks.
 */
#include "regional/shell/widgets/Tween.h"

#include "app/logging/TarvoLogger.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/UIColorFX.h"

namespace QRV {
namespace {

constexpr float kQuarterTurn = 1.5707964f;
constexpr float kFullTurn = 6.2831855f;

}  // namespace

REGISTER_AS(Tween, "QRVTween") {
    FIELD(m_tweentype);
    FIELD(m_tweenEffect);
    FIELD(m_tweenDuration);
    FIELD(m_tweenTimeInterval);
    FIELD(m_from);
    FIELD(m_to);
    FIELD(m_colorFrom);
    FIELD(m_colorTo);
    FIELD(m_floatFrom);
    FIELD(m_floatTo);
    FIELD(m_loop);
    FIELD(m_playOnAwake);
    FIELD(m_curve);
    FIELD(m_useFixedValueForCurve);
    FIELD(m_valueForCurve);
}

void Tween::Awake() {
    m_target = GetGameObject();
    m_playOnAwake ? Play() : SetEnabled(false);
}

// Callbacks of a tween destroyed midway are dropped without being run.
void Tween::OnDestroy() { OnFinish.Clear(); }

// The delay is set before playing, and LateUpdate counts it down. Positions and scales already
// take their start value during the wait.
void Tween::PlayDelayed(float delay, OnFinishDelegate callback) {
    m_currentInterval = delay;
    Play(std::move(callback));
}

// A negative time keeps the duration that is set. The callback joins those still waiting and does
// not replace them.
void Tween::PlayRut(float time, bool playReverse, OnFinishDelegate callback) {
    OnFinish += std::move(callback);
    m_playInverse = playReverse;
    if (time >= 0) m_tweenDuration = time;
    if (!m_target) m_target = GetGameObject();
    if (!m_rectTransform) m_rectTransform = RectTransform::Of(*m_target);

    if (!PrepareTarget()) {
        Tarvo::TarvoLogger::LogError(
            Concat(m_target->Name(), " Target for tween ", m_tweentype, " hasn't a graphic component"));
        return;
    }
    m_tweenTime = 0;
    SetEnabled(true);
}

/// False when the target lacks what this type of tween changes.
bool Tween::PrepareTarget() {
    if (m_tweentype == TweenType::UIColorFX_Brightness) {
        m_uiColorFX = m_target->GetComponent<UIColorFX>();
        return static_cast<bool>(m_uiColorFX);
    }
    if (m_tweentype == TweenType::Color) {
        m_targetGraphic = m_target->GetComponent<Graphic>();
        return static_cast<bool>(m_targetGraphic);
    }
    // Puts the target at its start at once, so that it is not seen elsewhere before the first
    // LateUpdate. For a rotation this writes nothing.
    UpdateValue(m_playInverse ? m_to : m_from);
    return true;
}

void Tween::LateUpdate() {
    // The frame that uses up the delay does not advance the tween, and its excess is not carried
    // over.
    if (m_currentInterval > 0) {
        m_currentInterval -= Time::Delta();
        m_tweenTime = 0;
        return;
    }
    // With the time scale at 0 the tween runs on unscaled time, so menus still animate while the
    // game is paused.
    m_tweenTime += Time::Scale() == 0 ? Time::UnscaledDelta() : Time::Delta();
    // Runs before the end is tested, so the last frame still writes the value for the full
    // duration.
    UpdateState();
    if (m_tweenTime < m_tweenDuration) return;

    m_tweenTime = 0;
    // Comes before the callbacks: one that plays the tween again enables it, and disabling
    // afterwards would undo that. On a loop, a callback runs after the first round only, unless it
    // is added again.
    SetEnabled(m_loop);
    if (m_loop) m_currentInterval = m_tweenTimeInterval;
    std::exchange(OnFinish, {})();  // emptied first, so that a callback can play again with one of its own
}

// Rewinds: at time 0 the factor is 0, so the target goes back to its start. Waiting callbacks are
// neither run nor cleared.
void Tween::Stop() {
    m_currentInterval = 0;
    m_tweenTime = 0;
    UpdateState();
    SetEnabled(false);
}

float Tween::GetFactor() const {
    // A duration of 0 would divide by zero; here it gives 0 at the start and 1 as soon as time has
    // passed.
    const float t = m_tweenDuration > 0 ? Clamp01(m_tweenTime / m_tweenDuration) : (m_tweenTime > 0 ? 1.0f : 0.0f);
    switch (m_tweenEffect) {
        // Halfway through, Accelerate has covered about 0.29 of the way and Decelerate about 0.71.
        case TweenEffect::Accelerate: return std::sin((1 - t) * -kQuarterTurn) + 1;
        case TweenEffect::Decelerate: return std::sin(t * kQuarterTurn);
        // A full sine wave: 1 at a quarter of the time, 0 at half, -1 at three quarters and 0 at
        // the end. The value swings as far past the start on the other side and finishes where it
        // began.
        case TweenEffect::PingPong: return std::sin(t * kFullTurn);
        default: return t;
    }
}

Vector3 Tween::ApplyEffect() const {
    const float factor = GetFactor();
    const Vector3 start = m_playInverse ? m_to : m_from;
    const Vector3 way = (m_playInverse ? m_from : m_to) - start;
    Vector3 value = start + way * factor;
    // The factor is linear here, and the curve adds height to z. A way of (200, 0, -50) gives a
    // height of 50 + 100 = 150; where the curve is 1 at half time, z is the start - 25 + 150.
    if (m_tweenEffect == TweenEffect::ParabolaZ) {
        const float height = m_useFixedValueForCurve ? m_valueForCurve : std::abs(way.z) + std::abs(way.x) / 2;
        value.z += height * m_curve.Evaluate(factor);
    }
    return value;
}

void Tween::UpdateState() {
    // There is no target before Awake or the first play, so an early Stop changes nothing on
    // screen.
    if (!m_target) return;
    switch (m_tweentype) {
        case TweenType::Color:
            if (m_targetGraphic) m_targetGraphic->SetColor(Lerp(m_colorFrom, m_colorTo, GetFactor()));
            break;
        case TweenType::UIColorFX_Brightness:
            if (m_uiColorFX) m_uiColorFX->SetBrightness(Lerp(m_floatFrom, m_floatTo, GetFactor()));
            break;
        case TweenType::Rotation: m_target->GetTransform()->SetEulerAngles(ApplyEffect()); break;
        default: UpdateValue(ApplyEffect());
    }
}

void Tween::UpdateValue(Vector3 value) {
    switch (m_tweentype) {
        case TweenType::LocalPosition: return m_target->GetTransform()->SetLocalPosition(value);
        case TweenType::AnchoredPostion:
            if (m_rectTransform) m_rectTransform->SetAnchoredPosition(ToVector2(value));
            return;
        case TweenType::Scale: return m_target->GetTransform()->SetLocalScale(value);
        case TweenType::Position: return m_target->GetTransform()->SetPosition(value);
        // Rotation, colour and brightness end here because UpdateState writes them itself.
        default: return;
    }
}

// Types whose value is not read here fall back on m_from, so a Begin without a start uses the
// stored one for them. The anchored position requires a RectTransform.
Vector3 Tween::CurrentValue(TweenType type) const {
    const Handle<Transform> transform = m_target ? m_target->GetTransform() : GetTransform();
    switch (type) {
        case TweenType::LocalPosition: return transform->LocalPosition();
        case TweenType::AnchoredPostion: return Vector3(RectTransform::Require(*transform)->AnchoredPosition(), 0);
        case TweenType::Scale: return transform->LocalScale();
        case TweenType::Position: return transform->Position();
        default: return m_from;
    }
}

void Tween::Begin(Vector3 to, float duration, TweenType type, TweenEffect effect) {
    Begin(CurrentValue(type), to, duration, type, effect);
}

void Tween::Begin(Vector3 from, Vector3 to, float duration, TweenType type, TweenEffect effect) {
    m_from = from;
    m_to = to;
    m_tweenDuration = duration;
    m_tweentype = type;
    m_tweenEffect = effect;
    if (type == TweenType::AnchoredPostion) m_rectTransform = RectTransform::Of(*this);
    Play();
}

Handle<Tween> Tween::Begin(const Handle<GameObject>& target, Vector3 to, float duration, TweenType type,
                           TweenEffect effect) {
    // Adds a new tween on each call, so one object can move and scale at the same time.
    const Handle<Tween> tween = target->AddComponent<Tween>();
    tween->Begin(to, duration, type, effect);
    return tween;
}

Handle<Tween> Tween::Begin(const Handle<GameObject>& target, Vector3 from, Vector3 to, float duration, TweenType type,
                           TweenEffect effect) {
    const Handle<Tween> tween = target->AddComponent<Tween>();
    tween->Begin(from, to, duration, type, effect);
    return tween;
}

Handle<Tween> Tween::Begin(const Handle<GameObject>& target, Color from, Color to, float duration) {
    // Unlike the overloads above, this one reuses a tween already on the object, so a new fade
    // takes over from the old. The effect and loop settings of that tween stay as they were.
    const Handle<Tween> tween = target->GetOrAddComponent<Tween>();
    tween->m_target = target;
    tween->m_colorFrom = from;
    tween->m_colorTo = to;
    tween->m_tweenDuration = duration;
    tween->m_tweentype = TweenType::Color;
    tween->Play();
    return tween;
}

}  // namespace QRV
