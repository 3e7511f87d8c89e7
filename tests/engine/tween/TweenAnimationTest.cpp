/*
 * Builds an object from inline data with two tween components, an endless move that starts by
 * itself and a fade that waits for Restart, and follows both until the object is destroyed.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "support/Testing.h"

namespace engine {

TEST(TweenAnimation, IsSetUpInATemplateAndEndsWithItsObject) {
    const auto object = BuildChild(*GameObject::Create("Holder"), "Badge",
                                   Data::Parse(R"(
        RectTransform: {position: [10, 0]}
        Image: {}
        TweenAnimation: {kind: AnchoredMove, to: [0, 40], relative: true, ease: Linear, loops: -1, loopType: Yoyo}
        TweenAnimation#2: {kind: Fade, to: 0.25, from: true, autoPlay: false, duration: 0.5})",
                                               "test"));
    const auto image = object->GetComponent<Image>();
    const auto fade = object->GetComponents<TweenAnimation>().back();
    int completions = 0;
    fade->onComplete += {kNoOwner, [&] { ++completions; }};

    RunFrames(75);
    // The target is relative, so the move swings between y 0 and 40 while x stays 10.
    EXPECT_NEAR(Distance(RectTransform::Of(*object)->AnchoredPosition(), Vector2(10, 30)), 0, 0.01f);
    // The fade shows its from value before it has played; each Restart runs from 0.25 to alpha 1.
    EXPECT_EQ(image->Alpha(), 0.25f);
    for (int round = 1; round <= 2; ++round) {
        fade->Restart();
        RunSeconds(0.6);
        EXPECT_EQ(image->Alpha(), 1);
        EXPECT_EQ(completions, round);
    }
    DestroyImmediate(object);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace engine
