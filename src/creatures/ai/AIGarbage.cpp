/*
 * Makes floating garbage bob and turn until a vortex catches it. Tick computes the bobbing pose
 * and FixedUpdate writes it to the transform. Once caught, the piece is drawn towards the player's
 * vortex instead, and is either swallowed near the suction point or released when its time runs
 * out.
 */
#include "creatures/ai/AIGarbage.h"

#include "app/boot/App.h"
#include "creatures/ai/Encounters.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/UtilMotion.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/equipment/Vortex.h"

REGISTER(AIGarbage) {
    FIELD(m_disableBob);
    FIELD(m_bobbingRange);
    FIELD(m_bobbingRateMin);
    FIELD(m_bobbingRateMax);
    FIELD(m_rotSpeedMin);
    FIELD(m_rotSpeedMax);
    FIELD(m_timeToResetVortexEffect);
}

namespace {
constexpr float kSwallowDistance = 1.5f;
}  // namespace

void AIGarbage::Awake() {
    m_transform = GetTransform();
    m_edible = GetComponent<Edible>();
    m_rigidBody = GetComponent<RigidBody>();
}

void AIGarbage::Start() {
    m_state = State::idle;
    // The starting height stays the centre of the bobbing, so the movement does not drift.
    m_startPos = m_bobbingPos = m_transform->Position();
    m_bobbingRate = Util::RandRange(m_bobbingRateMin, m_bobbingRateMax);
    // Random phase, angle, speed and direction keep neighbouring pieces from moving in step.
    m_bobbingPhase = Util::RandAngleDegrees();
    m_rotAngle = Util::RandAngleDegrees();
    m_rotSpeed = Util::RandRange(m_rotSpeedMin, m_rotSpeedMax);
    if (Util::RandBool()) m_rotSpeed = -m_rotSpeed;
}

void AIGarbage::Tick() {
    if (App::paused() || m_dead) return;
    // Either the edible's stun flag or the non-colliding layer marks a caught piece, so it is
    // noticed even without a call to OnVortexStun.
    const bool caught =
        m_edible->IsVortexStunned() || GetGameObject()->Layer() == GameLogic::layerIndexNonCollidingEnemy;
    // Entered only once per catch; entering again each frame would keep resetting the clock and
    // the piece would never be released.
    if (caught && !m_inVortex) EnterVortex();
    if (m_inVortex) {
        UpdateVortex();
    } else {
        Bob();
    }
}

void AIGarbage::Bob() {
    m_bobbingPhase = Util::FixAngleDegrees(m_bobbingPhase + Time::Delta() * m_bobbingRate);
    // The rate is in degrees per second. At 90, a full cycle takes 4 seconds, and after one second
    // from phase 0 the piece is at its highest, m_bobbingRange above the start.
    m_bobbingPos.y = m_startPos.y + std::sin(m_bobbingPhase * kDegToRad) * m_bobbingRange;
    m_rotAngle = Util::FixAngleDegrees(m_rotAngle + Time::Delta() * m_rotSpeed);
}

void AIGarbage::FixedUpdate() {
    if (!m_dead && !m_disableBob) m_transform->SetPositionAndRotation(m_bobbingPos, AngleAxis(m_rotAngle, kUp));
}

void AIGarbage::OnVortexStun() {
    EnterVortex();
    // Stops FixedUpdate from writing the bobbing position over the vortex's pull.
    m_disableBob = true;
}

void AIGarbage::EnterVortex() {
    m_inVortex = true;
    m_vortexStateTime = 0;
}

void AIGarbage::UpdateVortex() {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    // Without a player or a vortex nothing pulls, but the clock below still runs, so the piece is
    // released all the same.
    if (const Handle<Vortex> vortex = player ? player->vortex() : nullptr) {
        vortex->MoveObjectToSuctionPos(m_rigidBody, Encounters::VortexSpeed(m_vortexStateTime), m_vortexStateTime, 1, 0,
                                       Encounters::kVortexTimeScale);
        const Vector3 position = m_transform->Position();
        if (Distance(position, vortex->m_suckPoint->Position()) < kSwallowDistance) {
            m_edible->OnBitten(player->eater(), Edible::KillStyle::instakill, New<KillAccumulator>(position));
        }
    }
    m_vortexStateTime += Time::Delta();
    if (m_vortexStateTime < m_timeToResetVortexEffect) return;
    // Both marks of a caught piece are cleared together; if either stayed, the next Tick would put
    // it back into the vortex.
    m_edible->ResetVortexStun();
    GetGameObject()->SetLayer(GameLogic::layerIndexGarbage);
    m_inVortex = false;
}
