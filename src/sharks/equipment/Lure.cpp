/*
 * Draws nearby fish towards a point, or stuns them, as m_stun decides. Each frame first lets go of
 * what has left the radius, then, if the timer or the outside switch says so, takes hold of new
 * creatures in range. m_luredEdibles lists those held and keeps them from being taken twice;
 * m_lureEffects holds the mark shown for each.
 */
#include "sharks/equipment/Lure.h"

#include <algorithm>

#include "creatures/ai/AIGenericFish.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "foundation/physics/PhysicsOverlap.h"
#include "run/eating/Edible.h"
#include "run/eating/StunStars.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(Lure) {
    OPTIONAL_FIELD(m_lureParticle);
    OPTIONAL_FIELD(m_effectPrefab);
    FIELD(m_radarCenter);
    FIELD(m_radarRange);
    FIELD(m_lureLifeTime);
    FIELD(m_lureActivateTime);
    FIELD(m_speciToLure);
    FIELD(m_activableByPlayer);
    FIELD(m_stun);
    FIELD(m_checkEnemyAttacker);
    FIELD(m_ignoreSharkSize);
    MESSAGE(ActivateLure);
    MESSAGE(ActivateParticle);
}

void Lure::Start() {
    // The radius is the distance between two marker transforms, measured once, so moving the range
    // marker later changes nothing.
    m_radarRadius = Distance(m_radarRange->Position(), m_radarCenter->Position());
    // A negative life time means that the lure is not in an active period; a timed one starts with
    // a full period.
    m_lureCurrentLifeTime = m_activableByPlayer ? -1 : m_lureLifeTime;
}

void Lure::OnDestroy() {
    m_luredEdibles.clear();
    m_lureEffects.clear();
}

void Lure::ActivateLure(bool value) {
    m_IsActivatedByPlayer = value;
    ActivateParticle(value);
}

void Lure::ActivateParticle(bool value) {
    if (!m_lureParticle) return;
    value ? m_lureParticle->Play() : m_lureParticle->Stop();
}

void Lure::Update() {
    // Comes before the player test, so creatures are let go even while the player is dead. The
    // timer, by contrast, stands still then.
    ReleaseStrays();
    const Handle<Tarvo::Player>& player = GameLogic::player();
    if (!player || player->isDead()) return;
    // The outside switch works on a timed lure too, also while it rests.
    const bool timedActive = !m_activableByPlayer && RunTimer();
    if (timedActive || m_IsActivatedByPlayer) Affect();
}

// Distance decides the release, not the lure's state: a lure at rest keeps what is still inside.
// In stun mode a creature is therefore stunned once per visit and must leave before it can be
// stunned again.
void Lure::ReleaseStrays() {
    if (m_luredEdibles.empty()) return;
    // Handles of destroyed creatures go first, because the loop below reads each one's position.
    std::erase_if(m_luredEdibles, [](const Handle<Edible>& edible) { return !edible; });
    const Vector3 center = m_radarCenter->Position();
    // Release erases from m_luredEdibles, so the loop walks a copy.
    const std::vector<Handle<Edible>> held = m_luredEdibles;
    for (const Handle<Edible>& edible : held) {
        if (Distance(edible->position(), center) <= m_radarRadius) continue;
        // A creature knocked out of range stays listed, with its mark, until its stun ends.
        if (m_stun && edible->IsHitStunned()) continue;
        Release(edible);
    }
}

void Lure::Release(const Handle<Edible>& edible) {
    edible->OnLured(nullptr, false);
    if (const auto mark = m_lureEffects.find(edible); mark != m_lureEffects.end()) {
        // The mark may already have gone by itself; its map entry is erased either way.
        if (mark->second) DestroyImmediate(mark->second);
        m_lureEffects.erase(mark);
    }
    std::erase(m_luredEdibles, edible);
}

// A timed lure starts active, then rests and wakes by turns. The frame that ends an active period still lures.
bool Lure::RunTimer() {
    // Counts down the rest. On waking, the life time is refilled and the same call goes on to
    // spend the first frame of it. With a life of 5 s and a rest of 3 s the lure works for 5 s in
    // every 8.
    if (m_lureTimeToActivate > 0) {
        m_lureTimeToActivate -= Time::Delta();
        if (m_lureTimeToActivate <= 0) {
            m_lureTimeToActivate = 0;
            m_lureCurrentLifeTime = m_lureLifeTime;
            ActivateParticle(true);
        }
    }
    if (m_lureCurrentLifeTime < 0) return false;
    m_lureCurrentLifeTime -= Time::Delta();
    if (m_lureCurrentLifeTime > 0) return true;
    m_lureCurrentLifeTime = -1;
    // Waking needs a rest above zero to count down. A plain 0 would skip that branch for good and
    // leave the lure asleep.
    m_lureTimeToActivate = m_lureActivateTime == 0 ? kShortestRest : m_lureActivateTime;
    ActivateParticle(false);
    return true;
}

void Lure::Affect() {
    Tarvo::PhysicsOverlap& overlap = Tarvo::PhysicsOverlapCache::Instance();
    overlap.OverlapSphere(m_radarCenter->Position(), m_radarRadius, GameLogic::layerBitsEdible);
    // One creature may have several colliders here. The first that passes puts it on the list, and
    // Qualifies then turns the others away.
    for (const Handle<Collider>& collider : overlap.GetColliders().ToList()) {
        const Handle<Edible> edible = collider->GetComponentInParent<Edible>();
        if (!Qualifies(edible)) continue;
        if (m_stun) {
            // A creature refused here is not listed, so it is tried again in the next active
            // frame.
            if (!edible->CanBeHitStunned(m_ignoreSharkSize)) continue;
            edible->OnStunHitStars(kStunSeconds);
            m_luredEdibles.push_back(edible);
            Mark(edible, kStunSeconds);
        } else {
            if (!edible->CanBeLured() || !edible->CanBeBitten()) continue;
            edible->OnLured(m_radarCenter, true);
            m_luredEdibles.push_back(edible);
            Mark(edible, kLuredMarkSeconds);
        }
    }
}

bool Lure::Qualifies(const Handle<Edible>& edible) const {
    if (!edible) return false;
    const Handle<AIGenericFish> fish = edible->GetAIGenericFish();
    if (!fish) return false;
    // An empty species list lets every species through; otherwise a creature without type
    // attributes is refused.
    if (!m_speciToLure.empty()) {
        const Handle<TypeAttributes> attributes = edible->GetTypeAttributes();
        if (!attributes || !attributes->OwnsToSpecies(m_speciToLure)) return false;
    }
    if (std::ranges::find(m_luredEdibles, edible) != m_luredEdibles.end()) return false;
    return !(m_checkEnemyAttacker && fish->IsEnemyAttacker());
}

void Lure::Mark(const Handle<Edible>& edible, float seconds) {
    if (!m_effectPrefab) return;
    const Handle<GameObject> mark = Instantiate(m_effectPrefab);
    if (const Handle<StunStars> stars = mark->GetComponent<StunStars>()) {
        stars->Init(seconds, edible->GetTransform());
        mark->GetTransform()->SetPosition(edible->position());
    }
    // Release finds the mark through this entry and destroys it when the creature is let go.
    m_lureEffects[edible] = mark;
}
