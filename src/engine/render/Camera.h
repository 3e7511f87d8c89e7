#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"
#include "engine/render/Frustum.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Material;
struct Viewpoint;

ENUM(CameraClear, SolidColor, Depth, Nothing);

/// The lines of a grid over a picture, in pixels from its lower left corner. Each list rises from 0 to the picture's
/// width or height.
struct EffectGrid {
    std::vector<float> columns;
    std::vector<float> rows;

    bool operator==(const EffectGrid&) const = default;
};

/// A full-screen effect on the camera of the same object. Effects run in component order while they are enabled.
class ImageEffect : public Component {
public:
    /// The material that the camera's picture is drawn through, as its "_MainTex"; nothing to skip this frame.
    virtual Ref<Material> OnRenderImage() = 0;
    /// The cells that the material is drawn over a picture of these pixels with: a smooth warp worked out at the
    /// cells' corners costs the driver far less than one worked out at every pixel. None draws the picture as one quad.
    virtual EffectGrid Grid(Vector2 /*pixels*/) const { return {}; }
    /// How far, in pixels of a picture of this size, from where a pixel is drawn the material may read the picture
    /// for it; none: anywhere.
    virtual std::optional<float> Reach(Vector2 /*pixels*/) const { return std::nullopt; }

    REGISTERED(ImageEffect, Component);
};

/// Looks along its object's +z and draws the layers in its mask. Enabled cameras draw in rising order of depth.
/// Screen points are pixels from the lower left corner, viewport points run from 0 to 1, and the z of both is the
/// distance in front of the camera. None of the conversions needs a display.
class Camera : public Component {
public:
    /// The first enabled camera on an object tagged "MainCamera".
    static Handle<Camera> Main();
    /// The enabled cameras in drawing order.
    static std::vector<Handle<Camera>> All();

    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    Frustum CalculateFrustum() const;
    Viewpoint GetViewpoint() const;
    bool SeesLayer(int layer) const { return (static_cast<uint32_t>(cullingMask) >> layer) & 1u; }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;
    /// The upright box of screen pixels round a box that `toWorld` places in the world; nothing when a corner of it
    /// lies behind the near plane, where it has no such box.
    std::optional<Rect> ScreenBoxOf(const Bounds& box, const Matrix4& toWorld = Matrix4(1)) const;

    const Ref<Texture>& TargetTexture() const { return m_target; }
    /// Draws into a texture from Texture::CreateRenderTarget instead of the screen.
    void SetTargetTexture(Ref<Texture> target) { m_target = std::move(target); }
    /// Draws now, enabled or not: for a portrait that is taken once. Does nothing with no display.
    void Render();

    bool orthographic = false;
    float fieldOfView = 60;      // degrees from bottom to top
    float orthographicSize = 5;  // half the height
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    int cullingMask = ~0;
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor{0, 0, 0, 1};
    Rect rect{0, 0, 1, 1};      // its share of the screen
    bool useAtmosphere = true;  // off for models in a screen: no fog, water or night falls on them
    /// A width over height below which the camera keeps the width that it sees at that shape and sees more height
    /// instead, so that an upright window does not cut off the sides; 0 for none. The field of view and the
    /// orthographic size stay as they are, and hold from that shape up.
    float keepsWidthOf = 0;

    /// The height that it sees, in degrees or as half the orthographic height, after `keepsWidthOf`.
    float ShownFieldOfView() const;
    float ShownOrthographicSize() const;

private:
    void OnFieldsRead() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Texture> m_target;
    // Layer names from content, until they have become the mask.
    std::vector<std::string> m_onlyLayers;
    std::vector<std::string> m_exceptLayers;

    REGISTERED(Camera, Component);
};

}  // namespace engine
