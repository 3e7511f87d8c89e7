#include "engine/ui/text/DistanceField.h"

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

#include "support/Testing.h"

using namespace engine;

namespace {

constexpr int kSpread = 10;

Bitmap Blank(int width, int height) { return Bitmap(width, height, PixelFormat::Gray); }

int FieldAt(const Bitmap& field, int x, int y) { return field.bytes[static_cast<size_t>(y) * field.width + x]; }

}  // namespace

// A bar with straight sides, one at a pixel's boundary and one across a pixel a quarter covered: each pixel's value is
// the distance of its centre from the nearer side, 128 on it and 12.8 more for each pixel inwards, down to nothing at
// the spread outwards. A picture with nothing in it is all outside.
TEST(DistanceField, StraightSidesGiveEachPixelItsDistance) {
    constexpr int kWidth = 8;
    constexpr int kHeight = 40;  // so that the top and bottom are far from the middle row
    Bitmap coverage = Blank(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) coverage.bytes[y * kWidth + x] = x < 3 ? 255 : x == 3 ? 64 : 0;
    }
    const Bitmap field = DistanceFieldOf(coverage, kSpread);
    ASSERT_EQ(field.width, kWidth + 2 * kSpread);
    ASSERT_EQ(field.height, kHeight + 2 * kSpread);
    ASSERT_EQ(field.format, PixelFormat::Gray);
    // In pixel centres of the field: the left side at the boundary of the first column, the right a quarter into the
    // fourth.
    const float left = kSpread - 0.5f;
    const float right = kSpread + 3.25f - 0.5f;
    for (int x = 0; x < field.width; ++x) {
        SCOPED_TRACE(x);
        const float inwards = std::min(static_cast<float>(x) - left, right - static_cast<float>(x));
        const int expected = std::clamp(static_cast<int>(std::lround(128 + 12.8f * inwards)), 0, 255);
        EXPECT_NEAR(FieldAt(field, x, field.height / 2), expected, 1);
    }

    const Bitmap empty = DistanceFieldOf(Blank(5, 5), kSpread);
    EXPECT_TRUE(std::ranges::all_of(empty.bytes, [](uint8_t value) { return value == 0; }));
}

// The game's two faces, Latin and Chinese: the fields of their glyphs come out as the font library's own would, to
// within a level nearly everywhere and a few on the sharp corners.
TEST(DistanceField, GlyphsComeOutAsTheFontLibrarysOwnFields) {
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    const FT_Int spread = kSpread;
    FT_Property_Set(library, "bsdf", "spread", &spread);
    const std::pair<const char*, std::u32string> faces[] = {
        {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", U"AgMOQS%e7,"},
        {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", U"鲨鱼吃海浪Wk"},
    };
    for (const auto& [path, characters] : faces) {
        FT_Face face = nullptr;
        ASSERT_EQ(FT_New_Face(library, path, 0, &face), 0) << path;
        FT_Set_Pixel_Sizes(face, 0, 48);
        long pixels = 0, near = 0, edgePixels = 0;
        double difference = 0, edgeDifference = 0;
        for (const char32_t character : characters) {
            SCOPED_TRACE(static_cast<uint32_t>(character));
            ASSERT_EQ(FT_Load_Glyph(face, FT_Get_Char_Index(face, character),
                                    FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP),
                      0);
            const FT_Bitmap& rendered = face->glyph->bitmap;
            Bitmap coverage = Blank(static_cast<int>(rendered.width), static_cast<int>(rendered.rows));
            for (int y = 0; y < coverage.height; ++y) {
                std::copy_n(rendered.buffer + static_cast<ptrdiff_t>(y) * rendered.pitch, coverage.width,
                            coverage.bytes.begin() + static_cast<ptrdiff_t>(y) * coverage.width);
            }
            const Bitmap field = DistanceFieldOf(coverage, kSpread);
            ASSERT_EQ(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF), 0);
            ASSERT_EQ(field.width, static_cast<int>(rendered.width));
            ASSERT_EQ(field.height, static_cast<int>(rendered.rows));
            for (int y = 0; y < field.height; ++y) {
                for (int x = 0; x < field.width; ++x) {
                    const int theirs = rendered.buffer[static_cast<ptrdiff_t>(y) * rendered.pitch + x];
                    const int apart = std::abs(FieldAt(field, x, y) - theirs);
                    ++pixels;
                    near += apart <= 1;
                    difference += apart;
                    if (theirs > 90 && theirs < 166) {
                        ++edgePixels;
                        edgeDifference += apart;
                    }
                }
            }
        }
        SCOPED_TRACE(path);
        EXPECT_GT(static_cast<double>(near) / pixels, 0.99);
        EXPECT_LT(difference / pixels, 0.6);
        EXPECT_LT(edgeDifference / edgePixels, 0.7);
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
}
