#include "engine/render/PictureShrinking.h"

#include "support/Testing.h"

using namespace engine;

namespace {

Bitmap Shrunk(const Bitmap& picture, Vector2Int to, int first = 0, int rows = -1) {
    const PictureShrinking shrinking({picture.width, picture.height}, to);
    Bitmap band;
    band.width = to.x;
    band.height = rows < 0 ? to.y : rows;
    shrinking.Rows(first, band, [&](int row) {
        const size_t rowBytes = static_cast<size_t>(picture.width) * 4;
        return std::span(picture.bytes).subspan(row * rowBytes, rowBytes);
    });
    return band;
}

Bitmap Row(std::initializer_list<Color> pixels) {
    Bitmap row(static_cast<int>(pixels.size()), 1);
    int x = 0;
    for (const Color pixel : pixels) row.SetPixel(x++, 0, pixel);
    return row;
}

std::vector<std::string> Hexes(const Bitmap& picture) {
    std::vector<std::string> hexes;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) hexes.push_back(picture.Pixel(x, y).ToHex(/*withAlpha=*/true));
    }
    return hexes;
}

}  // namespace

// Each pixel is the mean of the part of the picture that it covers: a source pixel on the edge between two is shared
// between them, and a clear one lends alpha but no colour.
TEST(PictureShrinking, EachPixelIsTheMeanOfWhatItCoversWithColoursWeightedByAlpha) {
    const Color red = Color::kRed;
    const Color green = Color::FromBytes(0, 255, 0);
    const Color blue = Color::kBlue;
    const Color clear = Color::FromBytes(0, 0, 0, 0);
    const Color white = Color::kWhite;
    const Color black = Color::kBlack;
    struct Case {
        Bitmap picture;
        int width;
        std::vector<std::string> expected;
    };
    for (const auto& [picture, width, expected] : {
             Case{Row({red, green, blue}), 2, {"AA5500FF", "0055AAFF"}},  // the green pixel split half and half
             {Row({white, black, white, black}), 2, {"808080FF", "808080FF"}},
             {Row({red, clear}), 1, {"FF000080"}},
             {Row({clear, clear, green, green}), 2, {"00000000", "00FF00FF"}},
             {Row({blue, blue, blue}), 3, {"0000FFFF", "0000FFFF", "0000FFFF"}},
         }) {
        SCOPED_TRACE(expected.front());
        EXPECT_EQ(Hexes(Shrunk(picture, {width, 1})), expected);
    }
}

// Down as across; and a band of rows from the middle, as the driver's copy is made, is the same as those rows of the
// whole.
TEST(PictureShrinking, ABandOfRowsIsThoseRowsOfTheWholeShrunk) {
    Bitmap picture(7, 11);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            picture.SetPixel(x, y,
                             Color::FromBytes(uint8_t(x * 30), uint8_t(y * 20), uint8_t(x * y), uint8_t(255 - y * 9)));
        }
    }
    const Bitmap whole = Shrunk(picture, {5, 6});
    Bitmap column(3, 3);
    for (int y = 0; y < 3; ++y) column.SetPixel(1, y, Color::kWhite);
    EXPECT_EQ(Hexes(Shrunk(column, {1, 2})), (std::vector<std::string>{"FFFFFF55", "FFFFFF55"}));
    for (int first = 0; first < 6; ++first) {
        for (int rows = 1; first + rows <= 6; ++rows) {
            SCOPED_TRACE(testing::Message() << first << " " << rows);
            const Bitmap band = Shrunk(picture, {5, 6}, first, rows);
            EXPECT_TRUE(std::equal(band.bytes.begin(), band.bytes.end(), whole.bytes.begin() + first * 5 * 4));
        }
    }
}
