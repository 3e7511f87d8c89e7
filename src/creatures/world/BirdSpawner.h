/*
 * Declares a component that keeps the choice of a bird apart from its making: DrawPlan changes no
 * member and returns a Plan, which Spawn takes together with an x. Many of the height ranges and
 * chances come twice, once for a run with a jet pack and once without. Active and inactive phases
 * have separate time ranges but share one timer.
 */
#pragma once

#include "foundation/Prelude.h"

class SpawnedBird;

/// Keeps birds coming in beside the camera, on the side towards which the shark swims, while the surface is in view.
class BirdSpawner : public Component {
public:
    static constexpr float m_safeSpawnRadius = 2;

    static Vector2 GetSpawnToSideOfCamera();
    void OnBirdKilled(Handle<SpawnedBird> bird);

    Handle<GameObject> m_pelicanPrefab;
    Handle<GameObject> m_rareBirdPrefab;
    int m_maxBirds = 14;
    int m_maxBirdsWithJetPack = 17;
    float m_activeTimeMin = 3;
    float m_activeTimeMax = 4;
    float m_inactiveTimeMin = 16;
    float m_inactiveTimeMax = 20;
    float m_flyingBirdRandomChance = 0.1f;
    float m_flyingBirdYMin = 5;
    float m_flyingBirdYMax = 7;
    float m_flyingBirdRandomChanceWithJetPack = 0.5f;
    float m_flyingBirdJetPackYMin = 1.5f;
    float m_flyingBirdJetPackYMax = 18;
    float m_flyingBirdHighAreaFraction = 0.33f;
    float m_flyingBirdHighAreaRandomChance = 0.5f;
    float m_rareBirdYMin = 7;
    float m_rareBirdYMax = 9;
    float m_rareBirdRandomChance = 0.02f;
    float m_rareBirdScale = 1;

private:
    struct Plan {
        float y = 0;
        bool flying = false;
        bool rare = false;
    };

    // Begins in the inactive phase with the longest wait, 20 by default, rather than a random one.
    void Start() override { m_spawnTimer = m_inactiveTimeMax; }
    void Update() override;
    Plan DrawPlan(bool jetPack) const;
    void Spawn(const Plan& plan, float x);

    int m_numActive = 0;
    float m_spawnTimer = 0;
    bool m_spawningActive = false;

    REGISTERED(BirdSpawner, Component);
};
