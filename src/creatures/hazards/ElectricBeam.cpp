/*
 * Aims a beam once, stretches it to full length and then hurts the shark while it touches the
 * beam. Shoot resets everything and starts the growth; Update carries it over into shooting.
 */
#include "creatures/hazards/ElectricBeam.h"

#include "app/boot/App.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/physics/Physics.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(ElectricBeam) {
    OPTIONAL_FIELD(m_enemy);
    FIELD(m_beam);
    OPTIONAL_FIELD(m_audioSource);
    FIELD(m_rotator);
    FIELD(m_beamMaxDist);
    FIELD(m_damage);
}

namespace {

constexpr float kGrowthTime = 0.2f;
constexpr float kRadius = 0.5f;

// Changes only the z scale, keeping the beam's thickness.
void SetLength(Transform& beam, float length) { beam.SetLocalScale(ToVector3(ToVector2(beam.LocalScale()), length)); }

}  // namespace

void ElectricBeam::Shoot(Vector3 target, float /*duration*/) {
    // The direction is fixed here, so the beam doesn't follow a target that moves afterwards.
    m_beamDirection = Normalized(target - m_rotator->Position());
    m_rotator->SetRight(m_beamDirection);
    m_timer = 0;
    // Set before the object is activated, so the length of an earlier shot doesn't show.
    SetLength(*m_beam, 0);
    GetGameObject()->SetActive(true);
    m_state = State::Growth;
}

void ElectricBeam::Update() {
    m_timer += Time::Delta();
    if (m_state == State::Growth) {
        // After 0.1 of the 0.2 seconds the beam has half its length. It does no damage while it
        // grows.
        SetLength(*m_beam, Clamp01(m_timer / kGrowthTime) * m_beamMaxDist);
        if (m_timer < kGrowthTime) return;
        m_timer = 0;
        m_state = State::Shooting;
        return;
    }
    // The hit test is a capsule of radius 0.5 along the full length, repeated each frame, so
    // contact keeps hurting.
    const Vector3 start = m_rotator->Position();
    if (App::paused() ||
        Physics::OverlapCapsule(start, start + m_beamDirection * m_beamMaxDist, kRadius, GameLogic::layerBitPlayer)
            .empty())
        return;
    GameLogic::player()->OnAttackDamage(m_damage, m_enemy, Tarvo::Player::DamageBlood::small, false);
}
