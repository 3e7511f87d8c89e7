/*
 * Runs a pooled effect from loan to return. Init silences its particle systems, OnSpawn starts
 * them, and Update counts the life down, then waits in the dying state until the last particles
 * are gone before Kill hands the emitter to ParticleManager. The switching methods ignore calls
 * that do not fit the present state.
 */
#include "run/effects/Emitter.h"

#include <algorithm>

#include "app/boot/App.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "run/effects/ParticleManager.h"
#include "run/state/GameLogic.h"

namespace {

constexpr float kLeastDepth = 2;  // for an under-water effect
// Init lists the children's systems too, so each call acts on one system alone.
constexpr auto kAlone = ParticleChildren::Exclude;

}  // namespace

REGISTER(Emitter) {}

void Emitter::Init(ParticleID id, bool underWaterOnly) {
    m_id = id;
    m_underWaterOnly = underWaterOnly;
    m_transform = GetTransform();
    m_ps = GetComponentsInChildren<ParticleSystem>();
    for (const auto& system : m_ps) {
        system->Stop(kAlone);
        system->emissionEnabled = false;
        system->Clear(kAlone);
    }
}

void Emitter::OnSpawn(float initLifeTime, bool requireParent) {
    m_lifeTime = initLifeTime;
    m_requireParent = requireParent;
    SwitchOn();
}

void Emitter::SwitchOn() {
    if (m_state == State::alive) return;
    for (const auto& system : m_ps) {
        system->emissionEnabled = true;
        // Pausing cut the emission but left the systems running, so a resumed one needs no new
        // Play.
        if (m_state != State::pause) system->Play(kAlone);
    }
    m_state = State::alive;
}

void Emitter::SwitchOff() {
    if (m_state != State::alive) return;
    m_state = State::dying;
    for (const auto& system : m_ps) {
        if (!system) continue;
        system->Stop(kAlone);
        system->emissionEnabled = false;
    }
}

void Emitter::Pause() {
    if (m_state != State::alive) return;
    m_state = State::pause;
    for (const auto& system : m_ps) {
        if (system) system->emissionEnabled = false;
    }
}

void Emitter::UnPause() {
    if (m_state == State::pause) SwitchOn();
}

void Emitter::Kill() {
    // The exchange lets a second Kill pass without effect; otherwise the emitter would enter the
    // free list twice and could be lent to two users.
    if (std::exchange(m_state, State::dead) != State::dead) ParticleManager::KillObject(this);
}

void Emitter::CheckUnderWaterState() {
    // With the water at 0, a y of -1 is too shallow and -3 is deep enough.
    const bool tooShallow = m_transform->Position().y > GameLogic::WaterHeight - kLeastDepth;
    for (const auto& system : m_ps) {
        if (tooShallow && system->IsPlaying()) system->Stop(kAlone);
        if (!tooShallow && !system->IsPlaying()) system->Play(kAlone);
    }
}

void Emitter::Update() {
    if (App::paused()) return;
    if (m_state == State::alive) {
        UpdateAlive();
    } else if ((m_state == State::dying && IsFinished()) || (m_state == State::pause && HasLostParent())) {
        Kill();  // nobody is left to resume a paused emitter whose owner has gone
    }
    if (m_useWorldSpaceOffset && m_transform->Parent()) {
        m_transform->SetPosition(m_transform->Parent()->Position() + m_worldSpaceOffset);
    }
}

void Emitter::UpdateAlive() {
    if (HasLostParent()) return SwitchOff();
    if (m_underWaterOnly) CheckUnderWaterState();
    m_lifeTime -= Time::Delta();
    if (m_lifeTime <= 0) SwitchOff();
}

bool Emitter::IsFinished() const {
    return std::ranges::all_of(m_ps, [](const Handle<ParticleSystem>& system) {
        // A system that has not yet advanced also has no particles, so its zero time keeps it from
        // counting as finished.
        return system->ParticleCount() == 0 && system->PlaybackTime() != 0;
    });
}

bool Emitter::HasLostParent() const { return m_requireParent && !m_transform->Parent(); }
