#pragma once

#include <functional>
#include <vector>

#include "engine/render/Camera.h"

namespace engine {

class Material;

/// Turns the picture round a point: fully at the centre, less towards the edge of an ellipse, not at all outside it.
/// An angle that moves no pixel by a tenth of one draws nothing extra. The turn is worked out at the corners of a grid
/// whose cells are small enough for the picture to stray from the exact turn by no more than that tenth either: small
/// in the columns and rows through the centre, where the turn bends the picture most, larger further out.
class Twirl : public ImageEffect {
public:
    Ref<Material> OnRenderImage() override;
    EffectGrid Grid(Vector2 pixels) const override;
    std::optional<float> Reach(Vector2 pixels) const override;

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
    /// The lines across one side of a picture of `extent` pixels whose centre lies at `middle`, for cells whose sides
    /// are no longer than `sideAt` gives for the gap between their nearest point and the centre.
    static std::vector<float> Lines(float extent, float middle, const std::function<float(float)>& sideAt);

    Ref<Material> m_material;

    REGISTERED(Twirl, ImageEffect);
};

}  // namespace engine
