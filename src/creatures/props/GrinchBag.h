#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Animation;
}

/// The gift bag that a baby shark carries at Christmas: every few kills it throws a present ahead of the shark. The
/// throwing clip calls `ShotGift`.
class GrinchBag : public Component {
public:
    static constexpr const char* kThrowClip = "Shoot_bag";
    static constexpr float kGiftStartScale = 0.05f;
    static constexpr float kGiftFlight = 1;  // seconds

    /// For each bite of the baby's that is taken.
    void OnEnemyBitten();
    void ShotGift();

    int enemiesEaten() const { return m_enemiesEaten; }

    Handle<GameObject> m_giftPrefab;
    Handle<Animation> m_anim;
    Handle<Transform> m_giftSpawnPoint;
    int m_maxEnemiesEatenToShotGift = 10;
    float m_distanceToShotGift = 15;

private:
    int m_enemiesEaten = 0;

    REGISTERED(GrinchBag, Component);
};
