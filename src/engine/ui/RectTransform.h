#pragma once

#include <array>
#include <optional>

#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Insets.h"

namespace engine {

class Camera;

/// Also the index of that component in a vector.
enum Axis { kHorizontal, kVertical };

/// Anchors and pivot in one word. The first nine pin the rectangle to a point of its parent; the others stretch it over
/// all of it, along one edge, or through its middle.
ENUM(AnchorPreset, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Fill, FillTop,
     FillBottom, FillLeft, FillRight, FillRow, FillColumn);

/// The transform of everything on a canvas: a rectangle placed against its parent's, with y up. The anchors are two
/// points of the parent's rectangle, as fractions of it. The size is their span plus the size delta, and the anchored
/// position leads from them to the pivot, which is the object's origin. Every value can be read back at once.
///
/// In content: `{anchor: TopLeft, position: [20, -20], size: [200, 80]}` or `{anchor: Fill, margin: 24}`.
/// In code: `GameObject::Create<RectTransform>(name, parent)`.
class RectTransform : public Transform {
public:
    /// The transform of an object or component; empty when it is a plain one.
    static Handle<RectTransform> Of(const SceneThing& thing);
    /// Throws `CastError` for a plain one.
    static Handle<RectTransform> Require(const SceneThing& thing);

    Vector2 AnchorMin() const;
    Vector2 AnchorMax() const;
    Vector2 Pivot() const;
    Vector2 SizeDelta() const { return m_sizeDelta.value_or(kDefaultSize); }
    Vector2 AnchoredPosition() const { return ToVector2(m_localPosition); }
    /// Each of these keeps the other four values.
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 sizeDelta);
    void SetAnchoredPosition(Vector2 position);
    void SetAnchors(Vector2 min, Vector2 max);
    /// Sets both anchors and the pivot.
    void SetAnchorPreset(AnchorPreset preset);

    /// From the minimum anchor to the lower left corner, and from the maximum anchor to the upper right one.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    /// Each keeps the opposite corner where it is.
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);

    Vector2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// Sets the size delta that gives this size with the present anchors.
    void SetSize(Vector2 size);
    void SetSize(Axis axis, float size);

    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    /// Where the ray through a screen point meets this rectangle's plane, in its own space. With no camera the world is
    /// the screen, as on an overlay canvas.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint, const Handle<Camera>& camera) const;
    bool ContainsScreenPoint(Vector2 screenPoint, const Handle<Camera>& camera) const;

    /// What a fitting layout draws this object at, on top of its local scale; 1 unless one does.
    float FitScale() const { return m_fitScale; }
    void SetFitScale(float scale);

    void OnFieldsRead() override;

private:
    static constexpr Vector2 kDefaultSize{100, 100};

    Vector3 LayoutScale() const override { return {m_fitScale, m_fitScale, 1}; }

    Vector3 ComputeLocalPosition() const override;
    void StoreLocalPosition(const Vector3& position) override;
    void OnReparented() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnChildrenChanged() override;

    const RectTransform* ParentRectTransform() const;
    Vector2 AnchorSpan() const;
    Vector2 AnchorPoint() const;
    void SetOffsets(Vector2 min, Vector2 max);
    void Reshape(std::optional<Vector2>& field, Vector2 value);
    void AnnounceResize();
    void ApplyMargin(const Insets& margin);

    AnchorPreset m_preset = AnchorPreset::Center;  // gives whichever of the next three is absent
    std::optional<Vector2> m_anchorMin;
    std::optional<Vector2> m_anchorMax;
    std::optional<Vector2> m_pivot;
    std::optional<Vector2> m_sizeDelta;
    std::optional<Insets> m_margin;  // from content; becomes position and size as soon as it is read
    float m_fitScale = 1;

    REGISTERED(RectTransform, Transform);
};

/// With no camera the world is the screen, as on an overlay canvas.
Vector2 WorldToScreen(const Handle<Camera>& camera, Vector3 world);

}  // namespace engine
