/*
 * Keeps the list of enabled renderers, tests the scenery among them against a frustum cheaply, and
 * settles which material each slot shows. Three lists move together: the renderers, a room for
 * each, and a block for each 64 places; `OnEnable` and `OnDisable` keep them in step. Rooms are
 * measured when a distance test first needs them, and a change in a block marks it stale so that
 * the next test rebuilds it. For materials, a slot's own one comes before the shared one, and the
 * default stands in where neither is set.
 */
#include "engine/render/Renderer.h"

#include <bit>

#include "engine/core/Register.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

std::vector<Renderer*>& EnabledRenderers() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

/// One for each enabled renderer: the room that scenery stays in, once it has been measured.
std::vector<std::optional<Bounds>>& SceneryRooms() {
    static std::vector<std::optional<Bounds>> rooms;
    return rooms;
}

/// The measured scenery of a run of `Renderer::kSceneryBlock` places in the list, and a room round all of it. Scenery
/// is made region by region, so neighbours in the list are mostly neighbours in the sea, and a whole block out of
/// sight is passed over with one test.
struct SceneryBlock {
    uint64_t measured = 0;  // a bit for each place
    Bounds room;
    bool stale = true;
};

std::vector<SceneryBlock>& SceneryBlocks() {
    static std::vector<SceneryBlock> blocks;
    return blocks;
}

// An index whose block does not exist yet is ignored, so the blocks must be fitted to the list
// first.
void MarkStale(size_t index) {
    std::vector<SceneryBlock>& blocks = SceneryBlocks();
    if (index / Renderer::kSceneryBlock < blocks.size()) blocks[index / Renderer::kSceneryBlock].stale = true;
}

// Rounds up, so 65 places take two blocks. A block added here starts out stale.
void FitBlocksToList() {
    SceneryBlocks().resize((SceneryRooms().size() + Renderer::kSceneryBlock - 1) / Renderer::kSceneryBlock);
}

/// Measures scenery that has not been yet, which happens when it is first drawn.
const std::optional<Bounds>& RoomAt(size_t index) {
    std::optional<Bounds>& room = SceneryRooms()[index];
    // A renderer that is not scenery keeps an empty room and is asked again on later calls. Once
    // measured, a room stays until the renderer leaves the list, even if `isScenery` is switched
    // off.
    if (!room && EnabledRenderers()[index]->isScenery) {
        room = EnabledRenderers()[index]->WorldBounds();
        room->extents *= Renderer::kRoomToSway;
        MarkStale(index);
    }
    return room;
}

void Refresh(SceneryBlock& block, size_t first, size_t end) {
    // Starting afresh lets the room shrink when a renderer has left. It also sets `stale` again,
    // which is why that is cleared at the end.
    block = {};
    for (size_t index = first; index < end; ++index) {
        const std::optional<Bounds>& room = SceneryRooms()[index];
        if (!room) continue;
        // The first room found replaces the default one instead of being joined to it, which would
        // stretch the block towards a box that belongs to nothing.
        block.room = block.measured == 0 ? *room
                                         : Bounds::FromMinMax(glm::min(block.room.Min(), room->Min()),
                                                              glm::max(block.room.Max(), room->Max()));
        block.measured |= uint64_t{1} << (index - first);
    }
    block.stale = false;
}

}  // namespace

REGISTER(Renderer) {
    FIELD_AS(m_materials, "materials");
    FIELD_AS(m_ownMaterials, "ownMaterials");
    FIELD(sortingOrder);
    FIELD(isScenery);
}

// Handles slots past the end as well as empty ones. One default material is made at first need and
// serves all such slots of this renderer.
const Ref<Material>& Renderer::SharedAt(size_t slot) const {
    if (slot < m_materials.size() && m_materials[slot]) return m_materials[slot];
    if (!m_defaultMaterial) m_defaultMaterial = Material::Default(DefaultShader());
    return m_defaultMaterial;
}

const Ref<Material>& Renderer::ShownAt(size_t slot) const {
    return slot < m_ownMaterials.size() && m_ownMaterials[slot] ? m_ownMaterials[slot] : SharedAt(slot);
}

Ref<Material> Renderer::OwnAt(size_t slot) {
    // Held by value because the resize below can move the very entry that `ShownAt` refers to.
    Ref<Material> material = ShownAt(slot);
    // The mark tells this renderer's copy from a material it was merely given, or one copied for
    // another renderer, so repeated calls return the same copy.
    if (material->m_copiedFor != InstanceId()) {
        material = material->Copy();
        material->m_copiedFor = InstanceId();
    }
    // Grows an empty list to the number of shared slots. The new entries are null and go on
    // showing their shared materials.
    m_ownMaterials.resize(MaterialCount());
    return m_ownMaterials[slot] = material;
}

int Renderer::MaterialCount() const {
    // Once there are own materials their number decides: three shared ones and a list of one own
    // material make a count of 1. With neither there is still one slot, for the default.
    return static_cast<int>(m_ownMaterials.empty() ? std::max<size_t>(m_materials.size(), 1) : m_ownMaterials.size());
}

const Material& Renderer::ShownMaterial(int slot) const { return *ShownAt(slot); }

Ref<Material> Renderer::SharedMaterial() const { return SharedAt(0); }

std::vector<Ref<Material>> Renderer::SharedMaterials() const {
    std::vector<Ref<Material>> materials{SharedAt(0)};
    for (size_t slot = 1; slot < m_materials.size(); ++slot) materials.push_back(SharedAt(slot));
    return materials;
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    if (m_materials.empty()) m_materials.emplace_back();
    m_materials.front() = std::move(material);
    DropOwnMaterial();
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
    m_materials = std::move(materials);
    m_ownMaterials.clear();
}

Ref<Material> Renderer::OwnMaterial() { return OwnAt(0); }

std::vector<Ref<Material>> Renderer::OwnMaterials() {
    for (int slot = 0; slot < MaterialCount(); ++slot) OwnAt(slot);
    return m_ownMaterials;
}

void Renderer::SetOwnMaterial(Ref<Material> material) {
    m_ownMaterials.resize(MaterialCount());
    m_ownMaterials.front() = std::move(material);
}

void Renderer::SetOwnMaterials(std::vector<Ref<Material>> materials) { m_ownMaterials = std::move(materials); }

void Renderer::DropOwnMaterial() {
    // Clears the entry but keeps the list's length, so the other slots and `MaterialCount` stay as
    // they are.
    if (!m_ownMaterials.empty()) m_ownMaterials.front() = nullptr;
}

bool Renderer::IsVisible() const {
    return IsActiveAndEnabled() && std::ranges::any_of(Camera::All(), [this](const Handle<Camera>& camera) {
               return IsSeenBy(*camera, camera->CalculateFrustum());
           });
}

bool Renderer::IsSeenBy(const Camera& camera, const Frustum& frustum) const {
    return camera.SeesLayer(GetGameObject()->Layer()) && frustum.Intersects(WorldBounds());
}

const std::vector<Renderer*>& Renderer::AllEnabled() { return EnabledRenderers(); }

bool Renderer::IsDistantScenery(size_t index, const Frustum& frustum) {
    const std::optional<Bounds>& room = RoomAt(index);
    return room && !frustum.Intersects(*room);
}

uint64_t Renderer::DistantSceneryInBlock(size_t block, const Frustum& frustum) {
    const size_t first = block * kSceneryBlock;
    const size_t end = std::min(first + kSceneryBlock, SceneryRooms().size());
    // Shifting a 64-bit value by 64 is undefined, so a full block is handled apart. A last block
    // of 3 places gives (1 << 3) - 1 = 7.
    const uint64_t everyPlace = end - first == kSceneryBlock ? ~uint64_t{0} : (uint64_t{1} << (end - first)) - 1;
    SceneryBlock& entry = SceneryBlocks()[block];
    // Places without a room are tried again, since `isScenery` may have been set after the last
    // test. A block that mixes in other renderers therefore pays for this loop on each call.
    if (entry.stale || entry.measured != everyPlace) {
        for (size_t index = first; index < end; ++index) RoomAt(index);
    }
    // Comes after the loop above, whose new measurements mark this same block stale.
    if (entry.stale) Refresh(entry, first, end);
    if (entry.measured == 0 || !frustum.Intersects(entry.room)) return entry.measured;
    uint64_t distant = 0;
    // `rest & (rest - 1)` clears the lowest set bit, so the loop visits measured places alone:
    // 0b1010 gives place 1, then place 3.
    for (uint64_t rest = entry.measured; rest != 0; rest &= rest - 1) {
        const int place = std::countr_zero(rest);
        if (!frustum.Intersects(*SceneryRooms()[first + place])) distant |= uint64_t{1} << place;
    }
    return distant;
}

bool Renderer::IsKnownScenery(size_t index) { return SceneryRooms()[index].has_value(); }

void Renderer::OnEnable() {
    SceneryRooms().emplace_back();
    m_listIndex = static_cast<int>(EnabledRenderers().size());
    EnabledRenderers().push_back(this);
    FitBlocksToList();
    // Must follow the fitting, or a renderer that opens a new block would find none to mark.
    MarkStale(m_listIndex);
}

void Renderer::OnDisable() {
    if (m_listIndex < 0) return;
    std::vector<Renderer*>& renderers = EnabledRenderers();
    MarkStale(m_listIndex);
    // The last renderer is about to move into the gap, so its old block changes too.
    MarkStale(renderers.size() - 1);
    SceneryRooms()[m_listIndex] = SceneryRooms().back();
    SceneryRooms().pop_back();
    renderers.back()->m_listIndex = m_listIndex;
    // With five renderers, removing place 1 moves the one at place 4 there, room included, so it
    // needs no new measuring. If this is itself the last, the exchange still leaves it with -1.
    // The order of the list changes, so a loop over it that disables renderers by index can miss
    // the one moved.
    renderers[std::exchange(m_listIndex, -1)] = renderers.back();
    renderers.pop_back();
    FitBlocksToList();
}

}  // namespace engine
