/*
 * Checks the Util helpers with small hand-computed cases: angles, damped movement, remapping,
 * interception, price and colour parsing, then scene queries. The numeric tests call pure
 * functions and compare values, while the last three build game objects and cameras first. Most
 * planar helpers work in x and y, so the inputs carry odd z values to show whether z is kept,
 * dropped or ignored.
 */
#include "foundation/utilities/Util.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "support/Near.h"
#include "support/Testing.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/UtilRectangles.h"

TEST(Util, AnglesWrapIntoHalfOpenRanges) {
    EXPECT_EQ(Util::FixAngleDegrees(-30), 330);
    // Adding 360 to such a tiny negative float rounds to exactly 360, which lies outside the range
    // from 0 up to but excluding 360, so it has to become 0.
    EXPECT_EQ(Util::FixAngleDegrees(-1e-7f), 0);
    EXPECT_EQ(Util::FixAnglePlusMinusDegrees(180), -180);
    // The short way from 350 to 10 is 20 degrees forward. A step of 15 gives 365, which wraps to
    // 5.
    EXPECT_EQ(Util::MoveTowardsAngleDegreesWithDamping(350, 10, 15, 1), 5);
    EXPECT_THAT(Util::RotateXYDegrees({1, 0, 5}, 90), Near(kUp));
}

TEST(Util, DampingSlowsDownButArrives) {
    // The step of 4 shrinks within a distance of 5: from 8 the gap is 2, so the step is 4 * 2 / 5
    // = 1.6. From 9.99 that rule alone would stop at 9.998, so the last bit has to be closed
    // outright.
    for (auto [from, moved] : {std::pair{0.0f, 4.0f}, {8, 9.6f}, {9.99f, 10}, {12, 10.4f}, {10, 10}}) {
        EXPECT_FLOAT_EQ(Util::MoveTowardsWithDamping(from, 10, 4, 5), moved);
    }
    Vector3 value(10, 10, 7), old(0, 20, 1);
    // The new value weighs 0.25 and the old one 0.75: y is 10 * 0.25 + 20 * 0.75 = 17.5. Z passes
    // through, and old receives the result for the next call.
    Util::FilterVector3XY(value, old, 0.25f);
    EXPECT_EQ(value, Vector3(2.5f, 17.5f, 7));
    EXPECT_EQ(old, value);
}

TEST(Util, RemapHoldsItsEnds) {
    // The source range may run backwards: 3 lies a quarter of the way from 4 to 0, which gives
    // 12.5.
    EXPECT_EQ(Util::Remap(3, 4, 0, 10, 20), 12.5f);
    // 99 is clamped to the end of the range. The exact comparison needs the end value itself,
    // since 1000 + (0.1 - 1000) in floats misses 0.1.
    EXPECT_EQ(Util::Remap(99, 0, 1, 1000, 0.1f), 0.1f);
    // With an empty source range there is nothing to divide by: a value above it gives the upper
    // end, a value on it the lower.
    EXPECT_EQ(Util::Remap(2, 1, 1, 10, 20), 20);
    EXPECT_EQ(Util::Remap(1, 1, 1, 10, 20), 10);
    EXPECT_EQ(Util::RemapToVector3XY(1, 0, 1, {0, 0, 3}, {4, 4, 4}), Vector3(4, 4, 3));
}

TEST(Util, RandomIntegersIncludeBothEnds) {
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(Util::RandRange(0, 2));
    EXPECT_EQ(seen, (std::set{0, 1, 2}));
}

TEST(Util, InterceptionLeadsByOneOverTheDistanceAndNotAtAllAtNone) {
    // Distance is measured in x and y only, here 4, so the target's y velocity of 12 leads by 12 /
    // 4 = 3.
    EXPECT_EQ(Util::GetInterceptPositionXY(kZero3, 99, {4, 0, 7}, {0, 12, 1}), Vector3(4, 3, 0));
    EXPECT_THAT(Util::GetInterceptDirectionXY(kZero3, 99, {4, 0, 7}, {0, 12, 1}), Near({0.8f, 0.6f, 0}));
    // At zero planar distance the division is skipped: the position has no lead and the direction
    // is zero.
    EXPECT_EQ(Util::GetInterceptPositionXY({1, 2, 0}, 99, {1, 2, 5}, kRight), Vector3(1, 2, 0));
    EXPECT_EQ(Util::GetInterceptDirectionXY({1, 2, 0}, 99, {1, 2, 5}, kRight), kZero3);
}

TEST(Util, ARotationBlendTurnsTheShortWay) {
    // 350 degrees is reached by turning back 10. That is half of the 20 degree damping zone, so
    // 180 degrees per second halves to 90, or pi / 2 radians.
    EXPECT_THAT(Util::GetAngularVelocityForRotationBlend(kIdentity, Euler(0, 0, 350), 180, 20), Near({0, 0, -kPi / 2}));
    EXPECT_EQ(Util::GetAngularVelocityForRotationBlend(Euler(10, 20, 30), Euler(10, 20, 30), 180, 0), kZero3);
    // The curve passes through its middle point at 0.5. A quadratic Bezier curve with the same
    // points would give (0.75, 2.5, 1).
    EXPECT_THAT(Util::GetSimpleSplinePoint(kZero3, {1, 5, 2}, kRight, 0.5f), Near({1, 5, 2}));
}

TEST(Util, ReadsPricesWithEitherSeparator) {
    // With both separators present, the later one marks the decimals. A lone comma before three
    // digits groups thousands, and text with two separate numbers or an exponent yields 0.
    for (auto [text, price] : {std::pair{"¥6.00", 6.0f},
                               {"4,99 €", 4.99f},
                               {"€1.234,56", 1234.56f},
                               {"$1,234.56", 1234.56f},
                               {"1,200 JPY", 1200},
                               {"1\u00A0234,5 kr", 1234.5f},
                               {"FREE", 0},
                               {"2 for 1", 0},
                               {"1e3", 0}}) {
        EXPECT_EQ(Util::ExtractPriceFromString(text), price) << text;
    }
    ExpectError("Unable to parse price: ");
    EXPECT_EQ(Util::ExtractPriceFromString(""), 0);
}

TEST(Util, ReadsColoursAndOverrides) {
    EXPECT_EQ(Util::HexToColor("00FFEA00"), Color(0, 1, 234 / 255.0f));
    // The hash sign is not a hexadecimal digit, while the shorter text below runs out of digits
    // for its last pair.
    EXPECT_THROW(Util::HexToColor("#00FFEA"), FormatError);
    EXPECT_THROW(Util::HexToColor("00FFE"), RangeError);
    const std::map<std::string, std::string> stats{{"whole", "12.0"}, {"broken", "12.5"}};
    // A whole number written with decimals is accepted. A fractional one overwrites the value with
    // 0, and only a missing key leaves the 7 alone.
    for (auto [stat, result] : {std::pair{"whole", 12}, {"broken", 0}, {"absent", 7}}) {
        int value = 7;
        Util::OverrideInt(stats, stat, value);
        EXPECT_EQ(value, result);
    }
    float timer = 1;
    // True is returned once the floor is reached: 1 drops to 0.5, then to 0.
    EXPECT_FALSE(Util::SubClamp(timer, 0.5f, 0));
    EXPECT_TRUE(Util::SubClamp(timer, 0.5f, 0));
    // -4.5 seconds is cut towards zero, giving -4 rather than -5.
    EXPECT_EQ(Util::GetUnixTimestamp(Util::GetDateTimeFromUnixTimestamp(-5).AddSeconds(0.5)), -4);
}

TEST(Util, AFlattenedCapsuleReachesAlongThePlayPlane) {
    constexpr int kPreyLayer = 9;
    auto prey = [](Vector3 position) -> Handle<Collider> {
        Handle<GameObject> object = GameObject::Create("Prey");
        object->SetLayer(kPreyLayer);
        object->GetTransform()->SetPosition(position);
        return object->AddComponent<SphereCollider>();
    };
    Handle<Collider> above = prey({0, 3, 10});
    Handle<Collider> ahead = prey({6, -2.5f, 0});
    Handle<CapsuleCollider> capsule = GameObject::Create("Hunter")->AddComponent<CapsuleCollider>();
    capsule->GetTransform()->SetPosition({0, 0, 10});
    capsule->SetHeight(6);
    // Unflattened, the query stays at the capsule's z of 10 and meets only the first prey.
    // Flattened, it moves to z 0, where only the second one lies.
    for (auto [zIsZero, expected] : {std::pair{false, above}, {true, ahead}}) {
        std::vector<Handle<Collider>> found;
        for (const auto& collider : Util::OverlapCapsule(capsule->GetTransform(), capsule, 1 << kPreyLayer, zIsZero)) {
            found.push_back(collider);
        }
        EXPECT_THAT(found, testing::ElementsAre(expected));
    }
}

TEST(Util, AScreenPointLandsOnThePlayPlane) {
    Handle<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({3, 4, -20});
    // The 99 in the screen point's z has no influence: the screen centre lands straight ahead of
    // the camera, at z 0.
    EXPECT_THAT(Util::ScreenToWorld(camera, ToVector3(Screen::Size() * 0.5f, 99)), Near({3, 4, 0}, 0.01f));
}

TEST(Util, AShareOfAWidthMayBeCountedFromEitherSide) {
    Instantiate(Resources::Load<GUIRoot>("GUIPrefabs/GUIRoot"))->m_uiCamera = nullptr;  // pixels are world units
    auto place = [](float x) {
        Handle<RectTransform> rect = GameObject::Create<RectTransform>("Rect")->GetComponent<RectTransform>();
        rect->SetSizeDelta({100, 100});
        rect->SetPosition({x, 0, 0});
        return rect;
    };
    for (float x : {-70, 70}) {
        // Two widths of 100 set 70 apart share 30, a portion of 0.3, which passes 0.25 but not
        // 0.35 on either side.
        EXPECT_TRUE(Util::CheckWidthIsInRectangle(place(0), place(x), 0.25f));
        EXPECT_FALSE(Util::CheckWidthIsInRectangle(place(0), place(x), 0.35f));
    }
}
