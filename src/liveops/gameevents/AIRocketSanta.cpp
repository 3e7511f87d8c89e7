/*
 * Moves the rocket Santa over the sea, hands him his rocket and ends both when he is bitten. Start
 * spawns the rocket and seeds the wander state, and the first unpaused Tick puts him aboard. After
 * that each Tick wears off the laser stun and then either pulls him into a vortex, leaves him
 * stunned or steers him. The dying flag, set by a bite, stops all of this, and OnDestroy reads it
 * too, to tell a bitten Santa from a culled one.
 */
#include "liveops/gameevents/AIRocketSanta.h"

#include "analytics/facade/TarvoAnalytics.h"
#include "app/boot/App.h"
#include "creatures/ai/Encounters.h"
#include "creatures/seasonal/XmasEdibles.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/UtilMotion.h"
#include "liveops/bosses/WanderingFlyer.h"
#include "liveops/gameevents/AIRocketSanta_Rocket.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"

REGISTER(AIRocketSanta) {
    FIELD(m_rocketPrefab);
    FIELD(m_wanderRangeX);
    FIELD(m_minHeightAboveWater);
    FIELD(m_bobbingRangeY);
    FIELD(m_wanderRotSpeedX);
    FIELD(m_wanderRotSpeedY);
    FIELD(m_bossCamDist);
    FIELD(m_chaseSpeed);
    FIELD(m_evadeRadius);
    FIELD(m_evadeStrengh);
}

namespace {

constexpr float kSlowingDistance = 2;  // within it the Santa slows down
constexpr float kFacingRight = 90;     // degrees about y; the models face +z
constexpr float kFacingLeft = -90;
constexpr float kEaseTurnAngle = 20;  // degrees: a smaller turn slows down
constexpr float kTurnRate = 180;      // degrees a second

}  // namespace

void AIRocketSanta::Start() {
    ++m_santasInScene;
    m_started = true;
    m_transform = GetTransform();
    m_rigidbody = GetComponent<RigidBody>();
    m_rocketObject = WanderingFlyer::SpawnVehicle(m_rocketPrefab, m_transform);
    // With the default height of 3 and bobbing range of 5 the wander is centred at 3 + 5 / 2 =
    // 5.5, and the edible below gets the matching band from 3 to 8.
    WanderingFlyer::StartWander(TheWander(), {m_transform->Position().x, m_minHeightAboveWater + m_bobbingRangeY / 2},
                                m_wanderRangeX, m_bobbingRangeY, m_transform);
    if (const Handle<RocketSantaEdible> edible = GetComponent<RocketSantaEdible>()) {
        edible->SetTopAndBottomHeights(m_minHeightAboveWater, m_minHeightAboveWater + m_bobbingRangeY);
    }
}

// Gathers the wander state for both StartWander and NextTarget. The values are matched by
// position, so their order here must follow that of the fields of Wander.
WanderingFlyer::Wander AIRocketSanta::TheWander() {
    return {m_wanderCentreX, m_wanderCentreY, m_wanderRadiusX, m_wanderRadiusY,
            m_wanderPhaseX,  m_wanderPhaseY,  m_evadeDelta};
}

// The count drops only if Start had raised it, so a Santa destroyed before starting leaves it
// alone. The rocket is killed along with him only when the spawner culls him; after a bite it has
// already been told to explode.
void AIRocketSanta::OnDestroy() {
    if (!m_started) return;
    --m_santasInScene;
    const Handle<SpawnedObject> spawned = GetComponent<SpawnedObject>();
    if (m_dying || !spawned || !spawned->beingCulled() || !m_rocketObject) return;
    SpawnerManager::KillObject(m_rocketObject);
}

void AIRocketSanta::Tick() {
    if (App::paused() || !m_rocketObject) return;
    // The exchange clears the flag as it reads it, so boarding happens once. It stands after the
    // pause check, so a pause delays boarding but does not skip it.
    if (std::exchange(m_firstTime, false)) WanderingFlyer::BoardVehicle(m_rocketObject, m_transform);
    if (m_dying) return;
    UpdateLaserStun();
    // The vortex wins over the laser when both are set. Under the laser alone no new velocity is
    // set here.
    if (m_vortexStunned) {
        Encounters::PullIntoVortex(m_rigidbody, m_vortexStunTime);
    } else if (!m_laserStunned) {
        UpdateMovement();
    }
    UpdateAudio();
}

void AIRocketSanta::UpdateLaserStun() {
    Encounters::WearOffLaserStun(GetGameObject(), m_laserStunned, m_laserStunTime);
}

void AIRocketSanta::UpdateMovement() {
    const Handle<Tarvo::Player> shark = GameLogic::player();
    if (!shark || !m_rigidbody) return;
    const Vector3 q = m_transform->Position();
    const Vector3 target = WanderingFlyer::NextTarget(TheWander(), shark->position(), q, m_evadeRadius, m_evadeStrengh,
                                                      {m_wanderRotSpeedX, m_wanderRotSpeedY});
    const Vector3 way = target - q;
    const float distance = Magnitude(way);
    Vector3 velocity = kZero3;
    // A target at his very position would mean dividing by zero, so he gets zero velocity instead.
    if (distance > 0) {
        const Vector3 direction = way / distance;
        // The slow speed meets the full one at the edge: with a chase speed of 100, distance 2
        // gives 0.5 * 2 * 100 = 100 and distance 1 gives 50, so there is no jump.
        velocity = direction * (distance < kSlowingDistance ? 0.5f * distance * m_chaseSpeed : m_chaseSpeed);
    }
    m_rigidbody->SetVelocity(velocity);

    // It always turns the same way round, and slows down for the last few degrees.
    const float wanted = velocity.x > 0 ? kFacingRight : kFacingLeft;
    // Being 10 degrees off gives 10 / 20 * 180 = 90 degrees a second, and facing the right way
    // gives zero. With no sideways speed the wanted side is left.
    const float turn = std::abs(DeltaAngle(m_transform->EulerAngles().y, wanted));
    const float rate = turn < kEaseTurnAngle ? turn / kEaseTurnAngle * kTurnRate : kTurnRate;
    m_rigidbody->SetAngularVelocity(kUp * rate * kDegToRad);
}

void AIRocketSanta::UpdateAudio() {
    const Handle<AudioSource> source = GetComponent<AudioSource>();
    // The laugh is started again whenever the source has fallen silent, which makes it repeat
    // without looping.
    if (!m_dying && source && !source->IsPlaying()) Encounters::PlayFrom(SoundEffect::sfx_SantaLaugh1, source);
}

void AIRocketSanta::OnLaserStun(float stunTime) {
    m_laserStunned = true;
    m_laserStunTime = stunTime;
}

void AIRocketSanta::OnVortexStun() { Encounters::StartVortexPull(m_rigidbody, m_vortexStunned, m_vortexStunTime); }

void AIRocketSanta::OnBitten(Handle<Eater>, Ref<KillAccumulator>) {
    // A second bite returns here, so the explosion, the death sound and the kill report come once.
    if (std::exchange(m_dying, true)) return;
    m_laserStunned = false;
    m_vortexStunned = false;
    if (m_rocketObject) {
        // The rocket leaves its parent before SetState, which destroys the rocket's own object.
        m_rocketObject->GetTransform()->SetParent(nullptr);
        if (const auto rocket = m_rocketObject->GetComponent<AIRocketSanta_Rocket>()) {
            rocket->SetState(AIRocketSanta_Rocket::rocketState::exploding);
        }
    }
    Encounters::PlayFrom(SoundEffect::sfx_SantaDeath, GetComponent<AudioSource>());
    TarvoAnalytics::ReportBossKilled(TarvoAnalytics::Boss::BadSanta);
}
