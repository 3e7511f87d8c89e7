/*
 * Sets up the player's shark for a run and then advances it frame by frame. Creation builds the
 * boost, damage and health helpers, installs the default input and finds the parts on the object.
 * Start looks up the shark's record, attaches accessories, copies the catalogue's numbers into
 * fields, and only then applies the accessories' effects and the looks. After that, Update runs a
 * fixed chain of steps that work on this shared state, with input first. The input provider is
 * replaced through a single function, used at creation, for autoplay and at destruction.
 */
#include "run/player/Player.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/content/GameplayEffects.h"
#include "app/localization/Localization.h"
#include "app/sound/SoundEffect.h"
#include "creatures/props/EelPartFollow.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/build/BuildPlatform.h"
#include "foundation/utilities/UtilScene.h"
#include "frontend/sharks/AttachPointController.h"
#include "liveops/gameevents/GameEventsManagersController.h"
#include "run/abilities/AbilityControl.h"
#include "run/eating/Eater.h"
#include "run/effects/Emitter.h"
#include "run/effects/ParticleManager.h"
#include "run/input/ExperimentalAIPlayerInputProvider.h"
#include "run/input/PlayerInputProviders.h"
#include "run/player/PlayerLogic.h"
#include "run/player/PlayerMovementControl.h"
#include "run/player/TimedStackingDamage.h"
#include "run/state/GameLogic.h"
#include "sharks/abilities/ChangeAbility.h"
#include "sharks/abilities/CloakingAbility.h"
#include "shop/inventory/AccessoriesSetManager.h"
#include "shop/inventory/InventoryManager.h"
#include "ui/hud/UIHudManager.h"

namespace Tarvo {

using namespace PlayerInput;

REGISTER(Player) {
    OPTIONAL_FIELD(m_animControl);
    OPTIONAL_FIELD(m_skinRenderer);
    FIELD(m_shakePointParentName);
    FIELD(m_tailPoint);

    FIELD(m_specialAbility);
    FIELD(m_tapAction);
    OPTIONAL_FIELD(m_ability);
    OPTIONAL_FIELD(m_ultimateAbility);
    OPTIONAL_FIELD(m_goldRushAbility);
    OPTIONAL_FIELD(m_iceCubePrefab);
    FIELD(m_hasFastSwim);
    FIELD(m_canBiteStationary);
    FIELD(m_canBreakWalls);
    FIELD(m_scoreOnBreakWalls);
    FIELD(m_canBePoisoned);
    FIELD(m_unstoppable);
    FIELD(isTorpedoEater);
    FIELD(IsSailFishEater);
    FIELD(m_cameraZoom);
    FIELD(m_highAltitudeZoomOut);

    FIELD(m_healthDrainBeachedModifier);
    FIELD(m_incomingDamageScale);
    FIELD(m_poisonInvulnerabilityDuration);
    FIELD(m_easyStartDuration);
    FIELD(m_easyStartHealthDrainMultiplier);
    FIELD(m_easyStartDamageMultiplier);
    FIELD(m_defaultDamageTint);
    FIELD(m_goldRushSound);
    FIELD(m_criticalSound);
    FIELD(m_starvingSound);

    FIELD(m_speedModifier);
    FIELD(m_boostingSpeedModifier);
    FIELD(m_boostingJetPackSpeedModifier);
    FIELD(m_boostingJetPackUnderWaterSpeedModifier);
    FIELD(m_boostingJetPackConsumptionModifier);
    FIELD(m_shockedSpeedMultiplier);
    FIELD(m_boostFillPerSecond);
    FIELD(m_defaultBoostFillPerSecond);
    FIELD(m_boostDrainFillRateMultiplier);
    FIELD(m_jetPackFallDamageSpeed);
    FIELD(m_jetPackFallDamage);
    FIELD(m_beachRollingRange);
    FIELD(m_doNotRollOnBeaching);

    FIELD(m_biteRadiusFraction);
    FIELD(m_bitePredictTime);
    FIELD(m_biteRadiusBoostModifier);
    FIELD(m_shakeTimeScaleAtMinPower);
    FIELD(m_shakeTimeScaleAtMaxPower);
    FIELD(m_biteAnimationSpeed);
    FIELD(m_dealedDamageToBossesScale);
}

// The do-nothing provider is there from construction because SetPlayerInputProvider disposes the
// current provider without a null check, and Awake already calls it.
Player::Player()
    : PlayerInputProvider(NopPlayerInputProvider::Instance()),
      m_criticalSound(SoundEffect::sfx_critical),
      m_starvingSound(SoundEffect::sfx_starving),
      m_goldRushSound(SoundEffect::sfx_GoldRushMusic) {}

Player::~Player() = default;

Vector3 Player::position() const { return GetTransform()->Position(); }
// Velocity belongs to the rigid body, which may sit on a parent, so this and the setter work only
// once CacheComponents has found it.
Vector3 Player::velocity() const { return m_rigidbody->Velocity(); }
void Player::SetVelocity(Vector3 value) { m_rigidbody->SetVelocity(value); }

// Without a descendant of that name the child stays where it is.
void Player::FixChild(Handle<Transform> child, const std::string& parentName) {
    if (const auto parent = Util::FindSubObjectRecursive(m_transform, parentName)) child->SetParent(parent);
}

// The three helpers keep working on this player and on its boost data, so the player must outlive
// them.
void Player::Awake() {
    _boostLogic = New<Players::PlayerBoostLogic>(_boostData, *this);
    _timeStackingDamageLogic = New<Players::PlayerTimeStackingDamageLogic>(*this);
    _healthLogic = New<Players::PlayerHealthLogic>(*this);
    SetPlayerInputProvider(New<DefaultPlayerInputProvider>());
    CacheComponents();
    _boostData.FirstBoostMessage = Localization::instance()->Get("INGAME_FIRST_BOOST");

    ConstantForce = GetComponent<engine::ConstantForce>();
    // A force that is already on the object keeps its enabled state; only one added here is
    // switched off, so that it does not push before something asks for it.
    if (!ConstantForce) {
        ConstantForce = GetGameObject()->AddComponent<engine::ConstantForce>();
        ConstantForce->SetEnabled(false);
    }
    m_igniteStackingDamage = GetGameObject()->AddComponent<TimedStackingDamage>();
    ShockStackingDamage = GetGameObject()->AddComponent<TimedStackingDamage>();
}

// The qualified call runs this class's Awake even for a derived shark, so an override of Awake can
// call this without recursing.
void Player::AwakeTarvo() {
    Player::Awake();
    LookUpShark();
}

void Player::CacheComponents() {
    m_transform = GetTransform();
    m_rigidbody = GetComponentInParent<RigidBody>();
    m_snakeMovement = GetComponentInChildren<EelPartFollow>();
    m_cachedCollider = GetComponentInChildren<Collider>();
    m_changeAbility = GetComponent<ChangeAbility>();
    m_cloakingAbility = GetComponentInChildren<CloakingAbility>();
    // An animation control that is already set wins over the search.
    if (!m_animControl) m_animControl = GetComponentInParent<AnimControl>();
    if (const auto levelUp = m_transform->FindDescendant("shark-levelup")) {
        m_LevelUpParticles = levelUp->GetComponentInChildren<ParticleSystem>();
        // The level-up burst must not play merely because the shark appears.
        if (m_LevelUpParticles) m_LevelUpParticles->Stop();
    }
}

// The shark's type and record come first, because StartTarvo and its overrides read them.
void Player::Start() {
    LookUpShark();
    StartTarvo();
}

void Player::LookUpShark() {
    m_sharkStats = App::sharkStats();
    SharkType = m_sharkStats->currentShark;
    m_stats = m_sharkStats->GetStats(SharkType);
}

void Player::StartTarvo() {
    m_movementControl = GetComponentInParent<PlayerMovementControl>();
    m_eater = GetComponent<Eater>();
    m_mouthPoint = m_transform->FindDescendant("MouthPoint");
    m_swallowPoint = m_transform->FindDescendant("SwallowPoint");
    m_shakePoint = m_transform->FindDescendant("ShakePoint");
    FixChild(m_shakePoint, m_shakePointParentName);
    // A shark with a negative basic index gets no accessories attached.
    if (SharkStats::GetBasicIndex(SharkType) >= 0) AttachAccessories();
    LookUpItems();

    m_beachedDrops = ParticleManager::SpawnAttached(ParticleID::beachedDrops, GetGameObject(), Emitter::InfiniteLife);
    // The eater receives the three points as they are now, so they must be found, and the shake
    // point moved to its bone, before this.
    m_eater->Init(m_mouthPoint, m_swallowPoint, m_shakePoint, true, true);
    m_boostPower = m_boostPowerMax;
    SpawnBoostBubbles();
    const auto sources = GetComponentsInParent<AudioSource>();
    // The order of the sources matters: the first becomes the mouth's and the second the
    // warnings'. Further ones are ignored.
    if (sources.size() < 2) throw ArgumentError("A shark needs two audio sources: its mouth's and its warnings'");
    m_audioSourceMouth = sources[0];
    m_audioSourceDanger = sources[1];

    ReadCatalogue();
    SpawnGoldStars();
    // The first mega breach becomes possible at a random moment within 90 seconds: at game time
    // 10, a draw of 40 allows it from 50.
    m_megaBreachNextAllowedTime = GameLogic::GameTime + Random::Range(0.0f, m_megaBreachLimitTime);
    // This stores the present answer, so it stays true even if the ability's handle becomes empty
    // later.
    m_HasUltimateAbility = HasUltimateAbility();

    m_WaterCurrentFlipFlop = false;
    IsFallingFromSky = true;
    m_numItemsCollectedThisSession = 0;
    _boostData.HasBoosted = false;
    m_isDeathAwarded = false;
    m_triggeredGoldRushNum = 0;

    // These copies must be taken before the accessories' effects are applied below, or they would
    // hold factors that are already scaled.
    m_defaultSpeedModifier = m_speedModifier;
    m_defaultboostingSpeedModifier = m_boostingSpeedModifier;
    m_defaultBoostingJetPackUnderWaterSpeedModifier = m_boostingJetPackUnderWaterSpeedModifier;
    ApplyAccessoryGameplayEffects(nullptr);
    SetUpJetPack();
    SetUpLooks();

    // Empty references in the list are skipped, and any pet with "BabySeal" somewhere in its name
    // counts.
    hasBabySealPet = std::ranges::any_of(App::inventoryManager()->m_inGameBabySharksRefs, [](const auto& baby) {
        return baby && baby->Name().find("BabySeal") != std::string::npos;
    });
    m_centerOfMass = m_transform->FindDescendant("CenterOfMass");
    if (m_centerOfMass) m_rigidbody->SetCenterOfMass(m_centerOfMass->LocalPosition());
    if (const auto hud = UIHudManager::Instance()) hud->HideAbilityButton(false);
}

void Player::AttachAccessories() {
    for (const Handle<GameObject>& power : Rozu::_Instance->_AccessoriesSetManager->GetAttachablePowers()) {
        Instantiate(power, m_transform);
    }
    if (const auto attachPoints = GetComponent<AttachPointController>()) {
        // An evolved shark that is set not to show its evolution wears its accessories at the base
        // shark's places.
        const bool looksLikeBase = m_stats->isEvolution() && !m_stats->ShowEvolved;
        attachPoints->AttachAccessories(looksLikeBase ? m_stats->baseSharkType() : SharkType);
    }
    InitSpecialAccessories();
}

// A novelty shark, or any shark in a game event, goes without the flak jacket and the antidote:
// both items stay null, which also hides the jacket's model. The crab fork is looked up
// regardless.
void Player::LookUpItems() {
    const Inventory& inventory = *App::inventoryManager()->m_inventory;
    if (!m_sharkStats->IsCurrentNoveltyShark() && !GameEventsManagersController::Instance()->IsPlayingGameEvent) {
        m_itemFlakJacket = inventory.FindItemByName("Flak Jacket");
        m_itemAntidote = inventory.FindItemByName("Antidote");
    }
    m_itemCrabFork = inventory.FindItemByName("Crab Fork");
    if (m_objSyringe) m_objSyringe->SetActive(false);
    if (m_objFlakJacket && !m_itemFlakJacket) m_objFlakJacket->SetActive(false);
}

// The growing values come first because health is then filled up to the maximum they have just
// set. The session's starting growth is read back from the field, so it must follow
// SetGrowthFactor.
void Player::ReadCatalogue() {
    ReadGrowingValues();
    SetHealthPower(m_healthPowerMax);
    m_healthDrainPerSecond = m_sharkStats->sharkHealthDrainRate;
    m_sharkDamage = m_sharkStats->sharkDamage;
    SetGrowthFactor(m_stats->m_progress.growth());
    GameLogic::m_sessionStartGrowth = m_growth;

    m_goldRushPointsBarrier = m_stats->goldRushPointsBarrier();
    m_goldRushDuration = m_stats->goldRushDuration();
    m_goldRushPointsMultiplier = m_stats->goldRushPointsMultiplier();
    m_goldRushSpeedMultiplier = m_stats->goldRushSpeedMultiplier();
    m_goldRushStartMeterAdd = m_sharkStats->m_goldRushStartMeterAdd();
    m_goldRushStartMeterCap = m_sharkStats->m_goldRushStartMeterCap();

    IsPyro = SharkType == ::SharkType::pyro;
    IsRobo = SharkType == ::SharkType::robo;
    IsMegaShark = m_sharkStats->IsMegaShark();
}

void Player::ReadGrowingValues() {
    m_boostDrainPerSecond = CalculateBoostDrainPerSecond();
    m_healthPowerMax = m_sharkStats->sharkHealth;
    m_baseSpeed = m_sharkStats->sharkSpeed;
    m_bitePower = m_sharkStats->sharkBitePower;
    // With a fraction of 0.4, a shark of size 5 bites within a radius of 2.
    m_biteRadius = m_biteRadiusFraction * m_sharkStats->sharkSize;
}

// A second call keeps the emitter it already has. A new one is turned against the shark's right
// axis and paused, so no stars show until something resumes it.
void Player::SpawnGoldStars() {
    if (m_goldRushEmitter) return;
    m_goldRushEmitter = ParticleManager::SpawnAttached(ParticleID::goldStars, GetGameObject(), Emitter::InfiniteLife);
    if (!m_goldRushEmitter) return;
    m_goldRushEmitter->GetTransform()->SetForward(-m_transform->Right());
    m_goldRushEmitter->Pause();
}

void Player::SetUpLooks() {
    for (const auto& renderer : GetComponentsInChildren<SkinnedMeshRenderer>()) m_modelRenderers.push_back(renderer);
    // Any one of the four immunities is enough to bring the shield.
    if (FireImmunity() || ExplosionImmunity() || ProjectileImmunity() || RoboMineImmunity()) InstantiateFireShield();
    if (AccessoryTrail()) InstantiateTrailFromAccessory(AccessoryTrail());
    // A factor of 0.8 brings the trail; exactly 1, the default, does not.
    if (m_boostDrainFillRateMultiplier < 1) InstantiateBoostTrail();
    ClearTint();
}

// A pause skips the whole frame, so input and the timers in these steps stand still together.
// Input ticks first, so that the later steps can act on this frame's input. Several steps are
// virtual, and a derived shark changes them without changing the order.
void Player::Update() {
    if (App::paused()) return;
    PlayerInputProvider->Tick();
    UpdateInstantGrowthChange();
    UpdateBoost();
    UpdateTimedStackingDamage();
    UpdateHealth();
    UpdateBeaching();
    UpdateMovementControl();
    UpdateCinematicBehaviour();
    UpdateWaterEffects();
    UpdateAnimation();
    UpdateMegaBreach();
    UpdateTint();
    UpdateSyringe();
    UpdateSpecialAbility();
    UpdateDeath();
    UpdateEasyStart();
    UpdateGoldRush();
    UpdateFireImmunityByTime();
    CheckPlayerIsNotOnUnrealisticPosition();
}

// Swapping in the do-nothing provider disposes the one in use and still leaves the field non-null.
void Player::OnDestroy() { SetPlayerInputProvider(NopPlayerInputProvider::Instance()); }

void Player::OnLiveEventStart() {
    m_isLiveEventLoading = false;
    // Travel is measured from the previous position, so starting from the present one keeps a move
    // made during loading out of the distance.
    if (m_transform) m_previousPos = position();
}

// The old provider is disposed before the new one is initialised, so the two are not active
// together. The argument must not be null: Init is called on it at once, and Update ticks it each
// frame.
void Player::SetPlayerInputProvider(Ref<IPlayerInputProvider> playerInputProvider) {
    PlayerInputProvider->Dispose();
    PlayerInputProvider = std::move(playerInputProvider);
    PlayerInputProvider->Init();
}

void Player::SetAutoplay(bool autoplay) {
    // A production build falls through to the default input even when autoplay is asked for.
    if (autoplay && !BuildPlatform::IsProduction()) {
        SetPlayerInputProvider(New<ExperimentalAIPlayerInputProvider>(this));
    } else {
        SetPlayerInputProvider(New<DefaultPlayerInputProvider>());
    }
}

// The answer comes from the provider's type, so there is no separate flag to keep in step with it.
bool Player::GetIsAutoplaying() const { return PlayerInputProvider.As<ExperimentalAIPlayerInputProvider>() != nullptr; }

// A tap action of fire does nothing here, nor does specialOnly on a shark without an ability.
void Player::SetAction(bool on) {
    if (m_tapAction == TapAction::boost) SetBoost(on);
    if (m_tapAction == TapAction::specialOnly && m_ability) m_ability->SetAbility(on);
}

}  // namespace Tarvo
