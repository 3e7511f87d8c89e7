/*
 * Builds the loading screen with different tip lists and reads back from its labels which tips are
 * showing. ScreenWithTips creates the screen and ShownTips looks at it from outside, without
 * asking the manager what it picked. The dots of the loading text are checked apart from the
 * screen, through the static FramesOf.
 */
#include <set>

#include "app/flow/LoadingScreenManager.h"
#include "app/localization/Localization.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "support/Game.h"
#include "support/Trees.h"
#include "ui/framework/GUIRoot.h"

namespace {

/// Which of the screen's tips are showing.
std::vector<std::string> ShownTips(const Handle<GameObject>& screen) {
    std::vector<std::string> shown;
    for (const Handle<Label>& label : screen->GetComponentsInChildren<Label>()) {
        if (label->Name() == "Text") shown.push_back(label->GetTransform()->Parent()->Name());
    }
    return shown;
}

Handle<GameObject> ScreenWithTips(const std::string& tips) {
    return Tree("{extends: UIPrefabs/Menus/Menu_loading_screen, LoadingScreenManager: {m_tips: " + tips + "}}").root;
}

TEST(LoadingScreen, ChangesItsTipOnRealTimeAndNeverRepeatsOne) {
    Game game;
    game.GoToTitle();
    // With game time stopped, a tip that waited on scaled time would stay up and fail the
    // comparison below.
    Time::SetScale(0);
    const Handle<GameObject> screen = ScreenWithTips("[Eat, Boost, BattlePass]");
    std::vector<std::string> before;
    // Only Eat and Boost can appear, so a pause that let two changes through would show the same
    // tip again and fail.
    for (int i = 0; i < 6; ++i) {
        const std::vector<std::string> shown = ShownTips(screen);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown, before);
        EXPECT_NE(shown[0], "BattlePass") << "there is no pass to advertise";
        before = shown;
        RunSeconds(3.05);
    }
}

TEST(LoadingScreen, CopesWithOneTipOrNone) {
    Game game;
    game.GoToTitle();
    const Handle<GameObject> one = ScreenWithTips("[Eat]"), none = ScreenWithTips("[]");
    RunSeconds(7);
    EXPECT_EQ(ShownTips(one), std::vector<std::string>{"Eat"});
    EXPECT_TRUE(ShownTips(none).empty());
}

TEST(LoadingScreen, LetsTheDotsComeOneByOne) {
    using Frames = std::array<std::string, 4>;
    EXPECT_EQ(LoadingScreenManager::FramesOf("加载..."), (Frames{"加载", "加载.", "加载..", "加载..."}));
    // With no dots to hold back, the text appears only in the last frame.
    EXPECT_EQ(LoadingScreenManager::FramesOf("等"), (Frames{"", "", "", "等"}));
}

}  // namespace
