/*
 * Checks the camera's geometry with numbers that can be worked out by hand. MakeCamera sets up a
 * view whose size is known at a distance of 10, and the tests then move, turn or resize it and
 * compare points on the screen, rays and culling with the expected values. The rest covers finding
 * the main camera and reading layer masks from YAML.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

/// At 10 units it sees 40 x 20, on a screen of 800 x 400.
Handle<Camera> MakeCamera(Vector3 position = {0, 0, -10}) {
    Screen::Resize(800, 400);
    const Handle<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    // Half of 90 degrees has a tangent of 1, so at distance 10 the half height is 10, the same as
    // the orthographic size; the 2:1 screen makes the half width 20.
    camera->fieldOfView = 90;
    camera->orthographicSize = 10;
    camera->GetTransform()->SetPosition(position);
    return camera;
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_LT(Distance(actual, expected), 0.01f) << actual.x << ", " << actual.y << ", " << actual.z;
}

}  // namespace

TEST(Camera, ConvertsBetweenWorldAndScreenWithYUp) {
    struct Case {
        bool orthographic;
        Vector3 world, screen;
    };
    const Handle<Camera> camera = MakeCamera({100, 0, -10});
    // The third point is 20 deep, where perspective shows a half width of 40 and a half height of
    // 20. Being 20 right and 10 up, it lands at 400 + 400 * 20 / 40 = 600 and 200 + 200 * 10 / 20
    // = 300. In the orthographic case depth does not shrink it, so it reaches the corner.
    for (auto [orthographic, world, screen] : {Case{false, {100, 0, 0}, {400, 200, 10}},
                                               {false, {80, -10, 0}, {0, 0, 10}},
                                               {false, {120, 10, 10}, {600, 300, 20}},
                                               {true, {120, 10, 10}, {800, 400, 20}}}) {
        camera->orthographic = orthographic;
        ExpectNear(camera->WorldToScreenPoint(world), screen);
        ExpectNear(camera->ScreenToWorldPoint(screen), world);
    }
}

TEST(Camera, FollowsItsRotationAndItsShareOfTheScreen) {
    const Handle<Camera> camera = MakeCamera(kZero3);
    camera->GetTransform()->SetEulerAngles({0, 90, 0});
    camera->rect = {0.5f, 0, 0.5f, 1};
    // The camera looks along +x, so its right is -z and the point lies 5 to the right at depth 10.
    // Its share of the screen is 400 x 400 from x = 400, so the half width is 10 and x is 600 +
    // 200 * 5 / 10 = 700.
    ExpectNear(camera->WorldToScreenPoint({10, 0, -5}), {700, 200, 10});
    ExpectNear(camera->ScreenPointToRay({600, 400}).direction, {0.7071f, 0.7071f, 0});
}

TEST(Camera, FrustumHoldsWhatIsPartlyInside) {
    struct Case {
        Vector3 center;
        float size;
        bool inside;
    };
    const Frustum frustum = MakeCamera()->CalculateFrustum();
    // At z = 0 the view ends at x = 20 and y = 10. The box at 21 with size 2 starts at x = 20 and
    // so is partly inside; the last two lie behind the camera and beyond its far plane.
    for (auto [center, size, inside] : {Case{{19.9f, 0, 0}, 0, true},
                                        {{20.1f, 0, 0}, 0, false},
                                        {{21, 0, 0}, 2, true},
                                        {{0, -10.1f, 0}, 0, false},
                                        {{0, 0, -11}, 1, false},
                                        {{0, 0, 995}, 1, false}}) {
        EXPECT_EQ(frustum.Intersects({center, Vector3(size)}), inside)
            << center.x << " " << center.y << " " << center.z;
    }
}

TEST(Camera, MainIsTheEnabledOneWithTheTag) {
    MakeCamera();
    const Handle<Camera> tagged = MakeCamera();
    tagged->GetGameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), tagged);
    tagged->SetEnabled(false);
    // The first camera is still enabled but has no tag, so it does not take over.
    EXPECT_FALSE(Camera::Main());
}

TEST(Camera, TakesLayersByName) {
    const Handle<Camera> camera = MakeCamera();
    const auto read = [&](std::string_view yaml) { ReadObject(*camera, Data::Parse(yaml, "camera.yaml")); };
    read("exceptLayers: [Default]");
    // Default is layer 0, so leaving it out clears only the lowest bit.
    EXPECT_EQ(camera->cullingMask, ~1);
    read("onlyLayers: [Default]");
    EXPECT_EQ(camera->cullingMask, 1);
    EXPECT_THROW(read("onlyLayers: [Nonsense]"), Error);
}

TEST(Camera, KeepsTheWidthOfAShapeOnANarrowerScreen) {
    struct Case {
        int width, height;
        Vector3 screen;  // where the point at the right edge of the wide view is shown
    };
    const Handle<Camera> camera = MakeCamera();
    camera->keepsWidthOf = 2;
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        // The point at x = 20 marks the right edge of a view 40 wide. At 1600 x 400 the height is
        // kept and the view is 80 wide, so the point moves to 800 + 800 * 20 / 40 = 1200; on
        // screens narrower than 2:1 it stays at the edge.
        for (auto [width, height, screen] : {Case{800, 400, {800, 200, 10}},
                                             {1600, 400, {1200, 200, 10}},
                                             {400, 400, {400, 200, 10}},
                                             {400, 800, {400, 400, 10}}}) {
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
            Screen::Resize(width, height);
            ExpectNear(camera->WorldToScreenPoint({20, 0, 0}), screen);
        }
    }
    // The screen is still 400 x 800, an aspect of 0.5, so the height grows by 2 / 0.5 = 4: the
    // size from 10 to 40, and the tangent of the half angle from 1 to 4.
    EXPECT_NEAR(camera->ShownOrthographicSize(), 40, 1e-4f);
    EXPECT_NEAR(camera->ShownFieldOfView(), 2 * std::atan(4.0f) / kDegToRad, 1e-3f);
}
