/*
 * Pins down the conventions of the maths library: rounding, angles in degrees, left-handed
 * rotations, colours, shapes, curves and random numbers. Expected values are small enough to work
 * out by hand. Exact comparison is used where the result must be exact, and `Near` where
 * floating-point error is expected. Several cases feed in zero vectors, opposite directions or
 * infinite values, which must still give a defined result.
 */
#include "engine/core/Math.h"

#include "engine/core/Curve.h"
#include "engine/core/Errors.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "support/Near.h"

using namespace engine;

TEST(Math, RoundsHalvesToEvenAndConvertsAnyFloat) {
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. Values beyond the int range stop
    // at its ends, and NaN becomes 0.
    for (auto [value, rounded] : {std::pair{0.5, 0},
                                  {1.5, 2},
                                  {2.5, 2},
                                  {-2.5, -2},
                                  {2.51, 3},
                                  {1e20, kIntMax},
                                  {-1e20, kIntMin},
                                  {std::nan(""), 0}}) {
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    }
    EXPECT_EQ(ToInt(-1.7), -1);
    EXPECT_EQ(ToInt64(kInfinity), INT64_MAX);
    // 0.125 is exact in binary, so this is a true tie and goes to the even digit.
    EXPECT_EQ(Round(0.125, 2), 0.12);
}

TEST(Math, AnglesTakeTheShortWayRound) {
    EXPECT_EQ(Repeat(-1, 360), 359);
    // 4 is one past the turning point at 3, so the value has come back to 2.
    EXPECT_EQ(PingPong(4, 3), 2);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    // Both directions are equally short here; the positive one is reported.
    EXPECT_EQ(DeltaAngle(0, -180), 180);
    EXPECT_EQ(MoveTowardsAngle(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(SignedAngle(kUp2, kRight2), -90);
    EXPECT_EQ(Angle(kZero3, kUp), 0);
}

TEST(Math, RotationsAreLeftHandedAndTurnAboutZThenXThenY) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, Near(kRight));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, Near(kDown));
    EXPECT_THAT(Euler(0, 0, 90) * kRight, Near(kUp));
    EXPECT_THAT(Euler(90, 90, 90) * kRight, Near(kRight));  // to up, to forward, to right
    // Scale comes first, then rotation, then the move: (1,0,0) becomes (2,0,0), then (0,2,0), then
    // (1,2,0).
    EXPECT_THAT(MultiplyPoint(TRS({1, 0, 0}, Euler(0, 0, 90), {2, 1, 1}), kRight), Near({1, 2, 0}));
}

TEST(Math, EulerAnglesReadBackWithinOneTurn) {
    struct Case {
        Vector3 set, read;
    };
    // The same rotation can come back as other angles: 120 about X reads as (60, 180, 180). With X
    // at 90 or -90, Y and Z turn about one axis, so Z reads 0 and Y takes it all: 50 - 20 = 30, or
    // 50 + 20 = 70.
    for (auto [set, read] : {Case{{10, 20, 30}, {10, 20, 30}},
                             {{-10, -20, -30}, {350, 340, 330}},
                             {{0, 360, 0}, {0, 0, 0}},
                             {{120, 0, 0}, {60, 180, 180}},
                             {{90, 50, 20}, {90, 30, 0}},
                             {{-90, 50, 20}, {270, 70, 0}}}) {
        EXPECT_THAT(EulerAngles(Euler(set)), Near(read, 0.01f));
    }
}

TEST(Math, DegenerateDirectionsGiveUsableResults) {
    EXPECT_EQ(Normalized(Vector3(1e-6f, 0, 0)), kZero3);
    EXPECT_EQ(LookRotation(kZero3), kIdentity);
    // Up and down are parallel to the usual up direction, so the rotation needs another reference
    // there. Opposite vectors likewise leave the axis of the half turn open; the checks accept
    // whichever axis is chosen.
    for (Vector3 forward : {kUp, kDown, kBack, Normalized(Vector3(1, 2, 3))}) {
        EXPECT_THAT(LookRotation(forward) * kForward, Near(forward));
        EXPECT_THAT(FromToRotation(-forward, forward) * -forward, Near(forward));
    }
    EXPECT_THAT(LookRotation(kLeft) * kUp, Near(kUp));
    EXPECT_NEAR(Angle(Slerp(kRight, kLeft, 0.5f), kRight), 90, 1e-3);
}

TEST(Math, ApproachesNeverOvershoot) {
    // From 10 to 300 the short way is 70 backwards, so a step of 30 ends at -20, read as 340.
    EXPECT_NEAR(EulerAngles(RotateTowards(Euler(0, 10, 0), Euler(0, 300, 0), 30)).y, 340, 0.01);
    // The turn of 90 is within 200 and completes, but the length may grow by just 1, from 1 to 2.
    EXPECT_THAT(RotateTowards(kRight, kUp * 3.0f, 200, 1), Near({0, 2, 0}));
    EXPECT_EQ(MoveTowards(kZero3, kUp, 5), kUp);
    float position = 0, velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // `velocity` is passed by reference and carries over from frame to frame, so it must live
        // outside the loop.
        float next = SmoothDamp(position, 10, velocity, 0.2f, kInfinity, 1 / 60.0f);
        ASSERT_TRUE(next >= position && next <= 10);
        position = next;
    }
    EXPECT_NEAR(position, 10, 1e-3);
}

TEST(Color, ReadsAndWritesHexAndHsv) {
    for (auto [text, hex] :
         {std::pair{"#f80", "FF8800FF"}, {"12345678", "12345678"}, {"#00ffEA", "00FFEAFF"}, {"Red", "FF0000FF"}}) {
        EXPECT_EQ(Color::Parse(text).ToHex(true), hex);
    }
    // "-1234567" has the eight characters of a full colour, but a sign is not a hex digit.
    for (const char* text : {"", "#12345", "#GG0000", "-1234567"})
        EXPECT_THROW(Color::Parse(text), FormatError) << text;
    EXPECT_EQ(Color(2, -1, 0, 1).Packed(), 0xFF0000FF);
    EXPECT_EQ(Color::FromHsv(0.5f, 1, 1), Color::kCyan);
    EXPECT_THAT(Color(0.5f, 0.25f, 0.5f).ToHsv(), Near({5 / 6.0f, 0.5f, 0.5f}));
}

TEST(Color, FourBytesHoldTheColourThatTheDriverIsGiven) {
    // Channels are clamped and then rounded: 0.5 * 255 = 127.5 becomes 128, or 0x80. Red sits in
    // the lowest byte and alpha in the highest.
    const Color32 stored = Color(1, 0.5f, 2, -1);
    EXPECT_EQ(stored.packed, 0x00FF80FFu);
    EXPECT_EQ(Color(stored), Color::FromBytes(255, 128, 255, 0));
    EXPECT_EQ(Color32(Color(stored)), stored);  // read and stored again, it loses nothing more
    EXPECT_EQ(stored * 0.5f, Color::FromBytes(255, 128, 255, 0) * 0.5f);
}

TEST(Geometry, EdgesAndRays) {
    Rect rect(0, 0, 2, 2);
    EXPECT_TRUE(rect.Contains({0, 0}));
    EXPECT_FALSE(rect.Contains({2, 1}));
    // The overlap in x runs from 1 to 2. In y there is none, and the size is 0 instead of a
    // negative number.
    EXPECT_EQ(rect.Intersection({1, 5, 4, 4}).Size(), Vector2(1, 0));

    // Given by centre and size, so the corner is (1, 2, 1). Unlike the rectangle's far edge, it
    // counts as inside.
    Bounds box(kZero3, {2, 4, 2});
    EXPECT_TRUE(box.Contains({1, 2, 1}));
    EXPECT_EQ(box.Raycast({{5, 0, 0}, kLeft}), 4);
    EXPECT_EQ(box.Raycast({{5, 0, 0}, kRight}), std::nullopt);
    EXPECT_EQ(box.Raycast({{5, 3, 0}, kLeft}), std::nullopt);
    // Half sizes (1, 2, 1) turn into (2, 1, 1), and the centre moves up by 1.
    EXPECT_THAT(box.Transformed(TRS(kUp, Euler(0, 0, 90), kOne3)).Max(), Near({2, 2, 1}));
    EXPECT_EQ(Plane(kUp, Vector3(0, 2, 0)).Raycast({{0, 5, 0}, kDown}), 3);
}

TEST(Curve, BlendsStepsAndWraps) {
    EXPECT_EQ(Curve().Evaluate(1), 0);
    // A quarter of the way along: 3 * 0.25² - 2 * 0.25³ = 0.15625.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 2, 1).Evaluate(0.5f), 0.15625f);
    // Keys may come unsorted. The infinite tangent makes a step that holds 3 until the key at 1.
    EXPECT_EQ(Curve({{1, 5}, {0, 3, 0, kInfinity}}).Evaluate(0.99f), 3);
    EXPECT_LE(Curve::Smooth({{0, 0}, {0.1f, 1}, {1, 1}}).Evaluate(0.3f), 1);
    Curve ramp = Curve::Linear(1, 0, 3, 8);
    // The ramp rises by 4 per unit from 1 to 3. Time 3.5 clamps to 3, loops to 1.5, or bounces
    // back to 2.5.
    for (auto [wrap, value] : {std::pair{CurveWrap::Clamp, 8}, {CurveWrap::Loop, 2}, {CurveWrap::PingPong, 6}}) {
        ramp.SetWrap(wrap);
        EXPECT_FLOAT_EQ(ramp.Evaluate(3.5f), value);
    }
    // A key already stands at time 3, so nothing is added and -1 is returned; otherwise the new
    // key's index is.
    EXPECT_EQ(ramp.AddKey({3, 0}), -1);
    EXPECT_EQ(ramp.AddKey({2, 0}), 1);
    EXPECT_EQ(Gradient(Color::kBlack, Color::kWhite).Evaluate(0.5f), Color::kGray);
}

TEST(Random, ASeedDecidesTheSequenceAndIntegersExcludeTheirTop) {
    auto draw = [](uint64_t seed) {
        Random::Seed(seed);
        std::vector<int> draws;
        for (int i = 0; i < 200; ++i) draws.push_back(Random::Range(-2, 2));
        return draws;
    };
    std::vector<int> draws = draw(7);
    EXPECT_EQ(draws, draw(7));
    EXPECT_NE(draws, draw(8));
    EXPECT_EQ(std::set(draws.begin(), draws.end()), (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(Random::Range(3, 3), 3);
    // The width of this range is twice the largest float, so computing it as a float would give
    // infinity.
    EXPECT_TRUE(std::isfinite(Random::Range(-kFloatMax, kFloatMax)));
    EXPECT_THAT(Random::NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}
