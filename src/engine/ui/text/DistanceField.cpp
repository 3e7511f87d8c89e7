#include "engine/ui/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

constexpr float kNoEdge = std::numeric_limits<float>::max();
constexpr int kEdgeValue = 128;

/// How far the edge lies from a pixel's centre, along the slope of its coverage `coverage` towards more of it, for an
/// edge that is straight across the pixel: negative for a pixel whose centre lies inside.
float EdgeDistance(Vector2 slope, float coverage) {
    float across = std::abs(slope.x);
    float along = std::abs(slope.y);
    if (across < along) std::swap(across, along);
    if (along <= 0) return 0.5f - coverage;
    // The edge cuts a corner off the pixel while less than this share lies on one side of it.
    const float corner = 0.5f * along / across;
    if (coverage < corner) return 0.5f * (across + along) - std::sqrt(2 * across * along * coverage);
    if (coverage < 1 - corner) return (0.5f - coverage) * across;
    return -0.5f * (across + along) + std::sqrt(2 * across * along * (1 - coverage));
}

/// A grid the size of the field, with the coverage of the picture in its middle.
class Grid {
public:
    Grid(const Bitmap& coverage, int spread)
        : width(coverage.width + 2 * spread), height(coverage.height + 2 * spread), m_coverage(Size()) {
        for (int y = 0; y < coverage.height; ++y) {
            for (int x = 0; x < coverage.width; ++x) {
                m_coverage[Index(x + spread, y + spread)] =
                    coverage.bytes[static_cast<size_t>(y) * coverage.width + x] / 255.0f;
            }
        }
    }

    size_t Size() const { return static_cast<size_t>(width) * height; }
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * width + x; }
    /// Nothing lies beyond the grid.
    float Coverage(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0.0f : m_coverage[Index(x, y)];
    }

    /// A pixel on the edge: partly covered, or wholly covered beside one that is not covered at all.
    bool OnTheEdge(int x, int y) const {
        const float coverage = Coverage(x, y);
        if (coverage <= 0) return false;
        if (coverage < 1) return true;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (Coverage(x + dx, y + dy) <= 0) return true;
            }
        }
        return false;
    }

    /// Where the edge lies in a pixel on it. The slope weighs the four nearest neighbours above the diagonal ones.
    Vector2 EdgePlace(int x, int y) const {
        constexpr float kNear = std::numbers::sqrt2_v<float>;
        const auto at = [&](int dx, int dy) { return Coverage(x + dx, y + dy); };
        Vector2 slope(at(1, -1) + kNear * at(1, 0) + at(1, 1) - at(-1, -1) - kNear * at(-1, 0) - at(-1, 1),
                      at(-1, 1) + kNear * at(0, 1) + at(1, 1) - at(-1, -1) - kNear * at(0, -1) - at(1, -1));
        const float length = glm::length(slope);
        slope = length > 0 ? slope / length : Vector2(0);
        return Vector2(x, y) + slope * EdgeDistance(slope, at(0, 0));
    }

    const int width;
    const int height;

private:
    std::vector<float> m_coverage;
};

}  // namespace

Bitmap DistanceFieldOf(const Bitmap& coverage, int spread) {
    const Grid grid(coverage, spread);
    std::vector<Vector2> nearest(grid.Size());         // the nearest place on the edge known so far
    std::vector<float> squared(grid.Size(), kNoEdge);  // its squared distance
    const auto offer = [&](int x, int y, Vector2 place) {
        const size_t index = grid.Index(x, y);
        const Vector2 offset = place - Vector2(x, y);
        if (const float distance = glm::dot(offset, offset); distance < squared[index]) {
            squared[index] = distance;
            nearest[index] = place;
        }
    };
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            if (grid.OnTheEdge(x, y)) offer(x, y, grid.EdgePlace(x, y));
        }
    }
    // Two sweeps, down and up the rows, each along them both ways, hand each pixel's nearest place to those after it.
    const auto take = [&](int x, int y, int fromX, int fromY) {
        if (fromX < 0 || fromY < 0 || fromX >= grid.width || fromY >= grid.height) return;
        const size_t from = grid.Index(fromX, fromY);
        if (squared[from] != kNoEdge) offer(x, y, nearest[from]);
    };
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            for (const int dx : {-1, 0, 1}) take(x, y, x + dx, y - 1);
            take(x, y, x - 1, y);
        }
        for (int x = grid.width - 1; x >= 0; --x) take(x, y, x + 1, y);
    }
    for (int y = grid.height - 1; y >= 0; --y) {
        for (int x = grid.width - 1; x >= 0; --x) {
            for (const int dx : {1, 0, -1}) take(x, y, x + dx, y + 1);
            take(x, y, x + 1, y);
        }
        for (int x = 0; x < grid.width; ++x) take(x, y, x - 1, y);
    }

    Bitmap field(grid.width, grid.height, PixelFormat::Gray);
    const float perPixel = static_cast<float>(kEdgeValue) / static_cast<float>(spread);
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            const size_t index = grid.Index(x, y);
            const float distance = squared[index] == kNoEdge ? static_cast<float>(spread) : std::sqrt(squared[index]);
            const float inwards = grid.Coverage(x, y) >= 0.5f ? distance : -distance;
            field.bytes[index] =
                static_cast<uint8_t>(std::clamp(std::lround(kEdgeValue + inwards * perPixel), 0L, 255L));
        }
    }
    return field;
}

}  // namespace engine
