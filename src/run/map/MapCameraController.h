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
    float m_controllerCameraSpeed = 5;  // a frame

    REGISTERED(MapCameraController, Component);
};
