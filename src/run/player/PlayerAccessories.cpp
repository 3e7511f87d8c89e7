/*
 * Adds up the gameplay bonuses from worn accessories, companions, sets and power-ups, and turns
 * the sum into the rates the player runs on. InitSpecialAccessories gathers the worn items and
 * keeps handles to those with behaviour of their own. ApplyAccessoryGameplayEffectsTarvo then
 * collects the percentages in the shared GameLogic::accessoryEffects(), converts them into factors
 * and derives drain, boost, speed, zoom and gem fish chances. The small getters and SetUpJetPack
 * read that same shared sum, so their answers are current only once it has been built. The trail
 * methods hang effect objects on bones of the player.
 */
#include "analytics/facade/AnalyticsContext.h"
#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/content/Accessory.h"
#include "app/progress/BizLogic.h"
#include "creatures/props/SkateBoard.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/resources/Resources.h"
#include "foundation/utilities/UtilValues.h"
#include "frontend/sharks/AttachPointController.h"
#include "regional/sharkhome/QRVSharkCameraManager.h"
#include "run/effects/ParticleManager.h"
#include "run/player/Player.h"
#include "run/spawning/Spawner.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"
#include "sharks/abilities/VoidMouthAbility.h"
#include "sharks/companions/BabyShark.h"
#include "sharks/equipment/DonutFloat.h"
#include "sharks/equipment/JetPack.h"
#include "sharks/equipment/SpikeMail.h"
#include "sharks/equipment/Vortex.h"
#include "sharks/equipment/VortexAbysshark.h"
#include "shop/catalog/ShopManager.h"
#include "shop/inventory/AccessoriesSetManager.h"
#include "shop/inventory/InventoryManager.h"

namespace Tarvo {

namespace {

constexpr int kAdsFreeContinues = 2;
// A summed drain change below this counts as -80, so items that total -120 give no more than items
// that total -80.
constexpr float kLowestHealthDrainPercent = -80;
constexpr float kMaxCameraZoom = 1.55f;
constexpr float kHeroFlightConsumption = 0.5f;
constexpr float kSkaterCapAngle = 90;

// An empty handle adds nothing, so callers may pass the result of a lookup that found no
// accessory.
void AddEffectsOf(const Handle<Accessory>& accessory, GameplayEffects& sum) {
    if (accessory) accessory->m_gameplayEffects.AddTo(sum);
}

// Must run once, after the summing, because percentages add up where factors would multiply:
// bonuses of 10 and 20 become a single bonus of 30. Fields missing from the list, such as
// m_goldRushDuration and m_gemFishFrequency, stay plain amounts and are added as such later.
void TurnPercentagesIntoFactors(GameplayEffects& effects) {
    for (float* value : {&effects.m_pointsMultiplier, &effects.m_survivalBonus, &effects.m_gold, &effects.m_food,
                         &effects.m_boostBonus, &effects.m_gravityScale, &effects.m_boostSpeedBonus,
                         &effects.m_cameraZoomOutMultiplier, &effects.m_speedBonus, &effects.m_boostRechargeSpeed}) {
        *value = Util::ScaleFromPerc(*value);
    }
    effects.m_healthDrain = Util::ScaleFromPercClamped(std::max(effects.m_healthDrain, kLowestHealthDrainPercent));
}

// The points are added, not scaled, and the result is held between 0 and 100: with 15 points, 20
// becomes 35 and 95 becomes 100. The checks come after the loop so that they see the raised
// chances.
void RaiseGemFishChances(float percentagePoints) {
    SpawnerManager& spawners = *App::spawnerManager();
    for (const Handle<Spawner>& spawner : spawners.lateRandomCheckSpawners()) {
        if (spawner) spawner->m_randomSpawnPercent = Clamp(spawner->m_randomSpawnPercent + percentagePoints, 0, 100);
    }
    spawners.PerformLateRandomChecks();
}

// The trail object must carry a TrailRenderer. Its local position is cleared after FixChild, so
// that the zero offset is measured from the new parent. The width follows the player's x scale:
// 0.5 on a player scaled by 2 becomes 1.
Handle<TrailRenderer> HangTrail(Player& player, const Handle<GameObject>& trail, const std::string& bone) {
    player.FixChild(trail->GetTransform(), bone);
    trail->GetTransform()->SetLocalPosition(kZero3);
    const auto renderer = trail->GetComponent<TrailRenderer>();
    renderer->startWidth *= player.GetTransform()->LocalScale().x;
    return renderer;
}

}  // namespace

float Player::GravityScale() const { return GameLogic::accessoryEffects().m_gravityScale; }
int Player::ExtraLifes() const { return GameLogic::accessoryEffects().m_freeContinues; }
float Player::GrowthMultiplier() const { return GameLogic::accessoryEffects().m_growthMultiplier; }
bool Player::MineEater() const { return GameLogic::accessoryEffects().m_mineEater; }
Handle<GameObject> Player::AccessoryTrail() const { return GameLogic::accessoryEffects().m_TrailPrefab; }

// The handle is tested first in this group, so a player without the item gets false instead of a
// call through an empty handle.
bool Player::isJetPackBoosting() const { return m_jetPack && m_jetPack->m_jetsEnabled; }
bool Player::canJetPackBoost() const { return m_jetPack && m_jetPack->CanEnableJets(); }
bool Player::jetpackInAdvancedMode() const { return m_jetPack && m_jetPack->AdvancedFlightMode; }
bool Player::isSkateBoardInUse() const { return m_objSkateboard && m_objSkateboard->m_skateboardActive; }

bool Player::isVortexSuctionActive() const { return m_vortex && m_vortex->suctionEnabled(); }

// The vortex of a VoidMouthAbility takes precedence; the one found on an accessory is returned
// only when the ultimate ability is of another kind or absent.
Handle<Vortex> Player::vortex() const {
    const auto voidMouth = m_ultimateAbility.As<VoidMouthAbility>();
    if (voidMouth) return voidMouth->m_vortex;
    return m_vortex;
}

// The argument is not read. The power-up effects come from the camera manager, which is refreshed
// before its effects are passed on.
void Player::ApplyAccessoryGameplayEffects(const GameplayEffects*) {
    QRV::QRVSharkCameraManager& cameras = *QRV::QRVSharkCameraManager::Instance();
    cameras.RefreshCameraGamePlayEffects();
    ApplyAccessoryGameplayEffectsTarvo(&cameras.cameraGamePlayEffects);
}

// Bonuses of worn items count only if they are already in m_cachedAccessories, and the laser hat's
// drain only if m_hasLaserHat is set, so InitSpecialAccessories has to run earlier. A null
// powerUpsGPFX simply contributes nothing.
void Player::ApplyAccessoryGameplayEffectsTarvo(const GameplayEffects* powerUpsGPFX) {
    GameplayEffects& effects = GameLogic::accessoryEffects();
    // The sum is shared and outlives this call; without the reset, a second call would add the
    // same bonuses on top of the first.
    effects.Reset();
    if (powerUpsGPFX) powerUpsGPFX->AddTo(effects);
    if (GameProgress::BizLogic::IsAdsFree()) effects.m_freeContinues += kAdsFreeContinues;
    for (const Handle<Accessory>& accessory : m_cachedAccessories) AddEffectsOf(accessory, effects);
    for (const Handle<BabyShark>& baby : GameLogic::babySharks()) {
        if (baby) AddEffectsOf(baby->GetComponent<Accessory>(), effects);
    }
    if (m_hasLaserHat) effects.m_healthDrain += m_laserHatHealthDrainPerc;
    // The telescope counts by being enabled in the inventory, so its bonus is read from the shop's
    // prefab and not from a worn object.
    if (App::inventoryManager()->IsEnabled("Telescope")) {
        ShopManager& shop = *Rozu::_Instance->_ShopManager;
        if (const auto telescope = shop.GetItemFromName("Telescope")) {
            AddEffectsOf(shop.GetAccessoryPrefab(telescope), effects);
        }
    }
    // Set bonuses are percentages too and have to join the sum before the conversion below.
    Rozu::_Instance->_AccessoriesSetManager->GetGameplayEffects().AddTo(effects);

    TurnPercentagesIntoFactors(effects);
    ApplyEffectsToRates();
    // The cap applies to the product: a zoom of 1.2 with a factor of 1.4 would be 1.68 and becomes
    // 1.55.
    m_cameraZoom = std::min(m_cameraZoom * effects.m_cameraZoomOutMultiplier, kMaxCameraZoom);
    RaiseGemFishChances(effects.m_gemFishFrequency);
}

// Expects effects that are already factors. The drain, boost and speed rates start from stored
// base values and not from their current ones, so calling this again does not compound them.
void Player::ApplyEffectsToRates() {
    const GameplayEffects& effects = GameLogic::accessoryEffects();
    m_healthDrainPerSecond = m_sharkStats->sharkHealthDrainRate * effects.m_healthDrain;
    m_goldRushDuration = m_stats->goldRushDuration() + effects.m_goldRushDuration;
    // The bonus is inverted because a larger boost bonus has to give a smaller multiplier: a
    // factor of 1.25 gives 0.8.
    m_boostDrainFillRateMultiplier = 1 / effects.m_boostBonus;
    m_boostFillPerSecond = m_defaultBoostFillPerSecond * effects.m_boostRechargeSpeed;
    m_speedModifier = m_defaultSpeedModifier * effects.m_speedBonus;
    m_boostingSpeedModifier = m_defaultboostingSpeedModifier * effects.m_boostSpeedBonus;
    m_boostingJetPackUnderWaterSpeedModifier =
        m_defaultBoostingJetPackUnderWaterSpeedModifier * effects.m_boostSpeedBonus;

    // Copied last, since four of these values are made from the rates computed above.
    TarvoAnalytics::m_initHealth = m_healthPowerMax;
    TarvoAnalytics::m_initHealthDrain = m_healthDrainPerSecond;
    TarvoAnalytics::m_initSpeed = m_speedModifier * m_sharkStats->sharkSpeed;
    TarvoAnalytics::m_initBoostTime = m_boostDrainFillRateMultiplier;
    TarvoAnalytics::m_initGoldRushDuration = m_goldRushDuration;
    TarvoAnalytics::m_initGoldRushPointsMultiplier = static_cast<float>(m_goldRushPointsMultiplier);
}

// One accessory can match several of these tests, so they are independent ifs and not a chain. For
// the flagged items the last match wins.
void Player::InitSpecialAccessories() {
    bool wearsCap = false;
    for (const Handle<Accessory>& accessory : GetComponentsInChildren<Accessory>()) {
        if (accessory->m_isAntidoteSyringe) m_objSyringe = accessory->GetGameObject();
        if (accessory->m_isFlakJacket) m_objFlakJacket = accessory->GetGameObject();
        if (accessory->m_isLaserHat) {
            m_hasLaserHat = true;
            App::particleManager()->InitElectricityParticles();
        }
        if (accessory->m_isJetPack) {
            // Inactive objects are included so that a jet pack that is switched off at this moment
            // is still found.
            m_jetPack = accessory->GetComponentInChildren<JetPack>(Inactive::Include);
            App::particleManager()->InitJetPackParticles();
            SpawnBoostBubbles();
        }
        if (accessory->m_isVortex) m_vortex = accessory->GetComponent<Vortex>();
        if (accessory->m_isSkateboard) m_objSkateboard = accessory->GetComponent<SkateBoard>();
        // The first spike mail and the first donut float found are kept, and Init runs only for
        // that one float.
        if (!m_spikeMail) m_spikeMail = accessory->GetComponent<SpikeMail>();
        if (!m_donutFloat) {
            m_donutFloat = accessory->GetComponent<DonutFloat>();
            if (m_donutFloat) m_donutFloat->Init(SharkType);
        }
        // An accessory that was listed twice would give its bonus twice.
        if (std::ranges::count(m_cachedAccessories, accessory) == 0) m_cachedAccessories.push_back(accessory);
        wearsCap = wearsCap || accessory->Name() == "PF_BaseballCap";
    }

    // The cap is turned only for a player who has both cap and skateboard, and only if there is a
    // hat attach point to search under.
    const auto attachPoints = GetComponent<AttachPointController>();
    if (!wearsCap || !hasSkateBoard() || !attachPoints || !attachPoints->m_attachPointHat.m_transform) return;
    if (const auto cap = attachPoints->m_attachPointHat.m_transform->FindDescendant("PF_BaseballCap(Clone)")) {
        cap->Rotate(kUp, kSkaterCapAngle);
    }
}

// Reads m_fly from the shared effects, so these must be applied first. Without it, the handle is
// looked up again among the children. With it, the player gets a jet pack component on a new child
// object, set to advanced flight without jets and with a consumption modifier of 0.5.
void Player::SetUpJetPack() {
    if (!GameLogic::accessoryEffects().m_fly) {
        m_jetPack = GetComponentInChildren<JetPack>();
        return;
    }
    const Handle<GameObject> pack = GameObject::Create("FakeJetPack", m_transform);
    m_jetPack = pack->AddComponent<JetPack>();
    m_jetPack->AdvancedFlightMode = true;
    m_jetPack->UseJets = false;
    m_jetPack->IsHeroSkin = true;
    pack->AddComponent<AudioSource>();
    pack->AddComponent<AudioSource>();
    m_boostingJetPackConsumptionModifier = kHeroFlightConsumption;
}

void Player::InstantiateTrailFromAccessory(Handle<GameObject> trail) {
    accessoryTrailInstance = Instantiate(trail, m_transform);
    accessoryTrailRenderer = HangTrail(*this, accessoryTrailInstance, m_tailPoint);
}

void Player::InstantiateBoostTrail() {
    boostTrailInstance = Instantiate(Resources::Load<GameObject>("GamePrefabs/Effects/BoostTrail"), m_transform);
    boostTrailRenderer = HangTrail(*this, boostTrailInstance, m_shakePointParentName);
    // With a time of zero the trail leaves nothing behind until the value is raised.
    boostTrailRenderer->time = 0;
}

}  // namespace Tarvo
