#include <gtest/gtest.h>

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
