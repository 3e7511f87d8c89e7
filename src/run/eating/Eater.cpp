/*
 * Runs the mouth of a biting creature: the blood it trails, the timed jaw shake and the position
 * of the mouth point. Init supplies the points and must come first for the blood emitter and the
 * resting mouth position to exist. Update then works off the blood and the shake, unless the game
 * is paused, and LateUpdate places the mouth.
 */
#include "run/eating/Eater.h"

#include <algorithm>

#include "app/boot/App.h"
#include "engine/core/Register.h"
#include "run/effects/AttachedParticleEmitter.h"
#include "run/state/GameLogic.h"
#include "sharks/companions/BabyShark.h"

namespace {

constexpr float kMostLitres = 20;
constexpr float kLitresAtFullFlow = 5;
constexpr float kLeastFlow = 1.5f;
constexpr float kFullFlow = 3.5f;

}  // namespace

REGISTER(Eater) {
    OPTIONAL_FIELD(m_mouthPoint);
    OPTIONAL_FIELD(m_shakePoint);
    OPTIONAL_FIELD(m_swallowPoint);
    OPTIONAL_FIELD(m_overridePoint);
}

void Eater::Init(const Handle<Transform>& mouth, const Handle<Transform>& swallow, const Handle<Transform>& shake,
                 bool emitsBlood, bool _isPlayer, const Handle<Transform>& _overridePoint,
                 std::vector<std::string> overRideOnBitten) {
    m_overRideOnBitten = std::move(overRideOnBitten);
    m_mouthPoint = mouth;
    m_swallowPoint = swallow;
    m_shakePoint = shake;
    m_overridePoint = _overridePoint;
    m_isPlayer = _isPlayer;
    // Kept so that LateUpdate can put the mouth back in its resting place during a swallow morph.
    m_baseMouthPoint = mouth->LocalPosition();
    // A second Init keeps the emitter that is already there instead of adding another.
    if (emitsBlood && !m_bloodEmitter) {
        m_bloodEmitter = mouth->GetGameObject()->AddComponent<AttachedParticleEmitter>();
        m_bloodEmitter->m_particlesToEmit = ParticleID::bloodTrail;
    }
    m_isBaby = static_cast<bool>(GetComponent<BabyShark>());
}

bool Eater::CanEatThis(std::string_view theType) const {
    return std::ranges::find(m_overRideOnBitten, theType) != m_overRideOnBitten.end();
}

void Eater::SetShakeTime(float t) {
    if (t <= 0) return StopShaking();
    // With 0.6 seconds left of a running shake, a request for 0.3 keeps 0.6 and a request for 1
    // gives 1. The elapsed time restarts from zero, so what is stored is the time that remains.
    m_shakeTimeRequired = m_isShaking ? std::max(t, m_shakeTimeRequired - m_shakeTimeDone) : t;
    m_shakeTimeDone = 0;
    m_isShaking = true;
}

void Eater::StopShaking() {
    m_shakeTimeDone = m_shakeTimeRequired = 0;
    m_isShaking = false;
}

void Eater::Update() {
    if (App::paused()) return;
    if (m_bloodEmitter) UpdateBlood();
    UpdateShaking();
}

void Eater::UpdateBlood() {
    if (LitresOfBloodToEmit <= 0) return m_bloodEmitter->SetEmissionRate(0);
    // Reads the emitted amount and resets it in one step, so that no blood is subtracted twice.
    const float emitted = std::exchange(m_bloodEmitter->AmountEmitted, 0.0f);
    LitresOfBloodToEmit = std::min(LitresOfBloodToEmit - emitted, kMostLitres);
    // The flow grows with the blood that is left: 2.5 litres is halfway to 5, which gives 2.5,
    // midway between 1.5 and 3.5.
    const float flow = Lerp(kLeastFlow, kFullFlow, LitresOfBloodToEmit / kLitresAtFullFlow);
    m_bloodEmitter->SetEmissionRate(flow * GameLogic::BloodEmissionRate());
}

void Eater::UpdateShaking() {
    // While forced, the shake does not use up its time and the victim stays fully visible.
    if (m_forcedShaking) {
        m_isShaking = true;
        m_victimFadeAlpha = 1;
    } else if (m_isShaking) {
        m_shakeTimeDone += Time::Delta();
        // The victim fades only over the last second: 1.4 seconds into a shake of 2, alpha is 0.6.
        // A shake shorter than a second starts out partly faded.
        m_victimFadeAlpha = Clamp01(m_shakeTimeRequired - m_shakeTimeDone);
        if (m_shakeTimeDone >= m_shakeTimeRequired) m_isShaking = false;
    }
}

void Eater::LateUpdate() {
    if (!m_overridePoint || !m_mouthPoint) return;
    // The flag is consumed here, so the mouth goes back to following the override point on the
    // first frame that nobody sets it.
    if (std::exchange(m_swallowShaderActive, false)) {
        m_mouthPoint->SetLocalPosition(m_baseMouthPoint);
    } else {
        m_mouthPoint->SetPosition(m_overridePoint->Position());
    }
}
