/*
 * Tests in screen space, through the interface camera, how far one rectangle reaches sideways into
 * another.
 */
#include "ui/framework/UtilRectangles.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/GUIRoot.h"

namespace Util {

bool CheckWidthIsInRectangle(const Handle<RectTransform>& r, const Handle<RectTransform>& inner, float percentage) {
    Handle<Camera> camera = GUIRoot::Instance()->m_uiCamera;
    Vector2 centre = WorldToScreen(camera, inner->Position());
    float width = inner->SizeDelta().x;
    auto isInside = [&](float x) { return r->ContainsScreenPoint({x, centre.y}, camera); };
    float left = centre.x - width * 0.5f;
    float right = centre.x + width * 0.5f;
    // A centre at x 200, a width of 100 and a share of 0.3 test the points 150 and 180, or else
    // 250 and 220.
    return (isInside(left) && isInside(left + width * percentage)) ||
           (isInside(right) && isInside(right - width * percentage));
}

}  // namespace Util
