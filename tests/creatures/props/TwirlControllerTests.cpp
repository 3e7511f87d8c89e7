#include "creatures/props/TwirlController.h"
#include "engine/render/Twirl.h"
#include "support/LoneShark.h"

namespace {

using TwirlControllerTest = LoneShark;

TEST_F(TwirlControllerTest, TheCameraTwirlsSwingWithTheSharksDepth) {
    const auto twirls = GameLogic::gameCamera()->GetComponents<Twirl>();
    ASSERT_FALSE(twirls.empty());
    ASSERT_TRUE(GameLogic::gameCamera()->GetComponent<TwirlController>());
    struct Case {
        float height, amplitude;  // 5 degrees at most, times the depth over 25 and at most 0.75
    };
    for (const auto [height, amplitude] : {Case{3, 0}, {-5, 1}, {-10, 2}, {-40, 3.75f}}) {
        SCOPED_TRACE(height);
        PutAt({0, height, 0});
        RunFrames(1);
        const float swing = std::sin(Time::Now() * 0.5f);  // radians of phase: half a second's worth each second
        EXPECT_NEAR(twirls[0]->angle, amplitude * swing, 0.05f);
    }
}

}  // namespace
