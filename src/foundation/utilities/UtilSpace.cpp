#include "foundation/utilities/UtilSpace.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "ui/GUIRoot.h"

namespace Util {

Vector3 ScreenToWorld(const Handle<Camera>& camera, Vector3 screenPoint) {
    return camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, -camera->GetTransform()->Position().z});
}

bool CheckWidthIsInRectangle(const Handle<RectTransform>& r, const Handle<RectTransform>& inner, float percentage) {
    Handle<Camera> camera = GUIRoot::Instance()->m_uiCamera;
    Vector2 centre = WorldToScreen(camera, inner->Position());
    float width = inner->SizeDelta().x;
    auto isInside = [&](float x) { return r->ContainsScreenPoint({x, centre.y}, camera); };
    float left = centre.x - width * 0.5f;
    float right = centre.x + width * 0.5f;
    return (isInside(left) && isInside(left + width * percentage)) ||
           (isInside(right) && isInside(right - width * percentage));
}

int64_t EstimateScreenBufferMemoryUsage(int aaLevel) {
    constexpr int kBytesPerSample = 6;
    int64_t level = aaLevel == 0 ? 1 : aaLevel;
    return level * level * Screen::Width() * Screen::Height() * kBytesPerSample;
}

}  // namespace Util
