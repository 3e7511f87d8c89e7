/*
 * Cuts, smooths, tests and welds loose triangles that are linked by nothing but equal positions.
 * With no list of neighbours, SmoothNormals, IsClosed and Weld find what belongs together by
 * hashing positions, and corners meet only where their coordinates are exactly equal. Cutting
 * therefore has to give both triangles on an edge the very same point. The order of a triangle's
 * corners tells its outer side, so code that flips a surface also swaps two corners. Normals have
 * to be final before Weld, which joins only vertices that agree in everything.
 */
#include "engine/models/geometry/Surface.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

namespace engine::models {
namespace {

constexpr float kTiny = 1e-20f;

size_t HashPosition(const Vector3& position) {
    uint64_t hash = 0;
    for (int axis = 0; axis < 3; ++axis) {
        hash = (hash ^ std::bit_cast<uint32_t>(position[axis] + 0.0f)) * 0x9e3779b97f4a7c15ull;  // + 0 folds -0 into 0
        // A product carries bits only upward, so this shift brings the high ones down to where
        // Weld's mask looks.
        hash ^= hash >> 29;
    }
    return hash;
}

/// An edge from one position to another.
struct Edge {
    Vector3 from, to;
    bool operator==(const Edge&) const = default;
};

size_t HashEdge(const Edge& edge) { return HashPosition(edge.from) * 31 ^ HashPosition(edge.to); }

Vector3 AreaNormal(const Vector3& a, const Vector3& b, const Vector3& c) { return glm::cross(b - a, c - a); }

void AddTriangle(Surface& surface, const Vertex& a, const Vertex& b, const Vertex& c) {
    if (a.position != b.position && b.position != c.position && c.position != a.position) surface.push_back({a, b, c});
}

/// Always blends from the positive end, so that both triangles on an edge get the very same point.
Vertex ZeroCrossing(const Vertex& a, float valueA, const Vertex& b, float valueB) {
    // Blending from the other end could round differently and leave a crack. At least one of the
    // values has to be positive, or this swap would go on without end.
    if (valueA <= 0) return ZeroCrossing(b, valueB, a, valueA);
    return valueB == 0 ? b : Blend(a, b, valueA / (valueA - valueB));
}

}  // namespace

Skin Blend(const Skin& from, const Skin& to, float share) {
    if (from == to || share <= 0) return from;
    if (share >= 1) return to;

    std::array<std::pair<float, uint8_t>, 2 * Skin::kMaxBones> influences{};
    size_t count = 0;
    auto gather = [&](const Skin& skin, float scale) {
        for (size_t i = 0; i < Skin::kMaxBones && skin.weights[i] > 0; ++i) {
            size_t slot = 0;
            while (slot < count && influences[slot].second != skin.bones[i]) ++slot;
            count = std::max(count, slot + 1);
            influences[slot] = {influences[slot].first + skin.weights[i] * scale, skin.bones[i]};
        }
    };
    gather(from, 1 - share);
    gather(to, share);
    std::sort(influences.begin(), influences.begin() + count, std::greater{});

    count = std::min(count, Skin::kMaxBones);
    float total = 0;
    for (size_t i = 0; i < count; ++i) total += influences[i].first;
    Skin result;
    for (size_t i = 0; i < count; ++i) {
        result.bones[i] = influences[i].second;
        result.weights[i] = influences[i].first / total;
    }
    return result;
}

Vertex Blend(const Vertex& from, const Vertex& to, float share) {
    auto mix = [share](auto a, auto b) { return a + (b - a) * share; };
    return {.position = mix(from.position, to.position),
            .normal = DirectionOr(mix(from.normal, to.normal), from.normal),
            .color = mix(from.color, to.color),
            .dye = mix(from.dye, to.dye),
            .glow = mix(from.glow, to.glow),
            .sway = mix(from.sway, to.sway),
            .length = mix(from.length, to.length),
            .height = mix(from.height, to.height),
            .skin = Blend(from.skin, to.skin, share)};
}

Vector3 DirectionOr(const Vector3& vector, const Vector3& fallback) {
    const float squared = glm::dot(vector, vector);
    return squared > kTiny ? vector / std::sqrt(squared) : fallback;
}

Vector3 FaceNormal(const Triangle& triangle) {
    return DirectionOr(AreaNormal(triangle[0].position, triangle[1].position, triangle[2].position), {0, 1, 0});
}

void Append(Surface& surface, const Surface& more) { surface.insert(surface.end(), more.begin(), more.end()); }

void AddQuad(Surface& surface, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    AddTriangle(surface, a, b, c);
    AddTriangle(surface, a, c, d);
}

// Ends are not capped: a body closes only if its first and last rings shrink to a point, where
// AddQuad leaves one triangle of each quad. Rows must be equally long, since `next` is indexed by
// the size of `ring`. With 8 sides, quads 0 to 3 are split from ring[i] to next[j], and 4 to 7
// from ring[j] to next[i].
Surface StitchRings(const Grid& rings) {
    Surface surface;
    for (size_t row = 0; row + 1 < rings.size(); ++row) {
        const std::vector<Vertex>&ring = rings[row], &next = rings[row + 1];
        for (size_t i = 0; i < ring.size(); ++i) {
            const size_t j = (i + 1) % ring.size();
            if (2 * i < ring.size()) {  // the two halves lean opposite ways, so that a body is symmetrical
                AddQuad(surface, ring[i], ring[j], next[j], next[i]);
            } else {
                AddQuad(surface, ring[j], next[j], next[i], ring[i]);
            }
        }
    }
    SmoothNormals(surface);
    return surface;
}

void ApplyMatrix(Surface& surface, const Matrix4& matrix) {
    const glm::mat3 linear(matrix);
    // Under uneven scaling, only the inverse transpose keeps normals at right angles to the
    // surface. The linear part must therefore be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    ForEachVertex(surface, [&](Vertex& vertex) {
        vertex.position = linear * vertex.position + Vector3(matrix[3]);
        vertex.normal = DirectionOr(normalMatrix * vertex.normal, vertex.normal);
    });
    if (glm::determinant(linear) < 0) {
        for (Triangle& triangle : surface) std::swap(triangle[1], triangle[2]);
    }
}

bool IsClosed(std::span<const Triangle> surface) {
    // The edges not yet met in reverse, with how many times.
    std::unordered_map<Edge, int, decltype(&HashEdge)> balance(surface.size() * 3, HashEdge);
    for (const Triangle& triangle : surface) {
        for (size_t corner = 0; corner < 3; ++corner) {
            const Vector3 from = triangle[corner].position + 0.0f, to = triangle[(corner + 1) % 3].position + 0.0f;
            if (from == to) continue;
            // An edge is stored in one direction at most, because its reverse is used up first.
            // Two passes one way and one back leave a count of 1, so the surface is open; an empty
            // surface counts as closed.
            if (const auto reverse = balance.find({to, from}); reverse != balance.end()) {
                if (--reverse->second == 0) balance.erase(reverse);
            } else {
                ++balance[{from, to}];
            }
        }
    }
    return balance.empty();
}

void TurnInsideOut(Surface& surface) {
    for (Triangle& triangle : surface) std::swap(triangle[1], triangle[2]);
    ForEachVertex(surface, [](Vertex& vertex) { vertex.normal = -vertex.normal; });
}

void SmoothNormals(Surface& surface) {
    std::unordered_map<Vector3, Vector3, decltype(&HashPosition)> sums(surface.size(), HashPosition);
    for (const Triangle& triangle : surface) {
        const Vector3 normal = FaceNormal(triangle);
        for (size_t i = 0; i < 3; ++i) {
            const Vector3& corner = triangle[i].position;
            // Each face is weighted by its angle at the corner, so the way a flat face is split
            // does not matter: two triangles with 45 degrees each pull as hard as one with 90.
            const float cosine = glm::dot(DirectionOr(triangle[(i + 1) % 3].position - corner, normal),
                                          DirectionOr(triangle[(i + 2) % 3].position - corner, normal));
            // Rounding can push the cosine just past 1, where acos gives NaN and would spoil the
            // normal of every vertex at this position.
            sums.try_emplace(corner, 0.0f).first->second += normal * std::acos(std::clamp(cosine, -1.0f, 1.0f));
        }
    }
    ForEachVertex(surface, [&](Vertex& vertex) { vertex.normal = DirectionOr(sums[vertex.position], {0, 1, 0}); });
}

void FacetNormals(Surface& surface) {
    for (Triangle& triangle : surface) {
        const Vector3 normal = FaceNormal(triangle);
        for (Vertex& vertex : triangle) vertex.normal = normal;
    }
}

Surface CutAway(Surface& surface, const Field& field) {
    Surface positive, slivers;
    CutAway(surface, field, positive, slivers);
    return positive;
}

// Untouched triangles are packed to the front of `surface` while it is being read, which works
// because `kept` never overtakes the reading position. The remains of split triangles wait in
// `slivers` until the loop ends, so the three lists must be different ones. A value of exactly
// zero counts as not positive.
void CutAway(Surface& surface, const Field& field, Surface& positive, Surface& slivers) {
    positive.clear();
    slivers.clear();
    size_t kept = 0;
    for (const Triangle& triangle : surface) {
        const std::array values{field(triangle[0]), field(triangle[1]), field(triangle[2])};
        const auto above = std::ranges::count_if(values, [](float value) { return value > 0; });
        if (above == 0) {
            surface[kept++] = triangle;
        } else if (above == 3) {
            positive.push_back(triangle);
        } else {
            // One corner is alone on its side: it keeps a triangle, and the other two keep a quad.
            // Values 2, -2 and -6 put `near` halfway to the second corner and `far` a quarter of
            // the way to the third; the tip goes to `positive` and the quad to `slivers`.
            const bool loneIsPositive = above == 1;
            size_t lone = 0;
            while ((values[lone] > 0) != loneIsPositive) ++lone;
            const size_t second = (lone + 1) % 3, third = (lone + 2) % 3;
            const Vertex near = ZeroCrossing(triangle[lone], values[lone], triangle[second], values[second]);
            const Vertex far = ZeroCrossing(triangle[lone], values[lone], triangle[third], values[third]);
            AddTriangle(loneIsPositive ? positive : slivers, triangle[lone], near, far);
            AddQuad(loneIsPositive ? slivers : positive, near, triangle[second], triangle[third], far);
        }
    }
    surface.resize(kept);
    Append(surface, slivers);
}

// Tests the ray against each triangle and keeps the farthest hit ahead of the origin where the ray
// passes from the inner to the outer side. In a folded body with exits at distances 1 and 3, the
// one at 3 wins. Distances count in lengths of `direction`, which need not be a unit vector.
std::optional<Vertex> CastOutward(const Surface& surface, const Vector3& origin, const Vector3& direction) {
    constexpr float kEdgeSlack = 1e-4f;  // a ray along an edge must not slip between its triangles
    std::optional<Vertex> hit;
    float farthest = 0;
    for (const auto& [a, b, c] : surface) {
        const Vector3 toB = b.position - a.position, toC = c.position - a.position, toOrigin = origin - a.position;
        const Vector3 across = glm::cross(direction, toC);
        const float determinant = glm::dot(toB, across);
        if (determinant > -kTiny) continue;  // faces the ray
        const float shareB = glm::dot(toOrigin, across) / determinant;
        if (shareB < -kEdgeSlack || shareB > 1 + kEdgeSlack) continue;
        const Vector3 up = glm::cross(toOrigin, toB);
        const float shareC = glm::dot(direction, up) / determinant;
        const float distance = glm::dot(toC, up) / determinant;
        if (shareC < -kEdgeSlack || shareB + shareC > 1 + kEdgeSlack || distance <= farthest) continue;
        farthest = distance;
        const float shareEdge = shareB + shareC;
        // Shares of 0.2 for b and 0.6 for c become a blend of 0.75 from b to c, then 0.8 from a to
        // that point. Close to a, the division would be unstable, so a itself is taken.
        hit = shareEdge > kEdgeSlack ? Blend(a, Blend(b, c, shareC / shareEdge), shareEdge) : a;
    }
    return hit;
}

IndexedMesh Weld(const Surface& surface) {
    constexpr uint32_t kFree = UINT32_MAX;
    // There are at most three vertices to a triangle and more than four slots, so a search always
    // ends at a match or a free slot. 100 triangles get 512 slots for up to 300 vertices. A power
    // of two lets the mask stand in for a remainder.
    std::vector<uint32_t> table(std::bit_ceil(surface.size() * 4 + 1), kFree);
    const size_t mask = table.size() - 1;
    IndexedMesh mesh;
    mesh.indices.reserve(surface.size() * 3);
    mesh.vertices.reserve(surface.size());
    for (const Triangle& triangle : surface) {
        for (const Vertex& vertex : triangle) {
            size_t slot = HashPosition(vertex.position) & mask;
            while (table[slot] != kFree && mesh.vertices[table[slot]] != vertex) slot = (slot + 1) & mask;
            if (table[slot] == kFree) {
                table[slot] = static_cast<uint32_t>(mesh.vertices.size());
                mesh.vertices.push_back(vertex);
            }
            mesh.indices.push_back(table[slot]);
        }
    }
    return mesh;
}

}  // namespace engine::models
