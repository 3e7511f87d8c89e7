/*
 * Tests animated widgets in a running main menu: stacked notices, a radar with fading dots, a
 * label that cycles through texts, and a pickup that flies to its store. The widget templates are
 * YAML texts, which Place() registers, loads and instantiates on the menu layer. The tests then
 * run frames or seconds and read the widgets' own state, sometimes calling a step directly so as
 * not to wait for its timer.
 */
#include <gtest/gtest.h>

#include "app/boot/App.h"
#include "engine/resources/Content.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "regional/shell/widgets/QRVTipText.h"
#include "regional/shell/widgets/Tween.h"
#include "regional/shell/widgets/UIEffects.h"
#include "support/Game.h"
#include "support/Testing.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/UILocalizePro.h"

namespace {

constexpr const char* kRadar = R"(
RectTransform: {size: 400}
QRVRadar: {speed: 90, rangeR: [50, 150], rangeA: [-20, 20], dotDuration: 5, intervalFindDot: [0.2, 0.2]}
children:
  Image_Up: {RectTransform: {size: 300}, Image: {}}
  Dots:
    RectTransform: {size: 400}
    children:
      Dot1: {RectTransform: {size: 20}, Image: {}}
      Dot2: {RectTransform: {size: 20}, Image: {}}
)";

// With 1000 seconds between switches the timer can't fire during the test, so each change comes
// from a direct showNext().
constexpr const char* kSwitchLabel = R"(
RectTransform: {size: [400, 60]}
QRVSwitchLabel: {tipKeys: [QRV_TEXT_YES, QRV_TEXT_NO, QRV_TEXT_TIP], pingpongShow: Strip, secondsToSwitch: 1000}
children:
  Strip:
    RectTransform: {size: [400, 60]}
    QRVPingpangShow: {ping: Ping, pong: Pong, secondsDuration: 0.2}
    children:
      Ping: {RectTransform: {size: [400, 60]}, Label: {}, UILocalizePro: {key: ""}}
      Pong: {RectTransform: {size: [400, 60], position: [0, 60]}, Label: {}, UILocalizePro: {key: ""}}
)";

constexpr const char* kPickup = R"(
RectTransform: {size: 40}
RigidBody: {useGravity: false}
QRVFloatMove: {leavingSpeed: 500, expansionTime: 0.1, floatTime: 0.1}
)";

class UIEffects : public testing::Test {
protected:
    // The widgets are placed on the menu layer, so the menu has to be up before a test calls
    // Place().
    UIEffects() { game.GoToMainMenu(); }

    /// A copy of the template on the menu layer.
    static Handle<GameObject> Place(const char* path, const char* yaml) {
        // The same path serves for both steps: registered with folder and extension, loaded
        // without them.
        Content::Provide(std::string("resources/") + path + ".yaml", yaml);
        return GUIRoot::Instance()->instantiateOnMenuLayer(Resources::Load<GameObject>(path));
    }

    Game game;
};

}  // namespace

TEST_F(UIEffects, NoticesShownTogetherStackAndALaterOneStartsAtTheOriginAgain) {
    const Handle<QRV::QRVTipText> first = QRV::QRVTipText::show("QRV_TEXT_YES");
    const Handle<QRV::QRVTipText> second = QRV::QRVTipText::show("QRV_TEXT_NO");
    EXPECT_EQ(first->trans->LocalPosition(), Vector3(0, 0, 0));
    // The second notice starts 70 units under the first, which has not moved yet because no frame
    // has run between the two calls.
    EXPECT_EQ(second->trans->LocalPosition(), Vector3(0, -70, 0));
    EXPECT_EQ(second->label->key, "QRV_TEXT_NO");

    RunSeconds(1.5);  // the second has risen past 70 units: 150 - 70 = 80 above the origin
    const Handle<QRV::QRVTipText> third = QRV::QRVTipText::show("QRV_TEXT_TIP");
    EXPECT_EQ(third->trans->LocalPosition(), Vector3(0, 0, 0));
    // A handle turns false once its object is destroyed, so this waits for all three notices to
    // go.
    ASSERT_TRUE(RunUntil([&] { return !first && !second && !third; }, 5)) << "each goes at the top";
    // lastTrans is what a new notice is stacked under, and it must not keep pointing at a
    // destroyed one.
    EXPECT_FALSE(QRV::QRVTipText::lastTrans);
}

TEST_F(UIEffects, ARadarLightsAnIdleDotAndSkipsWhenEveryDotIsFading) {
    const Handle<QRV::QRVRadar> radar = Place("Prefabs/TestRadar", kRadar)->GetComponent<QRV::QRVRadar>();
    ASSERT_EQ(radar->dots.size(), 2u);
    EXPECT_EQ(radar->dots[0]->GetColor(), QRV::QRVRadar::white0);
    // Each call takes an idle dot, so two calls use up both; the third, below, finds none and must
    // leave the positions alone.
    radar->findADot();
    radar->findADot();
    const Vector3 first = radar->dots[0]->GetTransform()->LocalPosition();
    const Vector3 second = radar->dots[1]->GetTransform()->LocalPosition();
    RunFrames(1);
    radar->findADot();  // both are fading
    EXPECT_EQ(radar->dots[0]->GetTransform()->LocalPosition(), first);
    EXPECT_EQ(radar->dots[1]->GetTransform()->LocalPosition(), second);
    for (const Vector3& dot : {first, second}) {
        const float reach = Magnitude(Vector2(dot.x, dot.y));
        EXPECT_GE(reach, 50 - 0.01f);
        // rangeA is a sideways offset in units and not an angle. The farthest dot is therefore at
        // the corner of 150 along and 20 across, about 151.3 from the centre, and the nearest at
        // 50 with no offset.
        EXPECT_LE(reach, std::sqrt(150.0f * 150 + 20 * 20) + 0.01f);
    }
    // The point (10, 2) turned a quarter anticlockwise becomes (-2, 10), which fixes both the
    // direction of the turn and the use of degrees.
    const Vector2 turned = QRV::QRVRadar::getPos(10, 2, 90);
    EXPECT_NEAR(turned.x, -2, 1e-4);
    EXPECT_NEAR(turned.y, 10, 1e-4);
}

TEST_F(UIEffects, ASwitchingLabelGoesRoundItsKeys) {
    const Handle<QRV::QRVSwitchLabel> label =
        Place("Prefabs/TestSwitch", kSwitchLabel)->GetComponent<QRV::QRVSwitchLabel>();
    // The index generator is made once the label has started, so frames must run before it is
    // read.
    RunFrames(2);
    ASSERT_TRUE(label->indexGenerator);
    EXPECT_EQ(label->indexGenerator->maxIndex, 3);
    // Replaces the random start with the last of the three indices, so that the first step wraps
    // round to 0 and shows the first key.
    label->indexGenerator->curIndex = 2;  // as a random start of 2
    std::vector<std::string> shown;
    for (int step = 0; step < 4; ++step) {
        label->showNext();
        const Handle<QRV::QRVPingpangShow> strip = label->pingpongShow;
        // The strip has two labels that take turns, and isPing tells which of them holds the text
        // now shown.
        shown.push_back((strip->isPing ? strip->ping : strip->pong)->key);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"QRV_TEXT_YES", "QRV_TEXT_NO", "QRV_TEXT_TIP", "QRV_TEXT_YES"}));
    EXPECT_EQ(label->pingpongShow->offsetPongY, -60);
}

TEST_F(UIEffects, APickupStandsStillWhileTheGameIsPausedAndFliesHomeOtherwise) {
    const Handle<GameObject> pickup = Place("Prefabs/TestPickup", kPickup);
    const Handle<QRV::QRVFloatMove> move = pickup->GetComponent<QRV::QRVFloatMove>();
    // The target is where the pickup already stands, so the first phase has no distance to cover;
    // the flight home goes to mCoinsStoragePos.
    move->setTargetPosition(pickup->GetTransform()->Position());
    move->mCoinsStoragePos = Vector3(120, 0, 0);
    App::SetPaused(true);
    const Vector3 angles = pickup->GetTransform()->LocalEulerAngles();
    RunSeconds(1);
    EXPECT_EQ(pickup->GetTransform()->LocalEulerAngles(), angles);
    // A full second is longer than the expansion and float times together, 0.1 + 0.1, so a pickup
    // that ignored the pause would have left state 0.
    EXPECT_EQ(move->mState, 0);
    App::SetPaused(false);
    // At the end the pickup is deactivated and not destroyed, which is why its state and position
    // can still be read below.
    ASSERT_TRUE(RunUntil([&] { return !pickup->ActiveSelf(); }, 3));
    EXPECT_EQ(move->mState, 2);
    EXPECT_EQ(pickup->GetTransform()->LocalPosition(), Vector3(120, 0, 0));
}
