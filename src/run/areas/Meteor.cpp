/*
 * Drives a meteor from its switching on to its explosion. Update watches its height for crossings
 * of the water's surface, grows it if asked to, and despawns it once it hardly falls any more.
 * Collisions take one of two paths: a dangerous meteor can only hurt the shark, while any other
 * passes its hit to Eat and explodes if that finds nothing to destroy. Both Update and the
 * collisions end the meteor through DespawnSelf, which returns it to its pool if it has one.
 */
#include "run/areas/Meteor.h"

#include "app/boot/App.h"
#include "app/sound/SoundEffect.h"
#include "app/sound/SoundPlayer.h"
#include "creatures/ai/AICollisionBasedEntity.h"
#include "creatures/world/SharkCage.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "run/eating/Edible.h"
#include "run/effects/AttachedParticleEmitter.h"
#include "run/effects/MonoPooler.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "services/device/DevicePerformanceManager.h"
#include "ui/hud/UIHudManager.h"

namespace Tarvo {

namespace {

constexpr float kFallSpeed = 40;
constexpr float kGroundSearch = 200;
constexpr float kStillFalling = -1;  // vertical speed below which it keeps falling
constexpr float kWaterDrag = 0.3f;
constexpr float kWaterSpinDrag = 0.6f;

}  // namespace

REGISTER(Meteor) {
    FIELD(m_rigid);
    OPTIONAL_FIELD(m_fireEmitter);
    FIELD(m_damage);
    FIELD_AS(m_DamageToPlayer, "DamegeToPlayer");
    FIELD(m_scaleOnFall);
    FIELD(m_scaleTo);
    FIELD(m_impctId);
    FIELD(m_sfxExplosion);
    FIELD(m_causeOfDeath);
}

// The sound is set here because the header only forward-declares SoundEffect and does not know its
// values.
Meteor::Meteor() : m_sfxExplosion(SoundEffect::sfx_explosion) {}

void Meteor::Start() {
    const Handle<Player>& shark = GameLogic::player();
    if (shark && shark->FireImmunity()) m_rigid->SetMass(0);
    if (!m_scaleOnFall) return;
    const Vector3 position = GetTransform()->Position();
    const auto ground = Physics::Raycast(position, m_rigid->Velocity(), kGroundSearch, GameLogic::layerBitDefault);
    const float groundY = ground ? ground->point.y : 0;
    // The time assumes a fall at kFallSpeed: 120 units above the ground take 3 seconds. If the ray
    // meets nothing, height 0 stands in for the ground.
    m_timeToFall = std::abs((groundY - position.y) / -kFallSpeed);
    m_scaleOrigin = GetTransform()->LocalScale().x;
}

void Meteor::OnEnable() {
    const float y = GetTransform()->Position().y;
    // Starting from the current height keeps a reused meteor from seeing a crossing between its
    // last place and this one.
    m_previousY = y;
    SetUnderwater(y < GameLogic::WaterHeight);
}

// Each call under water cuts the velocity again, so Update calls it on a crossing and not every
// frame. A fall of 40 drops to 12, still fast enough to go on sinking. Leaving the water does not
// give the speed back.
void Meteor::SetUnderwater(bool isUnderwater) {
    if (isUnderwater) {
        m_rigid->SetVelocity(m_rigid->Velocity() * kWaterDrag);
        m_rigid->SetAngularVelocity(m_rigid->AngularVelocity() * kWaterSpinDrag);
        if (m_fireEmitter) m_fireEmitter->SetEmissionRate(0);
    } else if (DevicePerformanceManager::Instance().DeviceQuality() >= DeviceQuality::Medium && m_fireEmitter) {
        m_fireEmitter->SetEmissionRate(1);
    }
}

void Meteor::Update() {
    const float y = GetTransform()->Position().y;
    const float water = GameLogic::WaterHeight;
    if (m_previousY > water && y < water) {
        SetUnderwater(true);
    } else if (m_previousY <= water && y > water) {
        SetUnderwater(false);
    }
    // Up is positive: at -12 the meteor goes on, while at -0.5, at rest or on a bounce upwards it
    // explodes.
    if (m_rigid->Velocity().y > kStillFalling) {
        DespawnSelf();
        return;
    }
    m_previousY = y;
    // A fall time of 0 fails this test, which also keeps the division below from dividing by zero.
    if (m_scaleOnFall && m_timeFalling < m_timeToFall) {
        m_timeFalling += Time::Delta();
        // Growing from 1 to 3 over 3 seconds, the meteor has scale 2 after 1.5. The clamp stops
        // the last frame from overshooting.
        const float scale = m_scaleOrigin + (m_scaleTo - m_scaleOrigin) * Clamp01(m_timeFalling / m_timeToFall);
        GetTransform()->SetLocalScale(Vector3(scale));
    }
}

void Meteor::OnCollisionEnter(const Collision& collision) {
    if (m_DamageToPlayer) {
        const Handle<Player>& shark = GameLogic::player();
        if (!shark) return;
        if (shark->FireImmunity()) {
            shark->FlashFireShield();
        } else if (collision.collider && collision.collider->CompareTag("Player")) {
            shark->OnAttackDamage(m_damage, GetGameObject(), Player::DamageBlood::none, true);
        }
        // A dangerous meteor does not explode on the hit itself; Update ends it when it slows
        // down.
        return;
    }
    const bool otherIsMeteor = collision.gameObject && collision.gameObject->CompareTag("Meteor");
    // Eat comes first because it does the damage. Meteors that touch each other do not explode.
    if (!Eat(collision.collider) && !otherIsMeteor) DespawnSelf();
}

// True means that the meteor should carry on, not that something died: prey that is already dying
// also gives true.
bool Meteor::Eat(const Handle<Collider>& c) {
    if (!c) return false;
    Handle<Edible> edible = c->GetComponent<Edible>();
    // The collider may sit on a part of a creature, so the root of its hierarchy is tried next.
    if (!edible) edible = c->GetTransform()->Root()->GetComponent<Edible>();
    if (!edible) {
        if (const auto cage = c->GetComponent<SharkCage>()) {
            cage->RequestExplode(false);
            return true;
        }
        return false;
    }
    const Handle<Player>& shark = GameLogic::player();
    if (edible->CompareTag("SharkzillaBuilding")) {
        if (const auto building = edible->GetComponentInParent<AICollisionBasedEntity>()) {
            building->Destroy(shark ? shark->eater() : nullptr);
            if (const auto hud = UIHudManager::Instance()) {
                hud->SetAbilityAmount(hud->AbilityAmount() + building->GetComponent<Edible>()->m_healthForKilling);
            }
        }
        return true;
    }
    // Dying prey is not bitten again, so it cannot count as a second kill. Without a shark there
    // is nobody to credit.
    if (edible->isDying() || !shark) return true;
    const auto kills = New<KillAccumulator>(GetTransform()->Position());
    edible->OnBitten(shark->eater(), KillStyle::instagibs, kills, m_causeOfDeath);
    kills->ProcessKills(true);
    return true;
}

void Meteor::DespawnSelf() {
    const Vector3 position = GetTransform()->Position();
    if (m_impctId == ParticleID::mineExplosion) {
        ParticleManager::EmitMineExplosion(position);
    } else {
        ParticleManager::EmitBatchedParticle(m_impctId, position);
    }
    if (App::soundPlayer()) App::soundPlayer()->PlaySoundEffectAtPos(m_sfxExplosion, position);
    // The pool takes the PooledObject, so one is looked up once, added if absent, and kept for
    // later falls.
    if (!m_pooledObject) m_pooledObject = GetComponent<PooledObject>();
    if (!m_pooledObject) m_pooledObject = GetGameObject()->AddComponent<PooledObject>();
    if (m_pooler) {
        m_pooler->DespawnObject(m_pooledObject);
    } else {
        // With no pool the object is only switched off, not destroyed.
        GetGameObject()->SetActive(false);
    }
}

}  // namespace Tarvo
