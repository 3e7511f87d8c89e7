/*
 * Runs the portal jump as a state machine: OpenPortal stops the shark and places the portal, and
 * Update then steps through the states by elapsed time. The ordinary path is OpenPortal,
 * EnterPortal, MoveCamera, OpenExitPortal, ExitPortal and back to None. With enough gold rush
 * left, MoveCamera goes straight to ExitPortal inside hyperspace; when the rush ends, None starts
 * the way back through ExitHyperspace and MoveCamera, which then follows the ordinary path. One
 * portal object serves as entrance and exit, and its position and direction are sent to the
 * shark's materials as the cutting plane.
 */
#include "sharks/abilities/PortalController.h"

#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "app/sound/SoundEffect.h"
#include "app/sound/SoundPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "foundation/logging/ZQ.h"
#include "foundation/physics/PhysicsOverlap.h"
#include "foundation/utilities/FastBounds2D.h"
#include "foundation/utilities/Util.h"
#include "liveops/jam/DAZManager.h"
#include "liveops/missions/MissionEventManager.h"
#include "liveops/missions/MissionEvents.h"
#include "run/areas/AreaTransitionManager.h"
#include "run/input/IPlayerInputProvider.h"
#include "run/input/InputManager.h"
#include "run/player/Player.h"
#include "run/player/PlayerMovementControl.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "services/device/PlatformUtils.h"
#include "sharks/equipment/CloakingDevice.h"
#include "ui/hud/UIHudManager.h"

namespace {

constexpr float kCameraJump = 0.05f;  // seconds the camera takes to move
constexpr float kDoublePressWindow = 2;
constexpr float kHyperspaceExitMargin = 10;
const PropertyId kPlanePosition("_PlanePosition");
const PropertyId kPlaneNormal("_PlaneNormal");
const PropertyId kCutOut("CUT_OUT");
constexpr std::array<const char*, 4> kExitGroups = {"DevadAxitPortals", "Spawners/DevadaPortals",
                                                    "Titanic_Map/TitanicPortalsDevada",
                                                    "VolcanoIsland/VolcanoPortalsDevada"};

using CameraState = GameCamera::State;

// Degrees about z, from the x axis: a facing of (0, 1) gives 90 and (-1, 0) gives 180.
float FacingAngle(Vector3 facing) { return std::atan2(facing.y, facing.x) * kRadToDeg; }

}  // namespace

REGISTER(PortalDevada) {
    FIELD(m_chance);
    FIELD(m_area);
}

REGISTER(PortalController) {
    FIELD(m_portalPrefab);
    FIELD(m_openPortalDistance);
    FIELD(m_minTimeForGoldRush);
    FIELD(m_startDesappear);
    FIELD(m_endDesappear);
    FIELD(m_maxDistancePortal);
    OPTIONAL_FIELD(m_hyperspaceEffect);
}

void PortalController::Awake() {
    std::vector<Handle<GameObject>> groups;
    const Handle<GameObject> main = GameObject::Find(kExitGroups[0]);
    // The first two names stand for one group; the second is looked up only when the first is
    // absent.
    groups.push_back(main ? main : GameObject::Find(kExitGroups[1]));
    groups.push_back(GameObject::Find(kExitGroups[2]));
    groups.push_back(GameObject::Find(kExitGroups[3]));
    m_startPoint = Util::FindSubObjectTransform(GetTransform(), "StartPoint");
    const Ref<SharkStats> stats = App::sharkStats() ? App::sharkStats() : SharkStats::OfRoot();
    const SharkType shark = stats ? stats->currentShark : SharkType::reef;
    if (shark == SharkType::devada) {
        s_instance = this;
        m_shaderPositionId = kPlanePosition.Index();
        m_shaderPlaneId = kPlaneNormal.Index();
    } else {
        // The evolved vevarara jumps between the same exits.
        if (shark != SharkType::vevararaEvolved) {
            for (const Handle<GameObject>& group : groups) Destroy(group);
        }
        // With another shark the component removes itself and s_instance is left unset, so callers
        // of Instance() must expect null.
        Destroy(this);
    }
    m_portalIsInUse = false;
}

void PortalController::OnDestroy() {
    // A controller that never became the instance must not clear the one that did.
    if (s_instance == this) s_instance = nullptr;
}

// Done once, on the first opening. The two distances are multiplied in place, so a second run
// would scale them twice; m_cutOutReady prevents that.
void PortalController::SetUpCutOut() {
    m_player = GameLogic::player();
    if (const Handle<Transform> body = Util::FindSubObjectTransform(m_player->GetTransform(), "devada")) {
        m_renderers = body->GetComponentsInChildren<Renderer>(Inactive::Include);
    }
    for (const Handle<Renderer>& renderer : m_renderers) {
        for (const Ref<Material>& material : renderer->OwnMaterials()) material->EnableKeyword(kCutOut);
    }
    const float scale = m_player->GetTransform()->LocalScale().x;
    m_startDesappear *= scale;
    m_endDesappear *= scale;
    // The length the shark must travel for its whole body to pass the plane. The defaults 1.7 and
    // -8.7 give 10.4 at scale 1 and 15.6 at scale 1.5. Later placements and speeds are built on
    // it.
    m_desappearSize = std::abs(m_startDesappear - m_endDesappear);
    m_portalPoint = Util::FindSubObjectTransform(m_player->GetTransform(), "PortalPoint");
    m_cutOutReady = true;
}

void PortalController::OpenPortal() {
    if (!m_cutOutReady) SetUpCutOut();
    if (!m_player || m_player->isDead()) return;
    if (m_player->IsCloaking() && m_player->CloakingDev) m_player->CloakingDev->DisableDevice();

    // Kept for SearchExit, which looks for exits around this point even after a stay in
    // hyperspace, and falls back to it when there are none.
    m_posOrigin = m_player->position();
    m_player->PrepareEnterCinematic();
    // Off for the passage, so the shark can be moved through the portal without collisions;
    // UpdateExitPortal turns it on again outside a gold rush.
    m_player->CachedCollider()->SetEnabled(false);
    m_currentArea = AreaTransitionManager::Instance()->currentArea();
    // Decided once, here, and kept for the whole trip. A rush of 10 s with 6 s gone leaves 4, more
    // than the default 3, so the trip goes to hyperspace; with exactly 3 left it does not.
    m_isGoldRush =
        m_player->IsGoldRush && m_player->GoldRushDuration() - m_player->GoldRushTimer() > m_minTimeForGoldRush;
    if (UIHudManager::Instance()) UIHudManager::Instance()->SetAbilityAmount(0);
    // The instance is made on the first opening and then only shown, hidden and moved, so the
    // prefab handle can be dropped.
    if (!m_portalInstance) {
        m_portalInstance = Instantiate(m_portalPrefab);
        m_portalInstance->SetActive(false);
        m_portalPrefab = nullptr;
    }

    Vector3 facing = m_player->GetTransform()->Right();
    facing.z = 0;
    const Vector3 from = m_portalPoint ? m_portalPoint->Position() : m_player->position();
    float distance = m_openPortalDistance;
    // A wall nearer than the opening distance pulls the portal back to it: with a hit at 3.2 the
    // portal stands 3.2 ahead instead of 5.
    if (const auto wall = Physics::Linecast(from, from + facing * distance, GameLogic::layerBitDefault)) {
        distance = wall->distance;
    }
    m_portalInstance->GetTransform()->SetPositionAndRotation(from + facing * distance,
                                                             Euler(0, 0, FacingAngle(facing)));
    ShowPortal(true);

    // A force left on would push the shark again after StopShark, while it waits for the portal to
    // open.
    if (m_player->ConstantForce) {
        m_player->ConstantForce->SetEnabled(false);
        m_player->ConstantForce->SetForce(kZero3);
    }
    StopShark();
    m_player->SetAction(false);
    Enter(EState::OpenPortal);
    if (App::soundPlayer())
        App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_portal_open, m_player->position());
    Tarvo::MissionSystem::MissionEventManager::Instance()->EventFired(Tarvo::MissionSystem::CreatePortalMissionEvent());
    // Lasts until EndGodMode in UpdateExitPortal, whether the shark comes out in the level or in
    // hyperspace.
    m_player->IsGodMode = true;
    m_portalIsInUse = true;
}

void PortalController::Update() {
    // m_player is first set by SetUpCutOut, so before the first opening only the input is polled;
    // OpenPortal called from there fills it in.
    if (App::paused() || !m_player) {
        if (!App::paused() && m_state == EState::None) CheckGamepadAndRemote();
        return;
    }
    m_stateTime += Time::Delta();
    switch (m_state) {
        case EState::None:
            // In hyperspace this state is the stay itself: no new portal can be asked for, and the
            // end of the gold rush starts the way back.
            if (!InHyperspace()) {
                CheckGamepadAndRemote();
            } else if (!m_player->IsGoldRush) {
                StartExitFromHyperspace();
            }
            break;
        case EState::OpenPortal: Approach(true); break;
        case EState::EnterPortal: UpdateEnterPortal(); break;
        case EState::MoveCamera: UpdateMoveCamera(); break;
        case EState::ExitHyperspace: UpdateExitHyperspace(); break;
        case EState::OpenExitPortal: Approach(false); break;
        case EState::ExitPortal: UpdateExitPortal(); break;
        case EState::ClosePortal: break;
    }
    // Follows the camera in x and y but keeps its own depth.
    if (InHyperspace() && m_hyperspaceEffect && GameLogic::gameCamera()) {
        const Vector3 camera = GameLogic::gameCamera()->GetTransform()->Position();
        const Vector3 effect = m_hyperspaceEffect->Position();
        m_hyperspaceEffect->SetPosition({camera.x, camera.y, effect.z});
    }
}

bool PortalController::InHyperspace() const {
    return AreaTransitionManager::Instance()->currentArea() == Area::Hyperspace;
}

// The timer restarts with the state, since the timed states measure their wait from zero. Code
// that sets m_state directly has to reset m_stateTime itself, as UpdateMoveCamera does.
void PortalController::Enter(EState state) {
    m_state = state;
    m_stateTime = 0;
}

void PortalController::SetCameraState(int state) {
    if (GameLogic::gameCamera()) GameLogic::gameCamera()->m_state = static_cast<CameraState>(state);
}

void PortalController::ShowPortal(bool show) { m_portalInstance->SetActive(show); }

void PortalController::StopShark() {
    m_player->SetVelocity(kZero3);
    m_player->cachedRigidbody()->SetAngularVelocity(kZero3);
}

// The plane is given by a point and a normal. Callers pass the portal's right on the way in and
// its opposite on the way out, which swaps the side being cut. It must be sent again after the
// portal moves, because the materials hold only the values last set.
void PortalController::SendPlane(Vector3 position, Vector3 normal) {
    m_planePosition = position;
    m_planeNormal = normal;
    for (const Handle<Renderer>& renderer : m_renderers) {
        if (!renderer) continue;
        for (const Ref<Material>& material : renderer->OwnMaterials()) {
            material->SetVector(kPlanePosition, position);
            material->SetVector(kPlaneNormal, normal);
        }
    }
}

void PortalController::ShowSeaMotion(bool show) {
    if (m_seamotion1) m_seamotion1->SetActive(show);
    if (m_seamotion2) m_seamotion2->SetActive(show);
}

void PortalController::Approach(bool entering) {
    if (m_stateTime < OPEN_PORTAL_MAX_TIME) return;
    Enter(entering ? EState::EnterPortal : EState::ExitPortal);
    const Handle<Transform> portal = m_portalInstance->GetTransform();
    const Vector3 facing = m_player->GetTransform()->Right();
    // Aims one body length past the portal and doubles the distance, to cover it in the half
    // second of ENTER_PORTAL_MAX_TIME. Entering with the portal 5 ahead and a size of 10.4 gives
    // 15.4 units at 30.8 a second. Leaving, the shark starts one length behind, so it is 20.8
    // units at 41.6. A change to that time needs a matching factor here.
    m_player->SetVelocity((portal->Position() - m_player->position() + facing * m_desappearSize) * 2.0f);
    SetCameraState(static_cast<int>(CameraState::cinematic));
    SendPlane(portal->Position(), portal->Right());
}

void PortalController::UpdateEnterPortal() {
    if (m_stateTime < ENTER_PORTAL_MAX_TIME) return;
    Enter(EState::MoveCamera);
    StopShark();
    const Handle<Transform> portal = m_portalInstance->GetTransform();
    if (m_isGoldRush) {
        AreaTransitionManager::Instance()->EnterArea(Area::Hyperspace);
        // Looked up on the first visit and kept for later ones.
        if (!m_hyperSpace) {
            m_hyperSpace = GameObject::Find("HyperSpace");
            m_seamotion1 = GameObject::Find("sfx_part_seamotion_ingame_regular");
            m_seamotion2 = GameObject::Find("sfx_part_seamotion_ingame_watercurrent");
        }
        ShowSeaMotion(false);
        m_player->ActivateSnakeMovement(false);
        m_player->GetTransform()->SetRotation(kIdentity);
        if (m_startPoint) m_player->GetTransform()->SetPosition(m_startPoint->Position());
        // The portal goes one body length ahead of the shark, which puts the shark wholly behind
        // the plane until it swims out.
        portal->SetPositionAndRotation(m_player->position() + m_player->GetTransform()->Right() * m_desappearSize,
                                       kIdentity);
        SendPlane(portal->Position(), -portal->Right());
    } else {
        SearchExit();
    }
    // Hidden while the camera jumps; UpdateMoveCamera shows it again at its new place.
    ShowPortal(false);
    SetCameraState(static_cast<int>(CameraState::ahead));
    if (const Handle<GameCamera>& camera = GameLogic::gameCamera()) {
        camera->Snap();
        camera->ForceUpdate();
    }
}

void PortalController::UpdateMoveCamera() {
    const Handle<Transform> portal = m_portalInstance->GetTransform();
    SendPlane(portal->Position(), -portal->Right());
    // The jump gets this short time before the shark is placed, because the hyperspace branch
    // reads the camera's view bounds and needs those of the new place.
    if (m_stateTime < kCameraJump) return;
    m_stateTime = 0;
    SetCameraState(static_cast<int>(CameraState::cinematic));
    if (m_isGoldRush && m_hyperSpace) {
        const FastBounds2D& view = GameLogic::gameCamera()->ScreenWorldBounds();
        const Vector3 at = m_player->position();
        // The portal stands on the left edge of the view and the shark one length outside it. With
        // the edge at -20, a size of 10.4 and the hyperspace object at 0, the shark starts at
        // -30.4, aims at -5.2 and gets 50.4 units a second.
        portal->SetPositionAndRotation({view.x0, at.y, at.z}, kIdentity);
        m_player->GetTransform()->SetPosition({view.x0 - m_desappearSize, at.y, at.z});
        const Vector3 target = m_hyperSpace->GetTransform()->Position() - Vector3(m_desappearSize / 2, 0, 0);
        m_player->SetVelocity((target - m_player->position()) * 2.0f);
        // OpenExitPortal is skipped because the exit velocity has just been set; in the other
        // branch Approach sets it after its wait.
        m_state = EState::ExitPortal;
        m_player->ActivateSnakeMovement(true);
        if (UIHudManager::Instance()) UIHudManager::Instance()->HideAbilityButton(true);
    } else {
        m_state = EState::OpenExitPortal;
        m_player->GetTransform()->SetPosition(m_exitPortalPos - m_player->GetTransform()->Right() * m_desappearSize);
        if (App::soundPlayer())
            App::soundPlayer()->PlaySoundEffectAtPos(SoundEffect::sfx_portal_out, m_player->position());
    }
    SendPlane(portal->Position(), -portal->Right());
    ShowPortal(true);
}

void PortalController::UpdateExitPortal() {
    const Handle<Transform> portal = m_portalInstance->GetTransform();
    if (DAZManager::BeingPlayed()) App::gameLogic()->OnExitWaterHeight();
    SendPlane(portal->Position(), -portal->Right());
    // SearchExit switched the shark's object off so that it stayed unseen during the camera jump.
    if (!m_player->GetGameObject()->ActiveSelf()) m_player->GetGameObject()->SetActive(true);
    if (!m_player->IsGoldRush) m_player->CachedCollider()->SetEnabled(true);
    if (m_stateTime < ENTER_PORTAL_MAX_TIME) return;

    Enter(EState::None);
    // A zero normal ends the crossing; no plane is sent again until the next one.
    SendPlane(m_planePosition, kZero3);
    m_player->PrepareExitCinematic();
    m_player->ActivateSnakeMovement(true);
    // The crossing speed is far above swimming speed and would otherwise carry on once control
    // returns.
    StopShark();
    m_player->MovementControl()->MoveTowardsVelocity(kZero3, true);
    ShowPortal(false);
    if (m_isGoldRush) {
        if (App::soundPlayer() && GameLogic::gameCamera()) {
            App::soundPlayer()->PlaySoundEffectFromSource(SoundEffect::sfx_hyperspace_music,
                                                          GameLogic::gameCamera()->jingleSource());
        }
        Tarvo::MissionSystem::MissionEventManager::Instance()->EventFired(
            Tarvo::MissionSystem::EnterHyperSpaceMissionEvent());
        // The collider stays off for the stay in hyperspace; the ordinary exit at the end of the
        // trip turns it on.
        m_player->CachedCollider()->SetEnabled(false);
    } else {
        ShowSeaMotion(true);
        Tarvo::MissionSystem::MissionEventManager::Instance()->EventFired(
            Tarvo::MissionSystem::ExitPortalMissionEvent());
        if (UIHudManager::Instance()) UIHudManager::Instance()->HideAbilityButton(false);
        // Cleared only here, so a trip through hyperspace counts as one use from the opening to
        // the return to the level.
        m_portalIsInUse = false;
    }
    m_player->EndGodMode();
}

void PortalController::StartExitFromHyperspace() {
    const FastBounds2D& view = GameLogic::gameCamera()->ScreenWorldBounds();
    const float depth = m_hyperSpace ? m_hyperSpace->GetTransform()->Position().z : 0;
    const Handle<Transform> portal = m_portalInstance->GetTransform();
    portal->SetPosition({view.x1 + kHyperspaceExitMargin, m_player->position().y, depth});
    ShowPortal(true);
    m_player->PrepareEnterCinematic();
    m_player->SetAction(false);
    m_player->CachedCollider()->SetEnabled(false);
    // Aims two body lengths past a portal that lies 10 beyond the right edge of the view. With the
    // edge at 20 and a size of 10.4 the portal is at 30 and the target at 50.8, so a shark at 0
    // gets 101.6 units a second.
    m_player->SetVelocity((portal->Position() + Vector3(2 * m_desappearSize, 0, 0) - m_player->position()) * 2.0f);
    Enter(EState::ExitHyperspace);
    SetCameraState(static_cast<int>(CameraState::cinematic));
}

void PortalController::UpdateExitHyperspace() {
    const Handle<Transform> portal = m_portalInstance->GetTransform();
    SendPlane(portal->Position(), portal->Right());
    if (m_stateTime < ENTER_PORTAL_MAX_TIME) return;
    Enter(EState::MoveCamera);
    SearchExit();
    // Must be cleared before MoveCamera runs, or that state would send the shark back into
    // hyperspace instead of to the exit just found.
    m_isGoldRush = false;
    StopShark();
    SetCameraState(static_cast<int>(CameraState::ahead));
    if (GameLogic::gameCamera()) GameLogic::gameCamera()->Snap();
    AreaTransitionManager::Instance()->EnterArea(m_currentArea);
}

// Picks an exit, then moves both shark and portal there. An exit must be in range of the opening
// point, belong to the area the shark left and, if it lies above the water, be reachable with a
// jet pack.
void PortalController::SearchExit() {
    Tarvo::PhysicsOverlap& overlap = Tarvo::PhysicsOverlapCache::Instance();
    overlap.OverlapSphere(m_posOrigin, m_maxDistancePortal, 1 << GameLogic::layerIndexEnvironmentCollider);
    std::vector<Handle<Collider>> eligible;
    std::vector<Handle<Collider>> candidates;
    for (const Handle<Collider>& collider : overlap.GetColliders().ToList()) {
        const Vector3 at = collider->GetTransform()->Position();
        if (at.y > GameLogic::WaterHeight && !m_player->hasJetPack()) continue;
        const auto exit = collider->GetComponent<PortalDevada>();
        if (!exit || exit->m_area != m_currentArea) continue;
        // Each exit gets a draw of its own: 0.3 passes a chance of 0.5 but not one of 0.25.
        const float draw = Random::Value();
        candidates.push_back(collider);
        if (draw < exit->m_chance) eligible.push_back(collider);
    }
    // The choice among exits that passed their draw is even. If none passed, the first candidate
    // is taken whatever its chance, so a chance of 0 makes an exit a last resort and does not rule
    // it out.
    if (!eligible.empty()) {
        m_exitPortalPos = eligible[Random::Range(0, static_cast<int>(eligible.size()))]->GetTransform()->Position();
    } else if (!candidates.empty()) {
        m_exitPortalPos = candidates.front()->GetTransform()->Position();
    } else {
        m_exitPortalPos = m_posOrigin;  // the shark comes back where it opened the portal
        ZQ::Portals.Error("PortalDevada: No exit portals found.");
    }
    const bool facesRight = m_player->GetTransform()->Right().x >= 0;
    // The tilt is dropped, leaving the shark level. Its half turn about y and the portal's about z
    // both point right along -x, so the two still agree on the direction of exit.
    m_player->GetTransform()->SetRotation(facesRight ? kIdentity : Euler(0, 180, 0));
    m_player->ActivateSnakeMovement(false);
    m_player->GetTransform()->SetPosition(m_exitPortalPos);
    m_portalInstance->GetTransform()->SetPositionAndRotation(m_exitPortalPos, Euler(0, 0, facesRight ? 0 : 180));
    m_player->GetGameObject()->SetActive(false);
}

void PortalController::CheckGamepadAndRemote() {
    const Handle<UIHudManager> hud = UIHudManager::Instance();
    if (PlatformUtils::hack_ignoreJoystick || !hud || !hud->IsAbilityAvailable() ||
        PlatformUtils::Instance().mIgnoreJoystickControl) {
        return;
    }
    const Handle<InputManager> input = InputManager::Instance();
    if (!input) return;
    if (!input->IsRemote) {
        if (input->IsUltraSkill()) OpenPortal();
        return;
    }
    if (m_tapsDone > 0) {
        // Unscaled, so slow motion does not stretch the time allowed between presses.
        m_tapsTime += Time::UnscaledDelta();
        if (m_tapsTime > kDoublePressWindow) {
            m_tapsDone = 0;
            m_tapsTime = 0;
        }
    }
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    m_oldTapPos = m_tapPos;
    m_tapPos = shark && shark->PlayerInputProvider && shark->PlayerInputProvider->IsBoosting();
    // Only the frame on which boosting begins counts as a press. Readings of off, on, on, off, on
    // make two presses, and the second opens the portal; a held button counts once.
    if (!m_tapPos || m_oldTapPos) return;
    if (++m_tapsDone >= 2) {
        m_tapsDone = 0;
        OpenPortal();
    }
}
