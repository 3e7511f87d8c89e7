/*
 * Turns an object and zooms a camera from the touches of each frame, and sets another object down
 * on what lies below it. The number of fingers picks the action: one turns, two zoom, and other
 * counts change nothing. Start takes the object's angles and the camera's field of view, which
 * later movements build on.
 */
#include "frontend/photo/SharkRotator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Register.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

REGISTER(SharkRotator) {
    FIELD(m_minZoom);
    FIELD(m_maxZoom);
}

namespace {

constexpr float kFullTurn = 360;

// fmod keeps the sign of its input, so -30 stays -30 and becomes 330, while 725 becomes 5.
float WithinATurn(float degrees) {
    const float turned = std::fmod(degrees, kFullTurn);
    return turned < 0 ? turned + kFullTurn : turned;
}

Handle<Camera> SharksCamera() {
    const Handle<GameObject> camera = GameObject::Find("SharksCamera");
    return camera ? camera->GetComponent<Camera>() : nullptr;
}

}  // namespace

void SharkRotator::Start() {
    const Vector3 angles = GetTransform()->EulerAngles();
    m_rotation = Vector3(WithinATurn(angles.x), WithinATurn(angles.y), WithinATurn(angles.z));
    m_cam = SharksCamera();
    if (m_cam) m_fieldOfViewOriginal = m_cam->fieldOfView;
}

void SharkRotator::Update() {
    Rotate();
    Zoom();
}

// In a frame of 1/60 second a pixel is worth 0.25 degrees, so 40 pixels to the right take 10
// degrees off y.
void SharkRotator::Rotate() {
    if (Input::TouchCount() != 1) return;
    const Vector2 moved = Input::GetTouch(0).deltaPosition;
    const float step = Time::Delta() * kTurnPerPixelSecond;
    m_rotation.y -= step * moved.x;
    m_rotation.z += step * moved.y;
    GetTransform()->SetEulerAngles(m_rotation);
}

void SharkRotator::Zoom() {
    if (Input::TouchCount() != 2 || !m_cam) return;
    const Touch first = Input::GetTouch(0);
    const Touch second = Input::GetTouch(1);
    const float now = glm::distance(first.position, second.position);
    // Subtracting each finger's movement gives its place in the frame before. Fingers going from
    // 200 to 250 pixels apart narrow a field of view of 60 to 55.
    const float before = glm::distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
    const float increment = (now - before) * kZoomPerPixel;
    m_cam->fieldOfView = std::clamp(m_cam->fieldOfView - increment, m_minZoom, m_maxZoom);
}

// Before Start there is no camera yet, and the field of view is left alone.
void SharkRotator::Reset() {
    m_dragging = false;
    m_rotation = Vector3(0);
    if (m_cam) m_cam->fieldOfView = m_fieldOfViewOriginal;
}

REGISTER(MenuSharkShadow) {}

// Runs once; with nothing within kReach below, the object stays where it is.
void MenuSharkShadow::Start() {
    const std::optional<RaycastHit> hit = Physics::Raycast(GetTransform()->Position(), Vector3(0, -1, 0), kReach);
    if (hit) GetTransform()->SetPosition(hit->point);
}
