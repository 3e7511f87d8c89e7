/*
 * Tests an axis-aligned rectangle kept as a minimum and a maximum corner. The queries and
 * conversions read one constant ten by ten square, while the editing calls each work on a fresh
 * copy of it, so no case depends on the result of another.
 */
#include "foundation/utilities/TarvoUtilitiesScene.h"

namespace {

FastBounds2D Corners(float x0, float y0, float x1, float y1) {
    FastBounds2D bounds;
    bounds.SetMinMax(x0, y0, x1, y1);
    return bounds;
}

const FastBounds2D kSquare = Corners(0, 0, 10, 10);

}  // namespace

TEST(FastBounds2D, EdgesCountAsInside) {
    EXPECT_TRUE(kSquare.Contains(10, 0));
    EXPECT_FALSE(kSquare.Contains(10.001f, 0));
    EXPECT_TRUE(kSquare.Contains(kSquare));
    EXPECT_TRUE(kSquare.Intersects(Corners(10, 10, 12, 12)));
    EXPECT_FALSE(kSquare.Intersects(Corners(0, 11, 10, 12)));
    // SetMinMax does not sort its corners: with a minimum x of 10 and a maximum x of 0, no point
    // can lie inside.
    EXPECT_FALSE(Corners(10, 0, 0, 10).Contains(5, 5));
    EXPECT_EQ(kSquare.GetSqDistanceToPoint({13, 14}), 25);
}

TEST(FastBounds2D, ChangesInPlace) {
    struct Case {
        void (*change)(FastBounds2D&);
        FastBounds2D result;
    };
    // A fixed-size fit moves the square without resizing it. When the target is wider than the
    // square, as -5 to 20 is, the maximum side wins and the square ends at 10 to 20.
    const Case cases[] = {
        {[](FastBounds2D& b) { b.Encapsulate(12, -3); }, Corners(0, -3, 12, 10)},
        {[](FastBounds2D& b) { b.EncapsulateFixedSize(Corners(-4, 2, 3, 5)); }, Corners(-4, 0, 6, 10)},
        {[](FastBounds2D& b) { b.EncapsulateFixedSize(Corners(-5, 0, 20, 10)); }, Corners(10, 0, 20, 10)},
        {[](FastBounds2D& b) { b.ClipTo(Corners(-5, 2, 7, 20)); }, Corners(0, 2, 7, 10)},
        {[](FastBounds2D& b) { b.ClampTo(Corners(-2, 4, 5, 12), Corners(-9, 1, 8, 99)); }, Corners(-2, 1, 8, 12)},
        {[](FastBounds2D& b) { b.ExpandBy(-2, 3); }, Corners(-2, 0, 10, 13)},
        {[](FastBounds2D& b) { b.ApplyScale(2); }, Corners(-5, -5, 15, 15)},
        {[](FastBounds2D& b) { b.UpdateCentre(0, 1); }, Corners(-5, -4, 5, 6)},
    };
    for (const Case& test : cases) {
        FastBounds2D bounds = kSquare;
        test.change(bounds);
        EXPECT_EQ(bounds, test.result) << "case " << &test - cases;
    }
}

TEST(FastBounds2D, ConversionsKeepThePlace) {
    EXPECT_EQ(Tarvo::TarvoUtilities::ToFastBounds2D({0, 0, 10, 10}), kSquare);
    EXPECT_EQ(kSquare.ToBounds(), Bounds({5, 5, 0}, {10, 10, 1}));
    EXPECT_EQ(FastBounds2D(kSquare.ToBounds()), kSquare);
}
