#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "foundation/Prelude.h"
#include "run/abilities/AbilityControl.h"

namespace engine {
class Camera;
class CapsuleCollider;
class Material;
class Renderer;
class RigidBody;
class SkinnedMeshRenderer;
class TrailRenderer;
}  // namespace engine
class InvulnerableTimer;
class PlayerMovementControl;
class SharkCage;

namespace Tarvo {

/// The ghost shark's boost: swimming head-on into a wall, it looks for free water beyond and glides through the rock
/// to it, drawn as a ghost above everything by a camera of its own. Breakable cages are crossed and burst.
class CrossWallsAbility : public AbilityControl {
public:
    CLASS_ENUM(State, CheckTeleport, DoTeleport);

    /// A renderer that wears the ghost material while crossing.
    struct TargetMaterial {
        Handle<Renderer> m_renderer;
        Ref<Material> m_targetMaterial;
        Ref<Material> m_originalMaterial;

        REGISTERED_STRUCT(TargetMaterial);
    };

    CrossWallsAbility() { m_maxFoodNeededToActivate = 100; }

    bool SetAbility(bool turnOn) override;
    bool IsAbilityActive() const override { return false; }
    void OnActivateAbility() override {}

    void CreateGhotCamera();
    void CheckTeleport();
    void StartCrossing(float distance);
    void DoTeleport();
    void EnableComponents(bool value);
    void ShowCantCrossText(const std::string& id);
    Routine StopTrail();

    float m_maxTeleportingTimeAtMaxDistance = 1;  // seconds for a crossing of the longest jump
    float m_maxDistanceJump = 32;
    float m_distanceToStartCrossing = 3;
    float m_distanceToStartCrossingOriginal = 3;
    float m_originalScale = 1;
    float m_sharkSize = 1;
    Handle<SkinnedMeshRenderer> m_mesh;
    Handle<TrailRenderer> m_trail;
    Handle<CapsuleCollider> m_capsuleCollider;
    Handle<PlayerMovementControl> m_movementControl;
    Handle<RigidBody> m_rigidBody;
    Handle<InvulnerableTimer> m_invulnerableTimer;
    std::vector<TargetMaterial> m_targetMaterials;
    std::optional<RaycastHit> m_hit;
    std::optional<RaycastHit> m_hit2;
    State m_state = State::CheckTeleport;
    Vector3 m_startPoint{};
    Vector3 m_exitPoint{};
    float m_maxTeleportingTime = 0;
    float m_currentTeleportingTime = 0;
    Handle<SharkCage> m_sharkCage;
    bool m_canBeDisabled = true;
    Handle<Camera> m_ghostCam;
    Handle<Transform> m_transformGhostCam;
    bool m_ghostCamEnabled = false;
    bool IsCrossing = false;
    bool m_canShowQuip = true;
    float m_showQuipCoolDown = 0;

private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    Handle<GameObject> Shark() const;
    bool RoomAt(Vector3 point) const;

    REGISTERED(CrossWallsAbility, AbilityControl);
};

}  // namespace Tarvo
