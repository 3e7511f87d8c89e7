/*
 * Adds calls, bubbles and a leap for the surface to the generic fish. The idle and wander updates
 * run the inherited step and then may call, while UpdateEvade replaces the inherited one. Tick
 * ties the bubbles to the evade state.
 */
#include "creatures/people/AIPenguinSwimmer.h"

#include "app/boot/App.h"
#include "creatures/ai/CreatureActions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "run/eating/Edible.h"
#include "run/spawning/Shoal.h"

REGISTER(AIPenguinSwimmer) { OPTIONAL_FIELD(m_bubbleEmitter); }

using enum SoundEffect;

namespace {

constexpr float kCallChance = 0.01f;
constexpr float kLeapHeight = 4;

}  // namespace

void AIPenguinSwimmer::Start() {
    AIGenericFish::Start();
    if (!App::LowDevice() && m_bubbleEmitter) {
        // m_emitter is filled just here, so on a low-end device it stays empty and Tick leaves the
        // bubbles alone.
        m_emitter = m_bubbleEmitter;
        m_emitter->emissionEnabled = false;
    }
    if (m_edible) {
        m_edible->SetModelRenderersEarly();
    } else {
        Log::Error("Edible was null at AIPenguinSwimmer " + Name());
    }
}

void AIPenguinSwimmer::Tick() {
    AIGenericFish::Tick();
    // Comes after the inherited Tick, so a change of state made there shows in the same frame.
    if (m_emitter) m_emitter->emissionEnabled = m_state == State::evade;
}

void AIPenguinSwimmer::CallNowAndThen() const {
    // Rolled on each idle or wander update, so on average one in a hundred brings a call.
    if (Random::Value() >= kCallChance) return;
    CreatureActions::PlayOneOf(
        *this, {sfx_penguinIdle1, sfx_penguinIdle2, sfx_penguinIdle3, sfx_penguinIdle4, sfx_penguinIdle5});
}

void AIPenguinSwimmer::UpdateIdle() {
    AIGenericFish::UpdateIdle();
    CallNowAndThen();
}

void AIPenguinSwimmer::UpdateWander() {
    AIGenericFish::UpdateWander();
    CallNowAndThen();
}

void AIPenguinSwimmer::UpdateEvade() {
    if (!m_targetObject) {
        SetStateWander();
        return;
    }
    const bool alone = !m_shoalObject || m_beingChased;
    // Twice his own position less the target's is the point mirrored through him: at x = 5 with
    // the target at 3 he heads for 7. In a shoal, and not chased himself, he makes for the shoal's
    // position instead.
    const Vector3 away = alone ? 2.0f * Position() - m_targetObject->Position() : m_shoalObject->shoalPos();
    // The goal lies 4 above the surface, so he is still climbing when he breaks through it, which
    // ends the evasion below.
    MoveTowardsPoint({away.x, kLeapHeight, away.z});
    if (m_stateTime > m_evadeTimeout || Position().y > 0) SetStateWander();
}

void AIPenguinSwimmer::OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) {
    AIGenericFish::OnBitten(std::move(eater), std::move(killAccumulator));
    CreatureActions::PlayOneOf(*this, {sfx_penguinDie1, sfx_penguinDie2, sfx_penguinDie3});
}
