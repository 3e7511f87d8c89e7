/*
 * Edits single components of a rectangle's position, size or offsets. The setters of the rectangle
 * take whole vectors, so each function reads the present one, changes its part and writes it back.
 * The rectangle must not be null.
 */
#include "regional/shell/widgets/RectTransformEx.h"

namespace RectTransformEx {
namespace {

// An empty optional keeps the old component: (10, 20) with only y given as 5 becomes (10, 5). A
// given 0 counts as a value.
Vector2 Replaced(Vector2 value, std::optional<float> x, std::optional<float> y) {
    return {x.value_or(value.x), y.value_or(value.y)};
}

}  // namespace

Handle<RectTransform> addPos(const Handle<RectTransform>& rect, float x, float y) {
    rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2(x, y));
    return rect;
}

Handle<RectTransform> setPos(const Handle<RectTransform>& rect, std::optional<float> x, std::optional<float> y) {
    rect->SetAnchoredPosition(Replaced(rect->AnchoredPosition(), x, y));
    return rect;
}

Handle<RectTransform> addSize(const Handle<RectTransform>& rect, float width, float height) {
    rect->SetSizeDelta(rect->SizeDelta() + Vector2(width, height));
    return rect;
}

Handle<RectTransform> setSize(const Handle<RectTransform>& rect, std::optional<float> width,
                              std::optional<float> height) {
    rect->SetSizeDelta(Replaced(rect->SizeDelta(), width, height));
    return rect;
}

Handle<RectTransform> setLeft(const Handle<RectTransform>& rect, float left) {
    rect->SetOffsetMin({left, rect->OffsetMin().y});
    return rect;
}

// The upper offset grows outwards, so an inward distance is negated: 30 from the right is stored
// as -30. setTop does the same, while setLeft and setBottom need no sign change because the lower
// offset grows inwards.
Handle<RectTransform> setRight(const Handle<RectTransform>& rect, float right) {
    rect->SetOffsetMax({-right, rect->OffsetMax().y});
    return rect;
}

Handle<RectTransform> setBottom(const Handle<RectTransform>& rect, float bottom) {
    rect->SetOffsetMin({rect->OffsetMin().x, bottom});
    return rect;
}

Handle<RectTransform> setTop(const Handle<RectTransform>& rect, float top) {
    rect->SetOffsetMax({rect->OffsetMax().x, -top});
    return rect;
}

}  // namespace RectTransformEx
