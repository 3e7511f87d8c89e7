/*
 * Carries a shot from launch to its end: it flies, ages, and explodes, kills, sticks or stuns
 * according to `m_reaction`. `Awake` holds the body still until `Init` launches it, and `Update`
 * does nothing before that. Contacts come in through `OnTriggerEnter` and `OnCollisionEnter`,
 * which share `KillWhatItTouches` and `CheckDamagePlayer`, while `Explode` places the effect and
 * hands the shot back. `m_spawnedByPlayer` decides whom the shot spares, and
 * `m_DontDestroyOnCollision` lets it outlive its own explosions.
 */
#include "creatures/hazards/Projectile.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/flow/FlowManager.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/AI.h"
#include "creatures/ai/TypeAttributes.h"
#include "creatures/hazards/MineExplosion.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "liveops/bosses/AIHelicopter.h"
#include "liveops/bosses/AIMine.h"
#include "liveops/liveevents/LiveEventSession.h"
#include "liveops/missions/MissionEventManager.h"
#include "run/eating/CoinsDealer.h"
#include "run/eating/Edible.h"
#include "run/eating/StunStars.h"
#include "run/effects/Emitter.h"
#include "run/effects/MonoPooler.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillAccumulator.h"
#include "run/kills/KillFeedback.h"
#include "run/kills/ObjectStrings.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"
#include "run/walls/BreakWallController.h"

REGISTER(Projectile) {
    FIELD(m_reaction);
    FIELD(m_autoBubbleTrail);
    FIELD(m_damageBlood);
    FIELD(m_joltSpeed);
    FIELD(m_coldDamage);
    FIELD(m_coldTime);
    FIELD(m_FreezePlayer);
    // When empty, `DestroyProjectile` goes through `SpawnerManager` instead.
    OPTIONAL_FIELD(m_pooler);
    FIELD(m_convertIntoGold);
    FIELD(m_collideOnPlayer);
    FIELD(m_collideOnEnemies);
    FIELD(m_collideOnEnvironment);
    FIELD(m_lifeSpan);
    FIELD(m_DontDestroyOnCollision);
    FIELD(m_PersistantDeathPoints);
    FIELD(m_PersistantDeathCoins);
    FIELD(m_KillCount);
    FIELD(m_PersistantProjectileClass);
    // May be a blast or stun stars. `Explode` and `StunVictim` each look for their own component
    // on the new object, and place nothing when this is empty.
    OPTIONAL_FIELD(m_effectPrefab);
    FIELD(m_showObjectStrings);
    FIELD(m_stunTime);
    FIELD(m_shootSfxID);
}

namespace {

constexpr Color kIceTint{0, 0, 1, 1};
constexpr Vector3 kHoverInPlace{0, 0.001f, 0};
constexpr float kDisarmRange = 4;
constexpr float kDisarmedSpeedShare = 0.5f;
constexpr float kGlanceSpeed = 3;
constexpr float kMaxStickDistance = 0.5f;
constexpr float kPointingDown = 270;

// False when there is no flow manager. `Update` and `Explode` then do nothing, while the contact
// handlers, which ask about the front end, carry on.
bool FlowIs(FlowManager::EState state) { return Rozu::_FlowManager && Rozu::_FlowManager->State == state; }

bool IsPlayer(const Handle<GameObject>& object) {
    return GameLogic::player() && object == GameLogic::player()->GetGameObject();
}

}  // namespace

void Projectile::Awake() {
    m_typeAttributes = GetComponent<TypeAttributes>();
    // Instances carry "(Clone)" after the prefab's name; live events are counted under the bare
    // name.
    m_prefabName = Text::Replace(Name(), "(Clone)", "");
    m_rigidbody = GetComponent<RigidBody>();
    // Keeps the shot where it was placed until `Init` frees it.
    if (m_rigidbody) m_rigidbody->SetIsKinematic(true);
}

void Projectile::Init(Vector3 velocity, float damage, bool spawnedByPlayer) {
    if (m_rigidbody) {
        // The body is freed before it gets its speed, since a kinematic body is not driven by its
        // velocity.
        m_rigidbody->SetIsKinematic(false);
        m_rigidbody->SetVelocity(velocity);
    }
    // Kept for the jolt in `CheckDamagePlayer`, which may run after the body has been stopped.
    m_initialDirection = Normalized(velocity);
    m_damage = damage;
    m_spawnedByPlayer = spawnedByPlayer;
    if (m_autoBubbleTrail) {
        m_bubbleEmitter =
            ParticleManager::SpawnAttached(ParticleID::bubbleStream, GetGameObject(), Emitter::InfiniteLife);
    }
    const Handle<AudioSource> source = GetComponent<AudioSource>();
    if (m_shootSfxID != SoundEffect::sfx_Illegal && source && App::soundPlayer()) {
        App::soundPlayer()->PlaySoundEffectFromSource(m_shootSfxID, source);
    }
    m_isMoving = true;
    m_initialized = true;
}

void Projectile::Update() {
    // A life span of 0 or less switches off this whole check, the kill limit included.
    if (!FlowIs(FlowManager::EState::InGame) || !m_initialized || m_lifeSpan <= 0) return;
    m_lifeTime += Time::Delta();
    // The shot goes on while it has time and kills left, and -1 means no kill limit. With a limit
    // of 3, the update after the third counted kill ends it.
    if (m_lifeTime <= m_lifeSpan && (m_KillCount == -1 || m_CurrentKillCount < m_KillCount)) return;
    // Both counts start afresh because a shot that is not destroyed by its explosion flies on and
    // needs a new span.
    m_lifeTime = 0;
    m_CurrentKillCount = 0;
    ExplodeForItsSide();
}

void Projectile::Explode(bool damagePlayer, bool damageEdibles) {
    if (!FlowIs(FlowManager::EState::InGame)) return;
    // Read before the shot is handed back, so that the effect appears where the shot was.
    const Vector3 position = GetTransform()->Position();
    StopBubbles();
    if (!m_DontDestroyOnCollision) DestroyProjectile();
    if (!m_effectPrefab) return;
    const Handle<GameObject> effect = Instantiate(m_effectPrefab, position, kIdentity);
    if (const Handle<MineExplosion> blast = effect->GetComponent<MineExplosion>()) {
        // A blast must be configured as soon as it is placed; other effects have no such component
        // and are left as they are.
        blast->Configure(damagePlayer, damageEdibles);
    }
}

void Projectile::DestroyProjectile() {
    if (m_pooler) {
        m_pooler->DespawnObject(GetComponent<PooledObject>());
    } else {
        SpawnerManager::KillObject(GetGameObject());
    }
}

void Projectile::StopBubbles() {
    // Such a shot survives its hits, so it keeps its trail.
    if (m_DontDestroyOnCollision) return;
    // The emitter goes back to its pool, and may soon be someone else's.
    if (const Handle<Emitter> bubbles = std::exchange(m_bubbleEmitter, nullptr)) bubbles->SwitchOff();
}

bool Projectile::HasTypeId(std::string_view id) const { return m_typeAttributes && m_typeAttributes->m_ID == id; }

bool Projectile::IsOnItsOwnSide(const Handle<GameObject>& other) const {
    // Matches any tag that contains "BabyShark". Shots not fired by the player spare nobody here.
    return m_spawnedByPlayer && (IsPlayer(other) || other->Tag().find("BabyShark") != std::string::npos);
}

void Projectile::EmitBloodAtPlayer() const {
    if (m_damageBlood == Tarvo::Player::DamageBlood::none) return;
    ParticleManager::EmitBatchedParticle(ParticleID::bloodCloud, GameLogic::player()->position());
}

void Projectile::CheckDamagePlayer() {
    Tarvo::Player& shark = *GameLogic::player();
    shark.OnAttackDamage(m_damage, GetGameObject(), m_damageBlood, true);
    EmitBloodAtPlayer();
    if (m_coldDamage != 0) shark.OnIceTouch(m_coldDamage, m_coldTime, kIceTint, nullptr, m_FreezePlayer, "");
    // Pushes along the launch direction, not the current velocity: in `StickIn` the body is
    // already kinematic by now.
    if (!shark.Unstoppable()) shark.ApplyJolt(m_initialDirection * m_joltSpeed, 1);
    StopBubbles();
}

// Returns true when a mine, a helicopter or an edible was hit. The player's eater is named as the
// killer whoever fired the shot.
bool Projectile::KillWhatItTouches(const Handle<GameObject>& other, const Handle<Edible>& edible) {
    const Vector3 position = GetTransform()->Position();
    const Ref<KillAccumulator> kills = New<KillAccumulator>(position);
    const Handle<Eater> eater = GameLogic::player()->eater();

    bool killed = true;
    // Mines and helicopters are tested before the edible, so one that also has an `Edible` still
    // goes its own way. The flags spare the player from the mine's blast.
    if (const Handle<AIMine> mine = other->GetComponent<AIMine>()) {
        mine->Explode(false, true);
        ReduceLifeCount();
    } else if (const Handle<AIHelicopter> helicopter = other->GetComponent<AIHelicopter>()) {
        helicopter->Kill(eater, kills, DeathCause::BlownUp);
        ReduceLifeCount();
    } else if (edible) {
        // Both kinds of cage are bitten like other edibles, but bring up no text.
        const bool cage = edible->TypeID() == "sharkCageLarge" || edible->TypeID() == "sharkCageSmall";
        edible->SetEnabled(true);
        edible->OnBitten(eater, KillStyle::instagibs, kills);
        EmitBloodAtPlayer();
        ReduceLifeCount();
        if (!cage) ShowText(position);
    } else {
        KillFeedback::PlayAt(SoundEffect::sfx_CageImpactHard, position);
        // Nothing to kill: a clang, no live event, and no step towards the shot's kill limit.
        killed = false;
    }

    // Settled after the branches, when whatever they added to the accumulator is in.
    kills->ProcessKills(m_showObjectStrings);
    if (killed && App::gameLogic() && App::gameLogic()->LiveEventSession()) {
        App::gameLogic()->LiveEventSession()->AddGenericEvent(m_prefabName, 1);
    }
    if (m_effectPrefab) ExplodeForItsSide();
    return killed;
}

void Projectile::ReduceLifeCount() {
    int& lives = m_PersistantProjectileLives_deathBall;
    // Other classes have no lives to lose. A ball already at 0 stops here too, so its reward is
    // not paid twice.
    if (m_PersistantProjectileClass != PersistantProjectileClass::deathBall || lives < 1) return;
    --lives;
    const Vector3 position = GetTransform()->Position();
    // Shows hits taken, not lives left. The total is written into the text, so a change to
    // `kDeathBallLives` has to be made here as well.
    KillFeedback::ShowFloating(std::to_string(kDeathBallLives - lives) + "/25", position, KillFeedback::Look::Plain,
                               kHoverInPlace);
    if (lives > 0) return;

    if (CoinsDealer::Instance()) CoinsDealer::Instance()->InstantiateCoins(position, m_PersistantDeathCoins);
    SpawnerManager::KillObjectAndDeactivateSpawner(GetGameObject());
    KillFeedback::PlayAt(SoundEffect::sfx_PumpkinLaugh1, position);
    GameLogic::player()->AwardPointsHealthBoostCoinsGemsGrowth(m_PersistantDeathPoints, 0, 0, m_PersistantDeathCoins, 0,
                                                               0);
}

void Projectile::OnTriggerEnter(Handle<Collider> collider) {
    const Handle<GameObject> other = collider->GetGameObject();
    if (FlowIs(FlowManager::EState::InFrontEnd) || !GameLogic::player() || IsOnItsOwnSide(other)) return;
    if (IsPlayer(other)) {
        if (!m_collideOnPlayer) return;
        CheckDamagePlayer();
        if (m_reaction == Reaction::killOnTouch) Destroy(GetGameObject());
    }
    // A creature that deals with the hit itself is neither killed nor counted.
    if (const Handle<AI> ai = other->GetComponent<AI>(); ai && ai->OnHitDone()) return;

    const Handle<RigidBody> body = collider->AttachedRigidBody();
    // A collider may sit on a child, so the edible is sought on the rigid body's object, and on
    // the touched object only when there is no body.
    if (KillWhatItTouches(other, body ? body->GetComponent<Edible>() : other->GetComponent<Edible>())) {
        ++m_CurrentKillCount;
    }
}

void Projectile::OnCollisionEnter(const Collision& collision) {
    const Handle<GameObject>& other = collision.gameObject;
    if (FlowIs(FlowManager::EState::InFrontEnd) || !GameLogic::player() || !other || IsOnItsOwnSide(other)) return;
    if (IsPlayer(other)) {
        // Disarming is tried before the `m_collideOnPlayer` test, so it also works for torpedoes
        // that do not collide with the player.
        if (DisarmAtMouth() || !m_collideOnPlayer) return;
        if (GameLogic::player()->ProjectileImmunity()) {
            GlanceOffShield();
            return;
        }
    }
    // Reached after a hit that was neither disarmed, ignored nor turned away. A hit on the player
    // gets this far too, and goes on to the reaction.
    m_isMoving = false;
    // Breaking the wall does not end the contact; the missile's own reaction still follows.
    if (other->CompareTag("BreakableWall") && HasTypeId("robomissile")) BreakWall(collision);

    switch (m_reaction) {
        case Reaction::explode: ExplodeOn(other); break;
        case Reaction::killOnTouch: KillWhatItTouches(other, other->GetComponent<Edible>()); break;
        // Takes in the sticking and stunning reactions, which `StickIn` tells apart.
        default: StickIn(other); break;
    }
}

// True means that the contact is over and does no damage. The first touch must come within 4 units
// of the mouth; after that `m_disarmed` is set, and later touches just make the sound, wherever
// they land.
bool Projectile::DisarmAtMouth() {
    const Tarvo::Player& shark = *GameLogic::player();
    if (!shark.isTorpedoEater || !HasTypeId("torpedo")) return false;
    const Vector3 position = GetTransform()->Position();
    if (!m_disarmed) {
        if (Distance(position, shark.mouthPoint()->Position()) > kDisarmRange) return false;
        GetGameObject()->SetLayer(GameLogic::layerIndexSolidEdible);
        m_disarmed = true;
        // Slows the torpedo once, at the moment of disarming: a speed of 12 becomes 6.
        m_rigidbody->SetVelocity(m_rigidbody->Velocity() * kDisarmedSpeedShare);
    }
    KillFeedback::PlayAt(SoundEffect::sfx_DeadTorpedoHitRobo, position);
    return true;
}

void Projectile::GlanceOffShield() {
    GameLogic::player()->FlashFireShield();
    // The new rotation is set first, because the speed on the next line follows it.
    GetTransform()->SetRotation(Random::Rotation());
    m_rigidbody->SetVelocity(GetTransform()->Forward() * kGlanceSpeed);
}

void Projectile::BreakWall(const Collision& collision) const {
    // The touched collider may be one piece of the wall, so the controller is sought among its
    // parents too.
    const Handle<BreakWallController> wall = collision.gameObject->GetComponentInParent<BreakWallController>();
    if (wall && wall->CanBeDestroyed(App::sharkStats()->currentShark)) wall->DestroyWall(collision.GetContact(0).point);
}

void Projectile::ExplodeOn(const Handle<GameObject>& other) {
    const Vector3 position = GetTransform()->Position();
    // A shot that ignores the environment makes a sound on the default layer and is not destroyed
    // here.
    if (!m_collideOnEnvironment && other->Layer() == GameLogic::layerIndexDefault) {
        KillFeedback::PlayAt(SoundEffect::sfx_CageImpactHard, position);
        return;
    }
    // A shot that outlives its collisions does not explode here, but may still show its text.
    if (!m_DontDestroyOnCollision) ExplodeForItsSide();
    const Handle<ObjectStrings> strings = GetComponent<ObjectStrings>();
    if (!m_showObjectStrings || !strings) return;
    if (const ObjectStrings::Quip quip = strings->StrSingleKill(false, false, false, -1)) {
        KillFeedback::ShowFloating(*quip, position);
    }
}

void Projectile::StickIn(const Handle<GameObject>& other) {
    const Handle<Transform> transform = GetTransform();
    // Stopping the body and switching off the collider keep the shot from drifting on or hitting
    // again while it is stuck.
    m_rigidbody->SetIsKinematic(true);
    GetComponent<Collider>()->SetEnabled(false);
    if (m_reaction != Reaction::Stun) transform->SetParent(other->GetTransform());
    // For a shot that was parented, the position is now relative to the victim, so this limits how
    // far out it sits: an offset of (3, 4, 0), length 5, becomes (0.3, 0.4, 0).
    transform->SetLocalPosition(ClampMagnitude(transform->LocalPosition(), kMaxStickDistance));

    if (IsPlayer(other)) CheckDamagePlayer();
    if (const Handle<Edible> edible = other->GetComponent<Edible>()) {
        // Only the player's shots freeze creatures, while the turn to gold below does not ask who
        // fired.
        if (m_spawnedByPlayer && m_coldTime > 0 && edible->CanBeFrozen()) {
            edible->OnFreeze(m_coldTime, false, m_coldDamage > 0);
        }
        if (m_convertIntoGold && edible->CanBeConvertedIntoGold()) edible->ConvertToGoldForced();
    }
    // Plain `stick` ends with the lines above. The other reactions stun as well, and
    // `stickAndStun` alone goes on to line the shot up.
    if (m_reaction != Reaction::stick) StunVictim(other);
    if (m_reaction != Reaction::stickAndStun) return;

    if (const Handle<Transform> point = other->GetTransform()->FindDescendant("StickPoint")) {
        const Vector3 local = transform->LocalPosition();
        // Takes just the height from the stick point and keeps the sideways offset of the hit. A
        // victim without such a point keeps the shot as it landed.
        transform->SetLocalPosition({local.x, point->LocalPosition().y, local.z});
        transform->SetLocalRotation(AngleAxis(kPointingDown, kForward));
    }
}

void Projectile::StunVictim(const Handle<GameObject>& other) {
    Tarvo::MissionSystem::MissionEventManager::Instance()->FireStunEvent(1);
    const Handle<Edible> edible = other->GetComponent<Edible>();
    if (!edible || !edible->CanBeStunnedByHit()) return;
    edible->OnStunHitStars(m_stunTime);
    if (!m_effectPrefab) return;
    const Handle<GameObject> effect = Instantiate(m_effectPrefab, edible->position(), kIdentity);
    // The stars get the same time as the stun, and the victim's transform.
    if (const Handle<StunStars> stars = effect->GetComponent<StunStars>())
        stars->Init(m_stunTime, edible->GetTransform());
}
