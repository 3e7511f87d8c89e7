/*
 * Moves a mine in two steps and ends it in one of two ways. Tick works out the next height and
 * angle, and FixedUpdate writes them to the transform. Start decides whether the current shark may
 * eat the mine, and a finished wereshark transformation decides again for ordinary ones. That
 * answer sets the layer and whether a shark's touch leads to Explode; a bite goes to OnBitten,
 * which marks the mine dead without a blast. A vortex takes over the movement by switching the
 * bobbing off.
 */
#include "liveops/bosses/AIMine.h"

#include "app/boot/App.h"
#include "app/catalog/SharkRecord.h"
#include "app/catalog/SharkStats.h"
#include "creatures/ai/AI.h"
#include "creatures/ai/Encounters.h"
#include "creatures/ai/TypeAttributes.h"
#include "creatures/hazards/MineExplosion.h"
#include "creatures/hazards/Wreckage.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "foundation/utilities/Util.h"
#include "liveops/missions/MissionEventManager.h"
#include "run/eating/DeathCause.h"
#include "run/eating/Eater.h"
#include "run/eating/Edible.h"
#include "run/effects/ParticleID.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillAccumulator.h"
#include "run/kills/KillFeedback.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/roster/PlayerWolf.h"

REGISTER(AIMine) {
    FIELD(m_disableBob);
    FIELD(m_bobbingRange);
    FIELD(m_bobbingRateMin);
    FIELD(m_bobbingRateMax);
    FIELD(m_rotSpeedMin);
    FIELD(m_rotSpeedMax);
    FIELD(m_numDebris);
    FIELD(m_debrisSpeedMin);
    FIELD(m_debrisSpeedMax);
    FIELD(m_debrisRotSpeedMin);
    FIELD(m_debrisRotSpeedMax);
    FIELD(m_maxDebrisBubbleTrails);
    FIELD(m_debrisPrefab);
    FIELD(m_debrisExtraScale);
    FIELD(m_vanishWhenEaten);
    FIELD(m_maxBossCameraDistanceFromPlayer);
    FIELD(m_inediblePointsForKilling);
    FIELD(m_mineExplosionPrefab);
}

namespace {
constexpr Vector3 kPointsDrift{0, 0.001f, 0};
}

void AIMine::Awake() {
    AI::Awake();
    const auto edible = GetComponent<Edible>();
    // With an Edible, the mine is worth what that says; the fixed value is for mines without one.
    m_pointsForBlowingUp = edible ? edible->m_pointsForKilling : m_inediblePointsForKilling;
}

// Runs again when a portal stun ends, so the mine's position at that moment becomes its new anchor
// and its motion values are drawn afresh.
void AIMine::Start() {
    m_state = State::idle;
    m_bobbingPos = m_startPos = GetTransform()->Position();
    m_bobbingRate = Random::Range(m_bobbingRateMin, m_bobbingRateMax);
    m_bobbingPhase = Util::RandAngleDegrees();
    m_rotAngle = Util::RandAngleDegrees();
    m_rotSpeed = Random::Range(m_rotSpeedMin, m_rotSpeedMax);
    if (Util::RandBool()) m_rotSpeed = -m_rotSpeed;
    m_isUltraMine = GetComponent<TypeAttributes>()->m_ID == "ultraMine";
    m_originalLayer = GetGameObject()->Layer();

    const auto& shark = GameLogic::player();
    if (!shark) return;
    const auto stats = App::sharkStats()->GetStats(shark->SharkType);
    // The || belongs to the last branch only: being a wolf makes ordinary mines edible but not
    // ultra mines.
    m_edibleToPlayer = m_isUltraMine ? stats->m_eatUltramines() : stats->m_eatMines() || shark->PlayerIsWolf();
    if (m_edibleToPlayer) GetGameObject()->SetLayer(GameLogic::layerIndexFish);

    const auto wereshark = GameLogic::GetWeresharkController();
    const Action<> listener{this, &AIMine::OnFinishTransformation};
    // Because Start can run more than once, this check keeps the subscription single, to match the
    // one removal in OnDestroy.
    if (wereshark && !wereshark->OnFinishTransformation.Contains(listener))
        wereshark->OnFinishTransformation += listener;
}

void AIMine::OnDestroy() {
    if (const auto wereshark = GameLogic::GetWeresharkController())
        wereshark->OnFinishTransformation -= {this, &AIMine::OnFinishTransformation};
}

void AIMine::OnFinishTransformation() {
    // Wolf form has no bearing on ultra mines, so they keep the answer from Start.
    if (m_isUltraMine) return;
    m_edibleToPlayer = GameLogic::player()->PlayerIsWolf();
    GetGameObject()->SetLayer(m_edibleToPlayer ? GameLogic::layerIndexFish : GameLogic::layerIndexSolidEnemy);
}

void AIMine::Tick() {
    if (App::paused() || m_dead) return;
    if (m_inVortex) return UpdateVortexMovement();
    // The phase is in degrees, so at a rate of 120 a full bob takes 3 seconds. Starting from phase
    // 0 with the default range of 1, the mine is 1 unit above its anchor after 0.75 seconds, at 90
    // degrees.
    m_bobbingPhase = Util::FixAngleDegrees(m_bobbingPhase + Time::Delta() * m_bobbingRate);
    m_bobbingPos.y = m_startPos.y + std::sin(m_bobbingPhase * kDegToRad) * m_bobbingRange;
    m_rotAngle = Util::FixAngleDegrees(m_rotAngle + Time::Delta() * m_rotSpeed);
}

void AIMine::FixedUpdate() {
    // Writes the whole position, x and z included, so anything else that moves the mine is
    // overwritten unless m_disableBob is set.
    if (!m_dead && !m_disableBob) GetTransform()->SetPositionAndRotation(m_bobbingPos, Euler(0, m_rotAngle, 0));
}

void AIMine::UpdateVortexMovement() { Encounters::PullIntoVortex(GetComponent<RigidBody>(), m_vortexStateTime); }

void AIMine::OnVortexStun() {
    m_inVortex = true;
    m_disableBob = true;
    // A kinematic body doesn't respond to forces, so it has to be released before the vortex can
    // pull it.
    GetComponent<RigidBody>()->SetIsKinematic(false);
    m_vortexStateTime = 0;
}

void AIMine::OnIgnite(float, Ref<KillAccumulator>) {
    m_state = State::ignited;
    Explode(true, false);
}

void AIMine::SetStateVevararaPortalStuned(bool value) {
    m_isVevararaPortalStuned = value;
    if (value) {
        m_state = State::none;
    } else {
        Start();
    }
}

void AIMine::OnBitten(Handle<Eater> eater, Ref<KillAccumulator>) {
    // Stops Tick and FixedUpdate, and makes CanBeVortexStunned refuse.
    m_dead = true;
    // A bite doesn't go through Explode, so this kind hides its model, throws its debris and
    // reports the kill here.
    if (m_vanishWhenEaten) {
        if (const auto renderer = GetComponentInChildren<Renderer>()) renderer->SetEnabled(false);
        SpawnExplosionDebris();
        Tarvo::MissionSystem::MissionEventManager::Instance()->FireKillEvent(GetComponent<TypeAttributes>(),
                                                                             DeathCause::SelfDestruct);
    }
    if (GetTransform()->Position().y < GameLogic::WaterHeight && eater && eater->mouthPoint()) {
        ParticleManager::EmitBatchedParticle(ParticleID::bubbleExplosion, eater->mouthPoint()->Position());
    }
}

void AIMine::OnCollisionEnter(const Collision& collision) {
    if (!m_edibleToPlayer && Encounters::IsShark(collision.gameObject)) Explode(true, false);
}

void AIMine::Explode(bool damagePlayer, bool killEdibles) {
    // The exchange sets the flag and returns its old value, so a touch and an ignition close
    // together still give one blast and one award.
    if (std::exchange(m_exploded, true)) return;
    const Vector3 position = GetTransform()->Position();
    SpawnExplosionDebris();
    Instantiate(m_mineExplosionPrefab, position, kIdentity)->Configure(damagePlayer, killEdibles);

    // Points for a blast are paid only while IsGoldRushAndInvencible holds; the other rewards
    // passed are zero.
    if (const auto& shark = GameLogic::player(); shark && shark->IsGoldRushAndInvencible()) {
        shark->AwardPointsHealthBoostCoinsGemsGrowth(m_pointsForBlowingUp, 0, 0, 0, 0, 0);
        KillFeedback::ShowFloating(std::to_string(m_pointsForBlowingUp), position, KillFeedback::Look::Plain,
                                   kPointsDrift);
    }
    // Comes last because the steps above still use this object and its position.
    Wreckage::RemoveHazard(GetGameObject(), killEdibles ? DeathCause::BlownUp : DeathCause::SelfDestruct);
}

void AIMine::SpawnExplosionDebris() {
    // These values are matched by position, so their order must follow the type that Throw takes.
    Wreckage::Throw(*GetGameObject(),
                    {m_debrisPrefab, m_numDebris, m_debrisSpeedMin, m_debrisSpeedMax, m_debrisRotSpeedMin,
                     m_debrisRotSpeedMax, m_maxDebrisBubbleTrails, m_debrisExtraScale});
}
