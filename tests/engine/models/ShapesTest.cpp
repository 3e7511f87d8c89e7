/*
 * Measures what the shape builders return instead of comparing vertices: the volume enclosed, the
 * area painted, whether the surface is closed and how many vertices welding leaves. The expected
 * numbers come from plain geometry, so a builder may cut its triangles differently and still pass.
 * A volume means something only for a closed surface, so it is read together with IsClosed.
 */
#include "engine/models/geometry/Shapes.h"

#include "engine/models/geometry/Paint.h"
#include "support/Testing.h"

namespace engine::models {
namespace {

/// Right only for a closed surface that faces outward. Measured from an odd place, so that a hole changes it.
float Volume(const Surface& surface) {
    const Vector3 origin(3, 5, 7);
    double volume = 0;
    for (const auto& [a, b, c] : surface) {
        // The signed volume of the tetrahedron between the origin and this triangle. Over a closed
        // surface the parts outside it cancel, wherever the origin is; a surface that faces inward
        // sums to a negative volume.
        volume += glm::dot(a.position - origin, glm::cross(b.position - a.position, c.position - a.position)) / 6;
    }
    return volume;
}

float AreaOfColor(const Surface& surface, const Vector4& color) {
    float area = 0;
    for (const auto& [a, b, c] : surface) {
        if (a.color == color && b.color == color && c.color == color) {
            area += glm::length(glm::cross(b.position - a.position, c.position - a.position)) / 2;
        }
    }
    return area;
}

const Outline kLetterC{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {3, 2}, {3, 3}, {0, 3}};  // 7 square units

TEST(Shapes, AreClosedAndFaceOutward) {
    Surface mirrored = RoundedBox({1, 2, 3}, 0, 1);
    // Mirroring reverses the winding, so unless that is turned back the volume comes out as -6.
    ApplyMatrix(mirrored, glm::scale(Matrix4(1), Vector3(1, 1, -1)));
    std::vector<Station> sphere;
    for (int degrees = 0; degrees <= 180; degrees += 30) {
        // The sine of 180 degrees is not quite 0 in floats, and the sphere has to end in a point
        // to be closed.
        const float radius = degrees == 180 ? 0 : std::sin(degrees * kDegToRad);
        sphere.push_back({std::cos(degrees * kDegToRad), radius, -radius, radius});
    }
    const std::vector<Station> barrel{{1, 1, -1, 1}, {-1, 1, -1, 1}};
    const std::vector<Vector4> rod{{0, 0, 0, 0.1f}, {0, 0, 10, 0.1f}};
    struct Case {
        const char* name;
        Surface surface;
        float volume;
    };
    // The tube is a cylinder, kPi * 0.1 * 0.1 * 10 = 0.1 * kPi, with two half balls as ends, 4 / 3
    // * kPi * 0.001 = 0.004.
    for (const auto& [name, surface, volume] :
         std::vector<Case>{{"ball", Ball({2, 4, 2}, 48, 0), 8 * kPi / 3},
                           {"box", RoundedBox({1, 2, 3}, 0, 1), 6},
                           {"mirrored box", mirrored, 6},
                           {"box rounded into a ball", RoundedBox({2, 2, 2}, 1, 12), 4 * kPi / 3},
                           {"loft", Loft(sphere, 32, 48, 0), 4 * kPi / 3},
                           {"hull", Loft(barrel, 4, 48, 0, true), 2 * kPi},
                           {"cone", Lathe({{0, 0}, {1, 0}, {0, 3}}, 48), kPi},
                           {"tube", Tube(rod, 1, 48), 0.1f * kPi + 0.004f},
                           {"slab", Slab(kLetterC, 2, 0), 14},
                           {"clockwise slab", Slab({kLetterC.rbegin(), kLetterC.rend()}, 2, 0), 14},
                           {"pillow", Pillow({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 3), 4}}) {
        SCOPED_TRACE(name);
        // Flat facets lie inside the curve that they follow: 48 sides lose about 0.3% of a circle,
        // well within the 2%.
        EXPECT_NEAR(Volume(surface), volume, volume * 0.02f);
        EXPECT_TRUE(IsClosed(surface));
        for (const Triangle& triangle : surface) {
            ASSERT_GT(glm::dot(FaceNormal(triangle), triangle[0].normal + triangle[1].normal + triangle[2].normal), 0);
        }
    }
}

TEST(Shapes, ASurfaceWithAnEdgeMetOnlyOnceIsOpen) {
    Surface flatFin = Pillow(kLetterC, 0);
    EXPECT_TRUE(IsClosed(flatFin));  // its two sheets share every edge, each the other way round
    flatFin.resize(flatFin.size() / 2);
    EXPECT_FALSE(IsClosed(flatFin));
    EXPECT_FALSE(IsClosed(Lathe({{1, 0}, {1, 2}}, 12)));  // a pipe, open at both ends
    Surface box = RoundedBox({1, 2, 3}, 0, 1);
    box.pop_back();
    EXPECT_FALSE(IsClosed(box));
}

TEST(Shapes, AConcaveOutlineIsFilledWithoutOverlap) {
    float area = 0;
    // Summed without signs, so that triangles that overlap or cover the notch push the sum above 7
    // instead of cancelling out.
    for (const auto& [a, b, c] : Triangulate(kLetterC))
        area += std::abs(SignedArea({kLetterC[a], kLetterC[b], kLetterC[c]}));
    EXPECT_FLOAT_EQ(area, 7);
}

TEST(Shapes, AStripeIsExactEvenWithinOneTriangle) {
    const Vector4 red(1, 0, 0, 1);
    Surface box = RoundedBox({4, 1, 1}, 0, 1);
    const std::vector<Field> edges{[](const Vertex& at) { return at.position.x - 0.5f; },
                                   [](const Vertex& at) { return 0.75f - at.position.x; }};
    PaintWithin(box, {red}, edges);
    // The stripe runs from x = 0.5 to 0.75 round four sides that are 1 wide: 4 * 0.25 = 1, out of
    // 2 * (4 + 4 + 1) = 18 in all.
    EXPECT_NEAR(AreaOfColor(box, red), 1, 1e-4f);
    EXPECT_NEAR(AreaOfColor(box, Vector4(1)), 17, 1e-4f);
    EXPECT_NEAR(Volume(box), 4, 1e-3f);
}

TEST(Shapes, WeldingSharesOnlyVerticesThatAreAlike) {
    // Six faces of four corners: the three that meet at a point differ in their normals and stay
    // apart.
    EXPECT_EQ(Weld(RoundedBox({1, 1, 1}, 0, 1)).vertices.size(), 24u);
    // Four round the waist and one for each tip.
    EXPECT_EQ(Weld(Lathe({{0, 0}, {1, 1}, {0, 2}}, 4)).vertices.size(), 6u);
}

}  // namespace
}  // namespace engine::models
