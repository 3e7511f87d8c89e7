#pragma once

#include "creatures/people/AITreadingWater.h"

class SharkCage;
class TriggerBossCam;

/// Someone in a shark cage, safe from bites until it breaks; then it swims up and splashes about at the surface. The
/// survivors of the liner are the same, without a cage.
class AICageDiver : public AITreadingWater {
public:
    void Init(const Handle<SharkCage>& cage, const Handle<Transform>& manPoint);
    void OnCageDestroyed();

    void Tick() override;
    bool CanBeBitten() override { return !IsProtected() && AI::CanBeBitten(); }
    bool CanBeLaserStunned() override { return !isInvincible() && AI::CanBeLaserStunned(); }
    bool CanBeFrozen() override { return !isInvincible() && AI::CanBeFrozen(); }
    bool CanBeVortexStunned() override { return !IsProtected() && AI::CanBeVortexStunned(); }
    bool CanBeLured() override { return !IsProtected() && AI::CanBeLured(); }
    void OnMedusaStun(float stunTime) override { SetStateMedusaStunned(stunTime); }

    float m_invincibleTimeWhenCageBreaks = 1;

protected:
    void Start() override;
    bool IsCaged() const override { return static_cast<bool>(m_parentCage); }
    void UpdateIdle() override;
    void UpdateEvade() override;
    bool isInvincible() const { return m_invincibleTime > 0; }

private:
    bool IsProtected() const { return isInvincible() || IsCaged(); }
    void CheckEvade();

    Handle<SharkCage> m_parentCage;
    Handle<Transform> m_cagePoint;
    Handle<TriggerBossCam> m_triggerBossCam;
    bool m_enableCullingTimer = false;
    float m_cullingTimer = 0;
    float m_invincibleTime = 0;

    REGISTERED(AICageDiver, AITreadingWater);
};

/// An armed cage diver. It never flees: it stays where it is and shoots at the shark.
class AICageDiverSpearGun : public AICageDiver {
public:
    void Tick() override;
    void OnAnimEvent(const AnimControl::AnimEventData& event);
    void FireSpear();

    Handle<GameObject> m_spearPrefab;
    float m_spearSpeed = 10;
    float m_spearDamage = 10;
    float m_seePlayerRange = 15;
    float m_noAttackTimeMin = 1;
    float m_noAttackTimeMax = 3;

private:
    void Awake() override;
    void UpdateIdle() override;
    void SetStateEvade(Handle<Transform>) override {}
    void UpdateEvade() override {}
    void Recover() override;
    void UpdateAim();

    Handle<Transform> m_muzzlePoint;
    Handle<GameObject> m_gunSubObject;
    float m_lockCycleTimer = 0;
    float m_noAttackTimer = 0;

    REGISTERED(AICageDiverSpearGun, AICageDiver);
};
