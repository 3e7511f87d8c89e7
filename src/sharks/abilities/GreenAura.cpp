/*
 * Swaps nearby creatures for gold pots during a gold rush and undoes the swap afterwards. Update
 * detects the rush's start and end through m_convertEnabled, calls Convert on every frame between
 * them and TurnBack once at the end. m_convertedFishes pairs a pot with its hidden creature:
 * PotEaten removes a pair and destroys the creature for good, while TurnBack revives the creatures
 * still listed.
 */
#include "sharks/abilities/GreenAura.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "run/eating/Edible.h"
#include "run/effects/ParticleManager.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

namespace {
constexpr float kBubbleScale = 0.5f;
}

REGISTER(GreenAura) {
    FIELD(m_radiusMultiplier);
    FIELD(m_convertChance);
    FIELD(m_goldPotPrefab);
    OPTIONAL_FIELD(m_auraVfx);
    FIELD(m_speciesToConvert);
}

void GreenAura::Start() {
    const auto player = GetComponentInParent<Tarvo::Player>();
    if (const auto capsule = player ? player->CachedCollider().As<CapsuleCollider>() : nullptr) {
        GetTransform()->SetLocalPosition(kZero3);
        // This is the capsule's diameter: a radius of 1.5 gives 3, and a multiplier of 2 then
        // reaches 6 units. Without a capsule the field's own value stays.
        m_size = 2 * capsule->Radius();
    }
    if (m_auraVfx) m_auraVfx->SetActive(false);
}

void GreenAura::Update() {
    const auto& player = GameLogic::player();
    const bool rush = player && player->IsGoldRush;
    if (rush) {
        // The exchange returns the old value, so the effect is switched on only in the first frame
        // of a rush.
        if (!std::exchange(m_convertEnabled, true) && m_auraVfx) m_auraVfx->SetActive(true);
        return Convert();
    }
    if (!std::exchange(m_convertEnabled, false)) return;
    if (m_auraVfx) m_auraVfx->SetActive(false);
    TurnBack();
}

void GreenAura::Convert() {
    const Vector3 here = GetTransform()->Position();
    // The search is centred on the plane z = 0 whatever the aura's own depth. The array is reused
    // from frame to frame, so only its first count entries belong to this query.
    const int count = Physics::OverlapSphere({here.x, here.y, 0}, m_radiusMultiplier * m_size, m_overlaps,
                                             GameLogic::layerBitFish, QueryTriggers::Ignore);
    for (int i = 0; i < count; ++i) {
        const Handle<GameObject> creature = m_overlaps[i]->GetGameObject();
        const auto attributes = creature->GetComponent<TypeAttributes>();
        if (!attributes || !attributes->OwnsToSpecies(m_speciesToConvert)) continue;
        // A creature that failed is not rolled for again. Otherwise a 50 per cent chance tried
        // every frame would soon convert nearly everything in reach.
        if (std::ranges::count(m_checkedFish, creature) > 0) continue;
        if (m_convertChance > static_cast<float>(Random::Range(0, 100))) {
            ConvertToPot(creature);
        } else {
            m_checkedFish.push_back(creature);
        }
    }
}

void GreenAura::ConvertToPot(const Handle<GameObject>& creature) {
    const Vector3 at = creature->GetTransform()->Position();
    const Handle<GameObject> pot = Instantiate(m_goldPotPrefab, at, kIdentity);
    // Hidden rather than destroyed, so that TurnBack can bring back the very same creature.
    creature->SetActive(false);
    m_convertedFishes[pot] = creature;
    if (const auto edible = pot->GetComponent<Edible>()) edible->OnEdibleKilled += {this, &GreenAura::PotEaten};
    ParticleManager::EmitBatchedParticle(ParticleID::bubbleExplosion, at, kBubbleScale);
}

void GreenAura::PotEaten(Handle<GameObject> pot) {
    const auto found = m_convertedFishes.find(pot);
    if (found == m_convertedFishes.end()) return;
    // The handle is copied out first, because erasing the entry invalidates the iterator.
    const Handle<GameObject> creature = found->second;
    m_convertedFishes.erase(found);
    if (creature) Destroy(creature);
}

void GreenAura::TurnBack() {
    for (const auto& [pot, creature] : m_convertedFishes) {
        if (creature) creature->SetActive(true);
    }
    // The map is emptied before the pots are destroyed. Should a pot's end reach PotEaten, it
    // finds no entry and cannot destroy a creature that was just revived.
    for (const auto& [pot, creature] : std::exchange(m_convertedFishes, {})) {
        if (pot) Destroy(pot);
    }
}
