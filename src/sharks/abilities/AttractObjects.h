#pragma once

#include "foundation/Prelude.h"

namespace engine {
class CapsuleCollider;
}
class Edible;
enum class SoundEffect : int;

/// A magnet on the shark: every physics step it finds objects of chosen kinds inside its reach, or golden creatures,
/// and sends each one flying into the shark's mouth.
class AttractObjects : public Component {
public:
    /// Fish, hit-player-only, non-colliding enemies and solid edibles.
    static constexpr int kAttractLayers = 299520;

    Handle<Transform> m_targetPoint;
    std::vector<std::string> m_objectsToAttractStr;
    bool m_attractGoldenEdibles = false;
    SoundEffect m_sfxWhenArrive;
    bool m_useSharkProportionalRadius = false;
    float m_radiusMultiplier = 2;  // of the shark's size
    Handle<CapsuleCollider> m_capsuleCollider;
    float m_sharkSize = 0;
    Handle<Transform> m_rendererTransform;

    AttractObjects();

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    void FindCandidates();
    Handle<GameObject> Attracted(const Handle<Collider>& collider) const;
    void HandOver(const Handle<GameObject>& object);

    REGISTERED(AttractObjects, Component);
};

/// Flies its object from where it was into a target in half a second, and has the player eat it there.
class MoveToTarget : public Component {
public:
    static constexpr float kArrivalDistance = 0.01f;

    Handle<Transform> m_target;
    SoundEffect m_sfx;
    Handle<Edible> m_edible;
    Handle<Transform> m_transform;
    Vector3 m_origin{};
    float m_timeToMove = 0.5f;  // seconds
    float m_currentTime = 0;

    MoveToTarget();

private:
    void Awake() override;
    void Update() override;

    void Arrive();

    REGISTERED(MoveToTarget, Component);
};
