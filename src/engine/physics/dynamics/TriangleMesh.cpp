/*
 * Bakes a scaled, indexed mesh into a flat list of one-sided triangles and lets a Bullet bounding
 * volume tree search them. The constructor filters and stores the triangles, then builds the tree
 * over that same memory, so the list must be complete before the tree is made and must not move
 * afterwards. Gather compares boxes only and yields candidates, while Raycast tests the triangles
 * themselves. Both get a triangle number back from Bullet, which is also the place in m_triangles.
 */
#include "engine/physics/dynamics/TriangleMesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <stdexcept>

#include "engine/physics/dynamics/BulletMath.inc"

namespace engine::dynamics {
namespace {

constexpr float kSmallestArea = 1e-8f;

class Gatherer final : public btNodeOverlapCallback {
public:
    Gatherer(const std::vector<Triangle>& all, std::vector<Triangle>& found) : m_all(all), m_found(found) {}

    // The unnamed number is the mesh part, which needs no look because the tree holds a single
    // part.
    void processNode(int, int triangle) override { m_found.push_back(m_all[triangle]); }

private:
    const std::vector<Triangle>& m_all;
    std::vector<Triangle>& m_found;
};

class NearestFrontFace final : public btTriangleRaycastCallback {
public:
    NearestFrontFace(const btVector3& from, const btVector3& to)
        : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}

    // Bullet calls this only for a hit nearer than m_hitFraction and stores the returned value
    // there, so the last triangle noted is the nearest.
    btScalar reportHit(const btVector3&, btScalar fraction, int, int triangle) override {
        m_triangle = triangle;
        return fraction;
    }

    std::optional<int> m_triangle;
};

}  // namespace

/// Reads the corners where the triangles keep them, each triangle's three after the one before and its normal, rather
/// than from a copy of its own.
struct TriangleMesh::Tree {
    static constexpr int kVectorsATriangle = 4;  // its corners and its normal
    static_assert(sizeof(Vector3) == 3 * sizeof(float) && sizeof(Triangle) == kVectorsATriangle * sizeof(Vector3));

    explicit Tree(const std::vector<Triangle>& triangles) : corners(triangles.size() * 3) {
        for (size_t place = 0; place < corners.size(); ++place) {
            // Skips each normal: place 4 gives 4 / 3 * 4 + 4 % 3 = 5, the second corner of the
            // second triangle, whose vectors are 4 to 7.
            corners[place] = static_cast<int>(place / 3 * kVectorsATriangle + place % 3);
        }
        btIndexedMesh mesh;
        mesh.m_numTriangles = static_cast<int>(triangles.size());
        mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(corners.data());
        mesh.m_triangleIndexStride = 3 * sizeof(int);
        // Counts the normals too, since the corner numbers run across them.
        mesh.m_numVertices = static_cast<int>(triangles.size()) * kVectorsATriangle;
        // Needs at least one triangle, which the constructor checks before it makes a tree.
        mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(&triangles.front().a);
        mesh.m_vertexStride = sizeof(Vector3);
        mesh.m_indexType = PHY_INTEGER;
        mesh.m_vertexType = PHY_FLOAT;
        storage.addIndexedMesh(mesh, PHY_INTEGER);
        // The shape keeps a pointer to storage, which in turn points into corners and the
        // triangles. The members are therefore declared in this order, so that the shape is
        // destroyed first.
        shape = std::make_unique<btBvhTriangleMeshShape>(&storage, /*useQuantizedAabbCompression=*/true);
    }

    std::vector<int> corners;  // three for each triangle, counted in vectors from the first corner of the first
    btTriangleIndexVertexArray storage;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

TriangleMesh::TriangleMesh(std::span<const Vector3> positions, std::span<const uint32_t> indices, Vector3 scale) {
    if (std::ranges::any_of(indices, [&](uint32_t index) { return index >= positions.size(); })) {
        throw std::out_of_range("A collision mesh names a vertex that it does not have");
    }
    // An odd number of negative factors turns the winding round, and with it the front side. A
    // scale of (-1, 1, 1) does so, (-1, -1, 1) does not. Swapping two corners turns it back.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    m_triangles.reserve(indices.size() / 3);
    // One or two indices left over at the end are ignored: seven make two triangles.
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        Triangle face{positions[indices[first]] * scale, positions[indices[first + 1]] * scale,
                      positions[indices[first + 2]] * scale, kZero3};
        if (mirrored) std::swap(face.b, face.c);
        const Vector3 across = Cross(face.b - face.a, face.c - face.a);
        // The finite check is needed besides the area, because a NaN compares false and would slip
        // through.
        if (!IsFinite(across) || Magnitude(across) < kSmallestArea) continue;
        face.normal = across / Magnitude(across);
        // Starts the box at a real corner, so that it does not grow from its default centre.
        if (m_triangles.empty()) m_bounds.center = face.a;
        for (Vector3 corner : {face.a, face.b, face.c}) m_bounds.Encapsulate(corner);
        m_triangles.push_back(face);
    }
    // This may move the triangles, so it has to come before the tree takes their address.
    m_triangles.shrink_to_fit();  // where some had no area
    if (!m_triangles.empty()) m_tree = std::make_unique<Tree>(m_triangles);
}

// Defined here because deleting the Tree needs its full type, which the header only declares.
TriangleMesh::~TriangleMesh() = default;

void TriangleMesh::Gather(const Bounds& region, std::vector<Triangle>& triangles) const {
    if (!m_tree || !m_bounds.Intersects(region)) return;
    Gatherer gatherer(m_triangles, triangles);
    m_tree->shape->getOptimizedBvh()->reportAabbOverlappingNodex(&gatherer, ToBullet(region.Min()),
                                                                 ToBullet(region.Max()));
}

std::optional<Impact> TriangleMesh::Raycast(const Ray& ray, float length) const {
    if (!m_tree) return std::nullopt;
    // A hit is found as a share of the length, so an endless ray would lose all precision.
    length = std::min(length, Distance(ray.origin, m_bounds.center) + Magnitude(m_bounds.extents) + 1);
    const btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.GetPoint(length));
    NearestFrontFace nearest(from, to);
    m_tree->shape->performRaycast(&nearest, from, to);
    if (!nearest.m_triangle) return std::nullopt;
    // The fraction refers to the shortened length: 0.25 of a ray cut to 8 is a distance of 2.
    const float distance = nearest.m_hitFraction * length;
    return Impact{distance, m_triangles[*nearest.m_triangle].normal, ray.GetPoint(distance)};
}

}  // namespace engine::dynamics
