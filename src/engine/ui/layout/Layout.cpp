#include "engine/ui/layout/Layout.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Timeline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/SizeFitter.h"

namespace engine::Layout {

namespace {

constexpr float kLongFlush = 0.5f;  // milliseconds: a flush that the timeline names on its own

struct State {
    std::vector<Handle<RectTransform>> dirty;
    int rebuilds = 0;
    int depth = 0;  // of rebuilds under way, whose own changes need no further one
};

State& GetState() {
    static State state;
    return state;
}

bool AnyComponent(const Transform& transform, bool (UIComponent::*test)() const) {
    bool found = false;
    ForEachEnabled<UIComponent>(*transform.GetGameObject(), [&](const UIComponent& each) { found |= (each.*test)(); });
    return found;
}

template <class Visit>
void ForEachActiveChild(const RectTransform& rect, Visit visit) {
    for (const Ref<GameObject>& object : rect.ChildObjects()) {
        if (!object->ActiveSelf()) continue;
        if (const Handle<RectTransform> child = RectTransform::Of(*object)) visit(*child);
    }
}

/// Innermost first, so that a group which reads its children's own sizes finds the fitted ones.
void FitUpwards(RectTransform& rect, Axis axis) {
    ForEachActiveChild(rect, [axis](RectTransform& child) { FitUpwards(child, axis); });
    ForEachEnabled<UIComponent>(*rect.GetGameObject(), [axis](UIComponent& each) { each.FitSelf(axis); });
}

void ArrangeDownwards(RectTransform& rect, Axis axis) {
    ForEachEnabled<UIComponent>(*rect.GetGameObject(), [axis](UIComponent& each) { each.ArrangeChildren(axis); });
    ForEachActiveChild(rect, [axis](RectTransform& child) { ArrangeDownwards(child, axis); });
}

/// The outermost of the groups that hold a rectangle directly, or the rectangle itself.
Handle<RectTransform> LayoutRoot(Handle<RectTransform> rect) {
    for (;;) {
        const Handle<Transform> above = rect->Parent();
        const Handle<RectTransform> parent = above ? RectTransform::Of(*above) : nullptr;
        if (!parent || !AnyComponent(*parent, &UIComponent::ArrangesChildren)) return rect;
        rect = parent;
    }
}

/// Keeps the value of the highest priority, and the largest among equals.
class Vote {
public:
    void Add(float value, int priority) {
        if (value >= 0) m_best = std::max(m_best, {priority, value});
    }
    float Result() const { return m_best.second; }

private:
    std::pair<int, float> m_best{kIntMin, 0};
};

}  // namespace

void RebuildNow(const Handle<RectTransform>& root) {
    State& state = GetState();
    const Vector2 sizeBefore = root->Size();
    ++state.rebuilds;
    ++state.depth;
    Guarded("layout", [&] {
        for (const Axis axis : {kHorizontal, kVertical}) {
            FitUpwards(*root, axis);
            ArrangeDownwards(*root, axis);
        }
    });
    --state.depth;
    if (root->Size() != sizeBefore && LayoutRoot(root) != root) MarkDirty(*root);
}

void MarkDirty(const SceneThing& thing) {
    Canvas::MarkChanged();
    State& state = GetState();
    const Handle<RectTransform> rect = state.depth == 0 ? RectTransform::Of(thing) : nullptr;
    if (!rect) return;
    const Handle<RectTransform> root = LayoutRoot(rect);
    if (!AnyComponent(*root, &UIComponent::ArrangesChildren) && !AnyComponent(*root, &UIComponent::FitsItself)) return;
    if (std::ranges::find(state.dirty, root) == state.dirty.end()) state.dirty.push_back(root);
}

void Flush() {
    if (GetState().dirty.empty()) return;
    const Timeline::Span part(Timeline::Kind::Layout, "groups arranged", kLongFlush);
    for (const Handle<RectTransform>& rect : std::exchange(GetState().dirty, {})) {
        if (rect && rect->GetGameObject()->ActiveInHierarchy()) RebuildNow(LayoutRoot(rect));
    }
}

int RebuildCount() { return GetState().rebuilds; }

LayoutSizes Measure(const RectTransform& rect, Axis axis) {
    Vote minimum, preferred, flexible;
    SizeFitter::Fit fit = SizeFitter::Fit::None;
    ForEachEnabled<UIComponent>(*rect.GetGameObject(), [&](const UIComponent& component) {
        const LayoutSizes sizes = component.Measure(axis);
        minimum.Add(sizes.minimum, component.LayoutPriority());
        preferred.Add(sizes.preferred, component.LayoutPriority());
        flexible.Add(sizes.flexible, component.LayoutPriority());
        if (const auto* fitter = dynamic_cast<const SizeFitter*>(&component)) fit = fitter->GetFit(axis);
    });
    const float least = minimum.Result();
    const float wanted = std::max(least, preferred.Result());
    // What sizes itself takes that size whatever a group offers it, so it asks for no less and no more.
    if (fit == SizeFitter::Fit::Preferred) return {wanted, wanted, 0};
    if (fit == SizeFitter::Fit::Minimum) return {least, least, 0};
    return {least, wanted, flexible.Result()};
}

}  // namespace engine::Layout
