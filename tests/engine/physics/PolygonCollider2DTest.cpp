/*
 * Checks that a 2D polygon zone tells inside from outside and splits its area into triangles,
 * using a concave U so that a test by bounds or by convex hull would give wrong answers. Zone
 * makes a fresh object for each polygon, and TriangleArea measures the triangles that come back.
 */
#include <gtest/gtest.h>

#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

using namespace engine;

/// A U of width 6 and height 4 whose notch, 2 wide, comes down from the top to y = 1.
const std::vector<Vector2> kU{{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 1}, {2, 1}, {2, 4}, {0, 4}};

Handle<PolygonCollider2D> Zone(std::vector<Vector2> points, Vector3 at = Vector3(0)) {
    const Handle<GameObject> object = GameObject::Create("Zone");
    object->GetTransform()->SetPosition(at);
    const Handle<PolygonCollider2D> zone = object->AddComponent<PolygonCollider2D>();
    zone->points = std::move(points);
    return zone;
}

// The area is signed: positive when the corners run anticlockwise with x right and y up. For
// (0,0), (6,0), (6,4) it is (6 x 4 - 0 x 6) / 2 = 12.
float TriangleArea(const std::vector<Vector2>& points, const std::array<uint32_t, 3>& t) {
    const Vector2 a = points[t[0]], b = points[t[1]], c = points[t[2]];
    return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

}  // namespace

TEST(PolygonCollider2D, APointInTheNotchOfAConcaveZoneIsOutside) {
    struct Case {
        Vector2 point;
        bool inside;
    };
    // The point (3, 3) lies in the notch and (3, 0.5) in the floor beneath it; the last two are
    // outside the bounds altogether.
    for (const auto& [point, inside] : {Case{{1, 3}, true},
                                        {{3, 3}, false},
                                        {{3, 0.5f}, true},
                                        {{5, 3}, true},
                                        {{7, 1}, false},
                                        {{3, -0.5f}, false}}) {
        SCOPED_TRACE(testing::Message() << point.x << "," << point.y);
        EXPECT_EQ(Zone(kU)->OverlapPoint(point), inside);
        // The same zone moved along and offset: the test follows the object and the offset.
        const Handle<PolygonCollider2D> moved = Zone(kU, {100, -20, 5});
        moved->offset = {-1, 0};
        // The object's 100 and the offset's -1 add up to a shift of 99. The object's z of 5 has no
        // influence.
        EXPECT_EQ(moved->OverlapPoint(point + Vector2(99, -20)), inside);
    }
    EXPECT_FALSE(Zone({{0, 0}, {1, 0}})->OverlapPoint({0.5f, 0}));  // two points make no area
}

TEST(PolygonCollider2D, FillsItsAreaWithAnticlockwiseTrianglesEitherWayRound) {
    std::vector<Vector2> clockwise(kU.rbegin(), kU.rend());
    // The points of kU run anticlockwise, so the reversed copy is the one whose triangles must be
    // turned against the order of the outline.
    for (const std::vector<Vector2>& points : {kU, clockwise}) {
        const Handle<PolygonCollider2D> zone = Zone(points);
        float area = 0;
        for (const std::array<uint32_t, 3>& triangle : zone->Triangulate()) {
            const float part = TriangleArea(points, triangle);
            EXPECT_GT(part, 0);
            area += part;
        }
        // The U's area is its 6 x 4 bounds less the 2 x 3 notch, which is 18. As the parts are all
        // positive, a triangle laid across the notch could not be cancelled out by another.
        EXPECT_FLOAT_EQ(area, 6 * 4 - 2 * 3);
        const Ref<Mesh> mesh = zone->CreateMesh();
        EXPECT_EQ(mesh->Geometry().positions.size(), points.size());
        EXPECT_EQ(mesh->Geometry().indices.size(), zone->Triangulate().size() * 3);
        EXPECT_LT(mesh->Geometry().normals.front().z, 0);  // it faces the camera, which looks along +z
    }
}
