/*
 * Steps every enabled particle system in the Particles phase and answers the calls that play,
 * pause, stop and clear it. Advance leads to Step, which moves the live particles first and then
 * lets RunClock add new ones, so that newborn particles are not moved in the step that made them.
 * The control calls mostly just change m_state, which the next step reads. Apart from Emit they
 * pass through ForTree, which applies them to child systems too.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Frame.h"
#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/scene/EnabledList.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr float kPrewarmStep = 0.1f;
// Limits prewarming to 200 steps, however long the particles live.
constexpr float kLongestPrewarm = 20;
// Keeps the division in RunClock away from zero when duration is 0.
constexpr float kShortestCycle = 0.001f;

EnabledList<ParticleSystem> systems;

void AdvanceParticles() {
    systems.ForEach("ParticleSystem", [](ParticleSystem& system) {
        // Unscaled time is capped here, so that a long frame does not become one huge step.
        system.Advance(system.unscaledTime ? std::min(Time::UnscaledDelta(), Time::kMaximumDelta) : Time::Delta());
    });
}

}  // namespace

FRAME_SYSTEM(Phase::Particles, AdvanceParticles);

REGISTER(ParticleSystem) {
    FIELD(duration);
    FIELD(looping);
    FIELD(prewarm);
    FIELD(playOnAwake);
    FIELD(unscaledTime);
    FIELD(localSpace);
    FIELD(startDelay);
    FIELD(maxParticles);
    FIELD(emissionEnabled);
    FIELD(emissionRate);
    FIELD(emissionPerUnit);
    FIELD(burst);
    FIELD(shape);
    FIELD(radius);
    FIELD(boxSize);
    FIELD(direction);
    FIELD(spread);
    FIELD(startLifetime);
    FIELD(startSpeed);
    FIELD(startSize);
    FIELD(startRotation);
    FIELD(startSpin);
    FIELD(startColor);
    FIELD(acceleration);
    FIELD(drag);
    FIELD(wobble);
    FIELD(ceiling);
    FIELD(sizeOverLife);
    FIELD(colorOverLife);
    FIELD(picture);
    FIELD(additive);
    FIELD(stretch);
}

void ReadData(const Data& data, ParticleRange<float>& range) {
    range = data.IsList() ? ParticleRange(data.Items(2)[0].Float(), data.Items(2)[1].Float()) : data.Float();
}

void ReadData(const Data& data, ParticleRange<Color>& range) {
    // One colour may itself be written as a list, so only a list of exactly two items is taken as
    // a pair of limits.
    const bool isPair = data.IsList() && data.Items().size() == 2;
    range = isPair ? ParticleRange(Read<Color>(data.Items()[0]), Read<Color>(data.Items()[1])) : Read<Color>(data);
}

void ParticleSystem::Awake() { GetGameObject()->GetOrAddComponent<ParticleRenderer>(); }

void ParticleSystem::OnEnable() {
    systems.Add(*this, m_listed);
    // PlayAlone leaves the children out, as each of them has its own OnEnable and playOnAwake.
    if (playOnAwake && m_state == State::Stopped) PlayAlone();
    m_playedAt.reset();  // an object is often placed only after it is switched on
}

void ParticleSystem::OnDisable() {
    m_particles.clear();
    // OnEnable looks for this state before it plays again.
    m_state = State::Stopped;
}

template <class Action>
void ParticleSystem::ForTree(ParticleChildren children, Action action) {
    if (children == ParticleChildren::Exclude || GetTransform()->ChildCount() == 0) return action(*this);
    for (const Handle<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        // An enabled system passes over the switched-off ones below it; one that is itself
        // switched off reaches them all.
        if (system == this || system->IsActiveAndEnabled() || !IsActiveAndEnabled()) action(*system);
    }
}

// The burst waits for the frame's step, so that the caller may still move the object; but when it is played again
// first, the burst happens where it was played.
void ParticleSystem::Play(ParticleChildren children) {
    ForTree(children, [](ParticleSystem& system) {
        // With a burst of 10, Play at A, a move and Play at B within one frame spawn 10 at A now
        // and leave 10 for the step. A looping system is left out because PlayAlone does not
        // restart it, so its burst is still due.
        if (system.IsPlaying() && system.m_playedAt && system.m_burstIsDue && system.emissionEnabled &&
            !system.looping) {
            system.Spawn(system.burst, *system.m_playedAt);
        }
        system.PlayAlone();
    });
}

void ParticleSystem::PlayAlone() {
    // This must be read before m_state changes. A system that goes on keeps its clock, delay and
    // due burst.
    const bool goesOn = IsPaused() || (IsPlaying() && looping);
    m_state = State::Playing;
    if (goesOn) return;
    m_time = 0;
    m_delayLeft = startDelay;
    m_burstIsDue = true;
    m_playedAt = GetTransform()->LocalToWorld();
    m_lastPosition.reset();
}

void ParticleSystem::Pause(ParticleChildren children) {
    ForTree(children, [](ParticleSystem& system) {
        if (system.IsPlaying()) system.m_state = State::Paused;
    });
}

void ParticleSystem::Stop(ParticleChildren children) {
    ForTree(children, [](ParticleSystem& system) {
        // Stopped would freeze the live particles, since Advance skips that state. Stopping lets
        // them finish, those of a paused system included.
        if (system.m_state != State::Stopped) system.m_state = State::Stopping;
    });
}

void ParticleSystem::Clear(ParticleChildren children) {
    ForTree(children, [](ParticleSystem& system) { system.m_particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    Spawn(count, GetTransform()->LocalToWorld());
    // A stopped system is not advanced, so it must enter Stopping for the new particles to move
    // and age.
    if (m_state == State::Stopped) m_state = State::Stopping;
}

bool ParticleSystem::IsAlive(ParticleChildren children) const {
    if (IsPlaying() || IsPaused() || !m_particles.empty()) return true;
    if (children == ParticleChildren::Exclude) return false;
    // The search already covers the whole tree, so each system answers for itself alone.
    return std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(), [](const Handle<ParticleSystem>& system) {
        return system->IsAlive(ParticleChildren::Exclude);
    });
}

void ParticleSystem::Advance(float deltaTime) {
    if (m_state == State::Stopped || IsPaused() || deltaTime <= 0) return;
    if (prewarm && looping && IsPlaying() && m_time == 0 && m_particles.empty()) {
        // A longest lifetime of 0.25 seconds gives 2.5, rounded up to 3 steps.
        const int steps = CeilToInt(std::min(startLifetime.max, kLongestPrewarm) / kPrewarmStep);
        for (int i = 0; i < steps; ++i) Step(kPrewarmStep);
    }
    Step(deltaTime);
}

void ParticleSystem::Step(float deltaTime) {
    MoveParticles(deltaTime);
    if (IsPlaying()) {
        RunClock(deltaTime);
    } else {
        m_time += deltaTime;
    }
    const bool emitsNoMore = !IsPlaying() || (!looping && m_time >= duration);
    // A one-shot whose duration is over stays in Playing until its last particle has gone.
    if (emitsNoMore && m_particles.empty()) m_state = State::Stopped;
}

void ParticleSystem::RunClock(float deltaTime) {
    m_delayLeft -= deltaTime;
    // The step that uses up the delay then counts in full, not just the part left over.
    if (m_delayLeft > 0) return;
    if (emissionEnabled && m_burstIsDue) Spawn(burst, GetTransform()->LocalToWorld());
    // This is cleared even while emission is off, so a missed burst is not made up later in the
    // cycle.
    m_burstIsDue = false;
    if (emissionEnabled && (looping || m_time < duration)) {
        // The last step of a one-shot is cut short: with duration 1, m_time 0.95 and a step of
        // 0.1, it emits for 0.05 seconds.
        EmitSteadily(looping ? deltaTime : std::min(deltaTime, duration - m_time));
    } else {
        m_lastPosition.reset();
    }
    m_time += deltaTime;
    const float cycle = std::max(duration, kShortestCycle);
    if (looping && m_time > cycle) {
        // Leaves a time above 0 and at most one cycle: with a cycle of 1, 2.3 becomes 0.3 and 2
        // becomes 1. However many cycles a step spans, one burst falls due.
        m_time -= cycle * (std::ceil(m_time / cycle) - 1);
        m_burstIsDue = true;
    }
}

}  // namespace engine
