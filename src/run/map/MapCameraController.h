#pragma once

#include <array>

#include "foundation/Prelude.h"

namespace engine {
class Camera;
}
class MapGridRetiler;

/// The map's orthographic camera. It pans and zooms by touch, mouse, keys and gamepad, within limits that depend on
/// the zoom and on the screen's shape. The zoom is half the view's height.
class MapCameraController : public Component {
public:
    CLASS_ENUM(Aspect, e16_9, e16_10, e3_2, e4_3, e5_4);

    static constexpr float m_minOrthoSize = 30;
    static constexpr float m_maxOrthoSize = 175;
    static constexpr float m_defaultOrthoSize = 60;
    static constexpr float m_zoomIncrementSize = 15;

    /// Where the camera may go: [0] at the widest view, [1] at the closest; in each, the top-left corner and then the
    /// bottom-right one.
    using CamExtents = std::array<std::array<Vector2, 2>, 2>;

    /// Width over height of each screen shape, in the order of `Aspect`.
    static constexpr std::array<float, 5> m_aspectRatios{16.0f / 9, 16.0f / 10, 3.0f / 2, 4.0f / 3, 5.0f / 4};
    static constexpr CamExtents m_camExtents_16_9{{{{{-618, -33}, {1047, -155}}}, {{{-875.9f, 90}, {1306, -369}}}}};
    static constexpr CamExtents m_camExtents_16_10{{{{{-644, -33}, {1079, -155}}}, {{{-881, 90}, {1311, -369}}}}};
    static constexpr CamExtents m_camExtents_3_2{{{{{-664, -33}, {1095, -155}}}, {{{-884, 90}, {1314, -369}}}}};
    static constexpr CamExtents m_camExtents_4_3{{{{{-692, -33}, {1127, -155}}}, {{{-888, 90}, {1318, -369}}}}};
    static constexpr CamExtents m_camExtents_5_4{{{{{-711, -33}, {1133, -155}}}, {{{-891, 90}, {1321, -369}}}}};

    static inline Handle<MapCameraController> m_instance;

    /// The value for the present zoom, from those for the closest and the widest view.
    template <class T>
    T OrthographicInterp(T valAtMinOrtho, T valAtMaxOrtho) const {
        return valAtMinOrtho + (valAtMaxOrtho - valAtMinOrtho) * Wideness();
    }

    void CheckBounds();
    void Pan();
    void SetupZoom();
    void ZoomInOut();
    void Reset() { m_cameraPosAtFirstTouch = kZero3; }
    void OnStartDrag(Vector2 screenPosition, float time);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    float Wideness() const;
    void ApplyZoom(float size);
    void SteerByButtons();

    Handle<Camera> m_cachedCamera;
    Handle<MapGridRetiler> m_mapGridRetiler;
    Vector3 m_cameraPosAtFirstTouch{};
    float m_zoomStartDistance = 0;  // pixels between the fingers
    float m_zoomStartOrthoSize = m_defaultOrthoSize;
    bool zoom = false;  // a pinch is in progress
    Aspect m_aspect = Aspect::e3_2;
    CamExtents m_camExtents = m_camExtents_3_2;
    Vector2 tempTL{};  // the limits of the camera's place at the present zoom
    Vector2 tempBR{};
    float m_controllerCameraSpeed = 5;  // a frame

    REGISTERED(MapCameraController, Component);
};
