/*
 * Converts between objects and screen pixels, in both directions through the world camera of the
 * object's root canvas, or with no camera when it has no canvas.
 */
#include "engine/ui/events/ScreenSpace.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Handle<Camera> CameraOf(const SceneThing& thing) {
    const Handle<Canvas> canvas = Canvas::RootOf(thing);
    return canvas ? canvas->WorldCamera() : nullptr;
}

}  // namespace

Rect ScreenRectOf(const SceneThing& thing) {
    const Handle<Camera> camera = CameraOf(thing);
    const Handle<RectTransform> rectangle = RectTransform::Of(thing);
    if (!rectangle) return {WorldToScreen(camera, thing.GetTransform()->Position()), kZero2};
    // The inverted infinite box lets the first corner set both bounds. Every corner counts because
    // a rectangle may be turned: a square of 100 pixels at 45 degrees needs about 141.
    Vector2 min(kInfinity), max(-kInfinity);
    for (const Vector3& corner : rectangle->WorldCorners()) {
        const Vector2 point = WorldToScreen(camera, corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

std::optional<Vector2> ScreenToLocal(const RectTransform& rectangle, Vector2 screenPoint) {
    return rectangle.ScreenToLocal(screenPoint, CameraOf(rectangle));
}

}  // namespace engine
