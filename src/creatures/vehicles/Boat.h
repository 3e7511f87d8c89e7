#pragma once

#include "foundation/Prelude.h"
#include "sharks/SharkType.h"

namespace engine {
class AudioSource;
class RigidBody;
}  // namespace engine
class Spawner;
class TriggerBossCam;

/// The hull of any boat: its engine's sound, the jolt of a shark from below, and its end under a large enough one.
class Boat : public Component {
public:
    void OnPlayerJolt(const Collision& collision);

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void UpdateJolt();
    void EjectCrew();

    SharkType m_minSharkToBreak = SharkType::megalodon;
    float m_minJoltSpeed = 0;  // these two are upward speeds of the shark
    float m_minEjectSpeed = 5;
    float m_maxJoltSpeed = 6;
    float m_joltLockHeight = 1;
    float m_joltLockTime = 1;
    float m_maxBossCameraDistanceFromPlayer = 30;  // not read
    SharkType m_minSharkTypeToEject = SharkType::tiger;
    bool m_playImpactSounds = false;

    Handle<Transform> m_transform;
    Handle<RigidBody> m_rigidbody;
    Handle<Spawner> m_spawner;
    Handle<AudioSource> m_engineAudioSource;
    Handle<TriggerBossCam> m_triggerBossCam;
    int m_numFrames = 0;
    float m_joltSpeed = 0;
    float m_joltLockTimer = 0;
    float m_resetEjectTimer = 0;
    bool m_ejectedChildren = false;
    bool m_joltLocked = false;

    REGISTERED(Boat, Component);
};
