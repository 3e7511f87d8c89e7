/*
 * Three small components turn physics contacts into effects on creatures or on the player's shark.
 * StompDetection searches a sphere while the player is beached and bites what it finds,
 * HeadCollision hands its contacts to the player, and IceRayHitDetector freezes what enters its
 * trigger. The first two look for their player among their parents in Awake and do nothing without
 * one.
 */
#include "sharks/abilities/StompDetection.h"

#include "app/boot/App.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "foundation/physics/PhysicsOverlap.h"
#include "foundation/utilities/Util.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "ui/hud/UIHudManager.h"

namespace {

constexpr float kIceDamageRate = 8;
constexpr float kIceDamageTime = 2.5f;
constexpr Color kIceTint{0, 0, 1, 1};
constexpr float kFreezeSeconds = 10;

}  // namespace

REGISTER(StompDetection) {
    FIELD(m_stompRadius);
    FIELD(layerBitStomp);
}

REGISTER(HeadCollision) {}

REGISTER(IceRayHitDetector) { FIELD(canDamagePlayer); }

StompDetection::StompDetection()
    : layerBitStomp(GameLogic::layerBitFish | GameLogic::layerBitNonCollidingEnemy | GameLogic::layerBitSolidEdible |
                    GameLogic::layerBitGarbage) {}

void StompDetection::Awake() { m_player = GetComponentInParent<Tarvo::Player>(Inactive::Include); }

void StompDetection::Update() {
    if (App::paused() || !m_player || !m_player->isBeached()) return;
    const Vector3 position = GetTransform()->Position();
    // The search is centred on depth 0, whatever the depth of this object.
    const Vector3 centre{position.x, position.y, 0};
    Tarvo::PhysicsOverlap& overlap = Tarvo::PhysicsOverlapCache::Instance();
    // The reach grows with the shark: a radius of 2 at scale 1.5 searches 3 units. The x scale
    // alone is read, so the shark is taken to be scaled evenly.
    overlap.OverlapSphere(centre, m_stompRadius * m_player->GetTransform()->LocalScale().x, layerBitStomp);
    for (const Handle<Collider>& collider : overlap.GetColliders().ToList()) {
        const Handle<Edible> edible = collider->GetComponentInParent<Edible>();
        if (!edible) continue;
        if (!edible->CompareTag("SharkzillaBuilding")) {
            // A new accumulator for each bite means that its kills are processed alone, not joined
            // with those of the next creature.
            const auto kills = New<KillAccumulator>(centre);
            edible->OnBitten(m_player->eater(), KillStyle::instagibs, kills, DeathCause::Stomped);
            kills->ProcessKills(true);
        }
        // Buildings feed the meter in every frame in which they stand in reach.
        if (const auto hud = UIHudManager::Instance())
            hud->SetAbilityAmount(hud->AbilityAmount() + edible->m_healthForKilling);
    }
}

void HeadCollision::Awake() { m_player = GetComponentInParent<Tarvo::Player>(Inactive::Include); }

// The first contact goes to the player's whole object, so other components there can answer the
// hook as well. A lasting contact goes to the world bounds check alone.
void HeadCollision::OnCollisionEnter(const Collision& collision) {
    if (m_player) m_player->GetGameObject()->SendCollision(Hook::OnCollisionEnter, collision);
}

void HeadCollision::OnCollisionStay(const Collision& collision) {
    if (m_player) m_player->CheckWorldBoundsCollision(collision);
}

void HeadCollision::OnTriggerEnter(Handle<Collider> other) {
    if (m_player) m_player->GetGameObject()->SendTrigger(Hook::OnTriggerEnter, other);
}

void IceRayHitDetector::OnTriggerEnter(Handle<Collider> other) {
    // The touched collider may sit deep inside a creature, so both components are looked for on
    // the root of its prefab.
    const Handle<Transform> root = Util::GetRootPrefab(other->GetTransform());
    if (!root) return;
    if (const auto edible = root->GetComponent<Edible>(); edible && edible->CanBeFrozen()) {
        edible->OnFreeze(kFreezeSeconds, false, false);
    }
    // The flag guards the player's shark alone; the freezing above happens whatever its value.
    if (!canDamagePlayer) return;
    if (const auto shark = root->GetComponent<Tarvo::Player>()) {
        shark->OnIceTouch(kIceDamageRate, kIceDamageTime, kIceTint, nullptr, true, "");
    }
}
