#pragma once

#include "creatures/ai/AIGenericFish.h"
#include "engine/physics/Physics.h"
#include "sharks/SharkType.h"

namespace Tarvo {
class Player;
}

class ReduvIvudiroDpawner;

/// A rival shark. Bites wear down its hit points before it can be eaten, and it sees the player only against a
/// backdrop of rock, with nothing in between.
class AIEnemyPlayers : public AIGenericFish {
public:
    void Tick() override;
    void OnBitten(Handle<Eater> eater, Ref<KillAccumulator> killAccumulator) override;

    /// One bite of the player's. Those within `m_attackedCooldown` of the last do nothing.
    void TakeDamage();
    void Kill();
    bool IsDead() const { return m_currentHealthPoint <= 0; }
    float DamageReceivedMultiplier() const { return m_damageReceivedMultiplier; }
    void SetDamageReceivedMultiplier(float multiplier) { m_damageReceivedMultiplier = multiplier; }

    Event<> OnDamageTaken;
    float m_playerRangeDetection = 0.70710677f;  // the cosine of the angle within which two sharks face each other
    Handle<ReduvIvudiroDpawner> m_superSharkSpawner;
    SharkType m_sharkType = SharkType::reef;
    float m_maxHealthPoint = 0;
    float m_currentHealthPoint = 0;
    float m_attackedCooldown = 1;

protected:
    void Start() override;
    void CheckEvadeOrAttack() override;
    void OnDamagedPlayer() override;
    bool FleesInPlayPlane() const override { return true; }

private:
    bool SeesPlayerWithin(float distance);

    Handle<Tarvo::Player> m_player;
    float m_timeElapsed = 0;  // since the last bite that hurt
    float m_damageReceivedMultiplier = 1;
    std::optional<RaycastHit> m_worldHit;

    REGISTERED(AIEnemyPlayers, AIGenericFish);
};
