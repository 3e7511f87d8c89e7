#pragma once

#include "engine/core/Curve.h"
#include "foundation/Prelude.h"
#include "run/eating/DeathCause.h"
#include "sharks/SharkType.h"

namespace engine {
class RigidBody;
}
class AIMine;
class Eater;
class Edible;

/// The narwhal's tusk. Driven into prey it skewers them and carries them along its length, sliding each towards the
/// base as more come, and kills those that slide off. Fired, it flies on, skewers what it meets, sticks into walls and
/// objects, and goes after a while.
class Impaler : public Component {
public:
    struct ImpalementData {
        Handle<::Edible> Edible;
        Handle<::Transform> Transform;
        Quaternion Rotation = kIdentity;  // on the tusk
        float DistanceFactor = 0;         // 0 at the tip, 1 at the base
        float HalfWidthFactor = 0;        // of the tusk's length
        Handle<AIMine> Mine;
    };

    void Init(Handle<Eater> eater, Handle<RigidBody> parentRigidbody);
    void SetSize(float size);
    bool CanFire() const;
    void Fire(float fireSpeed, Vector3 inheritedVelocity);
    void ClearImpaler();
    bool CanImpale(const Handle<Edible>& edible) const;
    const Handle<RigidBody>& CachedRigidbody() const { return m_cachedRigidbody; }
    const Handle<Collider>& SolidCollider() const { return m_solidCollider; }
    Vector3 FireDirection() const;

    Handle<Transform> m_reparentTransform;
    Handle<Transform> m_impalerStartTransform;  // the tip
    Handle<Transform> m_impalerEndTransform;    // the base
    Handle<Transform> m_growthTransform;
    Curve m_deathAnimationSpeedCurveA;
    Handle<Collider> m_solidCollider;
    Handle<Collider> m_impaleCollider;
    SharkType m_impaleGameplaySharkType = SharkType::megalodon;
    float m_impaleDifficulty = 0.5f;  // the least cosine between the shark's motion and its target
    Handle<Eater> m_eater;
    Handle<RigidBody> m_parentRigidbody;
    Handle<Transform> m_cachedTransform;
    Handle<RigidBody> m_cachedRigidbody;
    float m_impalerLength = 0;
    bool m_destroyed = false;
    std::vector<ImpalementData> m_impalementDatas;  // the newest first
    DeathCause m_deathCause = DeathCause::None;

private:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Handle<Collider> other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

    void Impale(const Handle<Edible>& edible, const Handle<Collider>& hit);
    void Strip(const Handle<GameObject>& victim);
    void SwitchOffCarriedAbility(const Handle<GameObject>& victim);
    Routine DyingAnimation(Handle<Edible> edible);
    void KillEntry(const ImpalementData& entry);
    void InstantKillEdible(const Handle<Edible>& edible, const Handle<AIMine>& mine);
    Routine Clearing();
    void ExplodeCarriedMines();
    void CheckStick(const Collision& collision);
    void StickInto(const Handle<Transform>& target);
    void DestroyTusk(bool destroyRigidbody);
    Routine KillLater(Handle<Edible> edible, float seconds);
    bool IsAttached() const;

    RoutineHandle m_clearing;

    REGISTERED(Impaler, Component);
};
