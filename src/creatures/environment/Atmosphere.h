#pragma once

#include "engine/core/Color.h"
#include "engine/render/Camera.h"
#include "foundation/Prelude.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

/// On the sky: scrolls its picture with the camera, and moves it with the water's height.
class SkyPlane : public Component {
private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    Ref<Material> m_underwaterMaterial;
    float m_underwaterUScrollRate = 1;
    float m_tileX = 1;
    float m_waterHeight = 0;

    REGISTERED(SkyPlane, Component);
};

/// On a camera: wobbles the picture below the water line.
class PostProcess_Distortion : public ImageEffect {
public:
    Ref<Material> OnRenderImage() override;

private:
    void Update() override;

    Ref<Material> m_material;
    Ref<Texture> m_offsetTex;
    float m_effectStrength = 0;
    float m_effectSpeed = 1;
    float m_multiplier = 1;
    Handle<GameObject> m_water;  // the object named "Water" when left empty
    float m_offSetA = 0;
    float m_offSetB = 0;
    float m_waterHeight = 0;  // on the screen, from 0 at the bottom to 1

    REGISTERED(PostProcess_Distortion, ImageEffect);
};

/// Holds the fog of the main menu at its own colour and distances.
class MainmenuFog : public Component {
private:
    void Awake() override;
    void Update() override;

    Color m_fogColor;
    float m_fogMin = 0;
    float m_fogMax = 0;

    REGISTERED(MainmenuFog, Component);
};

/// Notes on which device tiers a piece of the world belongs. Nothing reads it in a run.
class WorldSplitter : public Component {
    bool low = true;
    bool medium = true;
    bool high = true;
    bool ultra = true;

    REGISTERED(WorldSplitter, Component);
};

/// A level designer's note of a fog colour. It does nothing in a run.
class FogColour : public Component {
    Color _Colour;

    REGISTERED(FogColour, Component);
};

/// A level designer's note of the water line. It does nothing in a run.
class WaterLineDrawer : public Component {
    Vector3 origin{-100000, 0, 0};
    Vector3 dest{100000, 0, 0};

    REGISTERED(WaterLineDrawer, Component);
};
