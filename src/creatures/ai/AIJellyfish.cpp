/*
 * Poisons the player for as long as the two touch, and picks the swim clip that matches the way
 * the jellyfish drifts.
 */
#include "creatures/ai/AIJellyfish.h"

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "run/eating/Edible.h"
#include "run/state/GameLogic.h"

REGISTER(AIJellyfish) {
    FIELD(m_poisonRate);
    FIELD(m_poisonTime);
    FIELD(m_poisonTint);
}

REGISTER(JellyfishAnimControl) {}

void AIJellyfish::Awake() {
    AIGenericFish::Awake();
    m_audioSource = GetGameObject()->AddComponent<AudioSource>();
}

void AIJellyfish::OnTriggerStay(Handle<Collider> other) {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    if (!player || other != player->m_cachedCollider || player->isDead()) return;
    if (m_edible && m_edible->Enabled()) return;
    // The poison call stands first so that it runs on every contact step; IsPlaying merely keeps
    // the sound from being started over itself.
    if (player->OnPoisonTouch(m_poisonRate, m_poisonTime, m_poisonTint, GetGameObject()) &&
        !m_audioSource->IsPlaying()) {
        App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_jelly_poison, m_audioSource);
    }
}

void JellyfishAnimControl::Awake() { m_cachedRigidbody = GetComponent<RigidBody>(); }

void JellyfishAnimControl::Update() {
    if (App::paused()) return;
    const bool goesLeft = m_cachedRigidbody && m_cachedRigidbody->Velocity().x < 0;
    // Zero sideways speed or a missing body counts as rightward. Comparing with the started clip
    // means a loop is requested just when the direction changes.
    if (goesLeft != (m_startedAnim0 == idLeft)) PlaySimpleLoop(State::swim, goesLeft ? idLeft : idRight);
    AnimControl::Update();
}
