#pragma once

#include <array>

#include "engine/core/Color.h"
#include "foundation/Prelude.h"
#include "run/player/PlayerBoostData.h"
#include "sharks/SharkType.h"

namespace engine {
class AudioSource;
class ConstantForce;
class ParticleSystem;
class Renderer;
class RigidBody;
class TrailRenderer;
}  // namespace engine

namespace TransitionFramework {
class ScreenTransitioner;
class Transition;
}  // namespace TransitionFramework

class Accessory;
class AnimControl;
class AttachedParticleEmitter;
class ChangeAbility;
class CloakingAbility;
class CloakingDevice;
class DonutFloat;
class Eater;
class EelPartFollow;
class Emitter;
class InventoryItem;
class JetPack;
class KillAccumulator;
class ObjectStrings;
class PlayerMovementControl;
class Portal;
class PowerUpAbilityShield;
class SharkRecord;
class SharkStats;
class SkateBoard;
class SpikeMail;
class TimedStackingDamage;
class TypeAttributes;
class Vortex;
struct GameplayEffects;
enum class DeathCause : int;
enum class SoundEffect : int;

namespace Tarvo {

class AbilityControl;

namespace PlayerInput {
class IPlayerInputProvider;
}
namespace Players {
class PlayerBoostLogic;
class PlayerHealthLogic;
class PlayerTimeStackingDamageLogic;
}  // namespace Players

/// Makes a shark object the player's shark for one run: its health, boost, growth and gold rush, its steering and its
/// bite. Sharks with rules of their own derive from it and call the base versions. The code is split by topic into
/// Player*.cpp, and `Update` gives the order of a frame.
class Player : public Component {
public:
    CLASS_ENUM(DeathState, alive, animating, waiting, gameOver);
    CLASS_ENUM(CinematicState, none, portalEnter, portalExit);
    CLASS_ENUM(DamageBlood, none, small, medium, large);
    CLASS_ENUM(SpecialAbility, none, shock, freeze, missile, alienMouth, flamethrowerMouth, narwhal, blowhole,
               crossWalls, Dash);
    CLASS_ENUM(TapAction, boost, fire, specialOnly);

    static constexpr int MaxPositionY = 400;
    static constexpr float m_bitePredictMaxEnemySpeed = 20;
    static constexpr float m_boostPowerMax = 100;
    static constexpr float m_biteRadiusVortexScaleModifier = 2;
    static constexpr float m_bitePowerVortexAddModifier = 0.5f;
    static constexpr float m_deathSinkSpeed = 3;
    static constexpr float m_deathFlashRate = 10;
    static constexpr float JetPackMomentumTime = 2;
    static constexpr float JetPackMomentumTimeAdvanced = 0.5f;
    static constexpr float m_slowKillAwardToleranceTimeLimit = 7;
    static constexpr float m_megaBreachLimitTime = 90;
    static constexpr float m_crabForkDamageMultiplier = 2;
    static constexpr float m_FlakJacketFlashingTimer = 1;
    static constexpr float m_SyringeVisibleTime = 2;
    static constexpr float m_SyringeScaleDownRate = 6;
    static constexpr float m_laserHatHealthDrainPerc = 10;
    static constexpr float m_portalSwimSpeedMin = 12;
    static constexpr float m_portalSwimSpeedMax = 17.5f;

    Player();
    ~Player() override;

    // The body and its parts.
    Vector3 position() const;
    Vector3 velocity() const;
    void SetVelocity(Vector3 value);
    Handle<Transform> cachedTransform() const { return m_transform; }
    Handle<RigidBody> cachedRigidbody() const { return m_rigidbody; }
    Handle<Collider> CachedCollider() const { return m_cachedCollider; }
    Handle<Transform> mouthPoint() const { return m_mouthPoint; }
    Handle<Eater> eater() const { return m_eater; }
    Handle<AnimControl> animControl() const { return m_animControl; }
    Handle<PlayerMovementControl> MovementControl() const { return m_movementControl; }
    Handle<AudioSource> audioSourceMouth() const { return m_audioSourceMouth; }
    Handle<AudioSource> audioSourceDanger() const { return m_audioSourceDanger; }
    void FixChild(Handle<Transform> child, const std::string& parentName);
    virtual bool PlayerIsWolf() const { return false; }
    virtual void ActivateSnakeMovement(bool /*value*/) {}
    /// From now on, the distance that the shark travels counts.
    void OnLiveEventStart();

    // Input.
    void SetPlayerInputProvider(Ref<PlayerInput::IPlayerInputProvider> playerInputProvider);
    void SetAutoplay(bool autoplay);
    bool GetIsAutoplaying() const;
    virtual void SetAction(bool on);

    // Health and death.
    float healthPower() const { return m_healthPower; }
    void SetHealthPower(float value);
    float healthPowerMax() const { return m_healthPowerMax; }
    bool IsHealthCritic() const { return m_isHealthCritic; }
    virtual float GetHealthDrain() const;
    bool isDead() const { return m_deathState != DeathState::alive; }
    DeathState deathState() const { return m_deathState; }
    bool isInvincible() const { return m_deathFlashingTimer > 0 || isInCinematic(); }
    bool IsEasyStart() const { return m_easyStartTimer < m_easyStartDuration; }
    void AwardDeathToLastAttacker();
    void ComeBackToLife(bool fromVideoAd);

    // Damage and status effects. `go` is the attacker, or empty; a touch answers whether it counted.
    bool CanBeAttacked() const;
    virtual bool CanBeDamaged() const { return !IsGoldRush; }
    virtual void OnAttackDamage(float damage, Handle<GameObject> go, DamageBlood damageBlood, bool countBitten);
    void OnDamageDone() { DamageDone(); }
    bool OnPoisonTouch(float damageRate, float damageTime, Color damageTint, Handle<GameObject> go);
    void StopPoisoning(bool invincible);
    bool OnIceTouch(float damageRate, float damageTime, Color damageTint, Handle<GameObject> go, bool freezePlayer,
                    const std::string& sender);
    void TryIgniteForSeconds(const std::string& attacker, float damagePerSecond, float igniteTimeSeconds);
    void TryShockForSeconds(const std::string& attacker, float shockDamageRate, float shockDuration);
    float poisonInvulnerabilityTimer() const { return m_poisonInvulnerabilityTimer; }
    bool CanBePoisoned() const { return m_canBePoisoned; }
    bool Unstoppable() const { return m_unstoppable; }
    int NotAttackableStack() const { return m_notAttackableStack; }
    void SetNotAttackableStack(int value) { m_notAttackableStack = value; }
    bool IsCloaking() const;

    // Protection.
    virtual bool FireImmunity() const;
    virtual bool ElectricityImmunity() const;
    virtual bool ExplosionImmunity() const;
    virtual bool RoboMineImmunity() const;
    virtual bool ProjectileImmunity() const;
    bool IceImmunity() const;
    bool BeachAndDeepWaterImmunity() const;
    bool FireImmunityByTime() const { return m_fireImmunityTime > 0; }
    float FireImmunityTime() const { return m_fireImmunityTime; }
    void SetFireImmunityTime(float seconds) { m_fireImmunityTime = seconds; }
    void InstantiateFireShield();
    void FlashFireShield();
    void EnableShield(bool value);
    /// `color` is "RRGGBBAA".
    void EnableShield(bool value, const std::string& color);
    bool HasFlakJacket() const;
    void UseFlakJacket();
    bool HasCrabFork() const;

    // Boost.
    float boostPower() const { return m_boostPower; }
    void SetBoostPower(float value);
    float boostPowerMax() const { return m_boostPowerMax; }
    bool isBoosting() const { return _boostData.IsBoosting; }
    virtual void SetBoost(bool on);
    virtual void StopBoost();
    virtual bool CanDrainBoost() const;
    float CalculateBoostDrainPerSecond() const;

    // Rewards, growth and gold rush.
    void AwardPointsHealthBoostCoinsGemsGrowth(int64_t points, float health, float boost, int coins, int gems,
                                               float growth);
    virtual int GetPointsMultiplier() const { return 1; }
    float growthFactor() const { return m_growth; }
    void SetGrowthFactor(float value);
    void OnLevelUp(int level);
    int numItemsCollectedThisSession() const { return m_numItemsCollectedThisSession; }
    virtual bool IsGoldRushAndInvencible() const { return IsGoldRush; }
    float GoldRushTimer() const { return m_goldRushTimer; }
    float GoldRushDuration() const { return m_goldRushDuration; }
    float GoldRushNumberThisSession() const { return m_triggeredGoldRushNum; }
    /// Points awarded between these two calls stay out of the gold-rush meter.
    void LockGoldRushPoints();
    void UnlockGoldRushPoints();

    // Accessories.
    /// Ignores its argument: the shark-camera upgrades take the place of the power-ups.
    void ApplyAccessoryGameplayEffects(const GameplayEffects* powerUpsGPFX);
    void ApplyAccessoryGameplayEffectsTarvo(const GameplayEffects* powerUpsGPFX);
    void InitSpecialAccessories();
    void InstantiateTrailFromAccessory(Handle<GameObject> trail);
    float GravityScale() const;
    int ExtraLifes() const;
    float GrowthMultiplier() const;
    bool MineEater() const;
    Handle<GameObject> AccessoryTrail() const;
    float CameraZoom() const { return m_cameraZoom; }
    void SetCameraZoom(float zoom) { m_cameraZoom = zoom; }
    bool hasJetPack() const { return static_cast<bool>(m_jetPack); }
    bool hasVortex() const { return static_cast<bool>(m_vortex); }
    bool hasSkateBoard() const { return static_cast<bool>(m_objSkateboard); }
    bool isJetPackBoosting() const;
    bool canJetPackBoost() const;
    bool jetpackInAdvancedMode() const;
    bool isJetPackFlying() const { return m_jetPackBoostMomentum > 0; }
    bool isSkateBoardInUse() const;
    bool isVortexSuctionActive() const;
    virtual Handle<Vortex> vortex() const;
    virtual bool IsAwesomeShark() const { return isJetPackFlying() || isSkateBoardInUse(); }
    bool CanFireLaser() const { return !isDead() && !isInCinematic(); }

    // Abilities.
    Handle<AbilityControl> Ability() const { return m_ability; }
    void SetAbility(Handle<AbilityControl> ability) { m_ability = std::move(ability); }
    bool canShock() const { return m_specialAbility == SpecialAbility::shock; }
    bool canFreeze() const { return m_specialAbility == SpecialAbility::freeze; }
    bool canFlamethrow() const { return m_specialAbility == SpecialAbility::flamethrowerMouth; }
    bool HasUltimateAbility() const { return m_ultimateAbility || m_HasUltimateAbility; }
    void SetHasUltimateAbility(bool value) { m_HasUltimateAbility = value; }
    virtual void OnAcivateUltimateAbility();
    bool IsUltimateAbilityPlaying() const;

    // Movement.
    float baseSpeed() const { return m_baseSpeed; }
    float GetSpeed() const;
    float GetMaxSpeedAvailable() const;
    bool isMoving() const;
    void ResetVelocity();
    void ApplyJolt(Vector3 joltVel, float joltTime);
    /// Positive under water.
    float GetCurrentDepth() const;
    bool controllerIsPressedForward() const { return m_controllerIsPressedForward; }
    bool isBeached() const { return m_isBeached; }
    Vector3 beachNormal() const { return m_beachNormal; }
    bool isTouchingWorldBounds() const { return m_isTouchingWorldBounds; }
    /// Marks the shark as touching the edge of the world when the contact is with it.
    void CheckWorldBoundsCollision(const Collision& collision);
    Vector3 preCollisionVelocity() const { return m_preCollisionVelocity; }
    virtual bool CanSlideOnLand() const { return false; }
    virtual bool CanBreakWalls() const { return m_canBreakWalls; }
    /// Swinging the heading about raises it; whatever clings to the shark lets go at 1.
    float struggleFactor() const { return m_struggleFactor; }
    void CheckStruggleEscape(float linearSpeed, float desiredPitch);

    // Biting.
    virtual float SharkDamage() const { return m_sharkDamage; }
    float bitePower() const { return m_bitePower; }
    float biteRadius() const { return m_biteRadius; }
    virtual void OnAttackOther() { AttackOther(); }
    bool ClearPathToVictim(Handle<GameObject> victim) const;
    void BiteKill();
    virtual void CheckTypeEaten(const std::string& id);
    void RemoteKillGameObject(Handle<GameObject> go, Ref<KillAccumulator> killAccumulator, bool doublePoints,
                              DeathCause deathCause);
    virtual DeathCause GetDeathCause() const;
    virtual std::string GetBiteFailedQuip() const;
    void AbortShake();
    void PlayRoar();

    // Cinematics and portals.
    bool isInCinematic() const { return m_cinematicState != CinematicState::none || !m_sharkCanMove; }
    CinematicState cinematicState() const { return m_cinematicState; }
    void SetCinematicState(CinematicState state) { m_cinematicState = state; }
    bool SharkCanMove() const { return m_sharkCanMove; }
    void SetSharkCanMove(bool value) { m_sharkCanMove = value; }
    bool CanEnterPortal() const { return !isDead() && !isInCinematic(); }
    void OnPortalEnter(Handle<Portal> portal);
    void OnPortalExit(Handle<Portal> portal);
    void OnPortalAllowFasterMovement();
    void PrepareEnterCinematic();
    void PrepareExitCinematic();
    void DetachProjectiles();
    void DetachEdibles();
    void SetEnablePortalBubbles(bool value);

    Event<> AttackOther;
    Event<> DamageDone;
    Ref<PlayerInput::IPlayerInputProvider> PlayerInputProvider;

    // Parts, found at creation or start.
    Handle<Transform> m_transform;
    Handle<RigidBody> m_rigidbody;
    Handle<Collider> m_cachedCollider;
    Handle<engine::ConstantForce> ConstantForce;
    Handle<AnimControl> m_animControl;
    Handle<PlayerMovementControl> m_movementControl;
    Handle<EelPartFollow> m_snakeMovement;
    Handle<Eater> m_eater;
    Handle<Renderer> m_skinRenderer;
    std::vector<Handle<Renderer>> m_modelRenderers;
    Handle<Transform> m_mouthPoint;
    Handle<Transform> m_swallowPoint;
    Handle<Transform> m_shakePoint;
    Handle<Transform> m_centerOfMass;
    std::string m_shakePointParentName = "CATRigHub002Bone003";
    std::string m_tailPoint = "CATRigHub002";
    Handle<AudioSource> m_audioSourceMouth;
    Handle<AudioSource> m_audioSourceDanger;
    Handle<ChangeAbility> m_changeAbility;
    Handle<CloakingAbility> m_cloakingAbility;
    Handle<CloakingDevice> CloakingDev;
    Ref<SharkStats> m_sharkStats;
    Ref<SharkRecord> m_stats;

    // What kind of shark it is.
    ::SharkType SharkType = ::SharkType::reef;
    SpecialAbility m_specialAbility = SpecialAbility::none;
    TapAction m_tapAction = TapAction::boost;
    Handle<AbilityControl> m_ability;
    Handle<AbilityControl> m_ultimateAbility;
    Handle<AbilityControl> m_goldRushAbility;
    bool m_HasUltimateAbility = false;
    bool m_hasFastSwim = false;
    bool m_canBiteStationary = false;
    bool m_canBreakWalls = false;
    bool m_scoreOnBreakWalls = false;
    bool m_canBePoisoned = true;
    bool m_unstoppable = false;
    bool isTorpedoEater = false;
    bool IsSailFishEater = false;
    bool IsPyro = false;
    bool IsRobo = false;
    bool IsMegaShark = false;
    float m_cameraZoom = 1;
    float m_highAltitudeZoomOut = 30;  // how far the camera pulls back high above the water

    // Health.
    float m_healthPowerMax = 100;
    float m_healthPower = 100;
    float m_healthDrainPerSecond = 3;
    float m_healthDrainBeachedModifier = 2.5f;
    float m_incomingDamageScale = 1;
    float m_easyStartDuration = 30;
    float m_easyStartHealthDrainMultiplier = 0.5f;
    float m_easyStartDamageMultiplier = 0.5f;
    float m_easyStartTimer = 0;
    bool m_isHealthCritic = false;
    bool IsGodMode = false;
    /// Ends a spell of god mode that the game gave for a while (a passage, a portal trip, an invulnerability timer).
    /// The developers' invulnerable switch, while on, keeps it.
    void EndGodMode();
    /// Set by the developers' cheats; no operation of the player reads either.
    bool IsInfiniteBoostMode = false;
    bool m_cheatForceGoldRush = false;
    int m_notAttackableStack = 0;
    SoundEffect m_criticalSound;
    SoundEffect m_starvingSound;

    // Status effects.
    float m_poisonTime = 0;
    float m_poisonDamageRate = 0;
    float m_poisonInvulnerabilityDuration = 5;
    float m_poisonInvulnerabilityTimer = 0;
    float m_icedTime = 0;
    float m_icedDamageRate = 0;
    Handle<GameObject> m_iceCubePrefab;
    Handle<GameObject> m_iceCubeChild;
    float m_fireImmunityTime = 0;
    bool m_fireImmunityFromTotem = false;
    bool FireImmunitySpecial = false;
    Handle<TimedStackingDamage> m_igniteStackingDamage;
    Handle<TimedStackingDamage> ShockStackingDamage;
    Handle<PowerUpAbilityShield> m_powerUpShield;
    Color m_defaultDamageTint{1, 0.1f, 0.1f, 1};
    Color m_damageTint;
    float m_damageTintBlend = 0;

    // Death.
    DeathState m_deathState = DeathState::alive;
    float m_deathWaitTimer = 0;
    float m_deathFlashingTimer = 0;  // the blink after a revival
    float m_deathFlashPhase = 0;
    bool m_isDeathAwarded = false;
    float m_slowKillAwardToleranceTimer = 0;  // how long a death still counts for the last attacker
    Handle<TypeAttributes> m_lastAttackedBy;
    float m_deathX = 0;
    float m_deathY = 0;

    // Speed and boost.
    float m_baseSpeed = 10;
    float m_speedModifier = 1;
    float m_boostingSpeedModifier = 2;
    float m_boostingJetPackSpeedModifier = 3;
    float m_boostingJetPackUnderWaterSpeedModifier = 2.3f;
    float m_shockedSpeedMultiplier = 0.5f;
    float m_boostPower = 0;
    float m_boostDrainPerSecond = 30;
    float m_boostFillPerSecond = 20;
    float m_defaultBoostFillPerSecond = 20;
    float m_boostDrainFillRateMultiplier = 1;
    float m_boostingJetPackConsumptionModifier = 1;
    float m_jetPackReleaseCountDown = 0;
    float m_jetPackBoostMomentum = 0;
    float m_jetPackFallDamageSpeed = 20;
    float m_jetPackFallDamage = 20;

    // Growth and gold rush.
    float m_growth = 0;
    bool m_growthChanged = false;
    int m_numItemsCollectedThisSession = 0;
    bool IsGoldRush = false;
    int m_goldRushPointsBarrier = 10000;
    float m_goldRushDuration = 15;
    int m_goldRushPointsMultiplier = 2;
    float m_goldRushSpeedMultiplier = 1.25f;
    float m_goldRushStartMeterAdd = 0.05f;
    float m_goldRushStartMeterCap = 0.5f;
    float m_goldRushStartMeter = 0;
    float m_goldRushTimer = 0;
    float m_goldRushMeterValue = 0;
    int64_t m_goldRushBasePoints = 0;
    int64_t m_goldRushLockedRelativePoints = 0;
    float m_triggeredGoldRushNum = 0;
    SoundEffect m_goldRushSound;

    // Bite.
    float m_biteRadiusFraction = 0.4f;  // of the shark's size
    float m_biteRadius = 0;
    float m_biteRadiusBoostModifier = 1;
    float m_bitePredictTime = 0.25f;
    float m_bitePower = 0.5f;
    float m_biteAnimationSpeed = 1;
    float m_shakeTimeScaleAtMinPower = 1;
    float m_shakeTimeScaleAtMaxPower = 0.5f;
    float m_sharkDamage = 0;
    float m_dealedDamageToBossesScale = 1;
    float m_struggleFactor = 0;
    float m_lastStruggleAngle = 0;

    // Movement.
    bool m_sharkCanMove = true;
    bool IsFallingFromSky = true;
    bool IsFallingFromSkyByPortal = false;
    bool m_isLiveEventLoading = true;
    Vector3 m_previousPos{};
    float LastFrameMoveDelta = 0;
    Vector3 lastGoodPosition{};  // where a revival puts the shark
    Vector3 LastUnderwaterPosition{};
    Vector3 mDesiredVel{};
    Vector3 m_preCollisionVelocity{};
    bool m_controllerIsPressedForward = false;
    bool m_isTouchingWorldBounds = false;
    float m_megaBreachNextAllowedTime = 0;
    CinematicState m_cinematicState = CinematicState::none;

    // Beaching.
    bool m_isBeached = false;
    bool m_isBeachedOnLand = false;
    Vector3 m_beachNormal{};
    Quaternion m_beachFixRot = kIdentity;
    float m_beachRollingRange = 360;
    bool m_doNotRollOnBeaching = false;  // despite its name, true makes the shark roll

    // Accessories and items.
    std::vector<Handle<Accessory>> m_cachedAccessories;
    Handle<GameObject> m_objFlakJacket;
    Handle<GameObject> m_objSyringe;
    bool m_hasLaserHat = false;
    bool hasBabySealPet = false;
    Handle<JetPack> m_jetPack;
    Handle<Vortex> m_vortex;
    Handle<SkateBoard> m_objSkateboard;
    Handle<SpikeMail> m_spikeMail;
    Handle<DonutFloat> m_donutFloat;
    Ref<InventoryItem> m_itemFlakJacket;
    Ref<InventoryItem> m_itemAntidote;
    Ref<InventoryItem> m_itemCrabFork;

    // Effects, made when they are first needed.
    Handle<ParticleSystem> m_LevelUpParticles;
    Handle<Emitter> m_boostEmitter;
    Handle<Emitter> m_goldRushEmitter;
    Handle<Emitter> m_beachedDrops;
    Handle<Emitter> m_shockedEmitter;
    Handle<Emitter> m_portalBubbles;
    Handle<AttachedParticleEmitter> m_ignitedEmitter;
    Handle<GameObject> fireShieldInstance;
    Handle<TransitionFramework::ScreenTransitioner> fireShieldScreenTransitioner;
    Handle<GameObject> boostTrailInstance;
    Handle<TrailRenderer> boostTrailRenderer;
    Handle<GameObject> accessoryTrailInstance;
    Handle<TrailRenderer> accessoryTrailRenderer;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnTriggerEnter(Handle<Collider> other) override;
    /// The creation work together with the look-up of the shark. The creation hook does not call it.
    virtual void AwakeTarvo();
    virtual void StartTarvo();

    // The steps of a frame, in order.
    void UpdateInstantGrowthChange();
    void UpdateBoost();
    void UpdateTimedStackingDamage();
    void UpdateHealth();
    void UpdateBeaching();
    virtual void UpdateMovementControl();
    void UpdateCinematicBehaviour();
    void UpdateWaterEffects();
    virtual void UpdateAnimation();
    void UpdateMegaBreach();
    void UpdateTint();
    void UpdateSyringe();
    void UpdateSpecialAbility();
    void UpdateDeath();
    void UpdateEasyStart();
    virtual void UpdateGoldRush();
    void UpdateFireImmunityByTime();
    void CheckPlayerIsNotOnUnrealisticPosition();

    /// Follows a novelty shark's change of growth.
    virtual void UpdateStates() {}
    virtual void StartGoldRushAbility();
    virtual void StopGoldRushAbility();
    virtual void ShowGoldRushScreenMessage();
    /// True takes the place of the damage.
    virtual bool ShowDamageMessage(bool /*countBitten*/, bool /*damagedByEnemy*/) { return false; }
    virtual void PoisonEnemiesWhenAttacked(Handle<GameObject> /*go*/, bool /*damageDoneByEnemy*/) {}
    virtual void PlayHitReact();
    virtual void ShowDamagedQuip(Handle<ObjectStrings> os);
    virtual void CheckBeachAnimation();
    virtual bool CanCheckAttack() const { return !isInCinematic(); }
    virtual void CheckStartBiteAttempt();
    /// Something edible lies where the mouth is about to be.
    bool PredictsBite();
    virtual void PlayAttackAnimation();
    virtual bool CanShakeOnEat(bool damaged, int numShakes) const { return !damaged && numShakes > 0; }

    /// How a shark's own animation-state update differs from the standard one.
    struct AnimationRules {
        enum class Rest { idleIfAvailable, idleWhenStill, never };

        bool flameBiteKill = true;    // bites every frame of a hit reaction or a shot while breathing fire
        bool hitBiteKill = false;     // bites every frame of a hit reaction or a shot, whatever the power
        bool biteWhenBeached = true;  // tries to bite while lying on the beach
        Rest restAfterAttack = Rest::idleIfAvailable;  // an attack on the beach ends resting when the shark is still
        bool fastSwimAfterAttack = true;
        bool beachedAfterHit = false;  // a hit reaction or a shot on the beach ends in the beached loop
        float swimBlend = 0;           // of the swim that ends a hit reaction, a shot or a turn
    };
    /// The standard animation-state update, as these rules change it.
    void UpdateAnimationStates(const AnimationRules& rules);
    void FinishAttackAnimation(const AnimationRules& rules);
    /// The beached loop, moving or resting as the rule says.
    void PlayBeachedLoop(AnimationRules::Rest rest);

    /// How a shark's own movement update differs from the standard one.
    struct SteeringRules {
        /// What the steering does with the drops that a beached shark sheds: pauses and resumes them, only turns
        /// them, or leaves them alone.
        enum class Drops { shown, turnedOnly, untouched };

        Drops drops = Drops::shown;
        bool runsForward = false;  // at full speed whatever the input, inside the screen's band, facing right
    };
    void SteerAsStandard(const SteeringRules& rules);
    void RunForwardOnScreen(float speed);

    // Pieces of the steering and the animation, for sharks that replace those.
    /// Adds this frame's move to the run's distances.
    void RecordTravel();
    /// Records the travel; false when a cinematic or a freeze has moved the shark in place of the steering.
    bool BeginSteering();
    /// Replaces an absent input by the one-second glide to a halt.
    Vector2 ApplySlowDown(Vector2 wanted);
    void ApplySkateboardMomentum(bool inputActive);
    void HandOverBeaching(SteeringRules::Drops drops = SteeringRules::Drops::shown);
    void ApplyJetPackHeading();
    void UpdateCinematicMovement();
    void CheckDisableTurnAnims();
    void CheckStartTurnAnim();
    void FinishDieAnimation();
    void FinishTurnAnimation(float swimBlend = 0);
    void StartGoldRush();
    void EndGoldRush();
    Routine PlayBoosting();
    /// The start of every shark's boost switch: false when a skateboard trick takes its place. `on` comes back as
    /// the boost that the shark may have, and a boost with power has its sound going.
    bool BeginBoost(bool& on);
    void PutOutJets();
    /// The trail shows while the boost surges, and fades after it.
    void UpdateBoostTrail(bool surges);
    void InstantiateBoostTrail();

    Players::PlayerBoostData _boostData;
    bool m_isBoostingOld = false;
    bool isLocked = false;  // the boost sound is being repeated
    bool mIsDeaccelerating = false;
    Vector3 mInitialSpeed{};
    float mDeaccelerateTime = 0;
    std::array<Handle<Collider>, 20> m_overlapObjects;

private:
    void CacheComponents();
    void LookUpShark();
    void AttachAccessories();
    void LookUpItems();
    void ReadCatalogue();
    void ReadGrowingValues();
    void SetUpJetPack();
    void SpawnBoostBubbles();
    void SpawnGoldStars();
    void SetUpLooks();
    void ApplyEffectsToRates();

    float TakeStatusDamage();
    void Die();
    void CreditDeath();
    void WarnOfLowHealth();
    void AnnounceDanger(const std::string& textKey, SoundEffect sound);
    bool DonutFloatTakesHit(Handle<GameObject> attacker, bool& damagedByEnemy);
    void RememberAttacker(Handle<GameObject> attacker);
    bool TryUseAntidote();
    void ColorShield(const std::string& color);
    void BlinkShield();
    void HideShieldAfterBlink(Ref<TransitionFramework::Transition> shown);
    void UpdateFlakFlashing();
    void UpdateRevivalBlink();
    void ClearTint();
    void ChooseTint();

    void RecordPositions();
    float BoostSpeedFactor(bool jetsFire) const;
    void CheckGrounding();
    void PlayBeachingAnimation();
    void RollOnBeach();
    void CheckBeachingCollision(const Collision& collision);
    void CheckBreakWalls(const Collision& collision);
    void CheckHighFallDamageCollision(const Collision& collision);
    float BiteReach() const;
    bool IsAboutToBite(const Collider& collider, Vector3 predictedMouth, float reach) const;

    Ref<Players::PlayerBoostLogic> _boostLogic;
    Ref<Players::PlayerTimeStackingDamageLogic> _timeStackingDamageLogic;
    Ref<Players::PlayerHealthLogic> _healthLogic;

    // The speed factors as they were before accessories scaled them.
    float m_defaultSpeedModifier = 1;
    float m_defaultboostingSpeedModifier = 2;
    float m_defaultBoostingJetPackUnderWaterSpeedModifier = 2.3f;

    float m_flakFlashRate = 10;
    float m_flakFlashingTimer = 0;
    float m_flakFlashPhase = 0;
    float m_syringeVisibleTimer = 0;
    float m_syringeScale = 0;
    Vector3 m_levelUpParticleRotation{270, 0, 0};

    int m_beachedFrames = 0;
    int m_nonBeachedFrames = 0;
    float m_beachRollTimer = 0;
    float m_groundDetectionDistance = -2;
    Handle<Transform> m_groundSensor1;
    bool m_ground1Searched = false;
    bool m_WaterCurrentFlipFlop = false;

    Vector3 m_cinematicTargetPos{};
    float m_cinematicSwimSpeed = 0;
    bool m_cinematicAtTargetPos = false;
    bool m_portalEnterInitialStage = false;
    Handle<Portal> m_cinematicPortal;
    Vector3 m_cinematicEnterPos{};
    float m_cinematicSplineLerpValue = 0;
    float m_cinematicSplineLerpRate = 1;

    REGISTERED(Player, Component);
};

}  // namespace Tarvo
