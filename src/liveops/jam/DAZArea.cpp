/*
 * Tests points against the zone's polygon collider and builds a temporary overlay from that same
 * polygon while the map is open. Update keeps the flag for the player's shark current, whereas
 * IsInArea answers for a given point on demand. OnMapOpened creates the tinted mesh and its
 * outline, and OnMapClosed destroys both with their object.
 */
#include "liveops/jam/DAZArea.h"

#include "engine/core/Format.h"
#include "engine/core/Register.h"
#include "engine/particles/LineRenderer.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

REGISTER(DAZArea) {
    FIELD(m_sku);
    FIELD(m_areaColor);
}

namespace {

Ref<Material> ZoneMaterial(Color color) {
    const Ref<Material> material = New<Material>("Unlit/TransparentColor");
    material->SetMainColor(color);
    material->state.queue = DAZArea::kOverlayQueue;
    return material;
}

}  // namespace

void DAZArea::Start() { m_pollyCol = GetComponent<PolygonCollider2D>(); }

void DAZArea::Update() {
    const Handle<Tarvo::Player>& shark = GameLogic::player();
    // With no shark or no collider the flag keeps its last value.
    if (!shark || !m_pollyCol) return;
    const Vector3 at = shark->position();
    m_playerIsInArea = m_pollyCol->OverlapPoint({at.x, at.y});
}

bool DAZArea::IsInArea(float x, float y) {
    // Fetched on demand, so a query also works before Start has run.
    if (!m_pollyCol) m_pollyCol = GetComponent<PolygonCollider2D>();
    return m_pollyCol && m_pollyCol->OverlapPoint({x, y});
}

void DAZArea::OnMapOpened() {
    if (!m_pollyCol) m_pollyCol = GetComponent<PolygonCollider2D>();
    if (!m_pollyCol) return;
    // Removes an overlay left from an earlier opening, so a zone has at most one.
    OnMapClosed();
    m_mapArea = GameObject::Create(Concat("MapArea", m_sku));
    m_mapArea->SetLayer(Layers::NameToLayer("MapObject"));
    m_mapArea->GetTransform()->SetPosition(GetTransform()->Position());
    m_meshRenderer = m_meshFilter = m_mapArea->AddComponent<MeshRenderer>();
    m_meshRenderer->SetSharedMesh(m_pollyCol->CreateMesh());
    m_meshRenderer->SetSharedMaterial(ZoneMaterial(m_areaColor));
    AddOutline(m_mapArea);
}

void DAZArea::AddOutline(const Handle<GameObject>& overlay) const {
    const Handle<LineRenderer> line = overlay->AddComponent<LineRenderer>();
    const std::vector<Vector2> points = m_pollyCol->Points();
    // The overlay already sits at the zone's position, so the points are taken relative to it.
    line->useWorldSpace = false;
    // The extra position closes the loop: 4 corners give 5 positions, and index 4 wraps round to
    // corner 0.
    line->SetPositionCount(static_cast<int>(points.size()) + 1);
    for (size_t index = 0; index <= points.size(); ++index)
        line->SetPosition(static_cast<int>(index), Vector3(points[index % points.size()], 0));
    line->startWidth = line->endWidth = kOutlineWidth;
    line->SetSharedMaterial(ZoneMaterial(m_areaColor.WithAlpha(1)));
}

void DAZArea::OnMapClosed() {
    if (m_mapArea) DestroyImmediate(m_mapArea);
    m_mapArea = nullptr;
}
