#include "engine/ui/draw/AtlasPictures.h"

#include <algorithm>

#include "support/Testing.h"

using namespace engine;

namespace {

/// A pixel of the picture, or of its nearest edge for a place beyond it.
Color Nearest(const Bitmap& picture, int x, int y) {
    return picture.Pixel(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
}

/// Clear round its edges and in a band across it, and a mix of faint and opaque pixels elsewhere.
Bitmap Speckled(Vector2Int size) {
    Bitmap picture(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const bool clear = x < 3 || y < 2 || x >= size.x - 4 || y >= size.y - 3 || (x + 2 * y) % 11 == 0;
            const auto hash = static_cast<uint8_t>((x * 73 + y * 151) % 256);
            const uint8_t alpha = clear ? 0 : (x * y) % 3 == 0 ? uint8_t(255) : uint8_t(hash | 1);
            picture.SetPixel(x, y, Color::FromBytes(hash, uint8_t(255 - hash), uint8_t(x * 5), alpha));
        }
    }
    return picture;
}

}  // namespace

// Each is held to the pixel-by-pixel rule that it stands for, on pictures of odd and even sizes.
TEST(AtlasPictures, CropHalveBleedAndBoxesKeepTheirPixelByPixelRules) {
    for (const Vector2Int& size :
         {Vector2Int(1, 1), Vector2Int(2, 7), Vector2Int(17, 12), Vector2Int(40, 31), Vector2Int(64, 33)}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        const Bitmap picture = Speckled(size);

        // A crop repeats the edge pixels beyond the picture, on every side and past both of them at once.
        struct Cut {
            Vector2Int corner, size;
        };
        for (const Cut& cut : {Cut{{0, 0}, size}, Cut{{-1, -1}, size + 2}, Cut{{-5, 3}, {3, 4}},
                               Cut{{size.x - 1, -2}, {6, 3}}, Cut{{size.x / 2, size.y / 2}, {size.x / 2 + 1, 1}}}) {
            const Bitmap part = AtlasPictures::Crop(picture, cut.corner, cut.size);
            ASSERT_EQ(part.width, cut.size.x);
            ASSERT_EQ(part.height, cut.size.y);
            for (int y = 0; y < cut.size.y; ++y) {
                for (int x = 0; x < cut.size.x; ++x) {
                    ASSERT_EQ(part.Pixel(x, y), Nearest(picture, cut.corner.x + x, cut.corner.y + y)) << x << ", " << y;
                }
            }
        }

        // A halved pixel is the alpha-weighted mean of its four, the last column and row read twice when odd.
        const Bitmap half = AtlasPictures::Halve(picture);
        ASSERT_EQ(half.width, (size.x + 1) / 2);
        ASSERT_EQ(half.height, (size.y + 1) / 2);
        for (int y = 0; y < half.height; ++y) {
            for (int x = 0; x < half.width; ++x) {
                int sums[4] = {};
                for (int corner = 0; corner < 4; ++corner) {
                    const int sx = std::min(2 * x + corner % 2, size.x - 1);
                    const int sy = std::min(2 * y + corner / 2, size.y - 1);
                    const uint8_t* pixel = &picture.bytes[(static_cast<size_t>(sy) * size.x + sx) * 4];
                    for (int channel = 0; channel < 3; ++channel) sums[channel] += pixel[channel] * pixel[3];
                    sums[3] += pixel[3];
                }
                const uint8_t* mean = &half.bytes[(static_cast<size_t>(y) * half.width + x) * 4];
                for (int channel = 0; channel < 3; ++channel) {
                    ASSERT_EQ(mean[channel], sums[3] ? sums[channel] / sums[3] : 0) << x << ", " << y;
                }
                ASSERT_EQ(mean[3], sums[3] / 4) << x << ", " << y;
            }
        }

        // A clear pixel takes the colour of its first visible neighbour, row by row from below, and stays clear.
        Bitmap bled = picture;
        AtlasPictures::BleedColors(bled);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                Color expected = picture.Pixel(x, y);
                for (int place = 0; expected.a == 0 && place < 9; ++place) {
                    const Color neighbour = Nearest(picture, x + place % 3 - 1, y + place / 3 - 1);
                    if (neighbour.a == 0) continue;
                    expected = neighbour.WithAlpha(0);
                    break;
                }
                ASSERT_EQ(bled.Pixel(x, y), expected) << x << ", " << y;
            }
        }

        // The visible bounds hold every pixel that is not clear, and a margin of one within the picture.
        Vector2Int low(size), high(-1);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                if (picture.Pixel(x, y).a == 0) continue;
                low = glm::min(low, Vector2Int(x, y));
                high = glm::max(high, Vector2Int(x, y));
            }
        }
        // The opaque box about the centre starts from the centre's opaque runs and narrows on every side alike
        // until it holds no pixel that is not opaque.
        const auto opaque = [&](int x, int y) { return picture.Pixel(x, y).a == 1; };
        const std::optional<AtlasPictures::PixelBox> center = AtlasPictures::OpaqueCenter(picture);
        const Vector2Int middle(size.x / 2, size.y / 2);
        ASSERT_EQ(center.has_value(), opaque(middle.x, middle.y));
        if (center) {
            Vector2Int from = middle, to = middle;  // inclusive
            while (from.x > 0 && opaque(from.x - 1, middle.y)) --from.x;
            while (to.x < size.x - 1 && opaque(to.x + 1, middle.y)) ++to.x;
            while (from.y > 0 && opaque(middle.x, from.y - 1)) --from.y;
            while (to.y < size.y - 1 && opaque(middle.x, to.y + 1)) ++to.y;
            const auto whollyOpaque = [&] {
                for (int y = from.y; y <= to.y; ++y) {
                    for (int x = from.x; x <= to.x; ++x) {
                        if (!opaque(x, y)) return false;
                    }
                }
                return true;
            };
            while (!whollyOpaque()) {
                from = glm::min(from + 1, middle);
                to = glm::max(to - 1, middle);
            }
            EXPECT_EQ(center->corner, from);
            EXPECT_EQ(center->size, to - from + 1);
        }

        const std::optional<AtlasPictures::PixelBox> bounds = AtlasPictures::VisibleBounds(picture, 1);
        ASSERT_EQ(bounds.has_value(), high.x >= 0);
        if (!bounds) continue;
        EXPECT_EQ(bounds->corner, glm::max(low - 1, 0));
        EXPECT_EQ(bounds->corner + bounds->size, glm::min(high + 2, size));
    }
}
