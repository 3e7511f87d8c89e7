/*
 * Draws many copies of a few meshes from one component, with one matrix and variant number for
 * each place. `PlaceBounds` keeps world boxes for as long as the object's matrix and the number of
 * places are unchanged; `Measure` widens them into rooms and gathers those into blocks of 64 for
 * `DistantPlacesInBlock`. The rooms do not follow a later move of the object: `SetCopies` and
 * `OnEnable` clear them, and the next distance test measures again. `SubmitPlace` turns one place
 * into draw calls.
 */
#include "engine/render/ScatterRenderer.h"

#include <bit>

#include "engine/core/Register.h"
#include "engine/render/DrawList.h"
#include "engine/render/Frustum.h"
#include "engine/render/PackedMesh.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

Bounds Around(const Bounds& one, const Bounds& other) {
    return Bounds::FromMinMax(glm::min(one.Min(), other.Min()), glm::max(one.Max(), other.Max()));
}

}  // namespace

REGISTER(ScatteredCopies) {}
REGISTER(ScatterRenderer) { OPTIONAL_FIELD_AS(m_copies, "copies"); }

void ScatteredCopies::SetVariants(std::vector<Variant> made, std::string_view shader) {
    variants = std::move(made);
    for (Variant& variant : variants) {
        // Leaves each variant with at least one material, which `SubmitPlace` relies on when it
        // takes the last one for spare sub-meshes.
        if (variant.materials.empty()) variant.materials.emplace_back();
        for (Ref<Material>& material : variant.materials) {
            if (!material) material = Material::Default(shader);
        }
    }
}

// `variant` is an index into `variants` and is not checked here or in `VariantAt`.
void ScatteredCopies::AddPlace(const Vector3& position, const Quaternion& rotation, const Vector3& scale,
                               uint32_t variant) {
    // The same steps as a transform's that is set so, which leave the same bits.
    places.push_back({TRS(position, Normalized(rotation), scale), variant});
}

// `copies` must not be null, as its variants are read at once.
void ScatterRenderer::SetCopies(Ref<ScatteredCopies> copies) {
    m_copies = std::move(copies);
    SetSharedMaterials(m_copies->variants.empty() ? std::vector<Ref<Material>>{}
                                                  : m_copies->variants.front().materials);
    // Other copies with the same number of places, under an unmoved object, would otherwise pass
    // the test in `PlaceBounds` and keep the old boxes.
    m_measures.places.clear();
    m_rooms.clear();
}

const ScatteredCopies::Variant& ScatterRenderer::VariantAt(size_t place) const {
    return m_copies->variants[m_copies->places[place].variant];
}

Matrix4 ScatterRenderer::PlaceToWorld(size_t place) const {
    return GetTransform()->LocalToWorld() * m_copies->places[place].toObject;
}

Bounds ScatterRenderer::Measured(size_t place) const {
    const Ref<Mesh>& mesh = VariantAt(place).mesh;
    return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(PlaceToWorld(place));
}

const std::vector<Bounds>& ScatterRenderer::PlaceBounds() const {
    const Matrix4& toWorld = GetTransform()->LocalToWorld();
    // `toWorld` starts as a zero matrix, so the first call measures even when there are no places
    // to count.
    if (m_measures.places.size() != PlaceCount() || m_measures.toWorld != toWorld) {
        m_measures.toWorld = toWorld;
        m_measures.places.clear();
        for (size_t place = 0; place < PlaceCount(); ++place) {
            const Bounds& box = m_measures.places.emplace_back(Measured(place));
            // The first box replaces what `around` held, so nothing of an earlier position remains
            // in it.
            m_measures.around = place == 0 ? box : Around(m_measures.around, box);
        }
        // With no places, the bounds shrink to a point where the object stands.
        if (PlaceCount() == 0) m_measures.around = Bounds(GetTransform()->Position(), kZero3);
    }
    return m_measures.places;
}

// Sizes the blocks by rounding up, so 130 places take three, the last with 2 bits set. Every place
// gets a room here, even one without a mesh, so a block that exists has at least one bit set and a
// room of its own.
void ScatterRenderer::Measure() const {
    m_rooms.clear();
    m_blocks.assign((PlaceCount() + kSceneryBlock - 1) / kSceneryBlock, {});
    for (size_t place = 0; place < PlaceCount(); ++place) {
        Bounds& room = m_rooms.emplace_back(PlaceBounds()[place]);
        room.extents *= kRoomToSway;
        Block& block = m_blocks[place / kSceneryBlock];
        block.room = block.measured == 0 ? room : Around(block.room, room);
        block.measured |= uint64_t{1} << (place % kSceneryBlock);
    }
}

uint64_t ScatterRenderer::DistantPlacesInBlock(size_t block, const Frustum& frustum) const {
    // Without the promise to stay put the rooms could be out of date, so no place is reported as
    // distant.
    if (!isScenery) return 0;
    if (m_rooms.size() != PlaceCount()) Measure();
    const Block& entry = m_blocks[block];
    // One test settles the whole block: all its places are reported when the joined room is out of
    // sight.
    if (!frustum.Intersects(entry.room)) return entry.measured;
    uint64_t distant = 0;
    for (uint64_t rest = entry.measured; rest != 0; rest &= rest - 1) {
        const int place = std::countr_zero(rest);
        // Place 3 of block 1 has its room at 1 * 64 + 3 = 67.
        if (!frustum.Intersects(m_rooms[block * kSceneryBlock + place])) distant |= uint64_t{1} << place;
    }
    return distant;
}

// As a `MeshRenderer` there: spare materials draw the last sub-mesh again, and spare sub-meshes take the last material.
void ScatterRenderer::SubmitPlace(DrawList& list, size_t place) const {
    const ScatteredCopies::Variant& variant = VariantAt(place);
    if (!variant.mesh) return;
    const Matrix4 toWorld = PlaceToWorld(place);
    const PackedMesh* packed = variant.mesh->Packed();
    // For a packed mesh the product applies `ToLocal` to a vertex first and the place's own matrix
    // after it.
    DrawCall call{.toWorld = packed ? toWorld * packed->ToLocal() : toWorld, .mesh = variant.mesh.Get()};
    const int materials = static_cast<int>(variant.materials.size());
    // Three materials on two sub-meshes make three calls, with sub-meshes 0, 1, 1 and materials 0,
    // 1, 2. One material on two sub-meshes makes two calls, both with material 0.
    for (int slot = 0; slot < std::max(materials, variant.mesh->SubMeshCount()); ++slot) {
        call.subMesh = std::min(slot, variant.mesh->SubMeshCount() - 1);
        call.material = variant.materials[std::min(slot, materials - 1)].Get();
        list.Add(call);
    }
}

Bounds ScatterRenderer::WorldBounds() const {
    // Called for its effect on `around`, which it brings up to date together with the boxes.
    PlaceBounds();
    return m_measures.around;
}

std::vector<Renderer::PartBox> ScatterRenderer::PartBoxes() const {
    std::vector<PartBox> boxes;
    for (size_t place = 0; place < PlaceCount(); ++place) {
        const Ref<Mesh>& mesh = VariantAt(place).mesh;
        boxes.push_back({mesh ? mesh->LocalBounds() : Bounds(), PlaceToWorld(place)});
    }
    return boxes;
}

void ScatterRenderer::Submit(DrawList& list) {
    // Adds the places in their stored order with no test against a frustum; leaving out distant
    // ones is up to a caller that uses `DistantPlacesInBlock` and `SubmitPlace` instead.
    for (size_t place = 0; place < PlaceCount(); ++place) SubmitPlace(list, place);
}

void ScatterRenderer::OnEnable() {
    m_rooms.clear();  // measured again at the next draw, as any scenery that is switched on
    Renderer::OnEnable();
}

}  // namespace engine
