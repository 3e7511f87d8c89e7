/*
 * Holds the tuning of the boat and the state that its aiming, recoil and cruising carry from frame
 * to frame. The harpooner's calls change nothing but two flags: `m_aiActive` switches the gun and
 * the cruising, and `m_blokeDead` makes a death final for the time-outs.
 */
#pragma once

#include "foundation/Prelude.h"

namespace engine {
class AudioSource;
}
class Floater;
class Spawner;
class TriggerBossCam;

/// Cruises to and fro with a swivelling harpoon gun, which leads the shark and fires bursts of spears. Boat and gun
/// work only while the harpooner is fit, which he reports through the `OnBloke...` calls.
class AIHarpoonBoat : public Component {
public:
    void OnBlokeDied();
    void OnBlokeLaserStun() { m_aiActive = false; }
    // A stun can run out after the harpooner has died, and must not bring the gun back then.
    void OnBlokeLaserStunTimeOut() { m_aiActive = !m_blokeDead; }
    void OnBlokeFreeze() { m_aiActive = false; }
    void OnBlokeFreezeTimeOut() { m_aiActive = !m_blokeDead; }
    void OnBlokeIgnite() { m_aiActive = false; }
    void OnBlokeVortexStun() { m_aiActive = true; }

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void UpdateGunAim();
    void UpdateGunTransform();
    void UpdateCruising();
    void FireSpear();

    std::string m_gunPivotName;
    std::string m_gunBarrelName;
    float m_gunFOV = 140;  // degrees, round straight down
    float m_gunRotSpeed = 150;
    Handle<GameObject> m_spearPrefab;
    float m_seePlayerRange = 20;
    // A shark between the two ranges, say at 15, is followed by the gun, but no burst begins.
    float m_shootPlayerRange = 10;
    float m_maxRateOfFire = 1;
    float m_shotBurstSize = 3;
    float m_shotBurstDelay = 2;
    float m_spearSpeed = 20;
    float m_spearDamage = 25;
    float m_gunRecoilDistance = 0.2f;
    float m_gunRecoilTime = 0.5f;
    float m_wanderRangeX = 20;
    float m_wanderSpeed = 5;

    Handle<Transform> m_transform;
    Handle<Spawner> m_spawner;
    Handle<Floater> m_floater;
    Handle<Transform> m_gunPivot;
    Handle<Transform> m_gunBarrel;
    Handle<AudioSource> m_engineAudioSource;
    Handle<TriggerBossCam> m_triggerBossCam;
    float m_gunRot = 0;
    // In degrees from straight down and within the limits below; `m_gunRot` moves towards it.
    float m_gunDesiredRot = 0;
    float m_gunRotMin = 0;
    float m_gunRotMax = 0;
    float m_maxShotTime = 1;
    // Seconds to the next shot. It starts at 0, so the first can come as soon as the shark is in
    // range.
    float m_shotTimer = 0;
    // 0 between bursts.
    int m_burstShotsDone = 0;
    // 1 at the shot, fading to 0 at rest.
    float m_gunRecoilBlend = 0;
    float m_gunInitLocalX = 0;
    float m_gunRecoilRate = 1;
    float m_moveRangeLeft = 0;
    float m_moveRangeRight = 0;
    bool m_moveDirRight = false;
    bool m_aiActive = true;
    bool m_blokeDead = false;

    REGISTERED(AIHarpoonBoat, Component);
};
