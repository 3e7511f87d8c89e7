/*
 * Switches a rectangle between the place content gave it and one for a narrow canvas, as decided
 * in each LateUpdate. OnEnable prepares both as complete placements, and Place writes just the
 * values that differ. The components of one object work as a set: one that wins places the
 * rectangle, and while none applies the first puts back the own placement, whichever of them holds
 * it. The first also notes for the set which placement is in force.
 */
#include "engine/ui/layout/NarrowPlacement.h"

#include "engine/core/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {
namespace {

/// Whether a row, a column or a grid of its parent places the rectangle, so that only its size and scale are its own.
bool LaidOutByItsParent(const RectTransform& rect) {
    const Handle<Transform> parent = rect.GetTransform()->Parent();
    if (!parent) return false;
    bool laidOut = false;
    ForEachEnabled<LayoutGroup>(*parent->GetGameObject(), [&](const LayoutGroup&) { laidOut = true; });
    // LayoutGroup::LayoutChildren passes over such a rectangle, so its position has to be set from
    // here after all.
    ForEachEnabled<UIComponent>(*rect.GetGameObject(),
                                [&](const UIComponent& each) { laidOut &= !each.IgnoresLayout(); });
    return laidOut;
}

}  // namespace

REGISTER(NarrowPlacement) {
    FIELD_AS(m_below, "below");
    FIELD_AS(m_anchor, "anchor");
    FIELD_AS(m_position, "position");
    FIELD_AS(m_size, "size");
    FIELD_AS(m_scale, "scale");
}

bool NarrowPlacement::Applies() const {
    const Handle<Canvas> canvas = RootCanvas();
    // A canvas exactly m_below wide no longer counts as narrow, and the default of 0 applies at no
    // width.
    return canvas && canvas->GetRectTransform()->Width() < m_below;
}

void NarrowPlacement::OnEnable() {
    UIComponent::OnEnable();
    // The rectangle may have come under another parent since, so ScrolledByAView has to look
    // again.
    m_scrolled.reset();
    const Handle<RectTransform> rect = GetRectTransform();
    const Placement own{rect->AnchorMin(),        rect->AnchorMax(), rect->Pivot(),
                        rect->AnchoredPosition(), rect->Size(),      rect->LocalScale()};
    // Built on the first enabling and then kept: a later one may find the rectangle already in a
    // narrow placement, whose size and scale would be taken for its own.
    if (!m_narrow) {
        // The preset is applied just to read the anchors and pivot that it yields; the rectangle
        // gets its own back below.
        rect->SetAnchorPreset(m_anchor);
        m_narrow = Placement{rect->AnchorMin(), rect->AnchorMax(), rect->Pivot(), m_position, own.size, own.scale};
        if (m_size.x > 0 && m_size.y > 0) m_narrow->size = m_size;
        if (m_scale > 0) m_narrow->scale = Vector3(m_scale, m_scale, 1);
        rect->SetAnchors(own.anchorMin, own.anchorMax);
        rect->SetPivot(own.pivot);
    }
    const std::vector<Handle<NarrowPlacement>> all = GetComponents<NarrowPlacement>();
    if (std::ranges::none_of(all, [](const Handle<NarrowPlacement>& each) { return each->m_own.has_value(); })) {
        m_own = own;  // the first to wake keeps it for all, before any has moved the rectangle
    }
}

/// After the frame's own moves, and before layout.
void NarrowPlacement::LateUpdate() {
    if (Wins()) return Place(*m_narrow);
    const std::vector<Handle<NarrowPlacement>> all = GetComponents<NarrowPlacement>();
    // One component is enough to put the rectangle back, and it must hold off while another
    // applies, or the two would undo each other's work.
    if (all.front() != this || std::ranges::any_of(all, &NarrowPlacement::Applies)) return;
    for (const Handle<NarrowPlacement>& each : all) {
        if (each->m_own) return Place(*each->m_own);
    }
}

bool NarrowPlacement::Wins() const {
    if (!Applies()) return false;
    // With thresholds of 600 and 900, a canvas 500 wide meets both and the one of 600 wins; at 700
    // just the one of 900 applies.
    return std::ranges::none_of(GetComponents<NarrowPlacement>(), [this](const Handle<NarrowPlacement>& other) {
        return other != this && other->Applies() && other->m_below < m_below;
    });
}

/// Whether a scroll view above the rectangle has it as its content.
bool NarrowPlacement::ScrolledByAView() const {
    if (m_scrolled) return *m_scrolled;
    const Handle<RectTransform> rect = GetRectTransform();
    // The answer is kept until the next OnEnable, since Place may ask for it frame after frame.
    m_scrolled = false;
    for (Handle<Transform> level = GetTransform()->Parent(); level && !*m_scrolled; level = level->Parent()) {
        for (const Handle<ScrollView>& view : level->GetGameObject()->GetComponents<ScrollView>()) {
            *m_scrolled |= view->content == rect;
        }
    }
    return *m_scrolled;
}

void NarrowPlacement::Place(const Placement& placement) const {
    const Handle<RectTransform> rect = GetRectTransform();
    const std::vector<Handle<NarrowPlacement>> all = GetComponents<NarrowPlacement>();
    // Placements are told apart by address, not by value, so this is true once after each switch,
    // even between two that are equal.
    const bool changed = std::exchange(all.front()->m_placed, &placement) != &placement;
    // One component that names a size makes size count for the whole set, so that going back to
    // the own placement restores the old size. If none does, the present size stays, and other
    // code is free to change it. Scale works the same way.
    const bool sizes = std::ranges::any_of(all, [](const auto& each) { return each->m_size.x > 0; });
    const bool scales = std::ranges::any_of(all, [](const auto& each) { return each->m_scale > 0; });
    const Vector2 size = sizes ? placement.size : rect->Size();
    if (LaidOutByItsParent(*rect)) {
        // Where it stands is the layout's to say, each time it lays out; its size it takes from here.
        if (sizes && rect->Size() != size) rect->SetSize(size);
    } else {
        if (rect->AnchorMin() != placement.anchorMin || rect->AnchorMax() != placement.anchorMax) {
            rect->SetAnchors(placement.anchorMin, placement.anchorMax);
        }
        if (rect->Size() != size) rect->SetSize(size);
        if (rect->Pivot() != placement.pivot) rect->SetPivot(placement.pivot);
        // Writing the position in every frame would pull scrolled content back to where it
        // started.
        const bool moved = !changed && ScrolledByAView();
        if (!moved && rect->AnchoredPosition() != placement.position) rect->SetAnchoredPosition(placement.position);
    }
    if (scales && rect->LocalScale() != placement.scale) rect->SetLocalScale(placement.scale);
}

}  // namespace engine
