#include <gtest/gtest.h>

#include <array>

#include "engine/core/Errors.h"
#include "engine/render/SvgStrips.h"

using namespace engine;

namespace {

// Shapes across the strips' edges, a gradient in the drawing's own units and a box that is scaled down.
constexpr const char* kDrawing =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300" viewBox="0 0 800 600">
  <defs><linearGradient id="sea" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="600">
    <stop offset="0" stop-color="#7ff0f2"/><stop offset="1" stop-color="#0a3470"/></linearGradient></defs>
  <rect width="800" height="600" fill="url(#sea)"/>
  <circle cx="400" cy="300" r="250" fill="#ffc312" stroke="#0d2f57" stroke-width="9"/>
  <path d="M40 590 L400 10 L760 590 Z" fill="#ee5253" fill-opacity="0.5"/>
</svg>)svg";

Bitmap DecodeWhole(std::string_view svg) {
    return Bitmap::Decode({reinterpret_cast<const uint8_t*>(svg.data()), svg.size()});
}

}  // namespace

TEST(SvgStrips, ADrawingPaintedInStripsIsTheDrawingPaintedWhole) {
    const std::optional<Bitmap> strips = PaintSvgInStrips(kDrawing);
    ASSERT_TRUE(strips);
    const Bitmap whole = DecodeWhole(kDrawing);
    ASSERT_EQ(strips->width, whole.width);
    ASSERT_EQ(strips->height, whole.height);
    // The edges of shapes are smoothed a little differently from one painting to the next; a misplaced or ill-joined
    // strip shows as whole rows that differ.
    const size_t rowBytes = static_cast<size_t>(whole.width) * 4;
    for (int row = 0; row < whole.height; ++row) {
        int largest = 0;
        double total = 0;
        for (size_t index = row * rowBytes; index < (row + 1) * rowBytes; ++index) {
            const int difference = std::abs(int(strips->bytes[index]) - int(whole.bytes[index]));
            largest = std::max(largest, difference);
            total += difference;
        }
        ASSERT_LE(largest, 24) << "row " << row;
        ASSERT_LE(total / rowBytes, 0.25) << "row " << row;
    }
}

TEST(SvgStrips, ADrawingThatStripsWouldChangeIsLeftToTheWholePainter) {
    for (const char* root : {
             R"(<svg width="400" height="300" viewBox="0 0 800 400">)",  // stretched unevenly
             R"(<svg width="400" height="300" viewBox="0 0 800 600" preserveAspectRatio="none">)",
             R"(<svg width="400" height="300">)",                        // no box to move
             R"(<svg width="400" height="100" viewBox="0 0 800 200">)",  // too few rows to share out
             R"(<svg width="400.5" height="300" viewBox="0 0 801 600">)",
         }) {
        SCOPED_TRACE(root);
        EXPECT_FALSE(PaintSvgInStrips(std::string(root) + "<rect width=\"10\" height=\"10\"/></svg>"));
    }
}

// Packed a few strips at a time, a drawing packs to the same bytes as the same strips painted whole and then packed,
// and a texture made from them shows the picture.
TEST(SvgStrips, ADrawingPackedAsItsStripsArePaintedIsTheDrawingPaintedInStripsAndPacked) {
    const std::optional<Bitmap> strips = PaintSvgInStrips(kDrawing);
    ASSERT_TRUE(strips);
    PackedRows whole(strips->width, strips->height);
    whole.Add(*strips);
    const std::optional<std::string> packed = PaintSvgPackedInStrips(kDrawing, {400, 300});
    ASSERT_TRUE(packed);
    EXPECT_EQ(*packed, whole.Take());
    const Ref<Texture> texture =
        Texture::CreatePackedFromRows({400, 300}, [&] { return *packed; }, /*ahead=*/false, /*anyThread=*/true);
    EXPECT_EQ(texture->ReadBack().bytes, strips->bytes);
    EXPECT_THROW(PaintSvgPackedInStrips(kDrawing, {400, 299}), FormatError);
}

// Rows that come a few at a time, in pieces that do not fill whole bands, pack as the whole picture at once; rows that
// do not belong to the picture, and a picture left short, are refused.
TEST(SvgStrips, RowsPackedAsTheyComePackAsTheWholePicture) {
    const Bitmap picture = DecodeWhole(kDrawing);
    PackedRows atOnce(picture.width, picture.height);
    atOnce.Add(picture);
    PackedRows inPieces(picture.width, picture.height);
    const size_t rowBytes = static_cast<size_t>(picture.width) * 4;
    for (int first = 0, piece = 0; first < picture.height; ++piece) {
        const int rows = std::min(picture.height - first, std::array{7, 20, 1, 33}[piece % 4]);
        Bitmap part(picture.width, rows);
        std::copy_n(picture.bytes.begin() + static_cast<std::ptrdiff_t>(first * rowBytes), rows * rowBytes,
                    part.bytes.begin());
        inPieces.Add(part);
        first += rows;
    }
    EXPECT_EQ(inPieces.Take(), atOnce.Take());

    PackedRows leftShort(picture.width, 40);
    EXPECT_THROW(leftShort.Add(Bitmap(picture.width + 1, 10)), FormatError);
    EXPECT_THROW(leftShort.Add(Bitmap(picture.width, 41)), FormatError);
    leftShort.Add(Bitmap(picture.width, 39));
    EXPECT_THROW(leftShort.Take(), FormatError);
}
