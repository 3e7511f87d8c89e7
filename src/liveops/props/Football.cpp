/*
 * Moves two kinds of floating ball and reacts to what they hit. Both set their lift and drag in
 * FixedUpdate through the shared Float. Football also runs a juggling game: collisions with the
 * shark start and score it, while a low ball or contact with other things ends it. Football_Evil
 * has no score; its collider stays off for the first second, and afterwards it is pushed when it
 * meets anything but the shark.
 */
#include "liveops/props/Football.h"

#include "app/boot/App.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/world/AIPelican.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/RigidBody.h"
#include "foundation/utilities/UtilMotion.h"
#include "run/eating/CoinsDealer.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnedObject.h"
#include "run/state/GameLogic.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

REGISTER(Football) {
    FIELD(m_dragAboveWater);
    FIELD(m_dragBelowWater);
    FIELD(m_buoyancyScale);
    FIELD(m_maxBossCameraDistanceFromPlayer);
    FIELD(m_coinsForJuggling);
    FIELD(m_healthForJuggling);
    FIELD(m_gemsForLongJuggle);
    FIELD(m_numLongJuggleHits);
    FIELD(m_juggleMinTime);
}

REGISTER(Football_Evil) {
    FIELD(m_dragAboveWater);
    FIELD(m_dragBelowWater);
    FIELD(m_buoyancyScale);
    FIELD(m_maxBossCameraDistanceFromPlayer);
}

namespace {

constexpr float kExtraCullingSize = 50;
constexpr float kHardHitSqrSpeed = 4;  // the shark moving faster than 2 units a second
constexpr float kCountDrift = 0.001f;
constexpr float kEvilPush = 50;
constexpr float kShortestPush = 0.00001f;
constexpr float kEvilArmingSeconds = 1;

/// Lifts a ball by how deep it sits in the water, and drags it more the deeper it is.
void Float(const Transform& ball, float radius, float scale, float dragAbove, float dragBelow, ConstantForce& force,
           RigidBody& body) {
    const float height = ball.Position().y - GameLogic::WaterHeight;
    // For a radius of 1, a centre 1 below the water gives 1, at the surface 0.5, and 1 above gives
    // 0.
    const float submersion = Util::Remap(height, -radius, radius, 1, 0);
    force.SetForce({0, submersion * scale, 0});
    // Blends the two drags: 0.5 above and 2.5 below give 1.5 for a half-sunk ball.
    body.SetDrag(dragAbove + submersion * (dragBelow - dragAbove));
}

// False when there is no shark, so callers then treat the contact as one with something else.
bool IsTheShark(const Collision& collision) {
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    return shark && collision.gameObject && collision.gameObject == shark->GetGameObject();
}

// Looks at the shark's own speed, so a fast ball striking a resting shark is not a hard hit.
bool SharkHitsHard() {
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    return shark && SqrMagnitude(shark->velocity()) > kHardHitSqrSpeed;
}

void PlayAtBall(SoundEffect sound, const Transform& ball) {
    if (App::soundPlayer()) App::soundPlayer()->PlaySoundEffectAtPos(sound, ball.Position());
}

// A ball without a SpawnedObject is left as it is.
void WidenCulling(const Component& ball) {
    if (const Handle<SpawnedObject> spawned = ball.GetComponent<SpawnedObject>()) {
        spawned->IncreaseCullingSize(kExtraCullingSize, kExtraCullingSize);
    }
}

}  // namespace

void Football::Awake() {
    m_transform = GetTransform();
    m_rigidbody = GetComponent<RigidBody>();
    m_constantForce = GetComponent<ConstantForce>();
    // Without a sphere collider the radius keeps its initial value.
    if (const Handle<SphereCollider> sphere = GetComponent<SphereCollider>()) m_radius = sphere->Radius();
    m_lockTimer = 0;
}

void Football::Start() { WidenCulling(*this); }

void Football::Update() { UpdateKeepyUppy(); }

void Football::FixedUpdate() { UpdatePhysics(); }

void Football::UpdatePhysics() {
    if (m_constantForce && m_rigidbody) {
        Float(*m_transform, m_radius, m_buoyancyScale, m_dragAboveWater, m_dragBelowWater, *m_constantForce,
              *m_rigidbody);
    }
}

void Football::UpdateKeepyUppy() {
    // Held at zero, where OnCollisionEnter accepts the next hit.
    m_lockTimer = std::max(0.0f, m_lockTimer - Time::Delta());
    // Measured from the sea's zero, not from the water: a ball resting that low has been dropped.
    if (m_transform->Position().y <= m_radius) KeepyUppyReset();
}

void Football::OnCollisionEnter(const Collision& collision) {
    if (!IsTheShark(collision)) {
        const Handle<AIPelican> pelican =
            collision.gameObject ? collision.gameObject->GetComponent<AIPelican>() : nullptr;
        if (pelican) {
            // A first touch of a pelican leaves the juggle going.
            pelican->OnHitByFootball();
        } else {
            KeepyUppyReset();
        }
        return;
    }
    // Comes before the lock test, so a hard hit is heard even when it doesn't count.
    if (SharkHitsHard()) PlayAtBall(SoundEffect::sfx_FootballHit, *m_transform);
    // One kick can bring several contacts in quick succession; the lock makes them count as one.
    if (m_lockTimer > 0) return;
    if (m_keepyUppyActive) {
        KeepyUppyScore();
    } else {
        // The first hit only starts the juggle. The second shows 1 and is the first to pay.
        KeepyUppyStart();
    }
}

void Football::OnCollisionStay(const Collision& collision) {
    // Pelicans get no exception here: contact that lasts ends the juggle, though OnCollisionEnter
    // lets the first touch pass.
    if (!IsTheShark(collision)) KeepyUppyReset();
}

void Football::KeepyUppyStart() {
    m_keepyUppyActive = true;
    m_lockTimer = m_juggleMinTime;
}

// Leaves m_lockTimer running, so a new juggle can't start until the lock from the last counted hit
// has expired.
void Football::KeepyUppyReset() {
    m_keepyUppyActive = false;
    m_numKeepyUppyHits = 0;
}

void Football::KeepyUppyScore() {
    ++m_numKeepyUppyHits;
    m_lockTimer = m_juggleMinTime;
    const Vector3 at = m_transform->Position();
    if (const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage()) {
        messages->ShowMessage(ScreenMessage::EPresetStyle::Floating, std::to_string(m_numKeepyUppyHits),
                              messages->m_defaultColor, messages->m_defaultMaterial, kUp * kCountDrift, at);
    }
    PlayAtBall(SoundEffect::sfx_FootballCheer, *m_transform);
    int gems = 0;
    // Tests for equality, so only that exact hit can pay gems: with 10 set, the 11th pays none.
    // The flag lives in GameLogic and is therefore shared by all footballs; once one has paid,
    // none pays again while it stays set.
    if (!GameLogic::gotFootballGem && m_numKeepyUppyHits == m_numLongJuggleHits) {
        gems = m_gemsForLongJuggle;
        GameLogic::gotFootballGem = true;
    }
    if (const Handle<Tarvo::Player>& shark = GameLogic::player()) {
        // In the order of the method's name: health is second, coins fourth and gems fifth.
        shark->AwardPointsHealthBoostCoinsGemsGrowth(0, m_healthForJuggling, 0, m_coinsForJuggling, gems, 0);
    }
    if (const Handle<CoinsDealer> dealer = CoinsDealer::Instance()) {
        // The shark was credited above; these calls are skipped for amounts of zero.
        if (m_coinsForJuggling > 0) dealer->InstantiateCoins(at, m_coinsForJuggling);
        if (gems > 0) dealer->InstantiateDiamonds(at, gems);
    }
}

void Football_Evil::Awake() {
    m_transform = GetTransform();
    m_rigidbody = GetComponent<RigidBody>();
    m_constantForce = GetComponent<ConstantForce>();
    m_collider = GetComponent<SphereCollider>();
    if (m_collider) {
        // Read before the collider is switched off, because Float needs the radius while the ball
        // can't yet collide.
        m_radius = m_collider->Radius();
        m_collider->SetEnabled(false);
    }
}

void Football_Evil::Start() {
    WidenCulling(*this);
    // A kinematic body would not respond to forces. The ball thus floats from the start, before it
    // can hit anything.
    if (m_rigidbody) m_rigidbody->SetIsKinematic(false);
    StartRoutine(EnableRigidBody());
}

// Despite the name, this enables the collider; the body is already moving.
Routine Football_Evil::EnableRigidBody() {
    co_await Seconds(kEvilArmingSeconds);
    if (m_collider) m_collider->SetEnabled(true);
}

void Football_Evil::FixedUpdate() { UpdatePhysics(); }

void Football_Evil::UpdatePhysics() {
    if (m_constantForce && m_rigidbody) {
        Float(*m_transform, m_radius, m_buoyancyScale, m_dragAboveWater, m_dragBelowWater, *m_constantForce,
              *m_rigidbody);
    }
}

void Football_Evil::OnCollisionEnter(const Collision& collision) {
    if (IsTheShark(collision)) {
        if (SharkHitsHard()) PlayAtBall(SoundEffect::sfx_CageImpactHard, *m_transform);
        // The shark gets at most a sound; the push below is for other objects.
        return;
    }
    if (!collision.transform || !m_rigidbody) return;
    const Vector3 away = collision.transform->Position() - m_transform->Position();
    // Centres that almost coincide give no usable direction, and normalising so short a vector
    // would divide by nearly zero.
    if (Magnitude(away) <= kShortestPush) return;
    m_rigidbody->AddRelativeForce(Normalized(away) * kEvilPush);
}
