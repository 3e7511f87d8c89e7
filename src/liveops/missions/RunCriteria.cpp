/*
 * Decides whether the run is in a given state at the moment a mission event is tested. Apart from
 * MustHaveHeight, which reads the position in a travel event, the criteria ignore the event and
 * query the shark, the clock, the score or a manager. They keep no state between calls, so the
 * same event can pass now and fail a frame later. Those that need the shark or a manager fail when
 * it is absent.
 */
#include "liveops/missions/RunCriteria.h"

#include "app/boot/App.h"
#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/kills/KillManager.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/abilities/VoidMouthAbility.h"
#include "shop/inventory/InventoryManager.h"

namespace Tarvo::MissionSystem::EventCriteria {
namespace {

// Looked up on each call, so no criterion holds on to a shark from an earlier run.
const Handle<Player>& Shark() { return GameLogic::player(); }

}  // namespace

REGISTER(MustBeAboveWater) {}
REGISTER(MustBeBeached) {}
REGISTER(MustBeBoosting) {}
REGISTER(MustBeHyperSpace) {}
REGISTER(MustBeInGoldRush) {}
REGISTER(MustBeWolf) {}
REGISTER(MustHaveBeenPlayingForSeconds) { FIELD(m_seconds); }
// MustHaveDepth and MustHaveHeight inherit these fields, which is why their own entries are empty.
REGISTER(HeightCriteria) {
    FIELD(m_targetHeight);
    FIELD(m_mustBeAbove);
    FIELD(m_formatHasRequiredHeight);
}
REGISTER(MustHaveDepth) {}
REGISTER(MustHaveHeight) {}
REGISTER(MustHaveHealth) {
    FIELD(m_requiredHealth);
    FIELD(m_isPercentage);
    FIELD(m_hasToBeLess);
}
REGISTER(MustHaveItemEquipped) { FIELD(m_requiredEquippedItemName); }
REGISTER(MustHaveMultiplier) { FIELD(m_requiredMultiplier); }
REGISTER(MustHaveScore) {
    FIELD(m_requiredScore);
    FIELD(m_mustBeAboveRequiredScore);
}
REGISTER(MustBeType_MaxTime) { FIELD(m_maxTime); }

// Strict: a shark exactly at WaterHeight is not above it.
bool MustBeAboveWater::Meets(const MissionEventBase&) const {
    return Shark() && Shark()->position().y > GameLogic::WaterHeight;
}

bool MustBeBeached::Meets(const MissionEventBase&) const { return Shark() && Shark()->isBeached(); }

bool MustBeBoosting::Meets(const MissionEventBase&) const { return Shark() && Shark()->isBoosting(); }

bool MustBeHyperSpace::Meets(const MissionEventBase&) const {
    const Handle<AreaTransitionManager> areas = AreaTransitionManager::Instance();
    return areas && areas->currentArea() == Area::Hyperspace;
}

bool MustBeInGoldRush::Meets(const MissionEventBase&) const { return Shark() && Shark()->IsGoldRush; }

bool MustBeWolf::Meets(const MissionEventBase&) const { return Shark() && Shark()->PlayerIsWolf(); }

std::string MustHaveBeenPlayingForSeconds::ToString() const { return Concat(Criteria::ToString(), ": ", m_seconds); }

// Also strict: with m_seconds at 60, a GameTime of exactly 60 still fails.
bool MustHaveBeenPlayingForSeconds::Meets(const MissionEventBase&) const { return GameLogic::GameTime > m_seconds; }

std::string HeightCriteria::ToString() const {
    return Concat(Criteria::ToString(), ": ", m_mustBeAbove ? "Above" : "Below", " ", m_targetHeight);
}

std::string HeightCriteria::FormatRequiredEventQuantity(int required) const {
    // With the flag set, the text shows the height instead of the event count: a target of 10 with
    // 3 required events gives 10.
    return FormatNumber(m_formatHasRequiredHeight ? RoundToInt(m_targetHeight) : required);
}

// Comparing the two booleans covers both directions. With a target of 10, a height of 10 passes
// for "above" and fails for "below", while 9.9 does the reverse. A shark must exist even when the
// height comes from an event.
bool HeightCriteria::Accepts(float height) const {
    return Shark() && !Shark()->IsFallingFromSky && (height >= m_targetHeight) == m_mustBeAbove;
}

// Takes the raw y, not the distance from WaterHeight, so greater depth means a lower target.
bool MustHaveDepth::Meets(const MissionEventBase&) const { return Shark() && Accepts(Shark()->position().y); }

bool MustHaveHeight::Meets(const MissionEventBase& event) const {
    // An event of another kind gives null and fails.
    const auto* travel = dynamic_cast<const TravelMissionEvent*>(&event);
    return travel && Accepts(travel->CurrentPosition.y);
}

std::string MustHaveHealth::ToString() const { return Concat(Criteria::ToString(), ": ", m_requiredHealth); }

bool MustHaveHealth::Meets(const MissionEventBase&) const {
    if (!Shark()) return false;
    // As a percentage, 25 with a maximum health of 200 gives a limit of 50.
    const float limit = m_isPercentage ? Shark()->healthPowerMax() * m_requiredHealth / 100 : m_requiredHealth;
    // The limit itself passes in both directions, unlike in HeightCriteria.
    return m_hasToBeLess ? Shark()->healthPower() <= limit : Shark()->healthPower() >= limit;
}

std::string MustHaveItemEquipped::ToString() const {
    return Concat(Criteria::ToString(), ": ", m_requiredEquippedItemName);
}

bool MustHaveItemEquipped::Meets(const MissionEventBase&) const {
    return App::inventoryManager() && App::inventoryManager()->IsEquipped(m_requiredEquippedItemName);
}

std::string MustHaveMultiplier::ToString() const { return Concat(Criteria::ToString(), ": ", m_requiredMultiplier); }

bool MustHaveMultiplier::Meets(const MissionEventBase&) const {
    const Handle<KillManager>& kills = App::killManager();
    return kills && static_cast<float>(kills->GetCurrentPointsMultiplier()) == m_requiredMultiplier;
}

std::string MustHaveScore::ToString() const { return Concat(Criteria::ToString(), ": ", m_requiredScore); }

bool MustHaveScore::Meets(const MissionEventBase&) const {
    // Same pairing as in HeightCriteria::Accepts: with 100 required, a score of 100 counts as
    // above.
    return (static_cast<float>(GameLogic::playerScore()) >= m_requiredScore) == m_mustBeAboveRequiredScore;
}

bool MustBeType_MaxTime::Meets(const MissionEventBase&) const {
    if (!Shark()) return false;
    // Null for a shark whose ultimate ability is of another type, so only void mouth sharks can
    // meet this.
    const Handle<VoidMouthAbility> mouth = Shark()->m_ultimateAbility.As<VoidMouthAbility>();
    return mouth && mouth->VoidMouthMissionTimer <= m_maxTime;
}

}  // namespace Tarvo::MissionSystem::EventCriteria
