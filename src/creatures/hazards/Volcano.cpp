/*
 * Switches a vent between dormant and erupting, and burns the shark when eruption particles are
 * inside its bounds. One timer serves both states: it holds the length of an eruption and, for a
 * timed volcano, the pause that follows. An untimed volcano waits for the shark to come near
 * instead. Separately, a trigger zone sets a flag on a fire rush ability while the shark is
 * inside, and clears it on leaving or on a change of area.
 */
#include "creatures/hazards/Volcano.h"

#include "app/boot/App.h"
#include "app/sound/SoundEffect.h"
#include "creatures/ai/Encounters.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "run/areas/Area.h"
#include "run/areas/AreaListeners.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"
#include "run/state/GameLogic.h"
#include "sharks/abilities/FireRushAbility.h"

REGISTER(VolcanoData) {
    FIELD(m_isTimed);
    FIELD(m_eruptionIntervalLower);
    FIELD(m_eruptionIntervalUpper);
    FIELD(m_eruptionDurationLower);
    FIELD(m_eruptionDurationUpper);
    FIELD(m_eruptionDamageValue);
    FIELD(m_igniteDurationSeconds);
    FIELD(m_eruptionTriggerDistance);
    FIELD(m_isUpsideDown);
    FIELD(m_preWarmOnSplutter);
}

REGISTER(Volcano) {
    FIELD(m_particleSystemEruption);
    FIELD(m_particleSystemIdle);
}

REGISTER(MeteoriteZone) {}

void Volcano::Start() {
    const auto spawned = GetComponent<SpawnedObject>();
    // The spawner's settings win over those on the volcano itself. One of the two must exist, as
    // the data is used from here on without a check.
    if (spawned && spawned->spawner()) m_data = spawned->spawner()->GetComponent<VolcanoData>().Lock();
    if (!m_data) m_data = GetComponent<VolcanoData>().Lock();
    const auto sources = GetComponents<AudioSource>();
    // The order of the object's audio sources matters: the first plays the idle and eruption
    // sounds, the second the sustained one. Both must be there.
    m_eruptAudio = sources.at(0);
    m_sustainAudio = sources.at(1);
    if (m_data->m_isUpsideDown) GetTransform()->Rotate(kForward, 180);
    Dormant();
}

void Volcano::Dormant() {
    m_volcanoState = VolcanoState::dormant;
    m_particleSystemEruption->emissionEnabled = false;
    m_particleSystemIdle->emissionEnabled = true;
    Encounters::PlayFrom(SoundEffect::sfx_VolcanoIdle, m_eruptAudio);
    Encounters::Silence(m_sustainAudio);
}

void Volcano::Erupt() {
    m_volcanoState = VolcanoState::erupting;
    m_particleSystemEruption->emissionEnabled = true;
    m_particleSystemIdle->emissionEnabled = false;
    Encounters::PlayFrom(SoundEffect::sfx_VolcanoErupt, m_eruptAudio);
    Encounters::PlayFrom(SoundEffect::sfx_VolcanoSustain, m_sustainAudio);
}

void Volcano::Update() {
    if (App::paused() || !GameLogic::player()) return;
    UpdateEruption();
    // Runs after the state has been updated, so a new eruption burns at once, and particles still
    // in the air after its end do no harm.
    if (m_volcanoState == VolcanoState::erupting) BurnShark();
}

void Volcano::UpdateEruption() {
    const VolcanoData& data = *m_data;
    // Kept to notice the one frame in which the timer passes the threshold. With a threshold of 1,
    // a step from 1.01 to 0.99 turns the idle particles on, and later frames leave them alone.
    const float before = m_stateTimer;
    const bool timeIsUp = Encounters::CountDown(m_stateTimer);
    if (m_volcanoState == VolcanoState::erupting) {
        if (before > data.m_preWarmOnSplutter && m_stateTimer <= data.m_preWarmOnSplutter)
            m_particleSystemIdle->emissionEnabled = true;
        if (!timeIsUp) return;
        if (data.m_isTimed) m_stateTimer = Random::Range(data.m_eruptionIntervalLower, data.m_eruptionIntervalUpper);
        // The shark's distance is not looked at during an eruption, so one that has begun runs its
        // full time even if the shark leaves.
        return Dormant();
    }
    const bool sharkIsNear =
        Distance(GameLogic::player()->position(), GetTransform()->Position()) <= data.m_eruptionTriggerDistance;
    // A timed volcano ignores the distance, and an untimed one ignores the timer. With the shark
    // still near, an untimed one erupts again in the next frame.
    if (data.m_isTimed ? !timeIsUp : !sharkIsNear) return;
    m_stateTimer = Random::Range(data.m_eruptionDurationLower, data.m_eruptionDurationUpper);
    Erupt();
}

void Volcano::BurnShark() {
    Tarvo::Player& shark = *GameLogic::player();
    const Bounds body = shark.CachedCollider()->WorldBounds();
    for (const Particle& particle : m_particleSystemEruption->Particles()) {
        // The particle's depth is dropped first, so one that drifts in front of or behind the
        // shark still counts.
        if (body.Contains(ToVector3(ToVector2(m_particleSystemEruption->WorldPositionOf(particle))))) {
            shark.TryIgniteForSeconds("Volcano", m_data->m_eruptionDamageValue, m_data->m_igniteDurationSeconds);
        }
    }
}

// On an object without the ability, the handlers below do nothing.
void MeteoriteZone::Start() {
    m_fireRushAbility = GetComponent<FireRushAbility>();
    ListenToArea({this, &MeteoriteZone::OnAreaChanged});
}

void MeteoriteZone::OnTriggerEnter(Handle<Collider> other) {
    if (m_fireRushAbility && other->CompareTag("Player")) m_fireRushAbility->m_throwMeteorites = true;
}

void MeteoriteZone::OnTriggerExit(Handle<Collider> other) {
    if (m_fireRushAbility && other->CompareTag("Player")) m_fireRushAbility->m_throwMeteorites = false;
}

void MeteoriteZone::OnAreaChanged(Area area) {
    // Clears the flag even when no trigger exit was reported.
    if (m_fireRushAbility && area != Area::VolcanoIsland) m_fireRushAbility->m_throwMeteorites = false;
}
