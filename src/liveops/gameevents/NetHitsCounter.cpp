/*
 * Runs a two-stage fight in which the shark first tears the net and then breaks the boat. Both
 * counters take a collision through HeadOnContact into TakeHit, which counts it, closes the object
 * to hits and starts a routine that opens it again. The net reports each hit to the boat's counter
 * found among its parents. Its last hit sets off the net's removal and, after a wait, opens the
 * boat; when the burst net is destroyed it releases its creatures and shows the boat's health bar.
 * The boat's last hit leads to Break.
 */
#include "liveops/gameevents/NetHitsCounter.h"

#include "app/sound/SoundEffect.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/particles/LineRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "liveops/gameevents/AIFishermanBoss.h"
#include "run/eating/Corpse.h"
#include "run/effects/ParticleID.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillFeedback.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "ui/hud/UIHudHealthBar.h"

REGISTER(NetHitsCounter) {
    FIELD(m_totalHits);
    FIELD(m_timeToNextHit);
    FIELD(m_mantaPrefab);
    FIELD(m_spawns);
    FIELD(m_scales);
    OPTIONAL_FIELD(m_healthBar);
}

REGISTER(EnemyHitsCounter) {
    FIELD(m_hitsToDo);
    FIELD(m_waitToNextHit);
    OPTIONAL_FIELD(m_impactParticle);
    OPTIONAL_FIELD(m_boatCorpse);
    OPTIONAL_FIELD(m_healthBar);
}

namespace {
constexpr float kNetPulseHigh = 5;
constexpr float kNetPulseLow = 1;
constexpr float kNetPulseSeconds = 0.5f;
constexpr std::string_view kNetFresnel = "_FresnelIntensity";
constexpr float kNetGoneSeconds = 2;
// A capsule 3.12 high gives an effect scale of 9, and other sizes follow in proportion.
constexpr float kImpactPerCapsule = 9 / 3.12f;
constexpr float kBoatShake = 0.5f;
}  // namespace

float SharkCapsuleHeight() {
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    const Handle<CapsuleCollider> capsule = shark ? shark->CachedCollider().As<CapsuleCollider>() : nullptr;
    return capsule ? capsule->Height() : 0;
}

std::optional<Vector3> HeadOnContact(const Collision& collision) {
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    if (!shark || !collision.gameObject || collision.gameObject->Tag() != "Player") return std::nullopt;
    const Vector3 way = Normalized(shark->cachedRigidbody()->Velocity());
    for (const ContactPoint& contact : collision.contacts) {
        // A cosine above 0.5 means less than 60 degrees between the shark's way and the normal.
        // Moving along (1, 0, 0), a normal of (0.8, 0.6, 0) gives 0.8 and counts, while (0.3,
        // 0.95, 0) gives 0.3 and does not. The first contact that passes supplies the point.
        if (Dot(way, contact.normal) > NetHitsCounter::kHeadOn) return contact.point;
    }
    return std::nullopt;
}

void NetHitsCounter::Start() {
    m_hitsCounter = GetComponentInParent<EnemyHitsCounter>();
    if (m_healthBar) {
        m_healthBar->SetHealth(0, static_cast<float>(m_totalHits));
        m_healthBar->SetTitle("");
    }
    if (const Handle<Renderer> renderer = GetComponentInChildren<Renderer>()) {
        const Ref<Material> material = renderer->OwnMaterial();
        m_pulse = Tweens::Float(kNetPulseHigh, kNetPulseLow, kNetPulseSeconds,
                                {this, [material](float value) { material->SetFloat(kNetFresnel, value); }});
        // The tween has no end of its own, so OnDestroy has to kill it.
        m_pulse->SetLoops(Tween::kEndless, LoopType::Yoyo);
    }
}

void NetHitsCounter::OnCollisionEnter(const Collision& collision) {
    if (!m_canBeHit) return;
    if (const std::optional<Vector3> at = HeadOnContact(collision)) TakeHit(*at);
}

void NetHitsCounter::TakeHit(Vector3 at) {
    // TakeHit is public and can be reached without OnCollisionEnter, so it makes its own check.
    if (!m_canBeHit || Burst()) return;
    ++m_currentHits;
    if (m_healthBar) m_healthBar->SetHealth(static_cast<float>(m_currentHits), static_cast<float>(m_totalHits));
    m_canBeHit = false;
    KillFeedback::PlayAt(SoundEffect::sfx_crabgiant_impact, at);
    // With 5 hits to take, the first four go on to OnNetHit and the wait; the fifth ends here. No
    // routine is started then, so the net stays closed until it is destroyed.
    if (Burst()) {
        if (m_hitsCounter) m_hitsCounter->OnNetDestroyed();
        return;
    }
    if (m_hitsCounter) m_hitsCounter->OnNetHit();
    StartRoutine(AllowHitLater());
}

Routine NetHitsCounter::AllowHitLater() {
    co_await Seconds(m_timeToNextHit);
    m_canBeHit = true;
}

void NetHitsCounter::OnDestroy() {
    if (m_pulse) m_pulse->Kill();
    // A net that is culled, or goes with its scene, has freed nothing.
    if (Burst()) FreeTheCatch();
}

void NetHitsCounter::FreeTheCatch() {
    const Vector3 at = GetTransform()->Position();
    // The fraction is cut off: from a range of 3 to 5, a draw of 4.7 gives 4, and 5 comes up only
    // when the draw is the very top.
    const int count = static_cast<int>(std::trunc(m_spawns.GetRandom()));
    for (int index = 0; index < count; ++index) {
        // Either prefab is equally likely for each creature. An empty slot uses up its turn, so
        // fewer than the count may appear.
        const Handle<GameObject>& prefab = m_mantaPrefab[Random::Value() < 0.5f ? 0 : 1];
        if (!prefab) continue;
        if (const Handle<GameObject> freed = SpawnerManager::Spawn(prefab, nullptr, at, kIdentity)) {
            const float scale = m_scales.GetRandom();
            freed->GetTransform()->SetLocalScale(Vector3(scale, scale, scale));
        }
    }
    ParticleManager::EmitBatchedParticle(ParticleID::netExplosion, at);
    if (m_hitsCounter) m_hitsCounter->ActivateHealthBar();
}

void EnemyHitsCounter::Start() {
    const Handle<Transform> self = GetTransform();
    m_boat = GetGameObject();
    const auto child = [&](std::string_view name) {
        const Handle<Transform> found = self->FindDescendant(name);
        return found ? found->GetGameObject() : nullptr;
    };
    m_net = child("Net");
    m_fisherman = child("Fisherman");
    m_harpooner = child("HarpoonMan");
    if (m_fisherman) m_aiBoss = m_fisherman->GetComponent<AIFishermanBoss>();
    if (m_healthBar) {
        m_healthBar->SetHealth(0, static_cast<float>(m_hitsToDo));
        // The bar stays hidden until the burst net calls ActivateHealthBar.
        m_healthBar->GetGameObject()->SetActive(false);
    }
    if (m_impactParticle) {
        const float scale = SharkCapsuleHeight() * kImpactPerCapsule;
        m_impactParticle->GetTransform()->SetLocalScale(Vector3(scale, scale, scale));
    }
    const Handle<Transform> ropeJoint = self->FindDescendant("RopeJoint");
    const Handle<HingeJoint> netJoint = m_net ? m_net->GetComponentInChildren<HingeJoint>(Inactive::Include) : nullptr;
    // A boat without both rope ends simply has no rope, and Update then does nothing. Set-up that
    // does not concern the rope belongs above this line.
    if (!ropeJoint || !netJoint) return;
    if (const Handle<HingeJoint> joint = ropeJoint->GetComponent<HingeJoint>())
        joint->SetConnectedBody(netJoint->GetComponent<RigidBody>());
    m_rope = ropeJoint->GetComponent<LineRenderer>();
    m_ropePoint1 = ropeJoint;
    m_ropePoint2 = netJoint->GetTransform();
}

void EnemyHitsCounter::Update() {
    // OnNetDestroyed has the rope's object destroyed after a delay; the handles are empty from
    // then on and the drawing stops.
    if (!m_rope || !m_ropePoint1 || !m_ropePoint2) return;
    m_rope->SetPositionCount(2);
    m_rope->SetPosition(0, m_ropePoint1->Position());
    m_rope->SetPosition(1, m_ropePoint2->Position());
}

void EnemyHitsCounter::Threaten() {
    if (!m_aiBoss) return;
    m_aiBoss->Threaten();
}

void EnemyHitsCounter::OnNetHit() { Threaten(); }

void EnemyHitsCounter::OnNetDestroyed() {
    if (m_net) engine::Destroy(m_net, kNetGoneSeconds);
    if (m_rope) engine::Destroy(m_rope->GetGameObject(), kNetGoneSeconds);
    // The boat starts closed, and this wait is what first opens it. With the default of 5 seconds,
    // the net is gone after 2 and the boat can be rammed 3 seconds later.
    StartRoutine(AllowHitAfter(m_waitToNextHit));
    Threaten();
}

void EnemyHitsCounter::ActivateHealthBar() {
    if (m_healthBar) m_healthBar->GetGameObject()->SetActive(true);
}

Routine EnemyHitsCounter::AllowHitAfter(float seconds) {
    co_await Seconds(seconds);
    m_canBeHit = true;
}

void EnemyHitsCounter::OnCollisionEnter(const Collision& collision) {
    if (!m_canBeHit) return;
    if (const std::optional<Vector3> at = HeadOnContact(collision)) TakeHit(*at);
}

void EnemyHitsCounter::TakeHit(Vector3 at) {
    // The second test keeps a finished boat from being counted again, so Break runs once.
    if (!m_canBeHit || m_hitsDone >= m_hitsToDo) return;
    m_canBeHit = false;
    ++m_hitsDone;
    if (m_healthBar) m_healthBar->SetHealth(static_cast<float>(m_hitsDone), static_cast<float>(m_hitsToDo));
    if (m_impactParticle) {
        m_impactParticle->GetTransform()->SetPosition(at);
        m_impactParticle->Play();
    }
    KillFeedback::PlayAt(SoundEffect::sfx_CageImpactHard, at);
    if (const Handle<GameCamera>& camera = GameLogic::gameCamera()) camera->ApplyCameraShake(kBoatShake);
    if (m_hitsDone >= m_hitsToDo) {
        Break();
        return;
    }
    Threaten();
    StartRoutine(AllowHitAfter(m_waitToNextHit));
}

void EnemyHitsCounter::Break() {
    const Handle<Transform> boat = GetTransform();
    // The fisherman is taken out of the boat first, since as its child he would go when the boat
    // is killed at the end.
    if (m_fisherman) m_fisherman->GetTransform()->SetParent(nullptr, true);
    if (m_harpooner) SpawnerManager::KillObject(m_harpooner);
    if (m_boatCorpse) {
        const Handle<GameObject> wreck = Instantiate(m_boatCorpse, boat->Position(), boat->Rotation());
        if (const Handle<Corpse> corpse = wreck->GetComponent<Corpse>())
            corpse->Init(boat, false, false, false, false, false, false, nullptr, 1, kZero3, kIdentity);
    }
    ParticleManager::EmitBatchedParticle(ParticleID::mineExplosion, boat->Position());
    if (m_fisherman) {
        if (const Handle<Collider> collider = m_fisherman->GetComponent<Collider>()) collider->SetEnabled(true);
        if (m_aiBoss) m_aiBoss->Eject();
    }
    // This kills the object the component itself sits on, so it comes last, after the wreck and
    // the explosion have taken their place from the boat.
    SpawnerManager::KillObjectAndDeactivateSpawner(m_boat);
}
