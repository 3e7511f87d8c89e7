#pragma once

#include "engine/core/Curve.h"
#include "engine/particles/ParticlePicture.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A band through a row of points, turned to face the camera. Widths are in world units, whatever the object's scale.
class RibbonRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    float startWidth = 1;
    float endWidth = 1;
    /// From the start to the end.
    Gradient colorGradient;
    /// The band shows the middle column of this picture: Dot has soft edges, Square hard ones.
    ParticlePicture picture = ParticlePicture::Dot;
    bool additive = false;

protected:
    /// Appends the points, in the world, from the start on.
    virtual void CollectPoints(std::vector<Vector3>& points) const = 0;

private:
    std::string_view DefaultShader() const override;
    const std::vector<Vector3>& DistinctPoints() const;

    mutable std::vector<Vector3> m_points;
    std::vector<FlatVertex> m_vertices;

    REGISTERED(RibbonRenderer, Renderer);
};

/// A line through points that code or content gives: a rope, a beam, a bolt of lightning. Corners are mitred.
class LineRenderer : public RibbonRenderer {
public:
    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count);
    /// Throws `RangeError` for an index outside the points.
    void SetPosition(int index, const Vector3& position);

    std::vector<Vector3> positions{Vector3(0, 0, 0), Vector3(0, 0, 1)};
    bool useWorldSpace = true;

private:
    void CollectPoints(std::vector<Vector3>& points) const override;

    REGISTERED(LineRenderer, RibbonRenderer);
};

}  // namespace engine
