#pragma once

#include <vector>

#include "engine/ui/layout/LayoutGroup.h"
#include "foundation/Prelude.h"

namespace MorvaneDebugPanel {

/// Lays its children out in rows that wrap at its width, as words wrap in a line of text; used for the panel's rows of
/// small buttons. `Spacing` separates both the children of a row and the rows.
class FlexibleLayoutGroup : public engine::LayoutGroup {
public:
    engine::LayoutSizes Measure(Axis axis) const override;
    void ArrangeChildren(Axis axis) override;

    bool IsCenterAlign() const;
    bool IsRightAlign() const;
    bool IsMiddleAlign() const;
    bool IsLowerAlign() const;

    bool ChildForceExpandHeight = false;
    bool ChildForceExpandWidth = false;
    float Spacing = 0;

private:
    /// Returns the total height; with `measuring`, only that.
    float SetLayout(Axis axis, bool measuring) const;
    float RowTop(float offset, float rowHeight) const;
    void LayoutRow(float rowWidth, float rowHeight, float maxWidth, float xOffset, float yOffset, Axis axis) const;

    // Worked out during layout, which the engine asks of a const group.
    mutable std::vector<Handle<RectTransform>> _rowList;
    mutable float _layoutHeight = 0;
    mutable bool m_measuredVertically = false;  // since the last vertical placement

    REGISTERED(FlexibleLayoutGroup, engine::LayoutGroup);
};

}  // namespace MorvaneDebugPanel
