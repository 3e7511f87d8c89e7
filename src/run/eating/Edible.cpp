/*
 * Decides what a creature is worth and who may eat it, and keeps its gold look in step with that
 * worth. Values are settled in layers: the serialized fields, then the content changes read in
 * Awake, then the spawner's overrides in Start, and last the random roll for coins and gems.
 * Update revises the coins as a gold rush begins or ends, and OnDestroy pays for a creature that
 * vanishes while burning. The content changes are shared by all edibles and must be applied before
 * a creature awakes to affect it.
 */
#include "run/eating/Edible.h"

#include <map>

#include "app/config/NestedDictionary.h"
#include "creatures/ai/AIGenericFish.h"
#include "creatures/ai/TypeAttributes.h"
#include "creatures/effects/ShaderManager.h"
#include "creatures/vehicles/AIFishingBoat.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/render/Material.h"
#include "foundation/materials/RendererMaterialAccessor.h"
#include "liveops/invaders/InvaderArchetypeFeedbackController.h"
#include "run/eating/EdibleContext.h"
#include "run/effects/AttachedParticleEmitter.h"
#include "run/effects/ParticleManager.h"
#include "run/kills/KillAccumulator.h"
#include "run/kills/KillFeedback.h"
#include "run/kills/ObjectStrings.h"
#include "run/spawning/SpawnedObject.h"
#include "run/spawning/Spawner.h"
#include "run/state/EdiblesManager.h"
#include "sharks/players/PlayerLuminite.h"

using namespace EdibleContext;

namespace {

// A separate mark is needed because 0 is a valid override, meaning that the kill pays nothing.
constexpr int kNoOverride = -1;
constexpr int kStunnedPointsMultiplier = 2;
constexpr float kGoldenLifeTime = 2;  // seconds
constexpr float kDespawnBangChance = 0.2f;
constexpr std::string_view kAlwaysEdibleForRobo[] = {"mine", "fishingBoat", "sharkFinningBoat", "jellyfish2",
                                                     "jellyfish3"};

std::optional<NestedDictionary> mEnemiesContentChanges;
std::map<std::string, Edible::EdibleContent> mEdibleContentChanges;  // by template name; never cleared

Edible::EdibleContent ReadContent(const NestedDictionary& entry) {
    return {
        .m_pointsForKilling = entry.GetInt("PointsForKilling"),
        .m_healthForKilling = entry.GetInt("HealthForKilling"),
        .m_boostForKilling = entry.GetInt("BoostForKilling"),
        .m_coinsForKilling = entry.GetInt("CoinsForKilling"),
        .m_chanceOfCoinsFactor = entry.GetFloat("ChanceOfCoinsFactor"),
        .m_gemsForKilling = entry.GetInt("GemsForKilling"),
        .m_chanceOfGemsFactor = entry.GetFloat("ChanceOfGemsFactor"),
        .m_growthForKilling = entry.GetFloat("GrowthForKilling"),
        .m_playerShakesMinPower = entry.GetInt("PlayerShakesMinPower"),
        .m_playerShakesMaxPower = entry.GetInt("PlayerShakesMaxPower"),
        .m_playerShakeSpeedModifier = entry.GetFloat("PlayerShakeSpeedModifier"),
    };
}

}  // namespace

REGISTER(Edible) {
    FIELD(m_pointsForKilling);
    FIELD(m_healthForKilling);
    FIELD(m_boostForKilling);
    FIELD(m_coinsForKilling);
    FIELD(m_chanceOfCoinsFactor);
    FIELD(m_gemsForKilling);
    FIELD(m_chanceOfGemsFactor);
    FIELD(m_growthForKilling);
    FIELD(m_dazGarbageAmount);
    FIELD(m_playerShakesMinPower);
    FIELD(m_playerShakesMaxPower);
    FIELD(m_playerShakeSpeedModifier);
    FIELD(m_canBeSwallowed);
    FIELD(m_rotateToAttackerMouth);
    FIELD(m_forceShowCorpse);
    FIELD(m_useSwallowShader);
    FIELD(m_fadeOut);
    FIELD(m_minSharkType);
    FIELD(m_minBabySharkKill);
    FIELD(m_minBabySharkStun);
    FIELD(m_useMinSharkType);
    FIELD(m_allowLaserStun);
    FIELD(m_allowFreeze);
    FIELD(m_allowMedusaStunned);
    FIELD(m_allowVortexStun);
    FIELD(m_allowIgnite);
    FIELD(m_playerIgnoresIfCantEat);
    FIELD(m_alwaysMegaBreach);
    FIELD(m_noBloodOrGibs);
    FIELD(m_brightLaserTint);
    FIELD(m_bigLaserStunParticle);
    FIELD(m_projectileHitImmunity);
    FIELD(m_areaTransitionDestination);
    FIELD(m_areaTransitionTimeBonus);
    FIELD(m_canSwitchToShinyMaterial);
    FIELD(m_spinYEdge);
    FIELD(m_dontAttachToEater);
    FIELD(m_theImpaleBehaviour);
    FIELD(m_hitStunColdDown);
    FIELD(m_poisonedMaxTime);
    OPTIONAL_FIELD(m_corpsePrefab);
}

void Edible::ApplyContentChanges(const NestedDictionary& content) {
    mEnemiesContentChanges = content.GetNestedDictionary("Enemies");
}

// Resolved on demand, so the id can be asked for before Start has run. It stays unassigned as long
// as there is no TypeAttributes component.
const std::string& Edible::TypeID() {
    if (m_typeID == TypeAttributes::ID_UNASSIGNED && GetTypeAttributes()) m_typeID = m_attributes->m_ID;
    return m_typeID;
}

Handle<TypeAttributes> Edible::GetTypeAttributes() {
    if (!m_attributes) m_attributes = GetComponent<TypeAttributes>();
    return m_attributes;
}

void Edible::Awake() {
    EdibleBase::Awake();
    ReadContentChanges();
    // A fishing boat gets its renderers here as well as in Start, which gathers them for every
    // edible.
    if (GetComponent<AIFishingBoat>()) GatherModelRenderers();
    Tarvo::Edibles::EdiblesManager::Instance()->RegisterEdible(this);
}

// An entry replaces the whole set of reward and shake values, not just some of them. Creatures
// without an entry keep their serialized values.
void Edible::ReadContentChanges() {
    if (!mEnemiesContentChanges) return;
    // Reduces an instance name to its template name: "PF_Tuna(Clone)" becomes "Tuna".
    const std::string key = Text::Replace(Text::Replace(Name(), "PF_", ""), "(Clone)", "");
    const std::optional<NestedDictionary> entry = mEnemiesContentChanges->GetNestedDictionary(key);
    if (!entry) return;
    // The first reading for a name is kept for later instances, so applying new content does not
    // change a name that has already been read.
    if (!mEdibleContentChanges.contains(key)) mEdibleContentChanges[key] = ReadContent(*entry);

    const EdibleContent& content = mEdibleContentChanges[key];
    m_pointsForKilling = content.m_pointsForKilling;
    m_healthForKilling = content.m_healthForKilling;
    m_boostForKilling = content.m_boostForKilling;
    m_coinsForKilling = content.m_coinsForKilling;
    m_chanceOfCoinsFactor = content.m_chanceOfCoinsFactor;
    m_gemsForKilling = content.m_gemsForKilling;
    m_chanceOfGemsFactor = content.m_chanceOfGemsFactor;
    m_growthForKilling = content.m_growthForKilling;
    m_playerShakesMinPower = content.m_playerShakesMinPower;
    m_playerShakesMaxPower = content.m_playerShakesMaxPower;
    m_playerShakeSpeedModifier = content.m_playerShakeSpeedModifier;
}

void Edible::Start() {
    // The result is kept because the test near the end of Start uses IsTooLargeForPlayer, which
    // compares shark types alone and takes no notice of the m_useMinSharkType cleared here.
    const bool gateLifted = LiftSizeGateForRobo();
    const std::string& id = GetTypeAttributes()->m_ID;
    if (m_typeID == TypeAttributes::ID_UNASSIGNED) m_typeID = id;
    m_IsEnemyPyro = id == "enemySharkPyro";
    m_IsEnemyHorror = id == "enemySharkHorror";
    m_IsEnemyGrinch = id == "enemyGrinch";

    m_objectStrings = GetComponent<ObjectStrings>();
    m_ai = GetComponent<AI>();
    m_aiGenericFish = m_ai.As<AIGenericFish>();
    m_spawnedObject = GetComponent<SpawnedObject>();
    m_swallowDownThroat = m_canBeSwallowed;
    m_canFade = m_fadeOut;
    GatherModelRenderers();
    // Must precede the roll, which copies the coin and gem amounts into m_cash and m_gems.
    TakeSpawnerOverrides();
    RollCoinsAndGems();

    // A creature that is switched off here leaves Start early, so m_initialized is not set by it.
    if (m_playerIgnoresIfCantEat && IsTooLargeForPlayer() && !gateLifted) return SetEnabled(false);
    if (auto* session = LiveEvent()) session->ResetEnemeyMinTimeEnvet(m_typeID);
    m_initialized = true;
}

// For the robo shark, the listed types lose their size gate. True tells Start not to switch the
// creature off for being too large.
bool Edible::LiftSizeGateForRobo() {
    if (App::sharkStats()->currentShark != SharkType::robo) return false;
    if (std::ranges::count(kAlwaysEdibleForRobo, GetTypeAttributes()->m_ID) == 0) return false;
    m_useMinSharkType = false;
    return true;
}

void Edible::TakeSpawnerOverrides() {
    if (!m_spawnedObject || !m_spawnedObject->spawner()) return;
    const Spawner& spawner = *m_spawnedObject->spawner();
    if (spawner.m_overridePointsForKilling != kNoOverride) m_pointsForKilling = spawner.m_overridePointsForKilling;
    if (spawner.m_overrideCoinsForKilling != kNoOverride) m_coinsForKilling = spawner.m_overrideCoinsForKilling;
    if (spawner.m_overrideGemsForKilling != kNoOverride) m_gemsForKilling = spawner.m_overrideGemsForKilling;
}

void Edible::RollCoinsAndGems() {
    if (IsTooLargeForPlayer()) m_chanceOfCoinsFactor = m_chanceOfGemsFactor = 0;
    m_coinChanceOriginal = Random::Value();
    m_gemsChanceOriginal = Random::Value();
    m_cash = m_coinChanceOriginal < m_chanceOfCoinsFactor ? m_coinsForKilling : 0;
    m_gems = m_gemsChanceOriginal < m_chanceOfGemsFactor ? m_gemsForKilling : 0;
    m_isGoldRushSet = m_isGold = false;
    if (m_cash > 0) SetShinyMaterial(m_gems > 0);
}

void Edible::Update() {
    if (App::paused()) return;
    const Tarvo::Player* player = GameLogic::player().Get();
    // Compares with the last state seen, so FollowGoldRush runs once at each change and not on
    // every frame. A dying creature keeps the reward it had.
    if (player && !m_isDying && player->IsGoldRush != m_isGoldRushSet) FollowGoldRush(player->IsGoldRush);
    if (m_hitStunTime > 0) UpdateHitStun();
    if (auto* session = LiveEvent()) session->AddEnemyTimeMin(Time::Delta(), m_typeID);
    if (m_isPoisoned) UpdatePoison();
    EdibleBase::Update();
    if (m_hitStunColdDownCurrentTimer > 0) m_hitStunColdDownCurrentTimer -= Time::Delta();
}

void Edible::FollowGoldRush(bool goldRush) {
    m_isGoldRushSet = goldRush;
    // During a rush the coins are certain; afterwards the stored draw decides again. With 10
    // coins, a chance of 0.25 and a draw of 0.6, the creature holds 10 in the rush, then 0, and
    // loses its gold look. A draw of 0.2 keeps both.
    m_cash = goldRush || m_coinChanceOriginal < m_chanceOfCoinsFactor ? m_coinsForKilling : 0;
    if (goldRush && m_cash > 0) SetShinyMaterial(m_gems > 0);
    if (!goldRush && m_cash < 1) RestoreFromGoldStatus();
}

void Edible::OnDestroy() {
    EdibleBase::OnDestroy();
    Tarvo::Edibles::EdiblesManager::Instance()->UnregisterEdible(this);
    // Also ends a pending BurstAfterGoldConversion, so a creature destroyed during the wait does
    // not burst afterwards.
    StopAllRoutines();

    const AI::State state = m_ai ? m_ai->state() : AI::State::none;
    // A creature that was killed while it burned has been paid for already.
    if (state == AI::State::ignited && !m_isDying && IsInGame()) AwardBurningDespawn();
    if (auto* session = LiveEvent()) session->ResetEnemeyMinTimeEnvet(m_typeID);
    if (state == AI::State::stunned || state == AI::State::frozen || state == AI::State::ignited) {
        Missions()->FireKillByStoleSkillEvent();
    }
    if (const auto trail = GetComponent<AttachedParticleEmitter>()) {
        ParticleManager::StopBatchedParticle(trail->m_particlesToEmit);
    }
}

void Edible::AwardBurningDespawn() {
    if (Random::Value() < kDespawnBangChance) KillFeedback::PlayShortExplosion(position(), 0.3f, 0.5f);
    // Must be set before the points are awarded: it stops GetStatePointsMultiplier from counting
    // the fire as a reason to double. A creature worth 50 is then worth 50 and not 100, unless
    // another reason applies.
    m_despawnedWhileIgnited = true;
    // No bite led to this, so the award gets an accumulator of its own, which is processed at
    // once.
    const auto kills = New<KillAccumulator>(position());
    AwardPointsForKill(PlayerEater(), kills);
    kills->ProcessKills(true);
}

bool Edible::IsTooLargeForPlayer() const { return GameplaySharkType() < m_minSharkType; }

// Clearing m_useMinSharkType lifts the limit here, but IsTooLargeForPlayer goes on reporting the
// plain comparison.
bool Edible::CanBeEatenByPlayerSharkType() const { return !m_useMinSharkType || !IsTooLargeForPlayer(); }

// The kill threshold is tested first, so a shark that meets both gets eat rather than stun. A
// threshold of none is never met, which turns that reaction off.
Edible::BabySharkReaction Edible::GetBabySharkReaction() const {
    const auto isMet = [](SharkType least) { return least != SharkType::none && GameplaySharkType() >= least; };
    if (isMet(m_minBabySharkKill)) return BabySharkReaction::eat;
    return isMet(m_minBabySharkStun) ? BabySharkReaction::stun : BabySharkReaction::none;
}

int Edible::GetPointsForKillingInCurrentState() { return m_pointsForKilling * GetStatePointsMultiplier(); }

// The luminite bonus returns early, so it replaces the doubling and does not add to it. It applies
// when the creature's height is below the depth mark. The other reasons do not stack either: a
// creature worth 50 that is both stunned and burning gives 100, not 200.
int Edible::GetStatePointsMultiplier() {
    const auto luminite = GameLogic::player().As<PlayerLuminite>();
    if (luminite && luminite->SharkType == SharkType::luminite && position().y < luminite->m_nocturnHunterDepth) {
        return luminite->m_nocturnHunterMultiplier;
    }
    // The flags for the state at death count as much as the live ones, so a creature killed while
    // stunned still pays double.
    const bool stunned = m_laserStunned || m_diedWhileLaserStunned || m_hitStunned;
    const bool frozen = m_frozenStunned || m_diedWhileFrozenStunned;
    const bool burning = (m_ignited || m_diedWhileIgnited) && !m_despawnedWhileIgnited;
    const bool doubled = stunned || frozen || burning || DoublePoints || CauseOfDeath == DeathCause::AtomicBreath;
    return doubled ? kStunnedPointsMultiplier : 1;
}

// A creature with gems, with a custom material or without leave to switch keeps its look. The
// early return also leaves m_isGold alone, so this method sets the flag only when it applies the
// gold material.
void Edible::SetShinyMaterial(bool gem) {
    if (gem || !m_canSwitchToShinyMaterial || m_usingCustomMaterial) return;
    m_isGold = true;
    for (const auto& renderer : m_modelRenderers) renderer->SetSharedMaterial(ShaderManager::goldMaterial());
}

void Edible::RestoreOriginalMaterial() {
    for (const auto& renderer : m_modelRenderers) renderer->SetOriginalSharedMaterial();
}

void Edible::RestoreFromGoldStatus() {
    // In Hyperspace the gold look and its flag stay as they are.
    if (CurrentArea() == Area::Hyperspace || !m_canSwitchToShinyMaterial) return;
    m_isGold = false;
    RestoreOriginalMaterial();
}

void Edible::ClearCustomMaterial() {
    // Has to be cleared first, since SetShinyMaterial refuses while a custom material is in use
    // and the gold could not come back below.
    m_usingCustomMaterial = false;
    RestoreOriginalMaterial();
    if (m_isGold) SetShinyMaterial(false);
    // Comes last, once the original or gold material is in place.
    if (const auto feedback = GetComponent<InvaderArchetypeFeedbackController>()) feedback->SetTint();
}

// Asks for coins but no gems, because SetShinyMaterial would leave a gem carrier unchanged.
// Without a player the answer is no.
bool Edible::CanBeConvertedIntoGold() const {
    const Handle<Tarvo::Player>& player = GameLogic::player();
    return !m_isGold && m_coinsForKilling >= 1 && m_gemsForKilling <= 0 && m_canSwitchToShinyMaterial &&
           !m_usingCustomMaterial && player && player->SharkType >= m_minSharkType;
}

// Grants the full coins and gems whatever the earlier draws said. It does not consult
// CanBeConvertedIntoGold, so that choice rests with the caller.
void Edible::ConvertToGoldForced() {
    m_cash = m_coinsForKilling;
    m_gems = m_gemsForKilling;
    if (m_cash > 0) SetShinyMaterial(m_gems > 0);

    const char* key = Random::Range(0, 2) == 0 ? "IG_TEXTPULSE_SK_TURNGOLD_1" : "IG_TEXTPULSE_SK_TURNGOLD_2";
    KillFeedback::ShowFloating(KillFeedback::Localize(key), position(), KillFeedback::Look::Multiplier);
    ParticleManager::EmitBatchedParticle(ParticleID::goldShine, position());
    KillFeedback::PlayAt(SoundEffect::sfx_gold_shine, position());
    StartRoutine(BurstAfterGoldConversion());
}

// Waits 2 seconds, then bursts the creature with no eater. The position is read after the wait, so
// the kill is recorded where the creature is by then, not where it turned to gold.
Routine Edible::BurstAfterGoldConversion() {
    co_await Seconds(kGoldenLifeTime);
    OnBitten(nullptr, KillStyle::instagibs, New<KillAccumulator>(position()));
}
