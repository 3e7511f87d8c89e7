#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/ScreenSpace.h"

namespace engine {
namespace {

/// How much more a step to the side counts against a control than a step ahead.
constexpr float kSidewaysPenalty = 3;
/// Among controls that are equally far, the one whose centre lines up best wins.
constexpr float kCentrePenalty = 0.1f;

/// How far `to` is from `from` for a move in this direction; nothing when it does not lie that way.
std::optional<float> Remoteness(const Rect& from, const Rect& to, Vector2 direction) {
    const int along = direction.x != 0 ? 0 : 1;
    const int across = 1 - along;
    const Vector2 offset = to.Center() - from.Center();
    const Vector2 gap = glm::max(glm::abs(offset) - (from.Size() + to.Size()) / 2.0f, kZero2);
    const float ahead = Dot(offset, direction);
    const bool isBeside = gap[across] > 0 && ahead <= std::max(from.Size()[along], to.Size()[along]) / 2;
    if (ahead < 1 || isBeside) return std::nullopt;
    return gap[along] + gap[across] * kSidewaysPenalty + Magnitude(offset) * kCentrePenalty;
}

Handle<ScrollView> ListAround(const Selectable& control) {
    const Handle<ScrollView> list = control.GetComponentInParent<ScrollView>();
    return list && list->content && control.GetTransform()->IsChildOf(list->content) ? list : nullptr;
}

/// Seen from outside its list, an item that is scrolled out of view lies at the list's edge.
Rect PulledIntoView(const Rect& item, const Handle<ScrollView>& list) {
    if (!list) return item;
    const Rect view = ScreenRectOf(*list->Viewport());
    return {glm::max(glm::min(item.Min(), view.Max() - item.Size()), view.Min()), item.Size()};
}

}  // namespace

/// A move stays inside a list for as long as the list has an item that way.
Handle<Selectable> Selectable::FindNearest(Vector2 direction) const {
    const Handle<ScrollView> ownList = ListAround(*this);
    const Rect here = ScreenRectOf(*this);
    const Rect hereInView = PulledIntoView(here, ownList);
    Handle<Selectable> nearest;
    std::pair<bool, float> least{true, kInfinity};
    for (const Handle<Selectable>& control : AllEnabled()) {
        if (!control || control == this) continue;
        if (control->navigation.mode == NavigationMode::None || !control->IsInteractable()) continue;
        const Handle<ScrollView> list = ListAround(*control);
        const bool sameList = list && list == ownList;
        const Rect there = ScreenRectOf(*control);
        const Rect seen = sameList ? there : PulledIntoView(there, list);
        const std::optional<float> remoteness = Remoteness(sameList ? here : hereInView, seen, direction);
        if (!remoteness) continue;
        const std::pair rank{!sameList, *remoteness + Distance(there.Min(), seen.Min())};
        if (rank < least) {
            least = rank;
            nearest = control;
        }
    }
    return nearest;
}

Handle<Selectable> Selectable::FindNeighbour(MoveDirection direction) const {
    const NavigationMode mode = navigation.mode;
    if (mode == NavigationMode::Explicit) {
        const std::array byDirection{navigation.left, navigation.up, navigation.right, navigation.down};
        return byDirection[static_cast<size_t>(direction)];
    }
    const Vector2 vector = ToVector(direction);
    const NavigationMode alongThisAxis = vector.x != 0 ? NavigationMode::Horizontal : NavigationMode::Vertical;
    // Moves never land on a control without navigation, but a screen may give one the focus, such as a popup's close
    // button, and the focus must not be stuck there.
    const bool free = mode == NavigationMode::Automatic || mode == NavigationMode::None;
    return free || mode == alongThisAxis ? FindNearest(vector) : nullptr;
}

void Selectable::OnMove(MoveDirection direction) {
    const Handle<Selectable> next = FindNeighbour(direction);
    if (next && next->IsActiveAndEnabled()) next->Select();
}

}  // namespace engine
