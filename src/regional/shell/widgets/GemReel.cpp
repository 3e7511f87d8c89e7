/*
 * Lays out the rows of a reel and moves its root until the drawn amount is in view. Build, Target
 * and Step must be given the same direction, and Build and Target the same sorted list, because
 * Target computes its stop from the positions that Place gave the rows.
 */
#include "regional/shell/widgets/GemReel.h"

#include <algorithm>

#include "engine/ui/Label.h"

namespace QRV::GemReel {

std::vector<int32_t> Sorted(std::vector<int32_t> amounts) {
    std::ranges::sort(amounts, std::greater<>());
    return amounts;
}

void Place(const Handle<Transform>& root, const Handle<Transform>& row, int index, int32_t amount, int moveDirection) {
    row->SetParent(root, false);
    row->SetLocalPosition(Vector3(0, -1, 0) * static_cast<float>(index * wideGachaGemsItem * moveDirection));
    row->SetLocalRotation(kIdentity);
    row->SetLocalScale(Vector3(1));
    if (const Handle<Label> label = row->GetComponentInChildren<Label>()) label->SetText("X" + std::to_string(amount));
}

// For 50, 20, 10 the copies get indices 0 to 5, a third 50 gets index 6, and the pattern itself
// becomes the 10 at index -1. The extra rows keep both ends of the reel filled.
void Build(const Handle<Transform>& root, const std::vector<int32_t>& sorted, int moveDirection) {
    if (!root || root->ChildCount() == 0 || sorted.empty()) return;
    const Handle<Transform> pattern = root->GetChild(0);
    int index = 0;
    for (int pass = 0; pass < wideGachaGemsItemAmount; ++pass) {
        for (const int32_t amount : sorted) {
            Place(root, Instantiate(pattern->GetGameObject(), root)->GetTransform(), index++, amount, moveDirection);
        }
    }
    Place(root, Instantiate(pattern->GetGameObject(), root)->GetTransform(), index, sorted.front(), moveDirection);
    Place(root, pattern, -1, sorted.back(), moveDirection);
}

// With 50, 20, 10 and 20 drawn in direction 1, the row is 1 + 3 = 4 and the root stops at 960,
// which cancels that row's own -960. An amount that is not in the list stops at the largest; equal
// amounts stop at the first of them.
int32_t Target(const std::vector<int32_t>& sorted, int32_t drawn, int moveDirection) {
    const auto found = std::ranges::find(sorted, drawn);
    const int index = found == sorted.end() ? 0 : static_cast<int>(found - sorted.begin());
    return moveDirection * (index + static_cast<int>(sorted.size())) * wideGachaGemsItem;
}

bool Step(const Handle<Transform>& root, int32_t target, int moveDirection) {
    if (!root) return false;
    Vector3 position = root->LocalPosition();
    const float goal = static_cast<float>(target);
    // Multiplying both sides by the direction lets one comparison serve both ways. A root already
    // at its goal gives false, so arrival is reported once.
    if (position.y * moveDirection >= goal * moveDirection) return false;
    position.y += moveDirection * moveSpeed * Time::Delta();
    // Cuts off the overshoot, which also makes the exact comparison below hold.
    if (position.y * moveDirection >= goal * moveDirection) position.y = goal;
    root->SetLocalPosition(position);
    return position.y == goal;
}

}  // namespace QRV::GemReel
