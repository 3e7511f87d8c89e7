#include "run/map/MapCameraController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Register.h"
#include "engine/render/Camera.h"
#include "run/input/InputManager.h"
#include "run/map/MapGrid.h"

namespace {

constexpr float kWheelZoomStep = 20;
constexpr float kLeastFingerDistance = 0.001f;

/// Where the camera may go.
struct Extents {
    Vector2 topLeft;
    Vector2 bottomRight;
};

struct ScreenShape {
    float aspectRatio;
    Extents widest;
    Extents closest;
};

/// In the order of `MapCameraController::Aspect`.
constexpr std::array<ScreenShape, 5> kScreenShapes{{
    {16.0f / 9, {{-618, -33}, {1047, -155}}, {{-875.9f, 90}, {1306, -369}}},
    {16.0f / 10, {{-644, -33}, {1079, -155}}, {{-881, 90}, {1311, -369}}},
    {3.0f / 2, {{-664, -33}, {1095, -155}}, {{-884, 90}, {1314, -369}}},
    {4.0f / 3, {{-692, -33}, {1127, -155}}, {{-888, 90}, {1318, -369}}},
    {5.0f / 4, {{-711, -33}, {1133, -155}}, {{-891, 90}, {1321, -369}}},
}};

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
    m_cachedCamera->orthographicSize = m_zoomStartOrthoSize = m_maxOrthoSize;
    m_mapGridRetiler = GetComponent<MapGridRetiler>();
    const auto nearest = std::ranges::min_element(kScreenShapes, {}, [this](const ScreenShape& shape) {
        return std::abs(shape.aspectRatio - m_cachedCamera->Aspect());
    });
    m_aspect = static_cast<Aspect>(nearest - kScreenShapes.begin());
    CheckBounds();
}

void MapCameraController::Update() {
    const InputManager& input = *InputManager::Instance();
    if (input.IsZooming) {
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
    const Vector3 direction(input.IsUINavigateRight() - input.IsUINavigateLeft(),
                            input.IsUINavigateUp() - input.IsUINavigateDown(), 0);
    GetTransform()->Translate(direction * m_controllerCameraSpeed, Space::World);

    const float& size = m_cachedCamera->orthographicSize;
    if (input.IsButtonL1Pressed()) ApplyZoom(size - m_zoomIncrementSize);
    if (input.IsUltraSkill()) ApplyZoom(size + m_zoomIncrementSize);
    if (const Vector2 wheel = input.GetMouseWheelDelta(); wheel != kZero2) ApplyZoom(size + kWheelZoomStep * wheel.y);
    CheckBounds();
}

float MapCameraController::Wideness() const {
    return (m_cachedCamera->orthographicSize - m_minOrthoSize) / (m_maxOrthoSize - m_minOrthoSize);
}

void MapCameraController::ApplyZoom(float size) {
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
    GetTransform()->SetPosition(m_cameraPosAtFirstTouch - ToVector3(ToVector2(now - start)));
    CheckBounds();
}

void MapCameraController::SetupZoom() {
    m_zoomStartDistance = FingerDistance();
    m_zoomStartOrthoSize = m_cachedCamera->orthographicSize;
}

void MapCameraController::ZoomInOut() {
    ApplyZoom(m_zoomStartOrthoSize / (FingerDistance() / m_zoomStartDistance));
    CheckBounds();
}

void MapCameraController::CheckBounds() {
    const ScreenShape& shape = kScreenShapes[static_cast<size_t>(m_aspect)];
    const Vector2 topLeft = OrthographicInterp(shape.closest.topLeft, shape.widest.topLeft);
    const Vector2 bottomRight = OrthographicInterp(shape.closest.bottomRight, shape.widest.bottomRight);
    const Vector3 place = GetTransform()->Position();
    GetTransform()->SetPosition(
        {Clamp(place.x, topLeft.x, bottomRight.x), Clamp(place.y, bottomRight.y, topLeft.y), place.z});
}
