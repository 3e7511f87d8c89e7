#pragma once

#include <optional>

#include "engine/ui/UIComponent.h"

namespace engine {

/// Where its rectangle goes while the canvas is narrower than `below` units, as in a small or upright window: its
/// anchor, its position from there and, unless they are 0, its size and its scale. Of several on one object, the
/// narrowest that applies wins; while none does, the rectangle stays where content put it. A child that a row, a column
/// or a grid lays out is placed by it, and takes only its size and scale from here. The content of a scroll view is
/// put at its position once, as its placement changes, and then left where the scroll view moves it.
class NarrowPlacement : public UIComponent {
public:
    bool Applies() const;

private:
    struct Placement {
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Vector3 scale;
    };

    void OnEnable() override;
    void LateUpdate() override;
    bool Wins() const;
    void Place(const Placement& placement) const;
    bool ScrolledByAView() const;

    float m_below = 0;
    AnchorPreset m_anchor = AnchorPreset::Center;
    Vector2 m_position{0, 0};
    Vector2 m_size{0, 0};  // 0 leaves the size to others
    float m_scale = 0;     // and the scale
    std::optional<Placement> m_narrow;
    std::optional<Placement> m_own;               // as content put it
    mutable const Placement* m_placed = nullptr;  // the one in force, noted on the object's first
    mutable std::optional<bool> m_scrolled;       // whether a scroll view moves the rectangle

    REGISTERED(NarrowPlacement, UIComponent);
};

}  // namespace engine
