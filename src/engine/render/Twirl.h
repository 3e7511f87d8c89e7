#pragma once

#include "engine/render/Camera.h"

namespace engine {

class Material;

/// Turns the picture round a point: fully at the centre, less towards the edge of an ellipse, not at all outside it.
/// An angle that moves no pixel by a tenth of one draws nothing extra. The turn is worked out at the corners of a grid
/// whose cells are small enough for the picture to stray from the exact turn by a twentieth of a pixel at most.
class Twirl : public ImageEffect {
public:
    Ref<Material> OnRenderImage() override;
    Vector2Int Cells(Vector2 pixels) const override;

    float angle = 50;            // degrees, at the centre
    Vector2 center{0.5f, 0.5f};  // of the picture, from 0 to 1
    Vector2 radius{0.3f, 0.3f};  // of the ellipse, in shares of the picture's width and height

private:
    static constexpr float kLeastShift = 0.1f;  // pixels, the largest move that is drawn as none
    static constexpr float kMostError = 0.05f;  // pixels, between the grid's turn and the exact one
    static constexpr float kSmallestCell = 2;   // pixels

    /// The most that a pixel of the picture moves.
    float LargestShift(Vector2 pixels) const;

    Ref<Material> m_material;

    REGISTERED(Twirl, ImageEffect);
};

}  // namespace engine
