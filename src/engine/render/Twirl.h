#pragma once

#include "engine/render/Camera.h"

namespace engine {

class Material;

/// Turns the picture round a point: fully at the centre, less towards the edge of an ellipse, not at all outside it.
/// An angle of zero draws nothing extra.
class Twirl : public ImageEffect {
public:
    Ref<Material> OnRenderImage() override;

    float angle = 50;            // degrees, at the centre
    Vector2 center{0.5f, 0.5f};  // of the picture, from 0 to 1
    Vector2 radius{0.3f, 0.3f};  // of the ellipse, in shares of the picture's width and height

private:
    Ref<Material> m_material;

    REGISTERED(Twirl, ImageEffect);
};

}  // namespace engine
