/*
 * Tests the integer, float and vector helpers at the inputs where plain arithmetic goes wrong:
 * negative numbers, zero divisors, limits in the wrong order, empty lists and very small lengths.
 * The calls are independent of one another and share no state.
 */
#include "engine/core/Errors.h"
#include "foundation/collections/EnumerableExtensions.h"
#include "foundation/extensions/FloatExtensions.h"
#include "foundation/extensions/MathS.h"
#include "foundation/extensions/Vector2Extensions.h"
#include "foundation/extensions/Vector2IntExtensions.h"
#include "foundation/extensions/Vector3Extensions.h"
#include "foundation/extensions/Vector4Extensions.h"
#include "support/Near.h"

using namespace Tarvo;
using engine::Vector2, engine::Vector2Int, engine::Vector3, engine::Vector4;

TEST(IntExtensions, LettersCyclesAndPowers) {
    using namespace IntExtensions;
    // The letters have no zero digit, so 26 follows "Z" as "AA" and 702 follows "ZZ" as "AAA". An
    // index of -1 gives the character just before "A".
    for (auto [index, id] :
         {std::pair{0, "A"}, {25, "Z"}, {26, "AA"}, {52, "BA"}, {701, "ZZ"}, {702, "AAA"}, {-1, "@"}, {-2, ""}}) {
        EXPECT_EQ(ToAlphabeticalId(index), id);
    }
    EXPECT_EQ(PingPong(4, 3), 2);
    // The upper limit is exclusive: 9 + 1 reaches 10 and restarts at 2.
    EXPECT_EQ(IncrementAndCycle(9, 2, 10), 2);
    EXPECT_EQ(DecrementAndCycle(0, 10), 9);
    EXPECT_EQ(DecrementAndCycle(4, 0), 3);
    // Both power searches are strict, so 4 leads to 8 or 2 and not to itself. Nothing is accepted
    // below 1, which is why that call throws.
    EXPECT_EQ(NextPowerOfTwo(4), 8);
    EXPECT_EQ(NextPowerOfTwo(-3), 2);
    EXPECT_EQ(PreviousPowerOfTwo(4), 2);
    EXPECT_THROW(PreviousPowerOfTwo(1), engine::ArgumentError);
    // The positive counterpart of the smallest int does not fit in an int, so the value comes back
    // unchanged.
    EXPECT_EQ(Abs(engine::kIntMin), engine::kIntMin);
}

TEST(MathExtensions, WrapsAndNeverDividesByZero) {
    using namespace MathExtensions;
    // Here the upper limit is inclusive, so 9 is a valid result and 10 is the first value to wrap.
    EXPECT_EQ(Wrap(-1, 9), 9);
    EXPECT_EQ(Wrap(10, 9), 0);
    EXPECT_EQ(Wrap(5, 9, 0), 0);
    EXPECT_EQ(GetNormalizedFactor(0, 0), 1);
    EXPECT_EQ(GetNormalizedFactor(2, 0), 0);
    // (3 - 2) / (6 - 2) = 0.25.
    EXPECT_EQ(GetNormalizedFactor(3.0f, 2, 6), 0.25f);
    EXPECT_EQ(FloatExtensions::NormalizedToPercentageString(0.12345f, 1), "12.3%");
    EXPECT_EQ(FloatExtensions::FromNormalizedRangeToBouncingSignedRange(-0.75f), -0.5f);
}

TEST(VectorExtensions, SlerpTurnsTheShortWayOnEitherSide) {
    using namespace Vector2Extensions;
    EXPECT_THAT(ToVector3XY(Slerp({1, 0}, {0, -3}, 1)), Near({0, -3, 0}));
    // Length and angle are blended separately: halfway between lengths 1 and 3 is 2, and 2 at 45
    // degrees has both components equal to the square root of 2.
    EXPECT_THAT(ToVector3XY(Slerp({1, 0}, {0, 3}, 0.5f)), Near({std::sqrt(2.0f), std::sqrt(2.0f), 0}));
}

TEST(VectorExtensions, WorkComponentByComponent) {
    // A size of 4 with a centred pivot reaches 2 to either side, so within 0 to 6 the position can
    // be at most 4.
    EXPECT_EQ(Vector3Extensions::ClampSizePivot({5, 0, 0}, {4, 0, 0}, {0.5f, 0, 0}, {0, 0, 0}, {6, 0, 0}),
              Vector3(4, 0, 0));
    EXPECT_EQ(Vector3Extensions::Divide({4, 4, 4}, {2, 0, -1}), Vector3(2, 0, -4));
    EXPECT_EQ(Vector4Extensions::MinComponent(Vector4(3, 2, 1, -7)), -7);
    // The x limits are reversed, 5 and 3, and the maximum wins.
    EXPECT_EQ(Vector2Extensions::Clamp(Vector2(0, 9), {5, 0}, {3, 4}), Vector2(3, 4));
    EXPECT_EQ(Vector2Extensions::GetPositionWithPivotOffset(Vector2(0, 0), {0.5f, 1}, {10, 10}, 3, 0),
              Vector2(-10, -20));
    EXPECT_THROW(Vector2Extensions::MinComponents({}), engine::StateError);
    EXPECT_THAT(EnumerableExtensions::ToVector(Vector2IntExtensions::EnumerateMatrixPositions({2, 2})),
                testing::ElementsAre(Vector2Int(0, 0), Vector2Int(1, 0), Vector2Int(0, 1), Vector2Int(1, 1)));
    float magnitude = 0;
    EXPECT_THAT(MathS::GetMagnitudeAndNormalize({1e-6f, 0, 0}, magnitude), Near({1, 0, 0}));
}
