#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

/// Puts the children one after another. They keep their own size along an axis unless the group controls it: then each
/// gets its minimum, then its preferred size as far as there is room, then a share of the rest by its flexible weight.
/// Expanding gives every child a weight of at least 1.
class LineLayout : public LayoutGroup {
public:
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { SetLayoutField(m_spacing, spacing); }
    bool ControlsSize(Axis axis) const { return axis == kHorizontal ? m_controlWidth : m_controlHeight; }
    void SetControlsSize(Axis axis, bool controls) {
        SetLayoutField(axis == kHorizontal ? m_controlWidth : m_controlHeight, controls);
    }
    bool Expands(Axis axis) const { return axis == kHorizontal ? m_expandWidth : m_expandHeight; }
    void SetExpands(Axis axis, bool expands) {
        SetLayoutField(axis == kHorizontal ? m_expandWidth : m_expandHeight, expands);
    }
    void SetReversed(bool reversed) { SetLayoutField(m_reversed, reversed); }

    LayoutSizes Measure(Axis axis) const override;
    void ArrangeChildren(Axis axis) override;

protected:
    explicit LineLayout(Axis direction) : m_direction(direction) {}

private:
    struct Slot {
        Handle<RectTransform> child;
        LayoutSizes sizes;
    };

    std::vector<Slot> Slots(Axis axis) const;
    LayoutSizes ContentSizes(const std::vector<Slot>& slots, Axis axis) const;
    void ArrangeAlong(const std::vector<Slot>& slots, Axis axis) const;
    void ArrangeAcross(const std::vector<Slot>& slots, Axis axis) const;
    void PlaceInCell(const Slot& slot, Axis axis, float offset, float cellSize) const;

    Axis m_direction;
    float m_spacing = 0;
    bool m_controlWidth = false;
    bool m_controlHeight = false;
    bool m_expandWidth = false;
    bool m_expandHeight = false;
    bool m_reversed = false;

    REGISTERED(LineLayout, LayoutGroup);
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(kHorizontal) {}

    REGISTERED(RowLayout, LineLayout);
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(kVertical) {}

    REGISTERED(ColumnLayout, LineLayout);
};

}  // namespace engine
