/*
 * Moves and zooms the map's camera from the input of each frame. A pinch goes before a drag, and
 * buttons and wheel count only when neither is under way. Each path ends in CheckBounds, which
 * derives the allowed area from the present zoom, so the size must be set before the position is
 * limited. Pinch and drag both work from values stored at their start, not from the previous
 * frame.
 */
#include "run/map/MapCameraController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Register.h"
#include "engine/render/Camera.h"
#include "run/input/InputManager.h"
#include "run/map/MapGrid.h"

namespace {

constexpr float kWheelZoomStep = 20;
// Keeps the divisions in ZoomInOut from meeting zero when both touches are at one point.
constexpr float kLeastFingerDistance = 0.001f;

/// In the order of `MapCameraController::Aspect`.
constexpr std::array kExtentsOfShapes{&MapCameraController::m_camExtents_16_9, &MapCameraController::m_camExtents_16_10,
                                      &MapCameraController::m_camExtents_3_2, &MapCameraController::m_camExtents_4_3,
                                      &MapCameraController::m_camExtents_5_4};

float FingerDistance() {
    const InputManager& input = *InputManager::Instance();
    return std::max(Distance(input.GetPrimaryTouchPosition(), input.GetSecondaryTouchPosition()), kLeastFingerDistance);
}

}  // namespace

REGISTER(MapCameraController) { FIELD(m_controllerCameraSpeed); }

void MapCameraController::Awake() {
    m_instance = this;
    m_cachedCamera = GetComponent<Camera>();
}

void MapCameraController::OnEnable() {
    if (InputManager::Instance()) InputManager::Instance()->OnStartTouchEvent += {this, &Self::OnStartDrag};
}

void MapCameraController::OnDisable() {
    if (InputManager::Instance()) InputManager::Instance()->OnStartTouchEvent -= {this, &Self::OnStartDrag};
}

void MapCameraController::Start() {
    Reset();
    // Opens at the widest view. The size must be set before CheckBounds below, which reads it
    // through Wideness.
    m_cachedCamera->orthographicSize = m_zoomStartOrthoSize = m_maxOrthoSize;
    m_mapGridRetiler = GetComponent<MapGridRetiler>();
    // An aspect of 1.7 is 0.08 from 16:9 and 0.1 from 16:10, so it takes the limits of 16:9.
    const auto nearest = std::ranges::min_element(
        m_aspectRatios, {}, [this](float aspectRatio) { return std::abs(aspectRatio - m_cachedCamera->Aspect()); });
    const auto shape = nearest - m_aspectRatios.begin();
    m_aspect = static_cast<Aspect>(shape);
    m_camExtents = *kExtentsOfShapes[shape];
    CheckBounds();
}

void MapCameraController::Update() {
    const InputManager& input = *InputManager::Instance();
    if (input.IsZooming) {
        // True only in the first frame of a pinch, when the starting distance and size must be
        // stored before ZoomInOut uses them.
        if (!std::exchange(zoom, true)) {
            SetupZoom();
            Log::Info("<color=green> Map zoom started</color>");
        }
        ZoomInOut();
    } else if (input.IsPan) {
        Pan();
    } else {
        zoom = false;
        SteerByButtons();
    }
}

void MapCameraController::SteerByButtons() {
    const InputManager& input = *InputManager::Instance();
    // Opposite directions held together cancel out.
    const Vector3 direction(input.IsUINavigateRight() - input.IsUINavigateLeft(),
                            input.IsUINavigateUp() - input.IsUINavigateDown(), 0);
    GetTransform()->Translate(direction * m_controllerCameraSpeed, Space::World);

    // A reference, so each step below builds on the one before: from 60, both buttons in one frame
    // lead to 45 and back to 60.
    const float& size = m_cachedCamera->orthographicSize;
    if (input.IsButtonL1Pressed()) ApplyZoom(size - m_zoomIncrementSize);
    if (input.IsUltraSkill()) ApplyZoom(size + m_zoomIncrementSize);
    if (const Vector2 wheel = input.GetMouseWheelDelta(); wheel != kZero2) ApplyZoom(size + kWheelZoomStep * wheel.y);
    CheckBounds();
}

// Runs from 0 at size 30 to 1 at size 175; size 102.5 gives 0.5.
float MapCameraController::Wideness() const {
    return (m_cachedCamera->orthographicSize - m_minOrthoSize) / (m_maxOrthoSize - m_minOrthoSize);
}

void MapCameraController::ApplyZoom(float size) {
    // The clamp also keeps Wideness within 0 to 1, so the limits are never extrapolated.
    m_cachedCamera->orthographicSize = Clamp(size, m_minOrthoSize, m_maxOrthoSize);
    if (m_mapGridRetiler && m_mapGridRetiler->Enabled())
        m_mapGridRetiler->RetileAtZoom(m_cachedCamera->orthographicSize);
}

void MapCameraController::OnStartDrag(Vector2, float) { m_cameraPosAtFirstTouch = GetTransform()->Position(); }

void MapCameraController::Pan() {
    const InputManager& input = *InputManager::Instance();
    const float depth = -GetTransform()->Position().z;
    const Vector3 now = m_cachedCamera->ScreenToWorldPoint(ToVector3(input.GetPrimaryTouchPosition(), depth));
    const Vector3 start = m_cachedCamera->ScreenToWorldPoint(ToVector3(input.InitialPrimaryTouch, depth));
    // Both points are converted with the camera as it stands now, so its own shift cancels out in
    // their difference. The camera goes against the finger: a drag 50 units to the right puts it
    // 50 units left of where it was at the first touch, and the map follows the finger.
    GetTransform()->SetPosition(m_cameraPosAtFirstTouch - ToVector3(ToVector2(now - start)));
    CheckBounds();
}

void MapCameraController::SetupZoom() {
    m_zoomStartDistance = FingerDistance();
    m_zoomStartOrthoSize = m_cachedCamera->orthographicSize;
}

void MapCameraController::ZoomInOut() {
    // Spreading the fingers shrinks the size: from 100 to 200 pixels apart, a starting size of 120
    // becomes 60.
    ApplyZoom(m_zoomStartOrthoSize / (FingerDistance() / m_zoomStartDistance));
    CheckBounds();
}

void MapCameraController::CheckBounds() {
    constexpr int widest = 0, closest = 1, topLeft = 0, bottomRight = 1;
    tempTL = OrthographicInterp(m_camExtents[closest][topLeft], m_camExtents[widest][topLeft]);
    tempBR = OrthographicInterp(m_camExtents[closest][bottomRight], m_camExtents[widest][bottomRight]);
    Vector3 place = GetTransform()->Position();
    place.x = std::min(std::max(place.x, tempTL.x), tempBR.x);
    // The top has the larger y, so the bottom-right corner gives the lower limit here. On a 3:2
    // screen y stays between -369 and 90 at the closest view, but between -155 and -33 at the
    // widest.
    place.y = std::min(std::max(place.y, tempBR.y), tempTL.y);
    GetTransform()->SetPosition(place);
}
