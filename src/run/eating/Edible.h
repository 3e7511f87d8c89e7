/*
 * Holds what one edible is worth, which effects are on it and how far its death has got, on top of
 * the dragging and swallowing in `EdibleBase`. A bite goes from `OnBitten` to `OnBittenTarvo`,
 * which asks `RefusesBite` and `SurvivesBite`, awards the kill and then picks one of `DieAtOnce`,
 * `DieInPieces` and `DieInMouth`. The first two remove the object within the call, while the third
 * leaves it attached to the eater for `UpdateDying` to finish over later frames. The public fields
 * are the shared state of all these steps: template values first, then what changes during the
 * life of the instance.
 */
#pragma once

#include "run/areas/Area.h"
#include "run/eating/DeathCause.h"
#include "run/eating/EdibleBase.h"
#include "sharks/SharkType.h"

class AI;
class AIGenericFish;
class BabyShark;
class KillAccumulator;
class NestedDictionary;
class ObjectStrings;
class SpawnedObject;
class TypeAttributes;
enum class ParticleID : int;
namespace engine {
struct Color;
}

/// Anything that can be eaten or killed: what it is worth, who may eat it, the status effects on it and how it dies.
/// Every kill in the game goes through `OnBitten`. Ask a `CanBe...` query before applying the matching effect.
class Edible : public EdibleBase {
public:
    using KillStyle = ::KillStyle;
    using DeathCause = ::DeathCause;
    // `no` leaves the body as it was bitten, so the swallow does not wait for a turn.
    // `swallowTail` turns it to the identity rotation of the mouth and `swallowHead` to 180
    // degrees about the up axis. `swallowClosest` and `swallowSideways` each choose between two
    // opposite rotations, whichever is nearer to the current one.
    CLASS_ENUM(RotateToMouthType, no, swallowTail, swallowHead, swallowClosest, swallowSideways);
    /// What the narwhal's tusk does. `firedImpaleOnly` also shuts out bites and nearly every status effect.
    CLASS_ENUM(ImpaleBehaviour, impale, kill, stick, firedImpaleOnly);
    CLASS_ENUM(BabySharkReaction, none, stun, eat);

    /// The reward values that remote content may replace.
    struct EdibleContent {
        // Every member here has a namesake with the same default among the template fields of
        // `Edible`. Keep the two lists in step when a reward or a default changes.
        int m_pointsForKilling = 0;
        int m_healthForKilling = 0;
        int m_boostForKilling = 0;
        int m_coinsForKilling = 0;
        float m_chanceOfCoinsFactor = 0;
        int m_gemsForKilling = 0;
        float m_chanceOfGemsFactor = 0;
        float m_growthForKilling = 0;
        int m_playerShakesMinPower = 4;
        int m_playerShakesMaxPower = 1;
        float m_playerShakeSpeedModifier = 0.5f;
    };

    /// Keeps the content's "Enemies", which edibles created afterwards read.
    static void ApplyContentChanges(const NestedDictionary& content);

    const std::string& TypeID();
    Handle<TypeAttributes> GetTypeAttributes();
    Handle<ObjectStrings> GetObjectStrings() const { return m_objectStrings; }
    Handle<AIGenericFish> GetAIGenericFish() const { return m_aiGenericFish; }
    void SetAIGenericFish(const Handle<AIGenericFish>& fish) { m_aiGenericFish = fish; }
    ImpaleBehaviour TheImpaleBehaviour() const { return m_theImpaleBehaviour; }
    Handle<BabyShark> Predator() const { return m_predator; }
    void SetPredator(const Handle<BabyShark>& predator) { m_predator = predator; }
    bool IsGolden() const { return m_isGold; }
    int cash() const { return m_cash; }
    // Gives the value for the current state through the virtual call, which need not equal the raw
    // `m_pointsForKilling`.
    int pointsForKilling() { return GetPointsForKillingInCurrentState(); }
    bool useMinSharkType() const { return m_useMinSharkType; }
    void SetUseMinSharkType(bool use) { m_useMinSharkType = use; }
    bool diedWhileLaserStunned() const { return m_diedWhileLaserStunned; }
    bool diedWhileFrozenStunned() const { return m_diedWhileFrozenStunned; }

    bool CanBeEatenByPlayerSharkType() const;
    BabySharkReaction GetBabySharkReaction() const;
    // During a kill this is called after `KeepStateAtDeath`, so an override then finds the live
    // laser, frozen and ignited flags cleared and has to look at the `m_diedWhile...` ones.
    virtual int GetPointsForKillingInCurrentState();
    // A result above 1 also shows a floating text at the kill: 50 template points with a
    // multiplier of 2 read "50 X2".
    virtual int GetStatePointsMultiplier();

    // Kills

    /// True when the kill was taken or the edible was already dying; false when the bite was refused or survived.
    /// Only `instakill` and `instagibs` may come without an eater, and then nothing is awarded.
    virtual bool OnBitten(const Handle<Eater>& eater, KillStyle killStyle, const Ref<KillAccumulator>& killAccumulator,
                          DeathCause cause = DeathCause::None);
    // Does the work of `OnBitten`, which only forwards to it. Both are virtual, so an override of
    // either changes how a bite is handled.
    virtual bool OnBittenTarvo(const Handle<Eater>& eater, KillStyle killStyle,
                               const Ref<KillAccumulator>& killAccumulator, DeathCause cause);
    // Does nothing unless the eater is the player's and the player exists. It also detaches the
    // edible from its parent, so it has to run before `DieInMouth` attaches it to the mouth.
    void AwardPointsForKill(const Handle<Eater>& eater, const Ref<KillAccumulator>& killAccumulator);
    // An override can run twice in one death by mouth: at the bite if the gore settings ask for
    // it, and again when the body reaches the mouth.
    virtual void SpawnGibs() {}
    // Removes this object in any case; the corpse is put in its place only if `ShowsCorpse`
    // agrees.
    void SwitchToCorpse();
    void UpdateSwallowShader();

    // Looks

    bool CanBeConvertedIntoGold() const;
    /// Turns it to gold, and bursts it two seconds later unless it has been eaten by then.
    void ConvertToGoldForced();
    void SetShinyMaterial(bool gem);
    void RestoreFromGoldStatus();
    void RestoreOriginalMaterial();
    void ClearCustomMaterial();

    // Status effects

    virtual bool CanBeBitten();
    virtual bool CanBeLured();
    bool CanBeMedusaStunned() const;
    bool CanBeFrozen() const;
    bool CanBeLaserStunned(bool hasToBeBigger = false) const;
    bool CanBeHitStunned(bool hasTobeBigger = false) const;
    bool CanBeMindControlled() const;
    bool CanBeVortexStunned() const;
    bool CanBeStunnedByHit() const;
    bool CanBeLandingStunned() const;

    bool IsFrozen() const { return m_frozenStunned; }
    bool IsLaserStunned() const { return m_laserStunned; }
    bool IsHitStunned() const { return m_hitStunned; }
    bool IsVortexStunned() const { return m_vortexStunned; }
    // Leaves `m_isVoidMouth` as it is. The `VoidMouth` cause of death needs both flags, so
    // clearing this one is enough to stop it.
    void ResetVortexStun() { m_vortexStunned = false; }

    void OnStun(const Handle<Eater>& eater);
    void OnStunEscape(const Handle<Eater>& eater);
    void OnLured(const Handle<Transform>& target, bool on);
    void OnLaserStun(float stunTime, bool electricShark);
    void OnLaserStunTimeOut();
    void OnHitStun(float stunTime, ParticleID fx);
    void OnStunHitStars(float stunTime);
    void OnMedusaStun(float stunTime, bool killOnMedusaStun);
    void OnMedusaStunTimeOut();
    virtual void OnFreeze(float freezeTime, bool noSound, bool killOnFreeze);
    void OnFrozenTimeOut();
    virtual void OnIgnite(float igniteTime, const Ref<KillAccumulator>& killAccumulator);
    void OnIgniteAll(float igniteTime, const Ref<KillAccumulator>& killAccumulator, ParticleID particleId,
                     DeathCause deathCause);
    void OnVortexStun(bool isVoidMouth);
    bool OnPoisonEnemy();

    // What the template says

    int m_pointsForKilling = 0;
    int m_healthForKilling = 0;
    int m_boostForKilling = 0;
    int m_coinsForKilling = 0;
    float m_chanceOfCoinsFactor = 0;
    int m_gemsForKilling = 0;
    float m_chanceOfGemsFactor = 0;
    // Besides the growth awarded, this sets the size of the death effects: the scale of crumbling
    // rock and the litres of blood the eater emits.
    float m_growthForKilling = 0;
    int m_dazGarbageAmount = 0;  // event points
    int m_playerShakesMinPower = 4;
    int m_playerShakesMaxPower = 1;
    float m_playerShakeSpeedModifier = 0.5f;
    bool m_canBeSwallowed = true;
    // With anything but `no`, the body has to finish turning as well as come near the mouth before
    // the swallow begins.
    RotateToMouthType m_rotateToAttackerMouth = RotateToMouthType::no;
    // When set, the object is taken away in the first frame of the swallow, even if the corpse
    // itself may not be shown.
    Handle<GameObject> m_corpsePrefab;
    // Skips the question whether corpses are allowed, but cannot do without `m_corpsePrefab`.
    bool m_forceShowCorpse = false;
    bool m_useSwallowShader = false;
    bool m_fadeOut = false;
    SharkType m_minSharkType = SharkType::reef;
    SharkType m_minBabySharkKill = SharkType::none;
    SharkType m_minBabySharkStun = SharkType::none;
    bool m_useMinSharkType = true;
    bool m_allowLaserStun = true;
    bool m_allowFreeze = true;
    bool m_allowMedusaStunned = true;
    bool m_allowVortexStun = true;
    bool m_allowIgnite = true;  // gates poison too
    bool m_playerIgnoresIfCantEat = false;
    bool m_alwaysMegaBreach = false;
    // Holds back the blood cloud and the eater's blood, and is passed on to the corpse. Crumbling
    // rock from a medusa stunned edible is not affected.
    bool m_noBloodOrGibs = false;
    bool m_brightLaserTint = false;
    bool m_bigLaserStunParticle = true;
    bool m_projectileHitImmunity = false;
    // `m_areaTransitionTimeBonus` is granted only while this is `None`.
    Area m_areaTransitionDestination = Area::None;
    float m_areaTransitionTimeBonus = 0;
    bool m_canSwitchToShinyMaterial = true;
    bool m_spinYEdge = false;
    // Keeps the dying body from being parented to the mouth point and later to the shake point.
    bool m_dontAttachToEater = false;
    ImpaleBehaviour m_theImpaleBehaviour = ImpaleBehaviour::impale;
    float m_hitStunColdDown = 2;
    float m_poisonedMaxTime = 2;

    // The state of this instance

    bool m_initialized = false;
    std::string m_typeID = "unassigned";
    Handle<TypeAttributes> m_attributes;
    Handle<ObjectStrings> m_objectStrings;
    Handle<AI> m_ai;
    Handle<AIGenericFish> m_aiGenericFish;
    Handle<SpawnedObject> m_spawnedObject;
    Handle<BabyShark> m_predator;
    bool m_IsEnemyPyro = false;
    bool m_IsEnemyHorror = false;
    bool m_IsEnemyGrinch = false;

    // This and `m_gems` are the amounts actually paid at the kill, to the player and as coins and
    // gems dropped at the spot. A Christmas reward may overwrite either just before.
    int m_cash = 0;
    int m_gems = 0;
    bool m_isGoldRushSet = false;
    bool m_isGold = false;
    float m_coinChanceOriginal = 0;
    float m_gemsChanceOriginal = 0;
    bool DoublePoints = false;

    bool m_laserStunned = false;
    bool m_frozenStunned = false;
    bool m_medusaStunned = false;
    bool m_ignited = false;
    bool m_vortexStunned = false;
    bool m_isVoidMouth = false;
    bool m_hitStunned = false;
    float m_hitStunTime = 0;
    float m_hitStunColdDownCurrentTimer = 0;
    bool m_usingCustomMaterial = false;
    Handle<GameObject> m_iceCubeChild;
    bool m_killOnFreeze = false;
    bool m_killOnMedusaStun = false;
    bool m_isPoisoned = false;
    float m_poisonedTime = 0;
    float m_poisonedBlinkTime = 0;
    bool m_blinkup = true;

    // `KeepStateAtDeath` moves the live laser, frozen and ignited flags into these three. It runs
    // only for kills by the player's eater, so after any other kill they keep their old values.
    bool m_diedWhileLaserStunned = false;
    bool m_diedWhileFrozenStunned = false;
    bool m_diedWhileIgnited = false;
    // Makes `AwardPointsForKill` leave the object under its parent.
    bool m_despawnedWhileIgnited = false;
    // Stays as it is when a bite passes `None`, unless a void mouth vortex holds the edible.
    DeathCause CauseOfDeath = DeathCause::Eaten;
    // Time spent in the swallow shader; it grows with each `UpdateSwallowShader` that finds a
    // mouth point.
    float m_morphProgress = 0;  // seconds

    // Raised once the kill is awarded and before the object is handed over for removal, so
    // listeners still receive a live object.
    Event<Handle<GameObject>> OnEdibleKilled;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void UpdateDying() override;
    void OnDestroy() override;
    // Called by the base class when the body is in the mouth and has finished turning, with
    // `m_isBeingSwallowed` already set.
    void OnReachedMouth() override;

private:
    void ReadContentChanges();
    bool LiftSizeGateForRobo();
    void TakeSpawnerOverrides();
    void RollCoinsAndGems();
    void FollowGoldRush(bool goldRush);
    void AwardBurningDespawn();
    Routine BurstAfterGoldConversion();
    bool IsTooLargeForPlayer() const;
    bool IsShutOutByTusk() const { return m_theImpaleBehaviour == ImpaleBehaviour::firedImpaleOnly; }

    bool RefusesBite(const Handle<Eater>& eater, KillStyle killStyle);
    bool SurvivesBite(const Handle<Eater>& eater);
    void GiveChristmasReward();
    void KeepStateAtDeath();
    void AwardEventPoints();
    void DieAtOnce(const Handle<Eater>& eater, const Ref<KillAccumulator>& killAccumulator);
    void DieInPieces(const Handle<Eater>& eater, const Ref<KillAccumulator>& killAccumulator);
    void DieInMouth(const Handle<Eater>& eater, const Ref<KillAccumulator>& killAccumulator);
    void MakeInert(const Handle<Eater>& eater, const Ref<KillAccumulator>& killAccumulator);
    void AnnounceKill();
    void EmitCrumblingRock(const Vector3& position) const;
    bool ShowsCorpse() const;
    /// A kill by the player's eater, with an accumulator of its own, which it returns.
    Ref<KillAccumulator> KillForPlayer(KillStyle killStyle, DeathCause cause);

    void SetTint(const Color& color, float intensity);
    void SetLaserMaterial();
    void SetMedusaStunMaterial();
    void SetIgnitedMaterial();
    void SetPoisonedMaterial(float intensity);
    void FinishPoison();
    void UpdateHitStun();
    void UpdatePoison();
    void ReleasePlayerFromShock() const;
    bool EncloseInIce(bool noSound);
    void Burn(float igniteTime, const Ref<KillAccumulator>& killAccumulator, ParticleID particleId, DeathCause cause);
    Routine CR_ExplodeAfterSeconds(float igniteTime, DeathCause deathCause);

    REGISTERED(Edible, EdibleBase);
};
