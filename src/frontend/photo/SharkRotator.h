#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Camera;
}

/// Turns its object with one finger and zooms the sharks' camera with two, while it is enabled.
class SharkRotator : public Component {
public:
    static constexpr float kTurnPerPixelSecond = 15;  // degrees for a pixel of movement, times the frame's seconds
    static constexpr float kZoomPerPixel = 0.1f;      // degrees of field of view for a pixel that the fingers part

    /// Forgets the turn and gives the camera its field of view back; the object keeps its rotation.
    void Reset();

    float m_minZoom = 30;
    float m_maxZoom = 100;
    Vector3 m_startMousePos;
    bool m_dragging = false;
    Vector3 m_rotation;  // Euler angles, degrees
    Handle<Camera> m_cam;
    float m_fieldOfViewOriginal = 0;

private:
    void Start() override;
    void Update() override;
    void Rotate();
    void Zoom();

    REGISTERED(SharkRotator, Component);
};

/// Drops its object onto whatever lies below it.
class MenuSharkShadow : public Component {
public:
    static constexpr float kReach = 1000;

private:
    void Start() override;

    REGISTERED(MenuSharkShadow, Component);
};
