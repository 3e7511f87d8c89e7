/*
 * Watches the player's boost and turns it into timed roars that stun nearby fish. Update starts a
 * roar and later notices its end, while the sound, the effect and the stun wait for the clip's own
 * shoot event, which arrives through OnAnimEvent. m_state ties the two together: it is Roar from
 * the start of the clip until the clip ends, another state replaces it or the shark dies.
 */
#include "sharks/abilities/FearRoar.h"

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/AIGenericFish.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "foundation/physics/PhysicsOverlap.h"
#include "run/abilities/AbilityHelpers.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace {
constexpr size_t kRoarSource = 2;  // the shark's third audio source
}

REGISTER(FearRoar) {
    FIELD(m_fearRadius);
    FIELD(m_TimeToNextRoar);
    FIELD(m_stunTime);
    OPTIONAL_FIELD(m_stunStarsPrefab);
    OPTIONAL_FIELD(m_roarVfx);
    OPTIONAL_FIELD(m_roarVfxSmall);
    MESSAGE(OnAnimEvent);
}

void FearRoar::Awake() {
    const std::vector<Handle<AudioSource>> sources = GetComponents<AudioSource>();
    // With fewer than three sources on the object the handle keeps the value it had.
    if (sources.size() > kRoarSource) m_audioSource = sources[kRoarSource];
}

void FearRoar::Start() {
    m_player = GetComponent<Tarvo::Player>();
    if (!m_player) m_player = GameLogic::player();
    m_animControl = GetComponent<AnimControl>();
}

void FearRoar::Update() {
    // This stands before the early return for a dead player; after it, the faster rate would stay
    // on the control and the state would remain Roar.
    if (m_player && m_player->isDead() && m_state == EState::Roar) {
        // The death clip plays at its own rate, not the roar's.
        if (m_animControl) m_animControl->SetLocalRateScale(1);
        m_state = EState::Swim;
    }
    if (App::paused() || !m_player || m_player->isDead()) return;
    // The roar is a one-shot of the shoot state: it is over once the control has moved on or the clip has ended.
    if (m_state == EState::Roar && m_animControl &&
        (m_animControl->state() != AnimControl::State::shoot || m_animControl->isFinished())) {
        m_animControl->SetLocalRateScale(1);
        // Swimming is restored only when the clip ran out by itself. If another state has taken
        // over, its clip must not be cut off.
        if (m_animControl->state() == AnimControl::State::shoot) m_animControl->PlaySwim();
        m_state = EState::Swim;
    }
    const bool boosting = m_player->isBoosting();
    // The first frame of a boost roars at once, whatever the timer holds.
    if (boosting && !m_isBoosting) {
        m_isBoosting = true;
        Roar();
    } else if (boosting) {
        // Time counts only while boosting, and Roar sets it back to zero. With an interval of 4,
        // an unbroken boost roars at about 0, 4 and 8 seconds.
        m_currentTime += Time::Delta();
        if (m_currentTime >= m_TimeToNextRoar) Roar();
    } else {
        m_isBoosting = false;
    }
}

void FearRoar::Roar() {
    if (m_animControl) {
        m_animControl->PlaySimpleOneShot(AnimControl::State::shoot, AnimControl::AnimID::custom0);
        m_animControl->SetLocalRateScale(kRoarRate);
    }
    m_state = EState::Roar;
    m_currentTime = 0;
    if (Tarvo::AbilityHelpers::Chance(kQuipChance))
        Tarvo::AbilityHelpers::ShowBigInfo("IG_TEXTPULSE_SHARKHAN_STUNGROWL");
}

void FearRoar::OnAnimEvent(const AnimControl::AnimEventData& event) {
    // A shoot event outside a roar belongs to some other use of that animation and must not stun
    // anything.
    if (event.animEvent != AnimControl::AnimEvent::shoot || m_state != EState::Roar) return;
    if (m_roarVfx) m_roarVfx->Play();
    if (App::soundPlayer())
        App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_sharkhan_roar, m_audioSource);
    StunFish();
}

void FearRoar::StunFish() {
    const Handle<Transform> transform = GetTransform();
    Tarvo::PhysicsOverlap& overlap = Tarvo::PhysicsOverlapCache::Instance();
    // The reach grows with the shark: a radius of 8 at a scale of 1.5 covers 12 units.
    overlap.OverlapSphere(transform->Position(), m_fearRadius * transform->LocalScale().x, GameLogic::layerBitFish);
    for (const Handle<Collider>& collider : overlap.GetColliders().ToList()) {
        const Handle<Edible> edible = collider->GetComponent<Edible>();
        const Handle<AIGenericFish> fish = collider->GetComponent<AIGenericFish>();
        // Both components must sit on the collider's own object, as parents are not searched.
        if (!edible || !fish || !edible->CanBeBitten()) continue;
        fish->SetStateLaserStunned(m_stunTime);
        Tarvo::AbilityHelpers::SpawnStunStars(m_stunStarsPrefab, edible, m_stunTime);
    }
}
