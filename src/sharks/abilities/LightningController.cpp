/*
 * Shows a lightning bolt for a random time and kills the target when the bolt ends, not when it
 * strikes. Play starts the beam and a timer, and Stop, from the timer or called directly, does the
 * kill and reports through OnFinish. Target has to be set before Stop, and the bolt's m_origin and
 * m_target before Play, which places the beam once and doesn't follow them.
 */
#include "sharks/abilities/LightningController.h"

#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "run/abilities/AbilityHelpers.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace {
constexpr int kImpactLayers = 295425;  // the scenery, fish, non-colliding enemies and solid edibles
}

REGISTER(LightningController::Range) {
    FIELD(min);
    FIELD(max);
}

REGISTER(LightningController) { FIELD(m_durationRange); }

REGISTER(ParticleLightning) {
    OPTIONAL_FIELD(m_particle);
    OPTIONAL_FIELD(m_impact);
}

float LightningController::Range::Rand() const { return Random::Range(min, max); }

void LightningController::Awake() { Lightning = GetComponent<ParticleLightning>(); }

void LightningController::Play() {
    Duration = m_durationRange.Rand();
    if (Lightning) Lightning->Play();
    StartRoutine(StopAfter(Duration));
    IsPlaying = true;
}

Routine LightningController::StopAfter(float seconds) {
    co_await Seconds(seconds);
    Stop();
}

void LightningController::Stop() {
    if (Lightning) Lightning->Stop();
    const Handle<Edible> edible = Target ? Target->GetComponent<Edible>() : nullptr;
    const Handle<Tarvo::Player>& player = GameLogic::player();
    // Without a player there is no eater to credit, so the target survives, though OnFinish is
    // still called.
    if (edible && player) {
        const auto kills = New<KillAccumulator>(edible->GetTransform()->Position(), 0.0f, false);
        edible->OnBitten(player->eater(), KillStyle::instagibs, kills, DeathCause::Lightning);
        kills->ProcessKills(true);
    }
    // Cancels the timer when Stop comes early, so it can't end a later bolt.
    StopAllRoutines();
    IsPlaying = false;
    if (Target && OnFinish) OnFinish(Target);
    // Cleared last, as OnFinish receives it; a second Stop then neither kills nor reports.
    Target = nullptr;
}

void ParticleLightning::Play() {
    if (m_particle && m_particle->IsPlaying()) return;
    const Handle<Transform> pose = GetTransform();
    pose->SetPosition(m_origin);
    if (m_particle) {
        const Handle<Transform> beam = m_particle->GetTransform();
        const Vector3 scale = beam->LocalScale();
        // The beam is stretched along Z to the distance: from (0, 0, 0) to (3, 4, 0) that is 5,
        // and the rotation below is about 53 degrees.
        beam->SetLocalScale({scale.x, scale.y, Distance(m_origin, m_target)});
    }
    pose->SetRotation(AngleAxis(std::atan2(m_target.y - m_origin.y, m_target.x - m_origin.x) * kRadToDeg, kForward));
    if (m_particle) m_particle->Play();
    if (!m_impact) return;
    Vector3 impact = m_target;
    // In the front end the impact moves to the first thing hit on the way; elsewhere, or with
    // nothing hit, it plays at the target.
    if (Tarvo::AbilityHelpers::InFrontEnd()) {
        const Vector3 from = pose->Position();
        const float length = Distance(from, m_target);
        if (const auto hit = Physics::Raycast(from, m_target - from, length, kImpactLayers)) impact = hit->point;
    }
    m_impact->GetTransform()->SetPosition(impact);
    m_impact->Play();
}

void ParticleLightning::Stop() {
    if (m_particle) m_particle->Stop();
    if (m_impact) m_impact->Stop();
}
