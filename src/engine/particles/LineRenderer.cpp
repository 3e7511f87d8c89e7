/*
 * Turns a row of points into a band of quads that faces the camera. A subclass supplies world
 * points through CollectPoints, DistinctPoints drops repeated neighbours, and Submit places two
 * edge vertices at each remaining point, with width and colour set by the distance travelled.
 * WorldBounds and Submit refill the same list, m_points, so a reference to it holds only until the
 * next DistinctPoints call, and the two must not run at once.
 */
#include "engine/particles/LineRenderer.h"

#include <algorithm>

#include "engine/core/Register.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float kLongestMitre = 2;  // in half widths

/// From the middle of the band to its edge at one point, for a half width of 1.
Vector3 Across(const std::vector<Vector3>& points, size_t index, const Viewpoint& view) {
    // A perspective camera sees each point along a different line, an orthographic one sees them
    // all along its forward axis.
    const Vector3 sight = view.orthographic ? view.forward : points[index] - view.position;
    const auto normalOf = [&](size_t segment) {
        return Normalized(Cross(points[segment + 1] - points[segment], sight));
    };
    // An end point has one segment, which then serves as both neighbours, so the band is cut off
    // square there.
    const Vector3 before = normalOf(index > 0 ? index - 1 : 0);
    const Vector3 after = normalOf(std::min(index, points.size() - 2));
    const Vector3 mitre = Normalized(before + after);
    // Lengthening the mitre keeps the band's width through a corner. For a right angle the dot
    // product is 0.71 and the result 1.41 long; sharper corners stop at 2, where they would
    // otherwise shoot out into a spike.
    return mitre / std::max(Dot(mitre, after), 1 / kLongestMitre);
}

}  // namespace

REGISTER(RibbonRenderer) {
    FIELD(startWidth);
    FIELD(endWidth);
    FIELD(colorGradient);
    FIELD(picture);
    FIELD(additive);
}

REGISTER(LineRenderer) {
    FIELD(positions);
    FIELD(useWorldSpace);
}

std::string_view RibbonRenderer::DefaultShader() const { return ParticleShader(additive); }

const std::vector<Vector3>& RibbonRenderer::DistinctPoints() const {
    m_points.clear();
    CollectPoints(m_points);
    const auto coincide = [](const Vector3& a, const Vector3& b) { return Approximately(a, b); };
    // A segment between coinciding points has no direction, so Across could not build a normal
    // from it.
    m_points.erase(std::unique(m_points.begin(), m_points.end(), coincide), m_points.end());
    return m_points;
}

Bounds RibbonRenderer::WorldBounds() const {
    const std::vector<Vector3>& points = DistinctPoints();
    Bounds bounds(points.empty() ? GetTransform()->Position() : points.front(), kZero3);
    for (const Vector3& point : points) bounds.Encapsulate(point);
    // A mitred corner can lie kLongestMitre half widths from its point, so the margin follows the
    // wider end.
    bounds.Expand(std::max(startWidth, endWidth) * kLongestMitre);
    return bounds;
}

void RibbonRenderer::Submit(DrawList& list) {
    const std::vector<Vector3>& points = DistinctPoints();
    // Two distinct points also make the length greater than zero, and it is a divisor below.
    if (points.size() < 2) return;
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    const PictureSource source = PictureFor(ShownMaterial(), picture);
    const bool hasOwnTexture = static_cast<bool>(ShownMaterial().MainTexture());

    m_vertices.clear();
    float travelled = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) travelled += Distance(points[i - 1], points[i]);
        const float along = travelled / length;
        const Vector3 across = Across(points, i, list.View()) * (Lerp(startWidth, endWidth, along) / 2);
        // A texture of the material's own is stretched once over the whole length. A built-in
        // picture is sampled at its middle column throughout.
        const float u = source.cell.x + source.cell.width * (hasOwnTexture ? along : 0.5f);
        const Color color = colorGradient.Evaluate(along);
        const FlatVertex lower{points[i] + across, {u, source.cell.YMin()}, color};
        const FlatVertex upper{points[i] - across, {u, source.cell.YMax()}, color};
        // Each inner point closes one quad and opens the next, so it is written twice: three
        // points give 8 vertices, in the order lower, upper, upper, lower for each quad.
        if (i > 0) m_vertices.insert(m_vertices.end(), {upper, lower});
        if (i + 1 < points.size()) m_vertices.insert(m_vertices.end(), {lower, upper});
    }
    DrawCall call;
    call.material = &ShownMaterial();
    call.texture = source.texture;
    call.vertices = m_vertices;
    list.Add(call);
}

// A negative count empties the line, and a smaller one drops points from the end.
void LineRenderer::SetPositionCount(int count) { positions.resize(std::max(count, 0)); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= PositionCount()) throw RangeError("The line has no point " + std::to_string(index) + ".");
    positions[index] = position;
}

void LineRenderer::CollectPoints(std::vector<Vector3>& points) const {
    const Matrix4 toWorld = useWorldSpace ? Matrix4(1) : GetTransform()->LocalToWorld();
    for (const Vector3& position : positions) points.push_back(MultiplyPoint(toWorld, position));
}

}  // namespace engine
