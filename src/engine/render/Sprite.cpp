/*
 * Converts a sprite's pixel rectangle into units and texture coordinates: 64 pixels of a texture
 * 256 wide are 0.25 of it.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Register.h"

namespace engine {

REGISTER(Sprite) {}

// `whole` is copied, not moved, because the other argument still reads it.
Sprite::Sprite(Ref<Texture> whole) : Sprite(whole, Rect(kZero2, Vector2(whole->Width(), whole->Height()))) {}

Sprite::Sprite(Ref<Texture> texture, Rect rect, Vector2 pivot)
    : texture(std::move(texture)), rect(rect), pivot(pivot) {}

Vector2 Sprite::Size() const { return rect.Size() / pixelsPerUnit; }

Rect Sprite::UvRect() const {
    const Vector2 whole(texture->Width(), texture->Height());
    return {rect.Min() / whole, rect.Size() / whole};
}

}  // namespace engine
