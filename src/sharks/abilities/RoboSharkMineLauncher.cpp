/*
 * Turns swallowed mines into missiles. Eating adds to a capped store, SetAbility only records the
 * wish to fire, and Update acts on it through UpdateFire, AttemptShot and FireMissile, which
 * spends one missile. Changes to the store raise m_roboMinesProjectilesChanged, and
 * UpdateIndicators redraws the lights from the count on a later pass. A shot with an empty store
 * still plays the animation, but clicks instead of firing.
 */
#include "sharks/abilities/RoboSharkMineLauncher.h"

#include <algorithm>
#include <cmath>

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/AnimControl.h"
#include "creatures/hazards/Projectile.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "foundation/utilities/UtilScene.h"
#include "run/eating/Eater.h"
#include "run/effects/Emitter.h"
#include "run/effects/ParticleManager.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"
#include "services/device/PlatformUtils.h"

namespace {

constexpr float kShootBlend = 0.05f;  // seconds
constexpr float kDegreesPerMagnitude = 2;
constexpr int kEmptySlot = 0;
constexpr int kLoadedSlot = 1;
constexpr const char* kBubblePoint = "BubblePoint";
constexpr const char* kModelParts[] = {"roboshark2", "roboshark-propeller", "roboshark-jet-left",
                                       "roboshark-jet-right"};

bool CanShootFrom(AnimControl::State state) {
    using State = AnimControl::State;
    // In other states AttemptShot gives up before the animation, the click or the loss of a
    // missile.
    return state == State::swim || state == State::idle || state == State::attack || state == State::hitReact;
}

}  // namespace

// Shared by the class and not reset in Start, so the time since the last shot carries over to a
// launcher created later.
float RoboSharkMineLauncher::m_timeSinceLastMissileFired = 0;

REGISTER(RoboSharkMineLauncher) {
    FIELD(m_robosharkPropellor);
    FIELD(m_roboMinesIndicators);
    FIELD(m_roboMinesIndicatorsMaterials);
    FIELD(m_roboMinesMaxCanEat);
    FIELD(m_roboMinesProjectilesPerMineEaten);
    FIELD(m_roboMissilePrefab);
    FIELD(m_roboMissileSpeed);
    FIELD(m_roboMissileDamage);
    OPTIONAL_FIELD(m_eater);
    OPTIONAL_FIELD(m_animControl);
}

void RoboSharkMineLauncher::Start() {
    m_roboMinesProjectilesStored = 0;
    m_roboMinesProjectilesIncremented = false;
    if (!m_eater) m_eater = GetComponent<Eater>();
    if (!m_animControl) m_animControl = GetComponent<AnimControl>();
    DetachPropellor();
    RefreshIndicators();
    CollectModelRenderers();
}

// The propeller turns about its own axis on a pivot of its own, so the shark's pose never skews it.
void RoboSharkMineLauncher::DetachPropellor() {
    if (!m_robosharkPropellor) return;
    const Handle<Transform> propellor = m_robosharkPropellor->GetTransform();
    const Handle<Transform> parent = propellor->Parent();
    // The propeller is taken out with its world pose kept, and the pivot is given that same pose
    // before the propeller goes under it. It therefore does not jump, and its turn starts from no
    // local rotation.
    propellor->SetParent(nullptr, true);
    const Handle<GameObject> pivot = GameObject::Create("PropellorPivot");
    pivot->GetTransform()->SetParent(parent, false);
    pivot->GetTransform()->SetPositionAndRotation(propellor->Position(), propellor->Rotation());
    propellor->SetParent(pivot->GetTransform(), true);
}

void RoboSharkMineLauncher::CollectModelRenderers() {
    m_modelRenderers.clear();
    for (const char* name : kModelParts) {
        const Handle<GameObject> part = Util::FindSubObject(GetGameObject(), name);
        if (const Handle<Renderer> renderer = part ? part->GetComponent<Renderer>() : nullptr) {
            m_modelRenderers.push_back(renderer);
        }
    }
}

// The result tells whether the request was accepted, not whether a missile left: the shot is tried
// in the next Update. A cinematic refuses it.
bool RoboSharkMineLauncher::SetAbility(bool turnOn) {
    if (!turnOn) {
        m_isFiring = false;
        return false;
    }
    SetFire(true);
    return m_isFiring;
}

void RoboSharkMineLauncher::SetFire(bool on) {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    m_isFiring = on && !(player && player->isInCinematic());
}

void RoboSharkMineLauncher::Clear() {
    m_roboMinesProjectilesStored = 0;
    // Also drops a loading sound still waiting for the shake to end.
    m_roboMinesProjectilesIncremented = false;
    RefreshIndicators();
}

Handle<Emitter> RoboSharkMineLauncher::GetBubbleEmitter() {
    const Handle<GameObject> point = Util::FindSubObject(GetGameObject(), kBubblePoint);
    if (!point) return nullptr;
    return ParticleManager::SpawnAttached(ParticleID::bubbleSphereBoostMassive, point, Emitter::InfiniteLife);
}

void RoboSharkMineLauncher::RotatePropellor(float magnitude) {
    // The angle is per call and not scaled by time: a magnitude of 3 turns it 6 degrees.
    if (m_robosharkPropellor) m_robosharkPropellor->GetTransform()->Rotate({kDegreesPerMagnitude * magnitude, 0, 0});
}

void RoboSharkMineLauncher::IncrementRoboMinesProjectilesStored() {
    m_roboMinesProjectilesIncremented = true;
    m_roboMinesProjectilesChanged = true;
    // Capped at a full load. With 3 missiles a mine and room for 4 mines the cap is 12, so eating
    // at 11 gives 12, not 14.
    m_roboMinesProjectilesStored = std::min(m_roboMinesProjectilesStored + m_roboMinesProjectilesPerMineEaten,
                                            m_roboMinesProjectilesPerMineEaten * m_roboMinesMaxCanEat);
}

void RoboSharkMineLauncher::DecrementRoboMineStored() {
    m_roboMinesProjectilesStored = std::max(m_roboMinesProjectilesStored - 1, 0);
}

void RoboSharkMineLauncher::Update() {
    UpdateIndicators();
    UpdateFire();
}

// A newly swallowed mine clanks into its slot only once the swallow's shake is over.
void RoboSharkMineLauncher::UpdateIndicators() {
    if (!m_roboMinesProjectilesChanged) return;
    if (m_roboMinesProjectilesIncremented) {
        // Returns with both flags still set, so the sound and the lights are tried again next
        // frame.
        if (m_eater && m_eater->isShaking()) return;
        m_roboMinesProjectilesIncremented = false;
        PlaySound(SoundEffect::sfx_RoboLoadMine);
    }
    RefreshIndicators();
}

void RoboSharkMineLauncher::RefreshIndicators() {
    m_roboMinesProjectilesChanged = false;
    if (m_roboMinesMaxCanEat <= 0) return;
    const int perMine = m_roboMinesProjectilesPerMineEaten;
    // Rounds up, so a partly used mine keeps its light: at 3 a mine, 7 missiles light three slots
    // and 6 light two. The test avoids a division by zero.
    const int loaded = perMine == 0 ? 0 : (m_roboMinesProjectilesStored + perMine - 1) / perMine;
    // There may be fewer lights than mines allowed, and the loop must not run past them.
    const int slots = std::min<int>(m_roboMinesMaxCanEat, static_cast<int>(m_roboMinesIndicators.size()));
    for (int i = 0; i < slots; ++i) {
        const size_t look = i < loaded ? kLoadedSlot : kEmptySlot;
        const Handle<GameObject>& light = m_roboMinesIndicators[i];
        const Handle<Renderer> renderer = light ? light->GetComponent<Renderer>() : nullptr;
        if (renderer && look < m_roboMinesIndicatorsMaterials.size()) {
            renderer->SetSharedMaterial(m_roboMinesIndicatorsMaterials[look]);
        }
    }
}

void RoboSharkMineLauncher::UpdateFire() {
    m_timeSinceLastMissileFired += Time::Delta();
    // True only on the frame a request begins, so it must be worked out before m_lastIsFiring is
    // overwritten. Off a console, a request renewed each frame fires once; a frame without one
    // must pass before the next shot.
    m_hasJustFired = m_isFiring && !m_lastIsFiring;
    m_lastIsFiring = m_isFiring;
    if (!PlatformUtils::Instance().IsConsole) {
        if (!m_hasJustFired) return;
        AttemptShot();
        m_isFiring = false;
        return;
    }
    // A console's trigger may be held: missiles follow one another while it is, and an empty store clicks per press.
    if (!m_isFiring) return;
    if (!RoboHasMines()) {
        if (m_hasJustFired) AttemptShot();
        return;
    }
    // A request that comes too early is not cleared, so it fires once the interval has passed,
    // unless it is withdrawn first.
    if (m_timeSinceLastMissileFired < kConsoleShotInterval) return;
    AttemptShot();
    m_isFiring = false;
}

void RoboSharkMineLauncher::AttemptShot() {
    if (!m_animControl || !CanShootFrom(m_animControl->state())) return;
    m_animControl->PlayShoot(kShootBlend);
    if (!RoboHasMines()) {
        PlaySound(SoundEffect::sfx_RoboClickError);
        return;
    }
    const Vector3 right = GetTransform()->Right();
    const float length = Magnitude(right);
    // A zero or non-finite axis gives a zero direction instead of a bad division; the missile then
    // has only the shark's own velocity.
    FireMissile(length > 0 && std::isfinite(length) ? right / length : kZero3);
}

void RoboSharkMineLauncher::FireMissile(Vector3 direction) {
    m_timeSinceLastMissileFired = 0;
    const Handle<Tarvo::Player>& player = GameLogic::player();
    const Handle<Transform> mouth = player ? player->mouthPoint() : nullptr;
    const Vector3 at = mouth ? mouth->Position() : GetTransform()->Position();
    const Handle<GameObject> missile = SpawnerManager::Spawn(
        m_roboMissilePrefab, nullptr, at, Euler(0, 0, std::atan2(direction.y, direction.x) * kRadToDeg));
    if (missile) missile->GetTransform()->SetLocalScale({1, 1, 1});
    if (const Handle<Projectile> projectile = missile ? missile->GetComponent<Projectile>() : nullptr) {
        const Handle<RigidBody> body = player ? player->cachedRigidbody() : nullptr;
        const Vector3 carried = body ? body->Velocity() : kZero3;
        // The shark's velocity is added so that it cannot catch up with its own missile: at 10
        // ahead and a missile speed of 30 the missile leaves at 40.
        projectile->Init(direction * m_roboMissileSpeed + carried, m_roboMissileDamage, true);
    }
    DecrementRoboMineStored();
    // UpdateIndicators has already run this frame, so the lights change on the next. The increment
    // flag is left alone, so a shot on its own brings no loading sound.
    m_roboMinesProjectilesChanged = true;
    PlaySound(SoundEffect::sfx_RoboFireMine);
}

void RoboSharkMineLauncher::PlaySound(SoundEffect sfx) {
    if (App::soundPlayer()) App::soundPlayer()->PlaySoundEffectFromSource(sfx, GetComponent<AudioSource>());
}
