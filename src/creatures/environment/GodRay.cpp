/*
 * Builds light shafts and light patches as meshes made in code, and keeps the in-run shafts in
 * view. Each of the three components empties its own mesh in Start and appends quads to it through
 * AddQuad. GodRayFE and CausticRays are finished after that. GodRay goes on each frame: it culls
 * itself against the screen, picks a new x when forceReposition asks for one, and keeps its top at
 * the water height.
 */
#include "creatures/environment/GodRay.h"

#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/flow/FlowManager.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "run/state/GameCamera.h"
#include "run/state/GameLogic.h"
#include "services/device/DevicePerformanceManager.h"

namespace {

using Corners = std::array<Vector3, 4>;

constexpr float kLeastLength = 10, kExtraLength = 5;
constexpr float kFarthestZ = 15;
constexpr float kFootShift = 1;
constexpr float kCullHeight = 1;  // of the screen's lower edge above the water
constexpr float kMenuTop = -0.5f, kMenuSlant = -35, kMenuTextureShift = 10;
// Cosine and sine of 0.3 radians, about 17 degrees: the tilt shared by the caustic patches.
constexpr float kPatchCos = 0.9553365f, kPatchSin = 0.29552022f;

bool IsInGame() { return Rozu::_FlowManager && Rozu::_FlowManager->State == FlowManager::EState::InGame; }

// Corners go round the quad in order, and the indices split it along the diagonal from first to
// third. They are offset by the vertices already present, so a second quad gets 4, 5, 6 and 4, 6,
// 7. Colours are left to the caller, which must add them after the positions if its shader reads
// them.
void AddQuad(MeshData& mesh, const Corners& corners, float firstU = 0) {
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    mesh.positions.insert(mesh.positions.end(), corners.begin(), corners.end());
    mesh.uvs.insert(mesh.uvs.end(), {{firstU, 0}, {firstU + 1, 0}, {firstU + 1, 1}, {firstU, 1}});
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// The assignment yields the emptied mesh data itself, so the caller fills the renderer's own mesh
// and not a copy.
MeshData& ClearedMesh(const Component& owner) { return owner.GetComponent<MeshRenderer>()->OwnMesh()->Edit() = {}; }

}  // namespace

REGISTER(GodRay) {}

void GodRay::Start() {
    const float length = kLeastLength + Random::Range(0.0f, kExtraLength);
    const float z = IsInGame() ? Random::Range(1.0f, kFarthestZ) : 0;
    const float phase = Random::Range(0.0f, 1.0f);
    const float half = (IsInGame() ? Random::Range(1.0f, 2.0f) : Random::Range(1.75f, 3.5f)) / 2;
    MeshData& mesh = ClearedMesh(*this);
    // The top edge lies at local y 0, which lets Update hang the shaft from the surface by setting
    // the transform's y alone. The foot is shifted sideways by 1, so the shaft leans a little.
    AddQuad(mesh, {{{-half, 0, z}, {half, 0, z}, {kFootShift + half, -length, z}, {kFootShift - half, -length, z}}});
    // All four corners carry the same phase in red, so it doesn't vary across the shaft.
    mesh.colors.assign(mesh.positions.size(), Color(phase, 0, 0, 1));

    m_renderer = GetComponent<MeshRenderer>();
    _Position = GetTransform()->Position();
    // Measured only once the mesh is built. UpdateCulling uses the lower edge kept here.
    godrayBounds.Set(m_renderer->WorldBounds());
    _YMin = godrayBounds.y0;
}

void GodRay::Update() {
    if (App::paused() || !GameLogic::gameCamera()) return;
    // Runs once, before the camera's initialisation is checked. As forceReposition starts out
    // true, this first placement falls within the screen.
    if (std::exchange(firstReposition, false)) RandomisePosition();
    if (!GameLogic::gameCamera()->hasInitialized() || UpdateCulling()) return;
    if (IsInGame()) {
        const bool isNear = godrayBounds.Intersects(GameCamera::keepAliveWorldBoundsFast);
        // Must come before MoveToPosition below, which clears forceReposition and would lose the
        // request.
        if (forceReposition || (!isNear && !waitUntilOnScreen)) RandomisePosition();
    }
    _Position.y = GameLogic::WaterHeight;
    MoveToPosition();
}

bool GodRay::UpdateCulling() {
    const FastBounds2D& screen = GameCamera::screenWorldBoundsFast;
    // Culled when the screen's top is below the shaft's foot, or its lower edge is more than 1
    // above the water. With water at 0 and a foot at -12, a screen top of -13 culls it, and so
    // does a lower edge of 1.5.
    const bool isCulled = _YMin > screen.y1 || screen.y0 > GameLogic::WaterHeight + kCullHeight;
    if (isCulled == _Culled) return isCulled;
    _Culled = isCulled;
    m_renderer->SetEnabled(!isCulled);
    // The request is made on going out of view, and Update serves it in the first in-game frame
    // after the shaft is back.
    if (isCulled) {
        waitUntilOnScreen = false;
        forceReposition = true;
    }
    return isCulled;
}

void GodRay::RandomisePosition() {
    const Handle<GameCamera>& camera = GameLogic::gameCamera();
    const FastBounds2D &screen = camera->ScreenWorldBounds(), &around = camera->KeepAliveWorldBounds();
    if (forceReposition) {
        _Position.x = Random::Range(screen.x0, screen.x1);
    } else if (camera->RigidBody()->Velocity().x > 0) {
        _Position.x = Random::Range(screen.x1, around.x1);
    } else {
        _Position.x = Random::Range(around.x0, screen.x0);
    }
    MoveToPosition();
}

void GodRay::MoveToPosition() {
    GetTransform()->SetPosition(_Position);
    godrayBounds.UpdateCentre(_Position);
    waitUntilOnScreen = true;
    forceReposition = false;
}

REGISTER(GodRayFE) {}

void GodRayFE::Start() {
    // Without a Rozu instance the device tier isn't checked and the shaft is built on any device.
    if (Rozu::_Instance) {
        const Tarvo::DeviceQuality tier = Tarvo::DevicePerformanceManager::Instance().DeviceQuality();
        if (tier != Tarvo::DeviceQuality::High && tier != Tarvo::DeviceQuality::Ultra) {
            return GetGameObject()->SetActive(false);
        }
    }
    // The length is drawn from 10 to 15; a length of 12 puts the foot at -12.5.
    const float foot = kMenuTop - (kLeastLength + Random::Range(0.0f, kExtraLength));
    const float z = Random::Range(-1.0f, kFarthestZ);
    const float half = Random::Range(1.0f, 2.0f);
    AddQuad(ClearedMesh(*this), {{{-half, kMenuTop, z}, {half, kMenuTop, z}, {half, foot, z}, {-half, foot, z}}},
            Random::Range(0.0f, kMenuTextureShift));
    // The quad is built upright, and the slant comes from turning the whole object.
    GetTransform()->SetRotation(Euler(0, 0, kMenuSlant));
}

REGISTER(CausticRays) {
    FIELD(_RayCount);
    FIELD(_LowerWorldX);
    FIELD(_UpperWorldX);
    FIELD(_LowerWorldY);
    FIELD(_UpperWorldY);
    FIELD(_LowerWorldZ);
    FIELD(_UpperWorldZ);
    FIELD(_SizeX);
    FIELD(_SizeY);
    FIELD(_SizeXJitter);
    FIELD(_SizeYJitter);
    FIELD(_BaseAlpha);
}

// A ray count of 0 leaves the mesh empty.
void CausticRays::Start() {
    MeshData& mesh = ClearedMesh(*this);
    for (int patch = 0; patch < _RayCount; ++patch) {
        const Vector3 centre{Random::Range(_LowerWorldX, _UpperWorldX), Random::Range(_LowerWorldY, _UpperWorldY),
                             Random::Range(_LowerWorldZ, _UpperWorldZ)};
        // Jitter only adds: a half size of 1 with a jitter of 0.5 gives patches 2 to 3 wide.
        const Vector2 half{_SizeX + Random::Range(0.0f, _SizeXJitter), _SizeY + Random::Range(0.0f, _SizeYJitter)};
        // Turns the offset by the shared tilt before adding the centre, so a patch rotates about
        // its own middle. The offset (1, 0) becomes about (0.955, 0.296).
        const auto corner = [&](float x, float y) {
            return centre + Vector3(x * kPatchCos - y * kPatchSin, y * kPatchCos + x * kPatchSin, 0);
        };
        AddQuad(mesh,
                {corner(half.x, half.y), corner(-half.x, half.y), corner(-half.x, -half.y), corner(half.x, -half.y)});
        const float phase = Random::Range(0.0f, 1.0f);
        // resize fills only the four vertices just added, so earlier patches keep their own phase.
        mesh.colors.resize(mesh.positions.size(), Color(phase, phase, _BaseAlpha, 0));
    }
}
