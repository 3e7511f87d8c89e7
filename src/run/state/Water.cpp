/*
 * Builds a flat grid for the sea's surface, then keeps it near the camera and at the run's water
 * height. Awake fills the vertex and index arrays, Start copies them into the mesh, and Update
 * moves the object from its own stored position. Area changes swap the texture, and the triggers
 * at the end pass cave water heights to the game logic, whose height Update follows.
 */
#include "run/state/Water.h"

#include "app/boot/App.h"
#include "engine/core/Random.h"
#include "engine/core/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/extensions/MathExtensions.h"
#include "run/areas/AreaListeners.h"
#include "run/state/GameLogic.h"

namespace Tarvo {
namespace {

// The z of the first row, in front of the play plane at z 0.
constexpr int kFrontZ = -3;
constexpr float kUvPerCell = 0.5f;
constexpr float kWaterPosGain = 100;

}  // namespace

REGISTER(Water::AreaWaterInfo) {
    FIELD(m_area);
    FIELD(m_texture);
}

REGISTER(Water) {
    FIELD(NumVertsPerRow);
    FIELD(NumVertsPerCol);
    FIELD(CellSpacing);
    OPTIONAL_FIELD(copyFrom);
    FIELD(m_areaWaterInfos);
}

// Cells are one fewer than vertices each way: the default 2 by 2 grid with a spacing of 4 has one
// cell, a width of 4, four vertices and two triangles.
void Water::Awake() {
    _NumCellsPerRow = NumVertsPerRow - 1;
    _NumCellsPerCol = NumVertsPerCol - 1;
    _Width = CellSpacing * _NumCellsPerRow;
    _Depth = CellSpacing * _NumCellsPerCol;
    _NumVertices = NumVertsPerRow * NumVertsPerCol;
    _NumTriangles = 2 * _NumCellsPerRow * _NumCellsPerCol;
    BuildVertices();
    BuildTriangles();
    if (const Handle<MeshRenderer> renderer = GetComponent<MeshRenderer>()) {
        m_waterMaterial = renderer->OwnMaterial();
        // A strip mirrored by a negative x scale gets its texture tiling negated as well, so the
        // two flips cancel out.
        const Vector2 mirror(Sign(GetTransform()->LocalScale().x), 1);
        m_waterMaterial->SetMainTextureScale(m_waterMaterial->MainTextureScale() * mirror);
    }
}

// Rows start in front of the play plane, so a spacing of 3 or less would reach past the depth only with more rows than
// there are: the grid is always NumVertsPerRow by NumVertsPerCol.
void Water::BuildVertices() {
    _Vertices.reserve(_NumVertices);
    _UV.reserve(_NumVertices);
    _Colours.reserve(_NumVertices);
    float phase = 0;  // of the wave, carried in the red so that it varies along the strip
    for (int row = 0; row < NumVertsPerCol; ++row) {
        const int z = kFrontZ + row * CellSpacing;
        for (int column = 0; column < NumVertsPerRow; ++column) {
            // The halving is done in whole numbers, so an odd width sits off centre: with two
            // vertices and a spacing of 5, x runs from -2 to 3.
            _Vertices.emplace_back(-(_Width / 2) + column * CellSpacing, 1, z);
            _UV.push_back(Vector2(column, row) * kUvPerCell);
            // Green is 0 only for a row lying exactly on z 0. A spacing of 3 has one, at the
            // second row; a spacing of 4 goes from -3 to 1 and has none.
            _Colours.emplace_back(std::sin(phase), z == 0 ? 0 : 1, 1, 0);
            phase += 0.01f + Random::Range(0.01f, 0.02f);
        }
        phase += 0.3f + Random::Range(0.1f, 1.4f);
    }
    _UV2 = _UV;
}

void Water::BuildTriangles() {
    // With no vertices in one direction the triangle count can be negative, which would turn into
    // a huge size here.
    _Indices.reserve(3 * std::max(_NumTriangles, 0));
    for (int row = 0; row < _NumCellsPerCol; ++row) {
        for (int column = 0; column < _NumCellsPerRow; ++column) {
            // With three vertices in a row, the cell at row 0, column 1 has near 1 and far 4,
            // giving triangles 1, 2, 4 and 4, 2, 5. Both wind the same way.
            const uint32_t near = row * NumVertsPerRow + column;
            const uint32_t far = near + NumVertsPerRow;
            _Indices.insert(_Indices.end(), {near, near + 1, far, far, near + 1, far + 1});
        }
    }
}

void Water::Start() {
    _Position = GetTransform()->Position();
    if (const Handle<MeshRenderer> renderer = GetComponent<MeshRenderer>()) {
        // A strip may show another's grid instead of its own. The source's Awake must have run by
        // now, or its arrays are still empty.
        const Water& source = copyFrom ? *copyFrom : *this;
        _Mesh = renderer->OwnMesh();
        _Mesh->Clear();
        MeshData& mesh = _Mesh->Edit();
        mesh.positions = source._Vertices;
        mesh.indices = source._Indices;
        mesh.colors.assign(source._Colours.begin(), source._Colours.end());
        mesh.uvs = source._UV;
    }
    if (!m_areaWaterInfos.empty()) ListenToArea({this, &Water::HandleCurrentAreaChanged});
}

// An area without an entry leaves the current texture in place.
void Water::HandleCurrentAreaChanged(Area area) {
    const auto info = std::ranges::find(m_areaWaterInfos, area, &AreaWaterInfo::m_area);
    if (info != m_areaWaterInfos.end() && m_waterMaterial) m_waterMaterial->SetMainTexture(info->Texture());
}

void Water::Update() {
    if (!GameLogic::gameVantorCamera()) return;
    const float tile = std::abs(GetTransform()->LocalScale().x) * static_cast<float>(_Width);
    const float cameraX = GameLogic::gameVantorCamera()->GetTransform()->Position().x;
    // A strip a whole tile or more away jumps by two tiles: with a tile of 100, a strip at 0 and
    // the camera at 130, it moves to 200. A tile of zero would never close the gap, and the loops
    // would not end.
    if (tile > 0) {
        while (cameraX - _Position.x <= -tile) _Position.x -= 2 * tile;
        while (cameraX - _Position.x >= tile) _Position.x += 2 * tile;
    }
    if (!MathExtensions::AreEpsilonEquals(_Position.y, GameLogic::WaterHeight)) {
        // Sent only when the height changes, and far overshot on purpose by the gain: a change
        // from 10 to 12 sends 10 + 2 * 100 = 210. Storing the new height afterwards keeps this
        // from repeating on the next frame.
        Shader::Globals().SetFloat(WaterPos, LerpUnclamped(_Position.y, GameLogic::WaterHeight, kWaterPosGain));
        _Position.y = GameLogic::WaterHeight;
    }
    GetTransform()->SetPosition(_Position);
}

}  // namespace Tarvo

REGISTER(WaterHeightTrigger) { FIELD(m_waterHeight); }

// The collider is not examined, so whatever sets off the trigger changes the water height.
void WaterHeightTrigger::OnTriggerEnter(Handle<Collider>) { App::gameLogic()->OnEnterSunkenCave(m_waterHeight); }

void WaterHeightTrigger::OnTriggerExit(Handle<Collider>) { App::gameLogic()->OnExitWaterHeight(); }
