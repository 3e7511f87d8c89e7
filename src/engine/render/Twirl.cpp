#include "engine/render/Twirl.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Register.h"
#include "engine/render/Material.h"

namespace engine {

REGISTER(Twirl) {
    FIELD(angle);
    FIELD(center);
    FIELD(radius);
}

namespace {

// The turn at a share d of the way out is angle (1 - d)^2, which moves a point by no more than d (1 - d)^2 of the
// half-axis times the angle: 4/27 of it at most, a third of the way out.
constexpr float kMostShare = 4.0f / 27.0f;
constexpr int kBendSteps = 128;  // of the way out, at which the bend is bounded
constexpr int kDirections = 16;  // spans of the square of a step's cosine to the way out

/// The most that the turn bends the picture, in the ellipse's own shares, at each share of the way out and beyond it.
///
/// With a the angle, d the share of the way out and c the square of the cosine between a unit step and the way out,
/// a step bends the picture across the way out by c (6 a d - 4 a) - 2 a (1 - d) (1 - c), and along it by no more than
/// 4 a (1 - d) sqrt(c (1 - c)) + 4 a^2 d (1 - d)^2 c. Over each span of c the first is greatest at an end of the span,
/// and the second is bounded by its parts' greatest values. Between two steps of d the bend changes by no more than
/// (8 a + 4 a^2) a step.
class Bends {
public:
    explicit Bends(float turn) {
        const float slack = (8 * turn + 4 * turn * turn) / kBendSteps;
        float outer = 0;
        for (int step = kBendSteps; step >= 0; --step) {
            outer = std::max(outer, At(turn, static_cast<float>(step) / kBendSteps) + slack);
            m_outwards[step] = outer;
        }
    }

    /// The most at this share of the way out or further.
    float Outwards(float share) const {
        if (!(share < 1)) return 0;
        return m_outwards[static_cast<size_t>(std::max(share, 0.0f) * kBendSteps)];
    }

private:
    static float At(float a, float d) {
        const auto across = [&](float c) { return std::abs(c * (6 * a * d - 4 * a) - 2 * a * (1 - d) * (1 - c)); };
        float most = 0;
        for (int span = 0; span < kDirections; ++span) {
            const float low = static_cast<float>(span) / kDirections;
            const float high = static_cast<float>(span + 1) / kDirections;
            const float nearest = std::clamp(0.5f, low, high);  // to a half, where c (1 - c) peaks
            const float along =
                4 * a * (1 - d) * std::sqrt(nearest * (1 - nearest)) + 4 * a * a * d * (1 - d) * (1 - d) * high;
            most = std::max(most, std::hypot(std::max(across(low), across(high)), along));
        }
        return most;
    }

    std::array<float, kBendSteps + 1> m_outwards{};
};

}  // namespace

float Twirl::LargestShift(Vector2 pixels) const {
    const float turn = std::abs(glm::radians(angle));
    const Vector2 axes = radius * pixels;
    return turn * kMostShare * std::max(axes.x, axes.y);
}

// The grid strays from the turn by a tenth of a pixel at most, and the driver reads the pixels on either side of a
// point.
std::optional<float> Twirl::Reach(Vector2 pixels) const { return LargestShift(pixels) + kMostError + 1; }

Ref<Material> Twirl::OnRenderImage() {
    if (angle == 0 || radius.x <= 0 || radius.y <= 0) return nullptr;
    const Handle<Camera> camera = GetComponent<Camera>();
    if (camera && LargestShift(camera->PixelRect().Size()) < kLeastShift) return nullptr;
    if (!m_material) m_material = New<Material>("Screen/Twirl");
    m_material->SetFloat("_TwirlAngle", angle);
    m_material->SetVector("_TwirlFrame", Vector4(center, radius));
    return m_material;
}

// Each half of a cell is drawn straight between its corners, which strays from the turned picture by at most an
// eighth of the cell's diagonal squared times the warp's greatest bend over the cell: a quarter of the side squared
// for a square. A cell as wide as its column allows and as high as its row allows strays no further, since the bend
// over it is no greater than over the nearest points of either to the centre. An ellipse turns in its own shares, so
// a step along its short half-axis r bends the picture along its long one R: the bend in its shares times R / r^2.
EffectGrid Twirl::Grid(Vector2 pixels) const {
    const float turn = std::abs(glm::radians(angle));
    if (!(turn > 0) || pixels.x < 1 || pixels.y < 1) return {};
    const Vector2 axes = glm::max(radius * pixels, kOne2);
    const float shortAxis = std::min(axes.x, axes.y);
    const float stretch = std::max(axes.x, axes.y) / (shortAxis * shortAxis);
    const Bends bends(turn);
    const auto sideAt = [&](float gap, float axis) {
        const float bend = bends.Outwards(gap / axis) * stretch;
        const float most = pixels.x + pixels.y;
        const int side = static_cast<int>(bend > 0 ? std::min(std::sqrt(4 * kMostError / bend), most) : most);
        return static_cast<float>(side >= kCellAlignment ? side / kCellAlignment * kCellAlignment
                                                         : std::max(side, kSmallestCell));
    };
    return {Lines(pixels.x, center.x * pixels.x, [&](float gap) { return sideAt(gap, axes.x); }),
            Lines(pixels.y, center.y * pixels.y, [&](float gap) { return sideAt(gap, axes.y); })};
}

// From a line on whole blocks of pixels next to the centre, outwards both ways.
std::vector<float> Twirl::Lines(float extent, float middle, const std::function<float(float)>& sideAt) {
    const auto aligned = static_cast<float>(kCellAlignment);
    const float first = std::clamp(std::round(middle / aligned) * aligned, 0.0f, extent);
    std::vector<float> lines{first};
    for (float edge = first; edge < extent;) {
        edge = std::min(edge + sideAt(std::max(edge - middle, 0.0f)), extent);
        lines.push_back(edge);
    }
    for (float edge = first; edge > 0;) {
        edge = std::max(edge - sideAt(std::max(middle - edge, 0.0f)), 0.0f);
        lines.push_back(edge);
    }
    std::ranges::sort(lines);
    return lines;
}

}  // namespace engine
