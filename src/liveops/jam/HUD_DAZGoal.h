#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Label;
}
class UIColorFX;

/// A goal marker on the jam's bar: the seeds that its segment pays, or a tick once it has paid.
class HUD_DAZGoal : public Component {
public:
    static constexpr float kPaidBrightness = -0.4f;
    static constexpr float kPaidPunchScale = 1.4f;
    static constexpr float kPaidPunchSeconds = 0.5f;

    /// A copy of `prefab` beside it for segment `index` of `count`, at the segment's end along a bar of `width`
    /// centred on the copies' parent, set up for that segment.
    static Handle<GameObject> PlaceAlong(const Handle<GameObject>& prefab, int index, int count, float width);

    /// Shows segment `index` of the played jam's road.
    void Setup(int index);
    /// The segment has just paid: the marker punches, then shows its tick.
    void SetGivenDAZ();

    Handle<Label> m_amountLabel;
    Handle<UIColorFX> m_uiColorFX;
    Handle<GameObject> m_tick;
    bool m_given = false;

private:
    void ShowGiven();

    REGISTERED(HUD_DAZGoal, Component);
};
