#pragma once

#include "foundation/Prelude.h"
#include "foundation/utilities/FastBounds2D.h"

namespace engine {
class MeshRenderer;
}

/// A shaft of light that hangs from the water's surface in a run. It is placed on the screen when it first shows, and
/// again each time that the camera comes back from the depths or the sky.
class GodRay : public Component {
private:
    void Start() override;
    void Update() override;
    bool UpdateCulling();
    void RandomisePosition();
    void MoveToPosition();

    Handle<MeshRenderer> m_renderer;
    Vector3 _Position{};
    float _YMin = 0;
    bool _Culled = false;
    FastBounds2D godrayBounds;
    bool waitUntilOnScreen = false;
    bool forceReposition = true;
    bool firstReposition = true;

    REGISTERED(GodRay, Component);
};

/// A still, slanting shaft of light for the menus, on the better devices only.
class GodRayFE : public Component {
private:
    void Start() override;

    REGISTERED(GodRayFE, Component);
};

/// Patches of light strewn through a box, built once as one mesh for the shader "Sea/CausticRays".
class CausticRays : public Component {
private:
    void Start() override;

    int _RayCount = 0;
    float _LowerWorldX = 0, _UpperWorldX = 0;
    float _LowerWorldY = 0, _UpperWorldY = 0;
    float _LowerWorldZ = 0, _UpperWorldZ = 0;
    float _SizeX = 1, _SizeY = 1;  // half sizes
    float _SizeXJitter = 0, _SizeYJitter = 0;
    float _BaseAlpha = 1;

    REGISTERED(CausticRays, Component);
};
