/*
 * Works out a rectangle's size and place from its anchors, pivot, size delta and anchored
 * position, asking the parent for its size on each call. Setters compare with the value in effect
 * before they store, then invalidate the world transform; those that change the shape also
 * announce it to layout, to the object's components and to stretched children. Loading writes the
 * fields directly, so OnFieldsRead has to settle the default size and the margin before it
 * announces anything.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Register.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIComponent.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

namespace {

struct Anchoring {
    Vector2 min, max;

    // The middle of the anchors: TopLeft pivots on its corner (0, 1), FillTop on the middle of the
    // top edge (0.5, 1).
    Vector2 Pivot() const { return (min + max) * 0.5f; }
};

const Anchoring& AnchoringOf(AnchorPreset preset) {
    // Indexed by the preset's number, so the rows must keep the order of AnchorPreset. A number
    // past the last row makes at() throw.
    static constexpr std::array<Anchoring, 16> kPresets{{
        {{0, 1}, {0, 1}},              // TopLeft
        {{0.5f, 1}, {0.5f, 1}},        // Top
        {{1, 1}, {1, 1}},              // TopRight
        {{0, 0.5f}, {0, 0.5f}},        // Left
        {{0.5f, 0.5f}, {0.5f, 0.5f}},  // Center
        {{1, 0.5f}, {1, 0.5f}},        // Right
        {{0, 0}, {0, 0}},              // BottomLeft
        {{0.5f, 0}, {0.5f, 0}},        // Bottom
        {{1, 0}, {1, 0}},              // BottomRight
        {{0, 0}, {1, 1}},              // Fill
        {{0, 1}, {1, 1}},              // FillTop
        {{0, 0}, {1, 0}},              // FillBottom
        {{0, 0}, {0, 1}},              // FillLeft
        {{1, 0}, {1, 1}},              // FillRight
        {{0, 0.5f}, {1, 0.5f}},        // FillRow
        {{0.5f, 0}, {0.5f, 1}},        // FillColumn
    }};
    return kPresets.at(static_cast<size_t>(preset));
}

}  // namespace

REGISTER(RectTransform) {
    FIELD_AS(m_preset, "anchor");
    FIELD_AS(m_anchorMin, "anchorMin");
    FIELD_AS(m_anchorMax, "anchorMax");
    FIELD_AS(m_pivot, "pivot");
    FIELD_AS(m_sizeDelta, "size");
    FIELD_AS(m_margin, "margin");
}

Handle<RectTransform> RectTransform::Of(const SceneThing& thing) {
    return Cast<RectTransform>(thing.GetTransform().Get());
}

Handle<RectTransform> RectTransform::Require(const SceneThing& thing) {
    Handle<RectTransform> rect = Of(thing);
    if (!rect) throw CastError("'" + thing.GetTransform()->Path() + "' needs a RectTransform");
    return rect;
}

// Each of the three falls back to the preset separately, so content can name a preset and override
// just the pivot.
Vector2 RectTransform::AnchorMin() const { return m_anchorMin ? *m_anchorMin : AnchoringOf(m_preset).min; }
Vector2 RectTransform::AnchorMax() const { return m_anchorMax ? *m_anchorMax : AnchoringOf(m_preset).max; }
Vector2 RectTransform::Pivot() const { return m_pivot ? *m_pivot : AnchoringOf(m_preset).Pivot(); }

void RectTransform::SetAnchorMin(Vector2 anchor) {
    if (anchor != AnchorMin()) Reshape(m_anchorMin, anchor);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    if (anchor != AnchorMax()) Reshape(m_anchorMax, anchor);
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (pivot != Pivot()) Reshape(m_pivot, pivot);
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (sizeDelta != SizeDelta()) Reshape(m_sizeDelta, sizeDelta);
}

// The size stays the same, so no resize is announced. The depth in z is kept.
void RectTransform::SetAnchoredPosition(Vector2 position) {
    if (position == AnchoredPosition()) return;
    m_localPosition = ToVector3(position, m_localPosition.z);
    InvalidateWorld();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}

// Leaves m_preset as it was. The values go through the setters, which store only those that differ
// from what is in effect.
void RectTransform::SetAnchorPreset(AnchorPreset preset) {
    const Anchoring& anchoring = AnchoringOf(preset);
    SetAnchors(anchoring.min, anchoring.max);
    SetPivot(anchoring.Pivot());
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + SizeDelta() * (kOne2 - Pivot()); }
void RectTransform::SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
void RectTransform::SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }

// The inverse of OffsetMin and OffsetMax. Corners (10, 10) and (110, 60) with a central pivot give
// a size delta of (100, 50) and a position of (60, 35).
void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * Pivot());
}

Vector2 RectTransform::Size() const { return AnchorSpan() + SizeDelta(); }
// In a parent 400 wide with anchors at 0 and 1, asking for a width of 300 stores a delta of -100.
void RectTransform::SetSize(Vector2 size) { SetSizeDelta(size - AnchorSpan()); }

void RectTransform::SetSize(Axis axis, float size) {
    Vector2 sizeDelta = SizeDelta();
    sizeDelta[axis] = size - AnchorSpan()[axis];
    SetSizeDelta(sizeDelta);
}

Rect RectTransform::LocalRect() const {
    // A size of 200 by 80 with the pivot at (0, 1) starts at (0, -80).
    const Vector2 size = Size();
    return {-size * Pivot(), size};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    return {TransformPoint({rect.XMin(), rect.YMin(), 0}), TransformPoint({rect.XMin(), rect.YMax(), 0}),
            TransformPoint({rect.XMax(), rect.YMax(), 0}), TransformPoint({rect.XMax(), rect.YMin(), 0})};
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint, const Handle<Camera>& camera) const {
    constexpr float kOverlayEyeDistance = 1000;
    const Vector3 origin = Position();
    // Without a camera the ray starts at the screen point itself, set back in z from the
    // rectangle's origin so that a tilted plane still lies ahead of it. A ray that misses the
    // plane gives no point.
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint)
                           : Ray(ToVector3(screenPoint, origin.z - kOverlayEyeDistance), kForward);
    const std::optional<float> distance = Plane(Forward(), origin).Raycast(ray);
    if (!distance) return std::nullopt;
    return ToVector2(InverseTransformPoint(ray.GetPoint(*distance)));
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const Handle<Camera>& camera) const {
    const std::optional<Vector2> local = ScreenToLocal(screenPoint, camera);
    return local && LocalRect().Contains(*local);
}

// Size does not include this scale, so only the world transform is invalidated.
void RectTransform::SetFitScale(float scale) {
    if (scale == m_fitScale) return;
    m_fitScale = scale;
    InvalidateWorld();
}

void RectTransform::OnFieldsRead() {
    // Decided for each axis: 100 where the anchors coincide, 0 where they stretch, so FillTop
    // without a size gets (0, 100). This has to come before the margin, which writes into the size
    // delta.
    if (!m_sizeDelta) m_sizeDelta = kDefaultSize * Vector2(glm::equal(AnchorMin(), AnchorMax()));
    // Emptying the margin keeps a later call from adding it to the position a second time.
    if (m_margin) ApplyMargin(*std::exchange(m_margin, std::nullopt));
    Transform::OnFieldsRead();
    AnnounceResize();
}

/// A stretched axis shrinks between its two margins; a pinned one moves away from the edge that it is pinned to.
void RectTransform::ApplyMargin(const Insets& margin) {
    const Vector2 low(margin.left, margin.bottom);
    const Vector2 high(margin.right, margin.top);
    for (const Axis axis : {kHorizontal, kVertical}) {
        const bool stretched = AnchorMin()[axis] != AnchorMax()[axis];
        // With margins of 10 on the left and 30 on the right and a pivot of 0.5, a stretched width
        // gets a delta of -40 and the pivot moves by -10, halfway from 10 to -30. Pinned to the
        // right edge, the same margins move it by -30 and leave its width alone.
        if (stretched) (*m_sizeDelta)[axis] = -low[axis] - high[axis];
        m_localPosition[axis] += LerpUnclamped(low[axis], -high[axis], stretched ? Pivot()[axis] : AnchorMin()[axis]);
    }
}

// The stored position counts from the anchor point, so StoreLocalPosition subtracts what is added
// here. The two must stay exact opposites, or a position written in the parent's space would read
// back differently.
Vector3 RectTransform::ComputeLocalPosition() const { return m_localPosition + ToVector3(AnchorPoint()); }
void RectTransform::StoreLocalPosition(const Vector3& position) {
    m_localPosition = position - ToVector3(AnchorPoint());
}

// A new parent changes the anchor span and the anchor point even though no field here has changed.
void RectTransform::OnReparented() {
    InvalidateWorld();
    AnnounceResize();
}

void RectTransform::OnEnable() { Layout::MarkDirty(*this); }
void RectTransform::OnDisable() { Layout::MarkDirty(*this); }
void RectTransform::OnChildrenChanged() { Layout::MarkDirty(*this); }

const RectTransform* RectTransform::ParentRectTransform() const { return Cast<RectTransform>(Parent().Get()); }

Vector2 RectTransform::AnchorSpan() const {
    const Vector2 share = AnchorMax() - AnchorMin();
    // Pinned anchors need nothing from the parent, which also ends the climb of Size calls through
    // stretched ancestors.
    if (share == kZero2) return kZero2;
    const RectTransform* parent = ParentRectTransform();
    return parent ? parent->Size() * share : kZero2;
}

/// Where the anchored position counts from, in the parent's space.
Vector2 RectTransform::AnchorPoint() const {
    const RectTransform* parent = ParentRectTransform();
    if (!parent) return kZero2;
    // The pivot's share of the way between the anchors, then counted from the parent's own pivot.
    // In a parent 400 wide with a central pivot, anchors at 0 give -200.
    const Vector2 share = AnchorMin() + (AnchorMax() - AnchorMin()) * Pivot();
    return parent->Size() * (share - parent->Pivot());
}

// Callers have already checked that the value differs. It is stored first because the components
// told of the resize may read the new size.
void RectTransform::Reshape(std::optional<Vector2>& field, Vector2 value) {
    field = value;
    InvalidateWorld();
    AnnounceResize();
}

void RectTransform::AnnounceResize() {
    const Handle<GameObject> object = GetGameObject();
    if (!object || !object->ActiveInHierarchy()) return;
    Layout::MarkDirty(*this);
    ForEachEnabled<UIComponent>(*object, [](UIComponent& component) { component.OnRectResized(); });
    for (const Ref<GameObject>& childObject : ChildObjects()) {
        const Handle<RectTransform> child = Of(*childObject);
        // A pinned child keeps its size whatever the parent does, so the walk stops there. It also
        // stops at a plain transform, since AnchorSpan looks no further than the direct parent.
        if (child && child->AnchorMin() != child->AnchorMax()) child->AnnounceResize();
    }
}

Vector2 WorldToScreen(const Handle<Camera>& camera, Vector3 world) {
    return ToVector2(camera ? camera->WorldToScreenPoint(world) : world);
}

}  // namespace engine
