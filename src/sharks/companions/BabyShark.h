#pragma once

#include "app/sound/SoundEffect.h"
#include "sharks/companions/CompanionShark.h"

class AIShooter;
class EnemyRecruitment;
class GrinchBag;

/// A baby shark bought in the shop or recruited in the abyss. Its template's settings make it a protector that shoots
/// instead of biting, a gold converter, a baby with a gift bag, a seal pet that spares baby seals, a flier, or one that
/// may eat some creatures that the player's shark is still too small for.
class BabyShark : public CompanionShark {
public:
    using State = CompanionShark::State;
    using BreachState = CompanionShark::BreachState;

    static constexpr float m_wanderLocalRangeMin = 1;  // units
    static constexpr float m_wanderLocalRangeMax = 3;
    static constexpr float m_wanderRotSpeedMin = 50;  // degrees a second
    static constexpr float m_wanderRotSpeedMax = 100;
    static constexpr float m_wanderSwitchTimeMin = 2;  // seconds
    static constexpr float m_wanderSwitchTimeMax = 4;

    bool CanShoot() const;
    bool CanProtectorShoot() const { return m_state == State::chase; }
    bool CanShootThis(const Handle<Edible>& edible);
    Routine FinishAnimConvertGold(Handle<Edible> target);
    bool IsBabySealPet() const { return m_isBabySealPet; }
    bool CanFly() const { return m_canFly; }

    float m_wanderScanAheadTime = 1;  // seconds
    bool m_overideMainSharkType = false;
    std::vector<std::string> m_eatebleTypes;
    std::vector<std::string> m_dontAttackTypes;
    std::vector<SoundEffect> m_sfxOnBitten;
    float m_sfxOnBittenCooldownMin = 1;  // seconds
    float m_sfxOnBittenCooldownMax = 2;
    bool m_isProtector = false;
    bool m_shootEnemies = false;
    bool m_checkCanBeEaten = false;
    bool m_forceZeroZ = false;
    float m_shootDistance = 4;  // units; squared at the start
    std::vector<SoundEffect> m_chasingSound;
    float m_chasingSoundTimesToWait = 5;
    bool m_convertPreyInGold = false;
    Handle<GrinchBag> m_grinchBag;
    bool m_smokeWhenKill = false;
    Handle<AIShooter> m_shooter;
    Handle<EnemyRecruitment> m_recruitment;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PlaySwim() override;
    void NewWanderStats() override;
    Vector3 WanderOffset(float radius) const override;
    float WanderScanAheadTime() const override { return m_wanderScanAheadTime; }
    std::array<float, 2> WanderKeepRange() const override { return {7, 12}; }
    std::array<float, 2> WanderStepRange() const override { return {9, 12}; }
    void UpdateWanderSwitch() override;
    bool IsPrey(Edible& creature) override;
    void OnPreyFound(const Handle<Edible>& creature) override;
    void OnChaseEntered() override;
    bool MayTryBite() const override { return m_canAttack && !m_isProtector; }
    void OnBiteKill() override;
    void FollowAnimation() override;
    void OnAttackFinished() override;
    void AfterChaseSteering() override;
    void EnterChasePlayer() override;
    void UpdateChasePlayer() override;
    void SetStateConvertGold(const Handle<Edible>& creature);
    void PlayChaseSound();

    float m_sfxOnBittenCooldownTime = 0;  // game time
    float m_chasingSoundTimes = 0;
    bool m_canFly = false;
    bool m_isBabySealPet = false;
    Vector3 m_targetPlayerPos{};

    REGISTERED(BabyShark, CompanionShark);
};
