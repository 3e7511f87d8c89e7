/*
 * Carries the shark in a straight line through solid scenery. While the component is enabled and
 * the game runs, each Update does one of two things: CheckTeleport casts rays ahead until it finds
 * a wall with room behind it, and DoTeleport moves the shark from m_startPoint to m_exitPoint.
 * StartCrossing leads from the first to the second, and the end of DoTeleport leads back.
 * EnableComponents takes the shark out of normal play for the crossing and returns it, so its two
 * calls must stay paired. Start has to run first, because it caches the shark's components, size
 * and scale.
 */
#include "run/abilities/CrossWallsAbility.h"

#include "app/boot/App.h"
#include "creatures/world/SharkCage.h"
#include "engine/core/Register.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "liveops/missions/MissionEventManager.h"
#include "run/abilities/AbilityHelpers.h"
#include "run/player/Player.h"
#include "run/player/PlayerMovementControl.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "sharks/abilities/Luminiscence.h"

namespace Tarvo {

namespace {

// World bounds and solid enemies are included so that the first ray stops at them instead of
// seeing the rock behind; CheckTeleport then turns them down.
constexpr int kWallLayers = GameLogic::layerBitDefault | GameLogic::layerBitSolidEnemy | GameLogic::layerBitWorldBounds;
constexpr float kInsideWall = 0.2f;  // how far past a face the searches start
constexpr float kMinAhead = 0.01f;
constexpr float kTiny = 1e-5f;
constexpr float kQuipCoolDown = 5;  // seconds
constexpr float kTrailLinger = 0.2f;
constexpr Vector3 kCrossingQuipDrift{0, 0.5f, 0};

// Rays, start and exit all lie in the plane z = 0, whatever depth the shark is drawn at.
Vector3 Flat(Vector3 v) { return {v.x, v.y, 0}; }

Handle<Camera> GameCameraLens() {
    return GameLogic::gameCamera() ? GameLogic::gameCamera()->GetComponent<Camera>() : nullptr;
}

}  // namespace

REGISTER(CrossWallsAbility::TargetMaterial) {
    FIELD(m_renderer);
    FIELD(m_targetMaterial);
}

REGISTER(CrossWallsAbility) {
    FIELD(m_maxTeleportingTimeAtMaxDistance);
    FIELD(m_maxDistanceJump);
    FIELD(m_distanceToStartCrossing);
    FIELD(m_targetMaterials);
}

// The ability may sit on a child of the shark, so the owner is looked up through Player; without
// one, the ability's own object stands in.
Handle<GameObject> CrossWallsAbility::Shark() const {
    const Handle<Player> player = GetComponentInParent<Player>(Inactive::Include);
    return player ? player->GetGameObject() : GetGameObject();
}

void CrossWallsAbility::Start() {
    const Handle<GameObject> shark = Shark();
    m_mesh = shark->GetComponentInChildren<SkinnedMeshRenderer>(Inactive::Include);
    m_trail = shark->GetComponentInChildren<TrailRenderer>(Inactive::Include);
    if (m_trail) m_trail->SetEnabled(false);
    // The ability starts switched off; SetAbility turns it on.
    SetEnabled(false);
    m_originalScale = shark->GetTransform()->LocalScale().x;
    m_distanceToStartCrossingOriginal = m_distanceToStartCrossing;
    m_capsuleCollider = shark->GetComponent<CapsuleCollider>();
    m_movementControl = shark->GetComponent<PlayerMovementControl>();
    m_rigidBody = shark->GetComponent<RigidBody>();
    m_invulnerableTimer = shark->GetComponent<InvulnerableTimer>();
    // Half the mesh's length along x, in the mesh's own space. It stays at 1 without a mesh, and
    // it serves below as the clearance the shark needs.
    if (m_mesh && m_mesh->SharedMesh()) m_sharkSize = m_mesh->SharedMesh()->LocalBounds().extents.x;
    // Remembered so that DoTeleport can undo the ghost look. Each entry needs a renderer, as none
    // is tested for null.
    for (TargetMaterial& target : m_targetMaterials) target.m_originalMaterial = target.m_renderer->SharedMaterial();
}

// Returns true only when the state really changes. Switching off is refused during a crossing:
// Update would stop, leaving the shark inside the rock with its collider and controls disabled.
bool CrossWallsAbility::SetAbility(bool turnOn) {
    if ((!turnOn && !m_canBeDisabled) || turnOn == Enabled()) return false;
    SetEnabled(turnOn);
    if (!turnOn) return true;
    if (!m_ghostCam) CreateGhotCamera();
    m_state = State::CheckTeleport;
    // The trigger distance grows with the shark. With an authored distance of 3 and an original
    // scale of 1, a shark at scale 1.5 reacts at 4.5. It is worked out only here, so growth while
    // the ability is on counts from the next switch-on.
    m_distanceToStartCrossing =
        Shark()->GetTransform()->LocalScale().x * m_distanceToStartCrossingOriginal / m_originalScale;
    return true;
}

void CrossWallsAbility::CreateGhotCamera() {
    const Handle<GameObject> holder = GameObject::Create("GhostCamera");
    m_ghostCam = holder->AddComponent<Camera>();
    m_transformGhostCam = holder->GetTransform();
    if (const Handle<Camera> lens = GameCameraLens()) {
        // Drawn after the game camera. Together with the depth-only clear below, this keeps the
        // game's picture and puts the shark on top of the rock.
        m_ghostCam->depth = lens->depth + 1;
        m_ghostCam->fieldOfView = lens->fieldOfView;
        m_ghostCam->nearClipPlane = lens->nearClipPlane;
        m_ghostCam->farClipPlane = lens->farClipPlane;
        m_transformGhostCam->SetPosition(lens->GetTransform()->Position());
    }
    m_ghostCam->cullingMask = GameLogic::layerBitPlayer;
    m_ghostCam->clearFlags = CameraClear::Depth;
    m_ghostCam->SetEnabled(false);
    m_ghostCamEnabled = false;
}

void CrossWallsAbility::Update() {
    if (App::paused()) {
        // m_ghostCamEnabled is left as it is, so that the camera can be turned back on after the
        // pause.
        if (m_ghostCamEnabled && m_ghostCam) m_ghostCam->SetEnabled(false);
        return;
    }
    if (m_ghostCamEnabled && m_ghostCam && !m_ghostCam->Enabled()) m_ghostCam->SetEnabled(true);
    m_state == State::CheckTeleport ? CheckTeleport() : DoTeleport();
}

void CrossWallsAbility::FixedUpdate() {
    if (!m_canShowQuip) {
        m_showQuipCoolDown -= Time::FixedDelta();
        if (m_showQuipCoolDown <= 0) {
            m_showQuipCoolDown = kQuipCoolDown;
            m_canShowQuip = true;
        }
    }
    const Handle<Camera> lens = GameCameraLens();
    // The ghost camera has to follow the game camera, or the shark would slide against the scenery
    // drawn beneath it.
    if (!App::paused() && IsCrossing && m_transformGhostCam && lens) {
        m_transformGhostCam->SetPosition(lens->GetTransform()->Position());
    }
}

// Asks for a clear sphere of twice the capsule's radius, against the Default layer only. A radius
// of 0.5 needs 1 unit free on every side.
bool CrossWallsAbility::RoomAt(Vector3 point) const {
    const float radius = 2 * (m_capsuleCollider ? m_capsuleCollider->Radius() : 0);
    return !Physics::CheckSphere(point, radius, GameLogic::layerBitDefault);
}

// Looks for a wall, then for its far face, by casting back from open water. Take a shark at x = 0
// facing right, of size 1, with rock from 2 to 6 and more rock at 20. The first ray hits 2, the
// second starts at 2.2 and finds 20, and the return ray starts at 19.8 and hits 6, so the exit is
// 7. With nothing further on, the return ray starts at 32, the longest jump.
void CrossWallsAbility::CheckTeleport() {
    const Handle<Transform> shark = Shark()->GetTransform();
    const Vector3 p = Flat(shark->Position());
    Vector3 d = Flat(shark->Right());
    // A direction pointing almost wholly along z flattens to nearly nothing, so it becomes zero
    // instead of being divided by its tiny length.
    d = Magnitude(d) <= kTiny ? kZero3 : Normalized(d);

    m_hit = Physics::Raycast(p, d, m_distanceToStartCrossing, kWallLayers, QueryTriggers::Ignore);
    if (!m_hit) return;
    const Handle<GameObject> wall = m_hit->collider->GetGameObject();
    if (wall->CompareTag("BreakOnCrossThrough")) {
        const Handle<Renderer> look = wall->GetComponentInChildren<Renderer>(Inactive::Include);
        const float halfWidth = look ? look->WorldBounds().extents.x : 0;
        // A cage skips the search for room. With a half width of 2 and a shark size of 1.5, the
        // exit lies 3 units past the struck face.
        m_exitPoint = Flat(m_hit->point + d * halfWidth * m_sharkSize);
        m_sharkCage = wall->GetComponent<SharkCage>();
        m_startPoint = p;
        StartCrossing(halfWidth);
        return;
    }
    if (wall->Layer() == GameLogic::layerIndexSolidEnemy) return;
    // A world bound anywhere within the longest jump refuses the crossing, even if there is open
    // water before it.
    if (Physics::Raycast(p, d, m_maxDistanceJump, GameLogic::layerBitWorldBounds, QueryTriggers::Ignore)) {
        ShowCantCrossText("IG_TEXTPULSE_TP_PLAYER_DEADEND");
        return;
    }

    const auto beyond = Physics::Raycast(m_hit->point + d * kInsideWall, d, m_maxDistanceJump,
                                         GameLogic::layerBitDefault, QueryTriggers::Ignore);
    Vector3 backOrigin = p + d * m_maxDistanceJump;
    if (beyond) {
        // Stepping back keeps the return ray from starting on the surface just found.
        backOrigin = beyond->point - d * kInsideWall;
        if (!RoomAt(backOrigin)) {
            ShowCantCrossText("IG_TEXTPULSE_TP_PLAYER_FAR");
            return;
        }
    }
    m_hit2 =
        Physics::Raycast(Flat(backOrigin), -d, m_maxDistanceJump, GameLogic::layerBitDefault, QueryTriggers::Ignore);
    if (!m_hit2) {
        ShowCantCrossText("IG_TEXTPULSE_TP_PLAYER_FAR");
        return;
    }
    const Vector3 farFace = m_hit2->point;
    const Vector3 toFace = farFace - shark->Position();
    const Vector3 toFaceUnit = Magnitude(toFace) <= kTiny ? kZero3 : Normalized(toFace);
    // The dot product of two unit vectors: a far face beside or behind the shark is no way
    // forward.
    if (Dot(shark->Right(), toFaceUnit) < kMinAhead) return;
    // The gap must be longer than the shark. With size 1, a face at 6 and rock at 6.8 leave 0.8,
    // so the crossing is dropped without a message.
    if (beyond && Distance(farFace, beyond->point) <= m_sharkSize) return;
    m_exitPoint = Flat(farFace + d * m_sharkSize);
    if (!RoomAt(m_exitPoint)) {
        ShowCantCrossText("IG_TEXTPULSE_TP_PLAYER_FAR");
        return;
    }
    m_startPoint = p;
    StartCrossing(Distance(p, m_exitPoint));
}

void CrossWallsAbility::StartCrossing(float distance) {
    EnableComponents(false);
    m_state = State::DoTeleport;
    // Keeps the speed the same for any length: at 1 second for 32 units, a crossing of 8 takes
    // 0.25 seconds.
    m_maxTeleportingTime = m_maxTeleportingTimeAtMaxDistance * distance / m_maxDistanceJump;
    m_currentTeleportingTime = 0;
    if (m_trail) m_trail->SetEnabled(true);
    if (const Handle<Camera> lens = GameCameraLens(); lens && m_transformGhostCam) {
        m_transformGhostCam->SetPosition(lens->GetTransform()->Position());
    }
    for (TargetMaterial& target : m_targetMaterials) target.m_renderer->SetSharedMaterial(target.m_targetMaterial);
    IsCrossing = true;
}

void CrossWallsAbility::DoTeleport() {
    // The clamp makes the last step land exactly on the exit point, however long the frame was. A
    // crossing with no duration gets t = 1 and ends in this same call.
    m_currentTeleportingTime = std::min(m_currentTeleportingTime + Time::Delta(), m_maxTeleportingTime);
    const float t = m_maxTeleportingTime > 0 ? Clamp01(m_currentTeleportingTime / m_maxTeleportingTime) : 1;
    const Handle<GameObject> shark = Shark();
    shark->GetTransform()->SetPosition(m_startPoint + (m_exitPoint - m_startPoint) * t);
    if (m_currentTeleportingTime < m_maxTeleportingTime) return;

    EnableComponents(true);
    m_state = State::CheckTeleport;
    StartRoutine(StopTrail());
    for (TargetMaterial& target : m_targetMaterials) target.m_renderer->SetSharedMaterial(target.m_originalMaterial);
    IsCrossing = false;
    if (m_invulnerableTimer) m_invulnerableTimer->StartInvulnerability();
    if (m_sharkCage) {
        m_sharkCage->RequestExplode(false);
        // Cleared so that a later crossing through plain rock does not burst this cage again.
        m_sharkCage = nullptr;
    }
    MissionSystem::MissionEventManager::Instance()->FirePlayerCrossWall();
    // The body is back under physics by now, so a force still acting on it would push the shark
    // away from its exit.
    if (const auto force = shark->GetComponent<engine::ConstantForce>()) {
        force->SetForce(kZero3);
        force->SetEnabled(false);
    }
}

Routine CrossWallsAbility::StopTrail() {
    co_await Seconds(kTrailLinger);
    if (m_trail) m_trail->SetEnabled(false);
}

// False begins a crossing and true ends it. The collider goes off and the body turns kinematic so
// that physics can't push the shark out of the rock. The player's layer moves from the game camera
// to the ghost camera, which keeps the shark from being drawn twice, and m_canBeDisabled blocks
// SetAbility meanwhile.
void CrossWallsAbility::EnableComponents(bool value) {
    const Handle<GameObject> shark = Shark();
    if (m_capsuleCollider) m_capsuleCollider->SetEnabled(value);
    if (m_movementControl) m_movementControl->SetEnabled(value);
    if (m_rigidBody) m_rigidBody->SetIsKinematic(!value);
    if (m_ghostCam) m_ghostCam->SetEnabled(!value);
    m_ghostCamEnabled = !value;
    m_canBeDisabled = value;
    if (const auto player = shark->GetComponent<Player>()) player->SetEnabled(value);
    if (const Handle<Camera> lens = GameCameraLens()) {
        lens->cullingMask =
            value ? lens->cullingMask | GameLogic::layerBitPlayer : lens->cullingMask & ~GameLogic::layerBitPlayer;
    }
}

// CheckTeleport can fail on frame after frame against the same wall; the flag keeps it from
// raising a new text each time until FixedUpdate sets it again.
void CrossWallsAbility::ShowCantCrossText(const std::string& id) {
    if (!m_canShowQuip) return;
    AbilityHelpers::ShowFloating(id, GetTransform()->Position(), kCrossingQuipDrift, false);
    m_canShowQuip = false;
}

}  // namespace Tarvo
