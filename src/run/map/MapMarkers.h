#pragma once

#include "foundation/Prelude.h"

class MapCameraController;

namespace engine {
class Camera;
}

/// Scales a marker with the map's zoom, so that it stays readable.
class MapObjectResizer : public Component {
public:
    Vector3 m_scaleMaxOrtho{1, 1, 2};  // at the widest view
    Vector3 m_scaleMinOrtho{1, 1, 1};

private:
    void Start() override;
    void Update() override;

    Handle<MapCameraController> m_mapCameraCtrl;
    Vector3 m_scale{1};

    REGISTERED(MapObjectResizer, Component);
};

/// A ring that keeps spreading from the shark's place on the map.
class MapRadarBleeper : public Component {
private:
    void Start() override;
    void Update() override;
    void BeginPulse();

    Vector3 m_startScale{0.1f};
    Vector3 m_endScaleMaxOrtho{5};
    Vector3 m_endScaleMinOrtho{0.6f};
    Vector3 m_scaleRateMaxOrtho{0.15f};  // a frame
    Vector3 m_scaleRateMinOrtho{0.02f};
    Vector3 m_endScale{1};
    Vector3 m_scaleRate{0.1f};
    Vector3 m_scale{1};
    Handle<MapCameraController> m_mapCameraCtrl;
    Handle<Transform> m_trans;

    REGISTERED(MapRadarBleeper, Component);
};

/// A radar's sweep that turns under the map's camera, and keeps its size on the screen.
class MapRadarSweeper : public Component {
private:
    void Start() override;
    void Update() override;

    float m_sweepSpeed = 1;  // degrees a frame
    bool m_shouldSweep = false;
    Vector3 m_rotation{};  // degrees a frame about each local axis
    Vector3 m_scale{1};
    Handle<Transform> m_transform;
    Handle<Camera> m_mapCam;

    REGISTERED(MapRadarSweeper, Component);
};

/// The marker of a collectable, which goes when the player has that already. An egg's marker is named
/// "anything:" followed by the end of its spawner's name.
class MapObject : public Component {
public:
    bool HaveIBeenCollected() const;

private:
    void Start() override;

    REGISTERED(MapObject, Component);
};
