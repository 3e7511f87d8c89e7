#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a sprite in the world, flat in its object's x-y plane.
class SpriteRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    Ref<Sprite> sprite;
    Color color{1, 1, 1, 1};
    float unitSize = 0.01f;  // world units for each unit of the sprite

private:
    std::string_view DefaultShader() const override { return "Particles/Alpha"; }
    Bounds LocalBounds() const;

    std::array<FlatVertex, 4> m_corners;

    REGISTERED(SpriteRenderer, Renderer);
};

}  // namespace engine
