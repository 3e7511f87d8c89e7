/*
 * Turns physics contacts into bites on an Edible. Both components create a KillAccumulator at
 * their own position, hand it to OnBitten with the player's eater, and process it afterwards.
 */
#include "creatures/triggers/EdibleTriggers.h"

#include "app/sound/SoundEffect.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "run/eating/DeathCause.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/kills/KillFeedback.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(CollideToEdible) {}

REGISTER(TriggerBasedEdible) { FIELD(m_edible); }

void CollideToEdible::Start() { edible = GetComponent<Edible>(); }

void CollideToEdible::OnCollisionEnter(const Collision& collision) {
    // The tag is tested before the player is read, so other objects never reach the size
    // comparison.
    if (!edible || !collision.gameObject->CompareTag("Player") ||
        GameLogic::player()->SharkType < edible->m_minSharkType)
        return;
    const Vector3 position = GetTransform()->Position();
    const auto kills = New<KillAccumulator>(position);
    edible->OnBitten(GameLogic::player()->eater(), KillStyle::instagibs, kills);
    kills->ProcessKills(true);
    KillFeedback::PlayAt(SoundEffect::sfx_EatBoat, position);
}

void TriggerBasedEdible::OnTriggerEnter(Handle<Collider> other) {
    const auto kills = New<KillAccumulator>(GetTransform()->Position());
    const bool byShark = other->CompareTag("Player");
    // A meteor's kill also goes to the player's eater, but as instagibs.
    if (m_edible && (byShark || other->CompareTag("Meteor")))
        m_edible->OnBitten(GameLogic::player()->eater(), byShark ? KillStyle::normal : KillStyle::instagibs, kills);
    // Runs for other colliders too, with an accumulator that no bite was given.
    kills->ProcessKills(true);
}
