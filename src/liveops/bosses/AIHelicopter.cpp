/*
 * Animates the helicopter, drops its bombs and handles what touches it. Death runs through the
 * pilot: a ram or a dealt hit bites the Edible found above the helicopter, and the pilot's death
 * sets the exploding state here, which removes the object. Update and the collision handlers do
 * nothing once that state is set. Rotor damage comes once on first contact and then at intervals
 * while the contact lasts.
 */
#include "liveops/bosses/AIHelicopter.h"

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/Encounters.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/UtilScene.h"
#include "liveops/bosses/BombBay.h"
#include "run/eating/DealDamageOnCollision.h"
#include "run/eating/Edible.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillAccumulator.h"
#include "run/kills/KillFeedback.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "services/device/DevicePerformanceManager.h"

REGISTER(AIHelicopter) {
    FIELD(m_dropBombDistanceX);
    FIELD(m_dropBombFrequency);
    OPTIONAL_FIELD(m_anchorBomb);
    OPTIONAL_FIELD(m_bombPrefab);
    FIELD(m_playerAttackDamage);
    FIELD(m_playerAttackTimeOut);
    OPTIONAL_FIELD(m_exploderPrefab);
    OPTIONAL_FIELD(m_ColliderMainRotor);
    OPTIONAL_FIELD(m_ColliderTailRotor);
    FIELD(m_dropBombs);
    FIELD(m_isRC);
    FIELD(m_gravityScale);
    FIELD(m_buoyancy);
    FIELD(m_buoyancyMaxDepth);
    FIELD(m_doneFallSplash);
}

namespace {

constexpr float kRotorTurnRate = 1440;  // degrees a second
constexpr float kToyRotorTurnRate = 2880;
constexpr float kToyPitch = 3;
constexpr float kToyVolume = 0.25f;
constexpr int kGibs = 5;
constexpr int kFewGibs = 3;
constexpr int kExtraGoreGibsFactor = 3;
constexpr float kGibRadius = 0.2f;
constexpr float kExtraGoreGibRadius = 0.8f;

}  // namespace

void AIHelicopter::OnEnable() {
    // The exchange returns the old value, so the setup runs on the first enabling only. Running it
    // again would multiply the toy's pitch and volume once more and subscribe a second damage
    // handler.
    if (!std::exchange(m_enabledOnce, true)) FirstEnable();
}

void AIHelicopter::FirstEnable() {
    m_cachedRigidbody = GetComponent<RigidBody>();
    if (m_cachedRigidbody) {
        // Without gravity and kinematic, the body is not moved by forces, so it stays with the
        // pilot it is attached to.
        m_cachedRigidbody->SetUseGravity(false);
        m_cachedRigidbody->SetIsKinematic(true);
    }
    m_animation = GetComponentInChildren<Animation>();
    m_mainRotor = Util::FindSubObject(GetGameObject(), "helicopter-rotor");
    m_tailRotor = Util::FindSubObject(GetGameObject(), "helicopter-tail-rotor");
    if (const Handle<AudioSource> source = GetComponent<AudioSource>(); source && App::soundPlayer()) {
        App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_HelicopterBlades, source);
        if (m_isRC) {
            source->pitch *= kToyPitch;
            source->volume *= kToyVolume;
        }
    }
    if (const auto bumps = GetComponent<DealDamageOnCollision>()) {
        bumps->DealtDamage += {this, &AIHelicopter::HandleDealDamage};
    }
}

void AIHelicopter::SetState(heliState value) {
    // Stored before the clean-up, so that a handler still called during the removal sees the
    // exploding state and returns.
    m_state = value;
    if (value != heliState::exploding) return;
    if (const Handle<AudioSource> source = GetComponent<AudioSource>()) source->Stop();
    const Handle<Transform> transform = GetTransform();
    // The explosion is created without the helicopter as its parent, so it outlives the Destroy
    // below.
    if (m_exploderPrefab) Instantiate(m_exploderPrefab, transform->Position(), transform->Rotation());
    Destroy(GetGameObject());
}

// Does not explode the helicopter itself; that follows when AIHelicopterPilot::Destroy calls
// SetState. The cause is set before the bite, so that it is in place while the bite is handled.
void AIHelicopter::Kill(const Handle<Eater>& eater, const Ref<KillAccumulator>& killAccumulator, DeathCause cause) {
    const Handle<Edible> pilot = GetComponentInParent<Edible>();
    if (!pilot) return;
    pilot->CauseOfDeath = cause;
    pilot->OnBitten(eater, KillStyle::instagibs, killAccumulator);
}

// Serves both as the event handler and as a direct call from OnCollisionEnter, and uses neither
// argument. It unsubscribes first, so that later bumps cannot raise a second kill.
void AIHelicopter::HandleDealDamage(int /*damage*/, Handle<GameObject> /*other*/) {
    if (const auto bumps = GetComponent<DealDamageOnCollision>()) {
        bumps->DealtDamage -= {this, &AIHelicopter::HandleDealDamage};
    }
    const Handle<Tarvo::Player> shark = GameLogic::player();
    if (!shark) return;
    const Ref<KillAccumulator> kills = New<KillAccumulator>(shark->position(), 0.0f, false);
    Kill(shark->eater(), kills, DeathCause::BlownUp);
    // Processed only after Kill has had the chance to add the pilot to the accumulator.
    kills->ProcessKills(true);
}

void AIHelicopter::Update() {
    if (App::paused() || m_state == heliState::exploding) return;
    SpinRotors();
    DropBombs();
}

void AIHelicopter::SpinRotors() {
    // Whole turns are dropped, as they change nothing on screen. A frame of 0.02 seconds turns the
    // rotor 28.8 degrees; one of 0.3 seconds gives 432, which becomes 72.
    const float angle = std::fmod(Time::Delta() * (m_isRC ? kToyRotorTurnRate : kRotorTurnRate), 360.0f);
    if (m_mainRotor) m_mainRotor->GetTransform()->Rotate(kForward, angle);
    if (m_tailRotor) m_tailRotor->GetTransform()->Rotate(kRight, angle);
}

void AIHelicopter::DropBombs() {
    const Handle<Tarvo::Player> shark = GameLogic::player();
    if (!m_dropBombs || !shark || !shark->IsCloaking()) return;
    const Vector3 position = GetTransform()->Position();
    // Only the horizontal distance counts, whatever the height. With the default of 5 and the
    // helicopter at x = 12, a shark at 7.5 is in range and one at exactly 7 is not.
    const bool over = std::abs(position.x - shark->position().x) < m_dropBombDistanceX;
    if (!StepBombBay(over, m_dropBombFrequency, m_dropBombFreqTimer, m_doorsOpen, m_animation, position)) return;
    if (!m_bombPrefab) return;
    // Without an anchor the bomb starts at the helicopter's own position.
    Instantiate(m_bombPrefab, m_anchorBomb ? m_anchorBomb->Position() : position, kIdentity);
    KillFeedback::PlayAt(SoundEffect::sfx_SantaBombDrop, position);
}

// Either side of the contact may be the rotor, so both colliders are tested. A rotor object that
// is not set matches nothing.
bool AIHelicopter::IsRotorContact(const Collision& collision) const {
    const auto isRotor = [&](const Handle<Collider>& collider) {
        if (!collider) return false;
        const Handle<GameObject> object = collider->GetGameObject();
        return (m_ColliderMainRotor && object == m_ColliderMainRotor) ||
               (m_ColliderTailRotor && object == m_ColliderTailRotor);
    };
    return collision.ContactCount() > 0 && (isRotor(collision.thisCollider) || isRotor(collision.collider));
}

// Needs a living player handle: it is dereferenced unchecked, so callers must test for null first.
bool AIHelicopter::SharkIsSpared() {
    const Tarvo::Player& shark = *GameLogic::player();
    return shark.IsMegaShark || shark.isVortexSuctionActive();
}

void AIHelicopter::OnCollisionEnter(const Collision& collision) {
    const Handle<Tarvo::Player> shark = GameLogic::player();
    if (m_state == heliState::exploding || !shark || collision.gameObject != shark->GetGameObject()) return;
    // Tested before the spared and rotor checks, so a boosting, unstoppable shark destroys the
    // helicopter by touching any part of it, even as a mega shark.
    if (shark->isBoosting() && shark->m_unstoppable) {
        HandleDealDamage(0, collision.gameObject);
        return;
    }
    if (SharkIsSpared() || !IsRotorContact(collision)) return;
    HurtShark();
    Gore(shark->position());
}

void AIHelicopter::OnCollisionStay(const Collision& collision) {
    const Handle<Tarvo::Player> shark = GameLogic::player();
    if (m_state == heliState::exploding || !shark || SharkIsSpared() || !IsRotorContact(collision)) return;
    // One timer serves everything that touches the rotors and is cleared only when it fires, not
    // when contact ends. At the default of 0.5, contact of 0.3 seconds followed later by another
    // 0.2 brings the next hit.
    m_damageTimer += Time::Delta();
    if (m_damageTimer < m_playerAttackTimeOut) return;
    m_damageTimer = 0;
    // The shark is hurt and bleeds, an Edible that may bleed only sheds gibs, and the rest makes
    // just the sound.
    if (collision.gameObject == shark->GetGameObject()) {
        HurtShark();
        Gore(shark->position());
    } else if (const Handle<Edible> edible =
                   collision.gameObject ? collision.gameObject->GetComponent<Edible>() : nullptr;
               edible && !edible->m_noBloodOrGibs) {
        Gore(edible->position());
    } else {
        KillFeedback::PlayAt(SoundEffect::sfx_squelsh2, shark->position());
    }
}

void AIHelicopter::HurtShark() {
    GameLogic::player()->OnAttackDamage(m_playerAttackDamage, GetGameObject(), Tarvo::Player::DamageBlood::medium,
                                        true);
}

void AIHelicopter::Gore(Vector3 position) {
    // The sound plays at the shark, even when the gibs come from another creature.
    KillFeedback::PlayAt(SoundEffect::sfx_squelsh2, GameLogic::player()->position());
    const bool lowEnd = Tarvo::DevicePerformanceManager::Instance().DeviceQuality() == Tarvo::DeviceQuality::Low;
    // Gives 5 gibs, or 3 on a weak device or with reasonable gore. Extra gore triples either
    // number to 15 or 9 and spreads them over the wider radius.
    int gibs = lowEnd || GameLogic::reasonableGore() ? kFewGibs : kGibs;
    if (GameLogic::extraGore()) gibs *= kExtraGoreGibsFactor;
    ParticleManager::SpawnGibs(gibs, position, GameLogic::extraGore() ? kExtraGoreGibRadius : kGibRadius, 1, true);
}
