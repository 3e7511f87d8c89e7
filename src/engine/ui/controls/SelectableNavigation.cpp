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

}  // namespace

Handle<Selectable> Selectable::FindNearest(Vector2 direction) const {
    const Rect here = ScreenRectOf(*this);
    Handle<Selectable> nearest;
    float least = kInfinity;
    for (const Handle<Selectable>& control : AllEnabled()) {
        if (!control || control == this) continue;
        if (control->navigation.mode == NavigationMode::None || !control->IsInteractable()) continue;
        const std::optional<float> remoteness = Remoteness(here, ScreenRectOf(*control), direction);
        if (remoteness && *remoteness < least) {
            least = *remoteness;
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
    return mode == NavigationMode::Automatic || mode == alongThisAxis ? FindNearest(vector) : nullptr;
}

void Selectable::OnMove(MoveDirection direction) {
    const Handle<Selectable> next = FindNeighbour(direction);
    if (next && next->IsActiveAndEnabled()) next->Select();
}

}  // namespace engine
