#include "engine/ui/draw/AtlasPictures.h"

#include <algorithm>

namespace engine::AtlasPictures {

namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;

/// A place beyond the edge gives the nearest pixel.
template <class Picture>
auto* PixelAt(Picture& picture, int x, int y) {
    const int index = std::clamp(y, 0, picture.height - 1) * picture.width + std::clamp(x, 0, picture.width - 1);
    return &picture.bytes[static_cast<size_t>(index) * kChannels];
}

}  // namespace

Bitmap Crop(const Bitmap& source, Vector2Int corner, Vector2Int size) {
    Bitmap part(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            std::copy_n(PixelAt(source, corner.x + x, corner.y + y), kChannels, PixelAt(part, x, y));
        }
    }
    return part;
}

std::optional<PixelBox> VisibleBounds(const Bitmap& picture, int margin) {
    Vector2Int low(picture.width, picture.height);
    Vector2Int high(-1);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (PixelAt(picture, x, y)[kAlpha] == 0) continue;
            low = glm::min(low, Vector2Int(x, y));
            high = glm::max(high, Vector2Int(x, y));
        }
    }
    if (high.x < 0) return std::nullopt;
    low = glm::max(low - margin, 0);
    high = glm::min(high + margin, Vector2Int(picture.width, picture.height) - 1);
    return PixelBox{low, high - low + 1};
}

std::optional<PixelBox> OpaqueCenter(const Bitmap& picture) {
    const int width = picture.width;
    const int height = picture.height;
    const auto opaque = [&](int x, int y) { return PixelAt(picture, x, y)[kAlpha] == UINT8_MAX; };
    const Vector2Int center(width / 2, height / 2);
    if (width <= 0 || height <= 0 || !opaque(center.x, center.y)) return std::nullopt;
    // How many pixels below and left of each corner are not opaque, so that any box is counted at once.
    std::vector<int> unseen(static_cast<size_t>(width + 1) * (height + 1));
    const auto at = [&](int x, int y) -> int& { return unseen[static_cast<size_t>(y) * (width + 1) + x]; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) at(x + 1, y + 1) = at(x, y + 1) + at(x + 1, y) - at(x, y) + !opaque(x, y);
    }
    Vector2Int low = center;
    Vector2Int high = center + 1;  // past the box
    while (low.x > 0 && opaque(low.x - 1, center.y)) --low.x;
    while (high.x < width && opaque(high.x, center.y)) ++high.x;
    while (low.y > 0 && opaque(center.x, low.y - 1)) --low.y;
    while (high.y < height && opaque(center.x, high.y)) ++high.y;
    while (at(high.x, high.y) - at(low.x, high.y) - at(high.x, low.y) + at(low.x, low.y) > 0) {
        low = glm::min(low + 1, center);
        high = glm::max(high - 1, center + 1);
    }
    return PixelBox{low, high - low};
}

Bitmap Halve(const Bitmap& source) {
    Bitmap half((source.width + 1) / 2, (source.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            int sums[kChannels] = {};
            for (int corner = 0; corner < 4; ++corner) {
                const uint8_t* pixel = PixelAt(source, 2 * x + corner % 2, 2 * y + corner / 2);
                for (int channel = 0; channel < kAlpha; ++channel) sums[channel] += pixel[channel] * pixel[kAlpha];
                sums[kAlpha] += pixel[kAlpha];
            }
            if (sums[kAlpha] == 0) continue;
            uint8_t* mean = PixelAt(half, x, y);
            for (int channel = 0; channel < kAlpha; ++channel) mean[channel] = sums[channel] / sums[kAlpha];
            mean[kAlpha] = sums[kAlpha] / 4;
        }
    }
    return half;
}

Bitmap Extrude(const Bitmap& source) { return Crop(source, {-1, -1}, {source.width + 2, source.height + 2}); }

void BleedColors(Bitmap& picture) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            uint8_t* pixel = PixelAt(picture, x, y);
            if (pixel[kAlpha] != 0) continue;
            for (int place = 0; place < 9; ++place) {
                const uint8_t* neighbour = PixelAt(picture, x + place % 3 - 1, y + place / 3 - 1);
                if (neighbour[kAlpha] == 0) continue;
                std::copy_n(neighbour, kAlpha, pixel);
                break;
            }
        }
    }
}

}  // namespace engine::AtlasPictures
