#pragma once

#include "engine/render/Camera.h"

namespace engine {

class Material;

/// Turns the picture round a point: fully at the centre, less towards the edge of an ellipse, not at all outside it.
/// An angle that moves no pixel by a tenth of one draws nothing extra. The turn is worked out at the corners of a grid
/// whose cells are small enough for the picture to stray from the exact turn by no more than that tenth either.
class Twirl : public ImageEffect {
public:
    Ref<Material> OnRenderImage() override;
    int CellSide(Vector2 pixels) const override;

    float angle = 50;            // degrees, at the centre
    Vector2 center{0.5f, 0.5f};  // of the picture, from 0 to 1
    Vector2 radius{0.3f, 0.3f};  // of the ellipse, in shares of the picture's width and height

private:
    static constexpr float kLeastShift = 0.1f;        // pixels, the largest move that is drawn as none
    static constexpr float kMostError = kLeastShift;  // pixels, between the grid's turn and the exact one
    static constexpr int kSmallestCell = 2;           // pixels
    /// Larger cells are whole multiples of this many pixels, so that their sides fall between the blocks of pixels
    /// that a software driver fills together, and only the diagonals split blocks.
    static constexpr int kCellAlignment = 4;

    /// The most that a pixel of the picture moves.
    float LargestShift(Vector2 pixels) const;

    Ref<Material> m_material;

    REGISTERED(Twirl, ImageEffect);
};

}  // namespace engine
