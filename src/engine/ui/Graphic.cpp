/*
 * Keeps one cached mesh for each graphic and rebuilds it only when something that shaped it has
 * changed. Setters mark the mesh stale or merely tell the canvas to redraw, while CurrentMesh
 * compares rectangle, density and atlas generation and calls the subclass's BuildMesh on a
 * mismatch.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Register.h"
#include "engine/render/Material.h"
#include "engine/ui/draw/GraphicMesh.h"
#include "engine/ui/draw/UIAtlas.h"

namespace engine {

REGISTER(Graphic) {
    FIELD_AS(m_color, "color");
    OPTIONAL_FIELD_AS(m_material, "material");
    FIELD_AS(m_raycastTarget, "raycastTarget");
    FIELD_AS(m_hitInsets, "hitInsets");
}

REGISTER(HitArea) {}

// A few steps for each doubling, so that a graphic that grows or shrinks is seldom rebuilt.
float Graphic::DensityBuiltFor(float pixelsPerUnit) {
    constexpr float kStepsPerDoubling = 4;
    constexpr float kLeast = 1.0f / 8;
    constexpr float kMost = 8;
    // Rounds the logarithm to quarters, so 1.05 gives 1 and 1.1 gives about 1.19. Equal steps give
    // equal floats, which MeshIsCurrent relies on.
    return std::exp2(std::round(std::log2(Clamp(pixelsPerUnit, kLeast, kMost)) * kStepsPerDoubling) /
                     kStepsPerDoubling);
}

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::SetColor(Color color) {
    // Only a change of hue spoils the mesh; a fade leaves it in use.
    if (color.WithAlpha(1) != m_color.WithAlpha(1)) m_meshIsStale = true;
    SetDrawnField(m_color, color);
}

void Graphic::SetTint(Color tint) { SetDrawnField(m_tint, tint); }
void Graphic::SetMaterial(Ref<Material> material) {
    if (!material && !m_material) return;
    m_material = std::move(material);
    SetMeshDirty();  // a label takes its outline from the material, also when the same one is set again
    SetCanvasDirty();
}

bool Graphic::Covers(Vector2 screenPoint, const Handle<Camera>& camera) const {
    const Handle<RectTransform> transform = GetRectTransform();
    const Vector3 scale = transform->LossyScale();
    // A rectangle flattened to nothing covers no point, and its scale cannot be undone to reach
    // local space.
    if (scale.x == 0 || scale.y == 0) return false;
    const std::optional<Vector2> local = transform->ScreenToLocal(screenPoint, camera);
    return local && m_hitInsets.Shrink(transform->LocalRect()).Contains(*local);
}

bool Graphic::MeshIsCurrent(const Rect& rect, float density, int atlasGeneration) const {
    return m_mesh && !m_meshIsStale && m_mesh->rect == rect && m_mesh->pixelsPerUnit == density &&
           m_mesh->atlasGeneration == atlasGeneration;
}

const GraphicMesh& Graphic::CurrentMesh(float pixelsPerUnit) {
    const Rect rect = GetRectTransform()->LocalRect();
    const float density = DensityBuiltFor(pixelsPerUnit);
    const int generation = UIAtlas::Shared().Generation();
    const bool current = MeshIsCurrent(rect, density, generation);
    if (!m_mesh) m_mesh = std::make_unique<GraphicMesh>();
    GraphicMesh& mesh = *m_mesh;
    if (!current) {
        // Cleared before BuildMesh, so that a SetMeshDirty call made while building still counts
        // for the next time.
        m_meshIsStale = false;
        mesh.rect = rect;
        mesh.pixelsPerUnit = density;
        mesh.atlasGeneration = generation;
        // The lists must be emptied first, because builders append to them.
        mesh.vertices.clear();
        mesh.runs.clear();
        mesh.opaque.clear();
        BuildMesh(mesh);
    }
    return mesh;
}

void Graphic::AskForSpritesAhead(float pixelsPerUnit) {
    // Works on a mesh of its own, so the cached one and its stale flag stay as they were and
    // CurrentMesh still builds later.
    GraphicMesh mesh;
    mesh.rect = GetRectTransform()->LocalRect();
    mesh.pixelsPerUnit = DensityBuiltFor(pixelsPerUnit);
    mesh.atlasGeneration = UIAtlas::Shared().Generation();
    if (!MeshIsCurrent(mesh.rect, mesh.pixelsPerUnit, mesh.atlasGeneration)) BuildMesh(mesh);
}

void Graphic::ListNewGlyphs(std::vector<Glyph>& glyphs) const {
    // Rectangle and density are not compared here; a change in those alone adds nothing to the
    // list.
    if (!m_mesh || m_meshIsStale || m_mesh->atlasGeneration != UIAtlas::Shared().Generation()) ListGlyphs(glyphs);
}

void Graphic::ListNewPictures(std::vector<Texture*>& pictures) const {
    if (!m_mesh || m_meshIsStale || m_mesh->atlasGeneration != UIAtlas::Shared().Generation()) ListPictures(pictures);
}

void Graphic::OnFieldsRead() {
    UIComponent::OnFieldsRead();
    // Reading fields writes the members directly, past the setters that would have marked the
    // mesh.
    SetMeshDirty();
}

void Graphic::SetMeshDirty() {
    m_meshIsStale = true;
    SetCanvasDirty();
}

// The mesh is in local space, so moving keeps it; a new size is noticed by the rectangle
// comparison in CurrentMesh.
void Graphic::OnTransformChanged() { SetCanvasDirty(); }

}  // namespace engine
