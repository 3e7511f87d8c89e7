/*
 * Cuts, measures, shrinks and pads pictures stored row by row with four bytes per pixel. The two
 * searches for boxes read only alpha, and Extrude is a Crop that reaches one pixel past the
 * source. BleedColors works in place, while the other functions leave their source alone.
 */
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
    // An empty source has no edge pixel to repeat, and PixelAt would clamp to an upper bound below
    // zero.
    if (source.width <= 0 || source.height <= 0) return part;
    // Columns within the source go a row at a time; those beyond its sides repeat its edge pixels.
    const int first = std::clamp(-corner.x, 0, size.x);
    // For a source 10 wide, corner.x -2 and size.x 14, first is 2 and end is 12: two columns
    // repeat the left edge, ten are copied and two repeat the right edge. The lower bound of first
    // keeps the ranges in order when the box misses the source altogether.
    const int end = std::clamp(source.width - corner.x, first, size.x);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < first; ++x) {
            std::copy_n(PixelAt(source, corner.x + x, corner.y + y), kChannels, PixelAt(part, x, y));
        }
        if (end > first) {
            std::copy_n(PixelAt(source, corner.x + first, corner.y + y), (end - first) * kChannels,
                        PixelAt(part, first, y));
        }
        for (int x = end; x < size.x; ++x) {
            std::copy_n(PixelAt(source, corner.x + x, corner.y + y), kChannels, PixelAt(part, x, y));
        }
    }
    return part;
}

std::optional<PixelBox> VisibleBounds(const Bitmap& picture, int margin) {
    Vector2Int low(picture.width, picture.height);
    // Stays at -1 unless some row has a visible pixel, which is how a wholly clear picture is told
    // apart below.
    Vector2Int high(-1);
    const auto visible = [&](int x, int y) {
        return picture.bytes[(static_cast<size_t>(y) * picture.width + x) * kChannels + kAlpha] != 0;
    };
    for (int y = 0; y < picture.height; ++y) {
        int x = 0;
        while (x < picture.width && !visible(x, y)) ++x;
        if (x == picture.width) continue;
        // Needs no lower bound, since the scan from the left has already found a visible pixel in
        // this row.
        int last = picture.width - 1;
        while (!visible(last, y)) --last;
        low = glm::min(low, Vector2Int(x, y));
        high = glm::max(high, Vector2Int(last, y));
    }
    if (high.x < 0) return std::nullopt;
    low = glm::max(low - margin, 0);
    high = glm::min(high + margin, Vector2Int(picture.width, picture.height) - 1);
    // Both corners are inclusive here, so columns 2 to 5 make a width of 4.
    return PixelBox{low, high - low + 1};
}

std::optional<PixelBox> OpaqueCenter(const Bitmap& picture) {
    const int width = picture.width;
    const int height = picture.height;
    const auto opaque = [&](int x, int y) {
        return picture.bytes[(static_cast<size_t>(y) * width + x) * kChannels + kAlpha] == UINT8_MAX;
    };
    const Vector2Int center(width / 2, height / 2);
    // The size is tested first, so that an empty picture is never read.
    if (width <= 0 || height <= 0 || !opaque(center.x, center.y)) return std::nullopt;
    Vector2Int low = center;
    Vector2Int high = center + 1;  // past the box
    while (low.x > 0 && opaque(low.x - 1, center.y)) --low.x;
    while (high.x < width && opaque(high.x, center.y)) ++high.x;
    while (low.y > 0 && opaque(center.x, low.y - 1)) --low.y;
    while (high.y < height && opaque(center.x, high.y)) ++high.y;
    // How many pixels below and left of each corner of the box's pixels are not opaque, so that any box within it is
    // counted at once: the box only narrows from here.
    const Vector2Int origin = low;
    const int across = high.x - low.x + 1;
    // One row and one column more than the box, left at zero, so that the sums need no special
    // case at its low edges.
    std::vector<int> unseen(static_cast<size_t>(across) * (high.y - low.y + 1));
    const auto at = [&](int x, int y) -> int& {
        return unseen[static_cast<size_t>(y - origin.y) * across + (x - origin.x)];
    };
    for (int y = low.y; y < high.y; ++y) {
        // Adds the counts to the left and below, takes away the part they share, and adds one if
        // this pixel is not opaque.
        for (int x = low.x; x < high.x; ++x) at(x + 1, y + 1) = at(x, y + 1) + at(x + 1, y) - at(x, y) + !opaque(x, y);
    }
    // The four corners give the count inside the box. In an 8 by 8 picture where only the corner
    // pixels are clear, the first count is 4; one step narrows the box to 1 up to 7, the count is
    // 0 and the size is 6. The loop must end, because the limits below keep the centre pixel,
    // which is opaque.
    while (at(high.x, high.y) - at(low.x, high.y) - at(high.x, low.y) + at(low.x, low.y) > 0) {
        low = glm::min(low + 1, center);
        high = glm::max(high - 1, center + 1);
    }
    return PixelBox{low, high - low};
}

Bitmap Halve(const Bitmap& source) {
    Bitmap half((source.width + 1) / 2, (source.height + 1) / 2);
    if (half.width == 0 || half.height == 0) return half;
    const auto rowOf = [&](int y) {
        // An odd height leaves the last pair one row short, so the last row is counted twice;
        // columns do the same below. A width of 5 gives 3, the third made from column 4 twice.
        return source.bytes.data() + static_cast<size_t>(std::min(y, source.height - 1)) * source.width * kChannels;
    };
    for (int y = 0; y < half.height; ++y) {
        const uint8_t* rows[2] = {rowOf(2 * y), rowOf(2 * y + 1)};
        uint8_t* mean = PixelAt(half, 0, y);
        for (int x = 0; x < half.width; ++x, mean += kChannels) {
            const size_t columns[2] = {static_cast<size_t>(2 * x) * kChannels,
                                       static_cast<size_t>(std::min(2 * x + 1, source.width - 1)) * kChannels};
            int sums[kChannels] = {};
            for (int corner = 0; corner < 4; ++corner) {
                const uint8_t* pixel = rows[corner / 2] + columns[corner % 2];
                // Weighting by alpha keeps the hidden colour of clear pixels out of the mean. One
                // opaque pixel of red 200 beside three clear ones gives red 200 and alpha 63,
                // rather than red 50.
                for (int channel = 0; channel < kAlpha; ++channel) sums[channel] += pixel[channel] * pixel[kAlpha];
                sums[kAlpha] += pixel[kAlpha];
            }
            // Four clear pixels have no weight to divide by.
            if (sums[kAlpha] == 0) continue;
            for (int channel = 0; channel < kAlpha; ++channel) mean[channel] = sums[channel] / sums[kAlpha];
            mean[kAlpha] = sums[kAlpha] / 4;
        }
    }
    return half;
}

// Pixel (0, 0) of the source lands on (1, 1), and Crop fills the ring around it from the nearest
// edge pixels.
Bitmap Extrude(const Bitmap& source) { return Crop(source, {-1, -1}, {source.width + 2, source.height + 2}); }

void BleedColors(Bitmap& picture) {
    const int width = picture.width;
    for (int y = 0; y < picture.height; ++y) {
        uint8_t* row = picture.bytes.data() + static_cast<size_t>(y) * width * kChannels;
        for (int x = 0; x < width; ++x) {
            uint8_t* pixel = row + static_cast<size_t>(x) * kChannels;
            if (pixel[kAlpha] != 0) continue;
            // Inner pixels reach their neighbours by a plain offset; those on the border need the
            // clamping of PixelAt.
            const bool inside = x > 0 && y > 0 && x < width - 1 && y < picture.height - 1;
            // Goes row by row from (-1, -1), and the first visible neighbour wins. Place 4 is the
            // pixel itself, which is clear and so passed over.
            for (int place = 0; place < 9; ++place) {
                const int dx = place % 3 - 1;
                const int dy = place / 3 - 1;
                const uint8_t* neighbour = inside ? pixel + (static_cast<ptrdiff_t>(dy) * width + dx) * kChannels
                                                  : PixelAt(picture, x + dx, y + dy);
                if (neighbour[kAlpha] == 0) continue;
                // Copies the three colour bytes and leaves alpha at 0, so a filled pixel still
                // counts as clear: colour spreads by one pixel only, and working in place does not
                // affect later pixels.
                std::copy_n(neighbour, kAlpha, pixel);
                break;
            }
        }
    }
}

}  // namespace engine::AtlasPictures
