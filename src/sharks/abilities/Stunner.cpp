/*
 * Works in two passes each frame: the body points first gather the edibles round them into one
 * shared list, then the listed edibles are stunned and perhaps poisoned, and the list is emptied.
 * Because the list spans all the points, a creature that touches several of them is affected once
 * in a frame.
 */
#include "sharks/abilities/Stunner.h"

#include <algorithm>

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "creatures/ai/AIGenericFish.h"
#include "creatures/ai/TypeAttributes.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "foundation/physics/PhysicsOverlap.h"
#include "run/abilities/AbilityHelpers.h"
#include "run/eating/Edible.h"
#include "run/eating/StunStars.h"
#include "run/state/GameLogic.h"

REGISTER(Stunner) {
    FIELD(m_stunerTransforms);
    FIELD(m_stunRadius);
    FIELD(m_stunTime);
    FIELD(m_stun_fx);
    OPTIONAL_FIELD(m_stunEffectPrefab);
    FIELD(m_canPoison);
    FIELD(m_stunLargerSharks);
}

void Stunner::Start() { m_hitEdibles.clear(); }

void Stunner::Update() {
    for (const Handle<Transform>& point : m_stunerTransforms) {
        if (point) Gather(point->Position());
    }
    for (const Handle<Edible>& edible : m_hitEdibles) {
        // An edible gathered in the first pass may be gone by its turn, so the handle is tested
        // again.
        if (edible) Affect(edible);
    }
    m_hitEdibles.clear();
}

// The field lies in the play plane, whatever the depth of the point on the body.
void Stunner::Gather(Vector3 point) {
    Tarvo::PhysicsOverlap& overlap = Tarvo::PhysicsOverlapCache::Instance();
    overlap.OverlapSphere({point.x, point.y, 0}, m_stunRadius, GameLogic::layerBitsEdible);
    // Without shark stats the player counts as a reef shark in the size test below.
    const SharkType played = App::sharkStats() ? App::sharkStats()->currentGameplaySharkType : SharkType::reef;
    for (const Handle<Collider>& collider : overlap.GetColliders().ToList()) {
        const Handle<Edible> edible = collider->GetComponent<Edible>();
        if (!edible || std::ranges::find(m_hitEdibles, edible) != m_hitEdibles.end()) continue;
        if (m_stunLargerSharks) {
            // The order of the shark types serves as the order of size: a type before the played
            // one is passed over, an equal or later one is kept.
            if (edible->m_minSharkType < played) continue;
            const Handle<TypeAttributes> attributes = edible->GetTypeAttributes();
            // With no type attributes the species cannot be told, so the creature is left out.
            if (!attributes ||
                !attributes->OwnsToSpecies({TypeAttributes::Species::shark, TypeAttributes::Species::sharkInvader})) {
                continue;
            }
        }
        m_hitEdibles.push_back(edible);
    }
}

void Stunner::Affect(const Handle<Edible>& edible) {
    // A refusal here skips the stun and its stars but not the poison, which has its own
    // conditions.
    if (edible->CanBeLaserStunned(m_stunLargerSharks)) {
        edible->OnHitStun(m_stunTime, m_stun_fx);
        if (m_stunEffectPrefab) {
            const Handle<GameObject> mark = Instantiate(m_stunEffectPrefab, edible->GetTransform());
            if (const Handle<StunStars> stars = mark->GetComponent<StunStars>()) {
                // The stars get the same duration as the stun they mark.
                stars->Init(m_stunTime, edible->GetTransform());
            }
        }
    }
    if (!m_canPoison) return;
    const Handle<AIGenericFish> fish = edible->GetAIGenericFish();
    // OnPoisonEnemy comes last because it acts as well as answers: it is called for attacking fish
    // alone, and the floating text needs its true answer.
    if (!fish || !fish->IsEnemyAttacker() || !edible->OnPoisonEnemy()) return;
    Tarvo::AbilityHelpers::ShowFloating("IG_TEXTPULSE_KELVAR_POISONSKIN", GetTransform()->Position(), kPoisonQuipDrift,
                                        false);
}
