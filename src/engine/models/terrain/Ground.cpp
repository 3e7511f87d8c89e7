/*
 * Turns a field of rock depths into meshes: a bulging face towards the camera, walls that run back
 * from the outline, and sand and pale beds cut out of both. The grid is split into square chunks
 * that worker threads build apart from each other, and BuildAnew joins them in grid order, so the
 * timing of threads leaves no trace in the result. Build and BuildShells first ask the work cache,
 * under a key made from the inputs. MeshChunk can repeat a single chunk because BuildChunk goes by
 * the field, the style and the chunk's first cell alone.
 */
#include "engine/models/terrain/Ground.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/core/Workers.h"
#include "engine/models/geometry/Noise.h"
#include "engine/models/geometry/ToMesh.h"
#include "engine/platform/WorkCache.h"

namespace engine::models {
namespace {

constexpr int kChunkCells = 24;
constexpr float kColliderHalfDepth = 6;

// Sizes in cells, so that a coarse layer far away looks like the near one, only larger.
constexpr float kBulge = 1.1f, kBulgeWidth = 2.5f;  // the rounding of the face
constexpr float kLumpHeight = 0.55f, kLumpSize = 2.6f;
constexpr float kDuneHeight = 0.7f, kDuneSize = 5;
constexpr float kFoldHeight = 2.2f, kFoldSize = 7;
constexpr float kBackDrop = 2;
constexpr float kBedThickness = 1.7f;  // of the rock's light and dark beds

constexpr float kSteepestSand = 0.55f;  // the least upward share of a surface that holds sand
constexpr float kShadeUnderSand = 0.75f, kPaleBedShade = 1.13f;
constexpr Vector4 kCoreTint{0.52f, 0.5f, 0.74f, 1};
constexpr std::array kWallRows{0.22f, 0.5f, 0.8f, 1.0f};  // shares of the way to the back

// The alpha of the ground's colour is how open a point of the front face is to the light from above: 1 at the
// surface, falling to 0 with the rock that lies over it, up to this height. The terrain shader reads it, so that the
// sea's light falls on rock under water and not on the rock inside a beach.
constexpr float kCoverHeight = 16;

// Needs at least one stratum, ordered from the top down. Heights above the first or below the last
// take that end's colour. With strata at 10 and 0, a height of 7.5 gives (10 - 7.5) / 10, a
// quarter of the way to the lower colour. The divisor cannot be zero, since the upper stratum is
// at or above y and the lower one strictly below it.
Vector4 Sample(const Strata& strata, float y) {
    const auto below = std::ranges::find_if(strata, [y](const auto& stratum) { return stratum.first < y; });
    if (below == strata.begin()) return below->second;
    if (below == strata.end()) return strata.back().second;
    return glm::mix(below[-1].second, below->second, (below[-1].first - y) / (below[-1].first - below->first));
}

Vector4 Shaded(const Vector4& color, float shade) { return {Vector3(color) * shade, color.a}; }

// Only the alpha changes: 4 units of rock above give 1 - 4/16 = 0.75, and a negative height is
// clamped to fully open.
Vector4 Covered(Vector4 color, float rockAbove) {
    color.a = 1 - Clamp01(rockAbove / kCoverHeight);
    return color;
}

}  // namespace

// BuildChunk fills either `mesh` and `surface`, or `core` alone, or nothing. BuildAnew then packs
// `mesh` into `packed` and empties it.
struct Ground::Chunk {
    MeshData mesh;
    PackedMesh packed;
    size_t indexCount = 0;
    std::vector<DepthField::Edge> surface;
    Surface core;  // of a chunk that lies wholly deep in the rock
};

namespace {

/// The vertices of a chunk by where they lie. A corner of the rock face is shared by up to four cells and two walls,
/// and a point of a wall by two of its quads: each is worked out once.
class SharedVertices {
public:
    /// `kind` tells the face (0) from each row of the walls.
    template <class Make>
    Vertex Find(const Vector2& point, float depth, uint32_t kind, const Make& make) {
        // Keys compare by exact bits, with no tolerance, so a corner is shared only when each cell
        // works out the very same floats for it.
        const Key key{std::bit_cast<uint32_t>(point.x), std::bit_cast<uint32_t>(point.y),
                      std::bit_cast<uint32_t>(depth), kind};
        // The mask stands in for a modulo and needs a power of two: the table starts at 4096 slots
        // and only ever doubles.
        size_t slot = Hash(key) & (m_slots.size() - 1);
        for (; m_slots[slot] != kFree; slot = (slot + 1) & (m_slots.size() - 1)) {
            if (m_entries[m_slots[slot]].first == key) return m_entries[m_slots[slot]].second;
        }
        // The slot is claimed under the index that the new entry is about to get, so `make` must
        // not add entries to this table itself.
        m_slots[slot] = static_cast<uint32_t>(m_entries.size());
        m_entries.emplace_back(key, make());
        // At most half the slots are ever taken, so the probing above always meets a free one and
        // ends. The 2049th entry makes 4098 > 4096 and doubles the table.
        if (m_entries.size() * 2 > m_slots.size()) Rehash(m_slots.size() * 2);
        return m_entries.back().second;
    }

    // The slots keep their grown number, so a later chunk of the same size needs no rehash.
    void Clear() {
        m_entries.clear();
        std::ranges::fill(m_slots, kFree);
    }

private:
    static constexpr uint32_t kFree = UINT32_MAX;
    struct Key {
        uint32_t x, y, depth, kind;
        bool operator==(const Key&) const = default;
    };

    static size_t Hash(const Key& key) {
        uint64_t hash = 0;
        for (uint32_t part : {key.x, key.y, key.depth, key.kind}) {
            // Multiplying carries bits only upwards, while the slot is taken from the low bits.
            // The shift brings the high bits down again; without it, floats that differ only in
            // their upper bits would crowd into the same slots.
            hash = (hash ^ part) * 0x9e3779b97f4a7c15ull;
            hash ^= hash >> 29;
        }
        return hash;
    }

    // Entries stay where they are and only the slots are laid out anew. No keys are compared,
    // since Find lets in no duplicates.
    void Rehash(size_t slots) {
        m_slots.assign(slots, kFree);
        for (uint32_t index = 0; index < m_entries.size(); ++index) {
            size_t slot = Hash(m_entries[index].first) & (slots - 1);
            while (m_slots[slot] != kFree) slot = (slot + 1) & (slots - 1);
            m_slots[slot] = index;
        }
    }

    std::vector<uint32_t> m_slots = std::vector<uint32_t>(4096, kFree);
    std::vector<std::pair<Key, Vertex>> m_entries;
};

}  // namespace

/// A chunk's working lists, handed on to the next chunk on the same thread: a large ground has hundreds of chunks,
/// and taking the room of each list anew for each of them costs more than the work that fills it.
struct Ground::Scratch {
    // BuildChunk unpacks these by position, so the order of the fields matters: swapping two of
    // the same type would compile and mix up their roles.
    Surface rock, flats, sand, paleBeds, slivers;
    std::vector<DepthField::CellCorner> polygon;
    std::vector<Vertex> corners;
    SharedVertices shared;
};

/// Positive within the sand.
float Ground::SandLeft(const Vector2& point, const Vector2& outward, float depth) const {
    const float cell = m_field.CellSize();
    const float drips = 1 + 0.4f * Noise(point / (2.2f * cell), m_style.seed + 2);
    // With sandDepth 0.9 and no noise, level ground (outward.y = 1) holds 0.9 of sand at its
    // surface, a slope of 0.775 holds 0.45, and anything at or below 0.55 holds none. The depth is
    // then taken off, so the sign changes where the sand ends.
    return m_style.sandDepth * drips * (outward.y - kSteepestSand) / (1 - kSteepestSand) - depth;
}

/// Positive within the wavy pale beds, which thin out towards the core.
float Ground::PaleBed(const Vector2& point, float depthShare) const {
    const Vector2 place = point / m_field.CellSize();
    const float fold = kFoldHeight * Noise(place / kFoldSize, m_style.seed + 4);
    // The sine is positive for 1.7 cells and negative for the next 1.7, which gives the
    // alternating beds. The second term exceeds 1 once depthShare passes about 0.91, so no pale
    // bed reaches the core.
    return std::sin(kPi * (place.y + fold) / kBedThickness) - 1.2f * depthShare * depthShare;
}

// Inside a box the distance is 0 and the zone's colour replaces the given one; with a fade of 20,
// a point 5 away still gets three quarters of it. Later zones mix over earlier ones. The strict
// test also keeps a fade of 0 from dividing by zero. Alpha is mixed along with the rest, so
// callers that need theirs must set it afterwards.
Vector4 Ground::Zoned(Vector4 color, const Vector3& position, Vector4 GroundZone::* zoneColor) const {
    const Vector2 point(position);
    for (const GroundZone& zone : m_style.zones) {
        const float away = glm::distance(point, glm::clamp(point, zone.box.Min(), zone.box.Max()));
        if (away < zone.fade) color = glm::mix(zone.*zoneColor, color, away / zone.fade);
    }
    return color;
}

// Up to a share of 0.1 this is the zoned colour alone, at 1 the tinted strata alone. Zones
// therefore have no say in the core, and the flat quads of deep rock match the face beside them.
Vector4 Ground::RockColor(const Vector3& position, float depthShare) const {
    const Vector4 usual = Sample(m_style.rock, position.y);
    return glm::mix(Zoned(usual, position, &GroundZone::rock), usual * kCoreTint,
                    glm::smoothstep(0.1f, 1.0f, depthShare));
}

// On the ground's vertices, `height` holds the sand that is left and `length` the phase of the rock's beds.
Vertex Ground::FaceVertex(const DepthField::CellCorner& corner) const {
    const float cell = m_field.CellSize(), share = corner.depth / m_field.Reach();
    const Vector2 outward = m_field.Outward(corner.point);
    // 1 at the surface, falling to 0 at 2.5 cells into the rock; it drives both the rounding and
    // the outward turn of the normal.
    const float rim = 1 - Clamp01(corner.depth / (kBulgeWidth * cell));
    // Lumps vanish at the surface and again at full reach, so that the face meets the walls at its
    // rim and the flat quads at its inner edge without a step. They are at full height from a
    // quarter to two thirds of the way.
    const float lumpiness = kLumpHeight * cell * Clamp01(4 * share) * Clamp01(3 * (1 - share));
    auto lump = [&](float x, float y) {
        return lumpiness * Noise((corner.point / cell + Vector2(x, y)) / kLumpSize, m_style.seed + 3);
    };
    // Differences between points one cell apart, taken as left minus right and below minus above,
    // so the normal leans away from the rise of a lump.
    const Vector2 lumpSlope = Vector2(lump(-0.5f, 0) - lump(0.5f, 0), lump(0, -0.5f) - lump(0, 0.5f)) / cell;

    // Lower z is nearer the camera. With cells of size 1, a depth of 1.25 gives a rim of 0.5 and a
    // bulge of 1.1 * 0.75 = 0.825 in front of the rim.
    const Vector3 position(corner.point, m_style.z - m_style.front - kBulge * cell * (1 - rim * rim) - lump(0, 0));
    // Depth times the upward share of the nearest surface stands for the height of rock overhead.
    // Under a ceiling the product is negative, which Covered turns into fully open.
    return {.position = position,
            .normal = glm::normalize(Vector3(outward * (1.8f * rim * rim) + lumpSlope * 2.0f, -1)),
            .color = Covered(RockColor(position, share), outward.y * corner.depth),
            .length = PaleBed(corner.point, share),
            .height = SandLeft(corner.point, outward, corner.depth)};
}

// At z = 0 the lift is 0, so the surface passes exactly through the outline in the layer's own
// plane. Dunes grow to full height by halfway back, and from the third wall row on the surface
// sinks into the rock, by one cell at a share of 0.9 and two at the very back. That bend starts on
// a row of vertices, so the mesh can follow it.
Vector3 Ground::SurfaceAt(const Vector2& point, float z) const {
    const float cell = m_field.CellSize(), share = Clamp01(z / m_style.back);
    const float dunes = kDuneHeight * Noise(Vector3(point, 1.5f * z) / (kDuneSize * cell), m_style.seed + 5);
    const float lift = dunes * Clamp01(2 * share) - kBackDrop * Clamp01((share - kWallRows[2]) / (1 - kWallRows[2]));
    return {point + m_field.Outward(point) * lift * cell, m_style.z + z};
}

// Beds and sand are worked out from the outline point at depth 0 and not from z, so their borders
// run on from the rim of the face straight back along the wall.
Vertex Ground::WallVertex(const Vector2& point, float z) const {
    const Vector2 outward = m_field.Outward(point);
    const Vector3 position = SurfaceAt(point, z);
    const float tilt = 0.3f * Noise(Vector3(point, z) / (kLumpSize * m_field.CellSize()), m_style.seed + 6);
    return {.position = position,
            .normal = glm::normalize(Vector3(outward, tilt - 0.1f)),
            .color = RockColor(position, 0),
            .length = PaleBed(point, 0),
            .height = SandLeft(point, outward, 0)};
}

std::pair<float, float> Ground::DepthRange(const Vector2Int& first) const {
    const Vector2Int last = glm::min(first + kChunkCells, m_field.Cells());
    float least = kInfinity, most = -kInfinity;
    // The bounds are inclusive because cells have nodes on both sides: 24 cells have 25 nodes, and
    // the last row is shared with the next chunk.
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            least = std::min(least, m_field.AtNode({x, y}));
            most = std::max(most, m_field.AtNode({x, y}));
        }
    }
    return {least, most};
}

// A chunk without rock comes back empty, and one wholly at full reach gets a single quad in
// `core`. Otherwise the cells are traced into face triangles and flat runs, walls are hung on the
// traced edges, and sand and then pale beds are cut from the whole. The flat quads join last, so
// neither cut touches them.
Ground::Chunk Ground::BuildChunk(const Vector2Int& first, Scratch& scratch) const {
    const Vector2Int last = glm::min(first + kChunkCells, m_field.Cells());
    const auto [least, most] = DepthRange(first);
    Chunk chunk;
    if (most <= 0) return chunk;

    // Deep rock is flat, so one quad does for many cells. It overlaps its neighbours from behind, to leave no cracks.
    auto addFlat = [&](Surface& surface, const Vector2Int& from, const Vector2Int& to) {
        const float overlap = m_field.CellSize() / 50;
        const Vector2 low = m_field.NodePosition(from) - overlap, high = m_field.NodePosition(to) + overlap;
        auto corner = [&](float x, float y) {
            const Vector3 position(x, y, m_style.z - m_style.front - kBulge * m_field.CellSize() + overlap);
            return Vertex{
                .position = position, .normal = kBack, .color = Covered(RockColor(position, 1), kCoverHeight)};
        };
        AddQuad(surface, corner(low.x, low.y), corner(low.x, high.y), corner(high.x, high.y), corner(high.x, low.y));
    };
    if (least >= m_field.Reach()) {
        addFlat(chunk.core, first, last);
        return chunk;
    }

    auto& [rock, flats, sand, paleBeds, slivers, polygon, corners, shared] = scratch;
    rock.clear();
    flats.clear();
    shared.Clear();
    auto faceVertex = [this, &shared](const DepthField::CellCorner& corner) {
        return shared.Find(corner.point, corner.depth, 0, [&] { return FaceVertex(corner); });
    };
    // Neighbouring deep cells in a row are merged into one quad. If cells 0 to 2 are deep and cell
    // 3 is not, reaching 3 adds a quad from 0 to 3 and the next run can start at 4.
    for (int y = first.y; y < last.y; ++y) {
        int runStart = first.x;
        for (int x = first.x; x < last.x; ++x) {
            m_field.TraceCell({x, y}, polygon, chunk.surface);
            auto isDeep = [&](const DepthField::CellCorner& corner) { return corner.depth >= m_field.Reach(); };
            // The test for an empty polygon is needed because all_of holds for an empty list;
            // without it, a cell of open water would count as deep rock.
            if (!polygon.empty() && std::ranges::all_of(polygon, isDeep)) continue;
            if (runStart < x) addFlat(flats, {runStart, y}, {x, y + 1});
            runStart = x + 1;
            corners.clear();
            for (const DepthField::CellCorner& corner : polygon) corners.push_back(faceVertex(corner));
            // A fan round the first corner: five corners give three triangles, and fewer than
            // three give none.
            for (size_t i = 2; i < corners.size(); ++i) rock.push_back({corners[0], corners[i], corners[i - 1]});
        }
        // A run that reaches the end of the row has met no other cell to close it.
        if (runStart < last.x) addFlat(flats, {runStart, y}, {last.x, y + 1});
    }
    // Five strips for each edge: the first leads from the rim of the face to z = 0, the others to
    // the shares in kWallRows. With a back of 9 the rows lie at 0, 1.98, 4.5, 7.2 and 9.
    for (const auto& [from, to] : chunk.surface) {
        std::array near{faceVertex({from}), faceVertex({to})};
        for (size_t row = 0; row <= kWallRows.size(); ++row) {
            const float z = row == 0 ? 0 : kWallRows[row - 1] * m_style.back;
            auto wallVertex = [&](const Vector2& point) {
                // Row 0 has the same point and depth as the rim of the face but another position
                // and normal. Counting rows from 1 in the key keeps the two apart.
                return shared.Find(point, z, static_cast<uint32_t>(row + 1), [&] { return WallVertex(point, z); });
            };
            const std::array far{wallVertex(from), wallVertex(to)};
            AddQuad(rock, near[0], near[1], far[1], far[0]);
            near = far;
        }
    }

    // Sand goes first, so the pale beds are cut only from rock that stays bare. Both cuts read
    // values carried by the vertices, which must be set before this point.
    CutAway(rock, [](const Vertex& vertex) { return vertex.height; }, sand, slivers);
    ForEachVertex(sand, [&](Vertex& vertex) {
        // The sand's colour replaces the rock's whole, alpha included, so the openness to light is
        // put aside and restored.
        const float open = vertex.color.a;
        vertex.color = Zoned(Sample(m_style.sand, vertex.position.y), vertex.position, &GroundZone::sand);
        vertex.color.a = open;
    });
    ForEachVertex(rock, [&](Vertex& vertex) {
        // Rock is darkest where it meets the sand and back to its own colour one sandDepth further
        // on: with 0.9, a height of -0.45 gives a shade of 0.875. The test keeps a style without
        // sand from dividing by zero.
        if (m_style.sandDepth > 0)
            vertex.color =
                Shaded(vertex.color, glm::mix(kShadeUnderSand, 1.0f, Clamp01(-vertex.height / m_style.sandDepth)));
    });
    CutAway(rock, [](const Vertex& vertex) { return vertex.length; }, paleBeds, slivers);
    ForEachVertex(paleBeds, [](Vertex& vertex) { vertex.color = Shaded(vertex.color, kPaleBedShade); });
    rock.reserve(rock.size() + sand.size() + paleBeds.size() + flats.size());
    for (const Surface* more : {&sand, &paleBeds, &flats}) Append(rock, *more);
    chunk.mesh = ToMeshData(rock);
    return chunk;
}

namespace {

// The length goes first, so that the rock's and the sand's strata cannot run together: two and one
// would otherwise give the same bytes as one and two.
void WriteStrata(WorkCache::Writer& writer, const Strata& strata) {
    writer.Put(strata.size());
    for (const auto& [y, color] : strata) {
        writer.Put(y);
        writer.Put(color);
    }
}

// ReadMeshes takes the values back by order and type alone, so the two functions must change
// together.
Bytes WriteMeshes(const Ground::Meshes& meshes) {
    WorkCache::Writer writer;
    writer.Put(meshes.chunks.size());
    for (const PackedMesh& chunk : meshes.chunks) {
        writer.PutAll(chunk.vertices);
        writer.PutAll(chunk.indices);
        writer.Put(chunk.bounds.center);
        writer.Put(chunk.bounds.extents);
        writer.Put(chunk.middle);
        writer.Put(chunk.step);
    }
    writer.PutAll(meshes.places);
    writer.PutAll(meshes.indexCounts);
    writer.PutAll(meshes.surface);
    return Bytes(writer.Written());
}

std::optional<Ground::Meshes> ReadMeshes(BytesView bytes) {
    WorkCache::Reader reader(bytes);
    Ground::Meshes meshes;
    const auto count = reader.Take<size_t>();
    // Stopping at the first failure keeps a damaged count from adding chunk after chunk. The
    // checks at the end then turn the whole down, and BuildOrRead builds anew.
    for (size_t i = 0; i < count && !reader.HasFailed(); ++i) {
        PackedMesh& chunk = meshes.chunks.emplace_back();
        chunk.vertices = reader.TakeAll<PackedMesh::Vertex>();
        chunk.indices = reader.TakeAll<uint16_t>();
        chunk.bounds.center = reader.Take<Vector3>();
        chunk.bounds.extents = reader.Take<Vector3>();
        chunk.middle = reader.Take<Vector3>();
        chunk.step = reader.Take<float>();
    }
    meshes.places = reader.TakeAll<uint32_t>();
    meshes.indexCounts = reader.TakeAll<size_t>();
    meshes.surface = reader.TakeAll<DepthField::Edge>();
    if (!reader.IsWhole() || meshes.chunks.size() != count || meshes.places.size() != count ||
        meshes.indexCounts.size() != count) {
        return std::nullopt;
    }
    return meshes;
}

}  // namespace

// Whatever shapes the meshes must go into the key. A new style field that is left out would bring
// back meshes made with its former value.
std::string Ground::CacheKey(bool shells) const {
    if (!WorkCache::IsOn()) return {};
    WorkCache::Writer input;
    input.Put(m_field.NodePosition({0, 0}));
    input.Put(m_field.Cells());
    input.Put(m_field.CellSize());
    input.PutAll(m_field.Nodes());
    WriteStrata(input, m_style.rock);
    WriteStrata(input, m_style.sand);
    input.Put(m_style.zones.size());
    for (const GroundZone& zone : m_style.zones) {
        input.Put(zone.box);
        input.Put(zone.fade);
        input.Put(zone.rock);
        input.Put(zone.sand);
    }
    for (float value : {m_style.sandDepth, m_style.z, m_style.front, m_style.back}) input.Put(value);
    input.Put(m_style.seed);
    // Shells and whole meshes come from the same input, so the label alone keeps them apart.
    return WorkCache::Key(shells ? "ground chunk shells" : "ground chunks", input.Written());
}

Ground::Meshes Ground::Build() const { return BuildOrRead(false); }

Ground::Meshes Ground::BuildShells() const { return BuildOrRead(true); }

Ground::Meshes Ground::BuildOrRead(bool shells) const {
    const std::string key = CacheKey(shells);
    if (const std::optional<Bytes> kept = WorkCache::Find(key)) {
        if (std::optional<Meshes> meshes = ReadMeshes(*kept)) return std::move(*meshes);
    }
    Meshes meshes = BuildAnew(shells);
    if (!key.empty()) WorkCache::Keep(key, WriteMeshes(meshes));
    return meshes;
}

Ground::Meshes Ground::BuildAnew(bool shells) const {
    // Rounds up: 50 cells across make (50 + 23) / 24 = 3 chunks, the last of them narrower.
    const Vector2Int count = (m_field.Cells() + kChunkCells - 1) / kChunkCells;
    std::vector<Chunk> chunks(static_cast<size_t>(count.x) * count.y);
    // At most one scratch for each thread at work, all let go of when the ground is built.
    std::vector<std::unique_ptr<Scratch>> idle;
    std::mutex idling;
    // Each call writes only to its own element of `chunks`, which needs no lock; the mutex guards
    // the idle list alone and is not held while a chunk is built.
    Workers::ForEach(chunks.size(), [&](size_t index) {
        std::unique_ptr<Scratch> scratch;
        {
            const std::scoped_lock lock(idling);
            if (!idle.empty()) {
                scratch = std::move(idle.back());
                idle.pop_back();
            }
        }
        if (!scratch) scratch = std::make_unique<Scratch>();
        const int at = static_cast<int>(index);
        // With 3 chunks across, index 7 is column 1, row 2, and starts at cell (24, 48). MeshChunk
        // undoes a place in the same way, so the two must agree.
        Chunk& chunk = chunks[index] = BuildChunk(Vector2Int(at % count.x, at / count.x) * kChunkCells, *scratch);
        // The exchange leaves the chunk's mesh empty, so the unpacked data need not stay until all
        // chunks are done.
        chunk.packed = PackedMesh::Pack(std::exchange(chunk.mesh, {}));
        // Taken before the shell replaces the mesh, since the count has to be that of the full
        // geometry.
        chunk.indexCount = chunk.packed.indices.size();
        if (shells) chunk.packed = chunk.packed.Shell();
        const std::scoped_lock lock(idling);
        idle.push_back(std::move(scratch));
    });

    Meshes meshes;
    meshes.chunks.reserve(chunks.size() + 1);
    Surface core;
    for (size_t index = 0; index < chunks.size(); ++index) {
        Chunk& chunk = chunks[index];
        // Chunks without geometry are skipped, so a position in `chunks` is no grid index;
        // `places` keeps that.
        if (chunk.indexCount > 0) {
            meshes.chunks.push_back(std::move(chunk.packed));
            meshes.places.push_back(static_cast<uint32_t>(index));
            meshes.indexCounts.push_back(chunk.indexCount);
        }
        meshes.surface.insert(meshes.surface.end(), chunk.surface.begin(), chunk.surface.end());
        Append(core, chunk.core);
    }
    // The quads of all the deep chunks share one mesh at the end of the list. It stays whole even
    // among shells, as MeshChunk cannot make it again.
    if (!core.empty()) {
        meshes.chunks.push_back(PackedMesh::Pack(ToMeshData(core)));
        meshes.places.push_back(kDeepRock);
        meshes.indexCounts.push_back(meshes.chunks.back().indices.size());
    }
    return meshes;
}

PackedMesh Ground::MeshChunk(uint32_t place) const {
    const int across = (m_field.Cells().x + kChunkCells - 1) / kChunkCells;
    const int at = static_cast<int>(place);
    // A scratch of its own for each call, so that calls on several threads share no working lists.
    Scratch scratch;
    return PackedMesh::Pack(BuildChunk(Vector2Int(at % across, at / across) * kChunkCells, scratch).mesh);
}

std::vector<DepthField::Edge> Ground::TraceSurface() const {
    const int rows = m_field.Cells().y;
    // One list for each band of 24 rows lets the threads write without a lock. Joined in band
    // order, the edges run row by row across the whole width, whereas Build lists them chunk by
    // chunk.
    std::vector<std::vector<DepthField::Edge>> bands(static_cast<size_t>((rows + kChunkCells - 1) / kChunkCells));
    Workers::ForEach(bands.size(), [&](size_t band) {
        std::vector<DepthField::CellCorner> polygon;
        const int first = static_cast<int>(band) * kChunkCells;
        for (int y = first; y < std::min(first + kChunkCells, rows); ++y) {
            for (int x = 0; x < m_field.Cells().x; ++x) {
                // Cells whose first node is at full reach, in rock or in water, are passed over
                // without the cost of tracing them.
                if (std::abs(m_field.AtNode({x, y})) < m_field.Reach()) m_field.TraceCell({x, y}, polygon, bands[band]);
            }
        }
    });
    std::vector<DepthField::Edge> surface;
    for (const auto& band : bands) surface.insert(surface.end(), band.begin(), band.end());
    return surface;
}

MeshData Ground::BuildCollider(const std::vector<DepthField::Edge>& surface) const {
    // Two triangles for each edge: the sea's surface makes some 11 MB of them, and a vector that grew to that would
    // hold its last two sizes at once, 25 MB.
    Surface band;
    band.reserve(2 * surface.size());
    auto at = [&](const Vector2& point, float side) {
        return Vertex{.position = {point, m_style.z + side * kColliderHalfDepth}};
    };
    // Each edge becomes a quad from 6 in front of the layer's plane to 6 behind it.
    for (const auto& [from, to] : surface) AddQuad(band, at(from, -1), at(to, -1), at(to, 1), at(from, 1));
    MeshData welded = ToMeshData(band);
    return {.positions = std::move(welded.positions), .indices = std::move(welded.indices)};
}

}  // namespace engine::models
