/*
 * Builds a cartoon eye from round patches on one shallow dome, each raised by its layer so that it
 * hides those below when seen from the front. The white lies on layer 0, iris and pupil on 2,
 * highlights on 4 and the lid on 6. The lid is cut along a tilted edge before it joins the rest.
 */
#include <cmath>

#include "engine/models/geometry/Face.h"

namespace engine::models {
namespace {

constexpr float kLayerGap = 0.035f;  // between the white, the iris, the highlight and the lid
constexpr int kSidesForDetail = 10;  // eyes with fewer are too small for a rim or a second highlight

/// A round patch on the eye's dome, from `inner` to `outer` radius around `centre`.
Surface Patch(const Eye& eye, const Vector2& centre, float inner, float outer, int layer, int sides, const Ink& ink) {
    auto onDome = [&](float radius, int side) {
        // The remainder brings the last quad back to exactly the first one's vertices, so rounding
        // leaves no seam.
        const float angle = 2 * kPi * (side % sides) / sides;
        const Vector2 point = centre + Vector2(std::cos(angle), std::sin(angle)) * radius;
        // Falls with the squared distance from the eye's middle: 1 there, 0 at radius 1 and about
        // -0.59 at the lid's rim of 1.26, just above the floor.
        const float rise = std::max(1 - glm::dot(point, point), -0.6f);
        return Vertex{.position = {point, rise * eye.bulge + layer * kLayerGap},
                      .normal = glm::normalize(Vector3(point * eye.bulge, 1))};
    };
    Surface patch;
    for (int side = 0; side < sides; ++side) {
        AddQuad(patch, onDome(inner, side), onDome(outer, side), onDome(outer, side + 1), onDome(inner, side + 1));
    }
    Paint(patch, ink);
    return patch;
}

Surface Lid(const Eye& eye) {
    constexpr float kLashWidth = 0.14f;
    Surface lid;
    // Three rings let the lid follow the dome's curve; a single one would be a straight cone that
    // dips towards the iris.
    for (auto [inner, outer] : {std::pair{0.0f, 0.45f}, {0.45f, 0.85f}, {0.85f, 1.26f}}) {
        Append(lid, Patch(eye, {0, 0}, inner, outer, 6, eye.sides, eye.lid));
    }
    const float tilt = glm::radians(eye.lidTilt);
    auto aboveEdge = [&](const Vertex& vertex) {
        // The signed height above the lid's edge. Untilted, a cover of 0 puts the edge at y = 1,
        // 0.5 at the middle and 1 at y = -1.
        return vertex.position.y * std::cos(tilt) + vertex.position.x * std::sin(tilt) - (1 - 2 * eye.lidCover);
    };
    lid = CutAway(lid, aboveEdge);
    PaintWithin(lid, eye.pupil,
                std::array<Field, 1>{[&](const Vertex& vertex) { return kLashWidth - aboveEdge(vertex); }});
    return lid;
}

}  // namespace

Surface BuildEye(const Eye& eye) {
    const Ink shine{Vector4(1), 1};
    const bool detailed = eye.sides >= kSidesForDetail;
    Surface surface = Patch(eye, {0, 0}, 0, 0.6f, 0, eye.sides, eye.white);
    Append(surface, Patch(eye, {0, 0}, 0.6f, 1, 0, eye.sides, eye.white));
    if (detailed) Append(surface, Patch(eye, {0, 0}, 1, 1.12f, 0, eye.sides, eye.pupil));
    // The iris is a ring that starts where the pupil ends, as both share a layer and would
    // otherwise overlap.
    if (eye.irisSize > eye.pupilSize)
        Append(surface, Patch(eye, eye.look, eye.pupilSize, eye.irisSize, 2, eye.sides, eye.iris));
    Append(surface, Patch(eye, eye.look, 0, eye.pupilSize, 2, eye.sides, eye.pupil));

    const float size = std::max(eye.irisSize, eye.pupilSize);
    const int shineSides = detailed ? 8 : 5;
    Append(surface, Patch(eye, eye.look + Vector2(-0.35f, 0.35f) * size, 0, 0.32f * size, 4, shineSides, shine));
    if (detailed) Append(surface, Patch(eye, eye.look + Vector2(0.35f, -0.38f) * size, 0, 0.14f * size, 4, 6, shine));
    if (eye.lidCover > 0) Append(surface, Lid(eye));
    return surface;
}

}  // namespace engine::models
