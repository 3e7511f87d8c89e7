#pragma once

#include "engine/ui/RectTransform.h"
#include "foundation/Prelude.h"

/// Changes one part of a rectangle and leaves the rest. Each returns the rectangle.
namespace RectTransformEx {

Handle<RectTransform> addPos(const Handle<RectTransform>& rect, float x, float y);
Handle<RectTransform> setPos(const Handle<RectTransform>& rect, std::optional<float> x, std::optional<float> y);
Handle<RectTransform> addSize(const Handle<RectTransform>& rect, float width, float height);
Handle<RectTransform> setSize(const Handle<RectTransform>& rect, std::optional<float> width,
                              std::optional<float> height);
// Each distance counts inwards from the anchor on that side.
Handle<RectTransform> setLeft(const Handle<RectTransform>& rect, float left);
Handle<RectTransform> setRight(const Handle<RectTransform>& rect, float right);
Handle<RectTransform> setBottom(const Handle<RectTransform>& rect, float bottom);
Handle<RectTransform> setTop(const Handle<RectTransform>& rect, float top);

}  // namespace RectTransformEx
