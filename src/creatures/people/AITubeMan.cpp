/*
 * Lets a man in a rubber ring swing around a random heading while he alternates between his swim
 * clip and two short pastimes. Start scatters the phase, the heading and the first wait, Act
 * advances them, and the ring's Floater receives the resulting yaw. A bite or a vortex switches
 * that Floater off.
 */
#include "creatures/people/AITubeMan.h"

#include "creatures/ai/CreatureActions.h"
#include "creatures/props/Floater.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "foundation/utilities/UtilMotion.h"
#include "run/eating/Edible.h"
#include "run/effects/ParticleManager.h"

REGISTER(TubeManAnimControl) {}

REGISTER(AITubeMan) {
    FIELD(m_twistRange);
    FIELD(m_twistRate);
    FIELD(m_nonIdleTimeMin);
    FIELD(m_nonIdleTimeMax);
}

namespace {

constexpr int kGibs = 5;
constexpr float kGibRadius = 1.5f;
constexpr float kGibScale = 2;

}  // namespace

void AITubeMan::Awake() {
    AISimpleFigure::Awake();
    m_floater = GetComponent<Floater>();
    m_animControl = GetComponent<TubeManAnimControl>();
}

void AITubeMan::Start() {
    m_twistPhase = Util::RandAngleDegrees();
    m_randomExtraYaw = Util::RandAngleDegrees();
    // The first wait may be as short as zero, so men who start together do not take up their
    // pastimes in step.
    m_idleWaitTimer = Random::Range(0.0f, m_nonIdleTimeMax);
}

void AITubeMan::Act() {
    // The countdown stands still during a pastime, because the flag is tested first. The wait
    // drawn below therefore begins only once the clip has finished.
    if (!m_playingIdle && CreatureActions::CountDown(m_idleWaitTimer)) {
        m_idleWaitTimer = Random::Range(m_nonIdleTimeMin, m_nonIdleTimeMax);
        m_playingIdle = true;
        Util::RandBool() ? m_animControl->PlayIdleDrinkBeer() : m_animControl->PlayIdleScratchBelly();
    }
    if (m_animControl->state() == AnimControl::State::idle && m_animControl->isFinished()) {
        m_playingIdle = false;
        m_animControl->PlaySwim(0);
    }
    m_twistPhase = Util::FixAngleDegrees(m_twistPhase + Time::Delta() * m_twistRate);
    // The sine swings m_twistRange degrees to each side of the random heading. At phase 90, with
    // range 180 and heading 30, the sum is 210 before FixAngleDegrees.
    m_floater->SetYaw(Util::FixAngleDegrees(std::sin(m_twistPhase * kDegToRad) * m_twistRange + m_randomExtraYaw));
}

void AITubeMan::OnBitten(Handle<Eater>, Ref<KillAccumulator>) {
    m_floater->SetEnabled(false);
    Die();
    const Handle<Transform> body = m_transform->FindDescendant("Bip002");
    // Gibs need both the body bone and an Edible component; without either he still dies, only
    // without them.
    if (body && GetComponent<Edible>())
        ParticleManager::SpawnGibs(kGibs, body->Position(), kGibRadius, kGibScale, true);
}

void AITubeMan::OnVortexStun() {
    AISimpleFigure::OnVortexStun();
    m_floater->SetEnabled(false);
}
