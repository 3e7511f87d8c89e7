/*
 * Works out what a camera sees and converts points between the world, the viewport and the screen.
 * The pixel rectangle comes first: it gives the aspect, the aspect may widen the view through
 * `keepsWidthOf`, and `ViewSizeAt` turns the result into a width and height that the projection
 * matrix and the point conversions share, so that drawing and picking agree. Nothing is cached, so
 * a changed field or target holds from the next call. Enabling and disabling keep a shared list of
 * cameras, which the lookups read.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Register.h"
#include "engine/physics/Layers.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

std::vector<Handle<Camera>>& EnabledCameras() {
    static std::vector<Handle<Camera>> cameras;
    return cameras;
}

int MaskOf(const std::vector<std::string>& layerNames) {
    int mask = 0;
    for (const std::string& name : layerNames) {
        const int layer = Layers::NameToLayer(name);
        if (layer < 0) throw ArgumentError(fmt::format("There is no layer named '{}'", name));
        mask |= Layers::Bit(layer);
    }
    return mask;
}

/// The width and height that a camera sees at a distance.
Vector2 ViewSizeAt(const Camera& camera, float distance) {
    // In perspective the view grows with distance: at 60 degrees and distance 10, half the height
    // is 10 * tan(30°), about 5.77. An orthographic view ignores the distance. A negative distance
    // gives a negative size in perspective.
    const float halfHeight = camera.orthographic ? camera.ShownOrthographicSize()
                                                 : distance * std::tan(camera.ShownFieldOfView() / 2 * kDegToRad);
    return Vector2(camera.Aspect(), 1) * (2 * halfHeight);
}

}  // namespace

REGISTER(ImageEffect) {}

REGISTER(Camera) {
    FIELD(orthographic);
    FIELD(fieldOfView);
    FIELD(orthographicSize);
    FIELD(keepsWidthOf);
    FIELD(nearClipPlane);
    FIELD(farClipPlane);
    FIELD(depth);
    FIELD(cullingMask);
    FIELD_AS(m_onlyLayers, "onlyLayers");
    FIELD_AS(m_exceptLayers, "exceptLayers");
    FIELD(clearFlags);
    FIELD(backgroundColor);
    FIELD(rect);
    FIELD(useAtmosphere);
}

void Camera::OnFieldsRead() {
    // Named layers replace the mask that was read, while the excepted ones are then taken out of
    // whichever mask results. The exchange empties each list, so a further call without new names
    // leaves the mask alone.
    if (!m_onlyLayers.empty()) cullingMask = MaskOf(std::exchange(m_onlyLayers, {}));
    cullingMask &= ~MaskOf(std::exchange(m_exceptLayers, {}));
}

void Camera::OnEnable() { EnabledCameras().emplace_back(this); }

void Camera::OnDisable() {
    // Handles whose camera has gone are dropped along with this one.
    std::erase_if(EnabledCameras(), [this](const Handle<Camera>& camera) { return !camera || camera == this; });
}

Handle<Camera> Camera::Main() {
    for (const Handle<Camera>& camera : EnabledCameras()) {
        if (camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Handle<Camera>> Camera::All() {
    std::vector<Handle<Camera>> cameras = EnabledCameras();
    // Sorts a copy, so the shared list stays in the order of enabling, which also settles ties of
    // depth.
    std::ranges::stable_sort(cameras, {}, [](const Handle<Camera>& camera) { return camera->depth; });
    return cameras;
}

Rect Camera::PixelRect() const {
    const Vector2 size = m_target ? Vector2(m_target->Width(), m_target->Height()) : Screen::Size();
    return {rect.Min() * size, rect.Size() * size};
}

int Camera::PixelWidth() const { return RoundToInt(PixelRect().width); }
int Camera::PixelHeight() const { return RoundToInt(PixelRect().height); }

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // An empty rectangle counts as square, which keeps a division by zero out of the projection
    // and of the stretch below.
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

// With `keepsWidthOf` 1.6 and an aspect of 0.8 the stretch is 2: a size of 5 becomes 10, and the
// width stays 2 * 10 * 0.8 = 16, as at 1.6. At 0 the stretch is 1.
float Camera::ShownOrthographicSize() const { return orthographicSize * std::max(keepsWidthOf / Aspect(), 1.0f); }

float Camera::ShownFieldOfView() const {
    const float stretch = std::max(keepsWidthOf / Aspect(), 1.0f);
    // The height seen is proportional to the tangent of the half angle, not to the angle, so the
    // stretch applies there: 60 degrees stretched by 2 gives about 98, not 120.
    return 2 * std::atan(std::tan(fieldOfView / 2 * kDegToRad) * stretch) / kDegToRad;
}

Matrix4 Camera::ViewMatrix() const {
    const Handle<Transform> transform = GetTransform();
    const Quaternion back = Inverse(transform->Rotation());
    // The inverse of the object's rotation and position, built directly. The object's scale is
    // left out, so scaling it does not change the view.
    return TRS(back * -transform->Position(), back, kOne3);
}

Matrix4 Camera::ProjectionMatrix() const {
    const Vector2 half = ViewSizeAt(*this, nearClipPlane) / 2.0f;
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane)
                        : glm::perspectiveLH_NO(ShownFieldOfView() * kDegToRad, Aspect(), nearClipPlane, farClipPlane);
}

Frustum Camera::CalculateFrustum() const { return Frustum(ProjectionMatrix() * ViewMatrix()); }

Viewpoint Camera::GetViewpoint() const {
    const Handle<Transform> transform = GetTransform();
    return {ViewMatrix(),    ProjectionMatrix(),   transform->Position(), transform->Right(),
            transform->Up(), transform->Forward(), PixelRect(),           orthographic};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Handle<Transform> transform = GetTransform();
    const Vector3 local = Inverse(transform->Rotation()) * (world - transform->Position());
    const Vector2 size = ViewSizeAt(*this, local.z);
    // In perspective a point level with the camera has a view of no size, and dividing by it would
    // give infinities or NaN.
    return size.y == 0 ? kZero3 : Vector3(ToVector2(local) / size + 0.5f, local.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Handle<Transform> transform = GetTransform();
    // Undoes `WorldToViewportPoint`: 0.5 is the middle of the view, and z picks the distance at
    // which its size is taken.
    const Vector3 local((ToVector2(viewport) - 0.5f) * ViewSizeAt(*this, viewport.z), viewport.z);
    return transform->Position() + transform->Rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = PixelRect();
    return {(ToVector2(screen) - pixels.Min()) / pixels.Size(), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = PixelRect();
    return {pixels.Min() + ToVector2(viewport) * pixels.Size(), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 start = ScreenToWorldPoint({screen, nearClipPlane});
    // Both ends are unprojected, so one path serves both projections: perspective rays fan out,
    // orthographic ones stay parallel.
    return {start, ScreenToWorldPoint({screen, farClipPlane}) - start};
}

std::optional<Rect> Camera::ScreenBoxOf(const Bounds& box, const Matrix4& toWorld) const {
    // Inverted at first, so that the first corner sets both limits.
    Vector2 min(kInfinity), max(-kInfinity);
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the number picks a side on one axis: corner 5, binary 101, is (1, -1, 1).
        const Vector3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
        const Vector3 screen = WorldToScreenPoint(MultiplyPoint(toWorld, box.center + sign * box.extents));
        // In perspective, points behind the camera come out mirrored and would spoil the limits,
        // so one such corner ends the search.
        if (screen.z < nearClipPlane) return std::nullopt;
        min = glm::min(min, ToVector2(screen));
        max = glm::max(max, ToVector2(screen));
    }
    return Rect::FromMinMax(min, max);
}

void Camera::Render() { Display::DrawCamera(*this); }

}  // namespace engine
