#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of a texture, as images show it. Resources loads one from an .svg or .png file. An SVG's root element
/// may carry data-border="left bottom right top" (or one number) and data-scale="2" (pixels for each unit:
/// the declared width is then twice the sprite's size).
class Sprite : public Asset {
public:
    Sprite() = default;
    /// The whole texture.
    explicit Sprite(Ref<Texture> texture);
    Sprite(Ref<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f});

    /// The natural size in canvas units.
    Vector2 Size() const;
    /// `rect` in texture coordinates.
    Rect UvRect() const;
    bool HasBorder() const { return border != Vector4(0); }

    Ref<Texture> texture;
    Rect rect;  // pixels from the texture's lower left corner
    Vector2 pivot{0.5f, 0.5f};
    Vector4 border{0};  // the nine-slice edges in canvas units: left, bottom, right, top
    float pixelsPerUnit = 1;

    REGISTERED(Sprite, Asset);
};

}  // namespace engine
