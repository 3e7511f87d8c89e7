/*
 * Tick moves the creature according to m_state, and the On... handlers switch that state when
 * something freezes, burns, stuns or lures it. SetStateWander is the common way back to normal.
 * The states share m_stateTime, m_speed and m_targetDirection, so a handler that enters a state
 * sets up the ones its step relies on. A bite ends in OnBitten, which hands out the presents,
 * effects and sounds by type id.
 */
#include "liveops/bosses/AIThiefElf.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/App.h"
#include "creatures/ai/TypeAttributes.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Physics.h"
#include "liveops/liveevents/LiveEventSession.h"
#include "run/eating/Edible.h"
#include "run/effects/ParticleID.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillFeedback.h"
#include "run/state/GameLogic.h"

REGISTER(AIThiefElf) {
    FIELD(m_wanderSpeed);
    FIELD(m_minWanderRange);
    FIELD(m_maxWanderRange);
    FIELD(m_maxDistanceFromSpawn);
    FIELD(m_onlyMoveUnderWater);
    FIELD(m_rotateToDirection);
    OPTIONAL_FIELD(m_bubbles);
    OPTIONAL_FIELD(m_fire);
    OPTIONAL_FIELD(m_attachPoint);
}

namespace {

constexpr float kTargetReached = 0.1f;
constexpr float kMostTurn = 45;  // degrees either way from the last heading
constexpr float kWallRayLength = 4194305;
constexpr float kWallTooNear = 0.5f;
constexpr float kWallNear = 5;
constexpr float kTurnRate = 5;
constexpr float kShakeInterval = 0.2f;
constexpr float kFrozenSinkStep = 5;  // units a tick, not a second
constexpr float kFrozenRiseStep = 2;
constexpr float kFrozenBandTop = 2;
constexpr int kPresentsPerElf = 5;
constexpr const char* kPresentId = "xmasPresent";

Vector3 InUnitCircle() { return ToVector3(Random::InsideUnitCircle()); }

}  // namespace

void AIThiefElf::Start() {
    m_transform = GetTransform();
    m_spawnOrigin = m_transform->Position();
    m_targetDirection = m_transform->Right();
    m_started = true;
    SetStateWander();
}

void AIThiefElf::OnEnable() {
    AI::OnEnable();
    // Before Start has run there is no cached transform or spawn point to wander from, so the
    // first wander is left to Start; later enables restart it here.
    if (m_started) SetStateWander();
}

void AIThiefElf::SetStateWander() {
    m_state = State::wander;
    m_speed = m_wanderSpeed;
    m_stateTime = 0;
    NewTargetPoint();
}

void AIThiefElf::NewTargetPoint() {
    const float range = Random::Range(m_minWanderRange, m_maxWanderRange);
    float angle = Random::Range(0.0f, kMostTurn);
    // Half of the draws are mirrored, so the turn goes either way: 30 becomes 330, which is 30
    // degrees to the other side. Turning from the last heading makes the path bend instead of
    // jump.
    if (Random::Value() <= 0.5f) angle = 360 - angle;
    m_targetDirection = AngleAxis(angle, kForward) * m_targetDirection;
    m_targetDirection.z = 0;
    const Vector3 position = m_transform->Position();
    m_targetPosition = {position.x + m_targetDirection.x * range, position.y + m_targetDirection.y * range, 0};
    if (m_targetPosition.y > 0 && m_onlyMoveUnderWater) m_targetPosition.y = 0;
}

void AIThiefElf::Tick() {
    if (!m_transform) return;
    m_stateTime += Time::Delta();
    switch (m_state) {
        case State::wander:
        case State::lure: WanderStep(); break;
        case State::laserStunned:
        case State::ignited: ShakingStep(); break;
        case State::frozen: FrozenStep(); break;
        // No timer in this class ends these two states.
        default: break;  // stunned by a hit or held by the vortex: it stays where it is
    }
    ShowEffects();
}

void AIThiefElf::WanderStep() {
    const Vector3 position = m_transform->Position();
    Vector3 way = m_targetDirection;
    // While lured, m_targetDirection holds a place in the world, so the way there has to be worked
    // out from the current position on each tick.
    if (m_state == State::lure) {
        way = Normalized(ToVector3(ToVector2(m_targetDirection - position)));  // straight for the lure
    } else {
        // Beyond the leash, the heading is set straight back to the spawn point on each tick,
        // until the creature is within range again.
        if (Distance(position, m_spawnOrigin) >= m_maxDistanceFromSpawn) {
            m_targetDirection = Normalized(ToVector3(ToVector2(m_spawnOrigin - position)));
            const float range = Random::Range(m_minWanderRange, m_maxWanderRange);
            m_targetPosition = ToVector3(ToVector2(position + m_targetDirection * range));
        } else if (Distance(position, m_targetPosition) <= kTargetReached) {
            NewTargetPoint();
        }
        // The wall check comes after the leash and may override its heading. A wall 0.4 units
        // ahead turns the creature round, one at 3 makes it try a new heading, and one at 8 is
        // ignored.
        if (const auto wall = Physics::Raycast(position, m_targetDirection, kWallRayLength)) {
            if (wall->distance <= kWallTooNear) {
                m_targetDirection = -m_targetDirection;
                m_targetPosition = position + m_targetDirection * m_minWanderRange;
            } else if (wall->distance <= kWallNear) {
                NewTargetPoint();
            }
        }
        way = m_targetDirection;
    }
    m_transform->SetPosition(position + way * m_speed * Time::Delta());
    if (!m_rotateToDirection) return;
    // The model only faces left or right: a way with a negative x turns it 180 degrees about the
    // up axis, and the Slerp spreads that turn over several frames.
    const Quaternion facing = AngleAxis(way.x < 0 ? 180.0f : 0.0f, kUp);
    m_transform->SetRotation(Slerp(m_transform->Rotation(), facing, Time::Delta() * kTurnRate));
}

void AIThiefElf::ShakingStep() {
    m_shakeTime -= Time::Delta();
    if (m_shakeTime <= 0) {
        // The random vector has a length from 0 to 1, so both direction and pace change five times
        // a second.
        m_targetDirection = InUnitCircle();
        m_shakeTime = kShakeInterval;
    }
    m_transform->SetPosition(m_transform->Position() + m_targetDirection * m_speed * Time::Delta());
    // Only the laser stun runs out here; an ignited creature goes on shaking until something else
    // changes its state.
    if (m_state != State::laserStunned || m_stateTime <= m_stunnedTime) return;
    if (const Handle<Edible> edible = GetComponent<Edible>()) edible->OnLaserStunTimeOut();
    SetStateWander();
}

void AIThiefElf::FrozenStep() {
    const Vector3 position = m_transform->Position();
    // The steps settle in the band from 0 up to 2 and then stop. From y 12 the creature goes to 7,
    // 2, -3, -1 and 1, one step a tick, and stays at 1.
    if (position.y >= kFrozenBandTop) {
        m_transform->SetPosition(position - kUp * kFrozenSinkStep);
    } else if (position.y < 0) {
        m_transform->SetPosition(position + kUp * kFrozenRiseStep);
    }
    if (m_stateTime <= m_freezeTime) return;
    if (const Handle<Edible> edible = GetComponent<Edible>()) edible->OnFrozenTimeOut();
    SetStateWander();
}

void AIThiefElf::ShowEffects() {
    const bool above = m_transform->Position().y > GameLogic::WaterHeight;
    if (m_bubbles) m_bubbles->SetActive(!above);
    if (m_fire) m_fire->SetActive(above);
}

void AIThiefElf::OnFreeze(float freezeTime) {
    m_freezeTime = freezeTime;
    m_state = State::frozen;
    m_speed = 0;
    // FrozenStep measures the freeze with m_stateTime, so the count has to start again at 0.
    m_stateTime = 0;
}

void AIThiefElf::OnIgnite(float, Ref<KillAccumulator>) {
    m_state = State::ignited;
    m_speed = 2 * m_wanderSpeed;
    m_targetDirection = InUnitCircle();
    m_stateTime = 0;
}

void AIThiefElf::OnLaserStun(float stunTime) {
    OnIgnite(stunTime, nullptr);
    // OnIgnite provides the double speed and the shaking but also sets its own state, so the laser
    // state has to be written after it.
    m_state = State::laserStunned;
    m_stunnedTime = stunTime;
}

void AIThiefElf::OnStunByHit(float) {
    m_state = State::hitStunned;
    m_speed = 0;
    m_targetDirection = m_transform ? m_transform->Position() : kZero3;
}

void AIThiefElf::OnVortexStun() {
    OnStunByHit(0);
    // As with the laser stun, the borrowed handler sets its own state first and this line replaces
    // it.
    m_state = State::vortexStunned;
}

void AIThiefElf::OnLured(Handle<Transform> target, bool on) {
    if (m_state == State::lure) {
        SetStateWander();
        m_stateTime = 0;
        return;
    }
    if (on && target) {
        m_state = State::lure;
        // The lure's position is taken once, so a lure that moves afterwards isn't followed.
        m_targetDirection = target->Position();
    }
    m_stateTime = 0;
}

void AIThiefElf::OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) {
    AI::OnBitten(eater, killAccumulator);
    const Handle<Edible> edible = GetComponent<Edible>();
    const std::string type = edible ? edible->TypeID() : "";
    const Vector3 position = GetTransform()->Position();
    if (type == "SaBPirate") {
        KillFeedback::PlayAt(SoundEffect::sfx_BoneCrunch3, position);
        ParticleManager::EmitBatchedParticle(ParticleID::bones, position);
        // The pirate leaves before any present is counted or reported.
        return;
    }
    if (type == "leprechaun") KillFeedback::PlayAt(SoundEffect::sfx_gold_shine, position);

    // The live event is told about eaten creatures through their TypeAttributes, so an extra one
    // with the present's id stands for the gift.
    const Handle<TypeAttributes> present = GetGameObject()->AddComponent<TypeAttributes>();
    present->m_ID = kPresentId;
    if (App::gameLogic() && App::gameLogic()->LiveEventSession()) {
        // The same component is passed five times, once for each present. Without a running
        // session nothing is counted here, yet the particles, the report and the sound below still
        // follow.
        for (int gift = 0; gift < kPresentsPerElf; ++gift) App::gameLogic()->LiveEventSession()->EatEnemy(present);
    }
    ParticleManager::EmitBatchedParticle(ParticleID::presentParticle, position);
    TarvoAnalytics::ReportXmasGiftCollected(kPresentsPerElf);
    KillFeedback::PlayAt(SoundEffect::sfx_thief_elf_dead_gift, position);
    StopAllRoutines();
}
