/*
 * Plays the reward cycle through its popup in a running game, with one day that leads to the other
 * game and one collected here. The test applies a three-day configuration to the shared manager,
 * opens the popup and reads the button's text to learn what the selected day offers. It then moves
 * the first-day stamp back a day, reopens the popup and collects the coins. The manager keeps the
 * progress between the two openings, so the second popup starts on day 2.
 */
#include "app/catalog/SharkStats.h"
#include "app/config/RemoteConfigManager.h"
#include "app/localization/Localization.h"
#include "engine/core/Json.h"
#include "engine/platform/Browser.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "offers/crosspromo/Popup_Xpromo.h"
#include "offers/crosspromo/XpromoViews.h"
#include "support/Game.h"
#include "ui/framework/GUIRoot.h"

namespace {

using namespace engine;

// The popup is placed straight on the popup layer and not requested from PopupManager, so Setup
// has to be called here. The half second lets it settle before anything is read.
Handle<Popup_Xpromo> OpenCycle() {
    const Handle<GameObject> placed =
        GUIRoot::Instance()->AddToPopupLayer(Resources::Load<GameObject>("UIPrefabs/Popups/Popup_Xpromo"));
    const Handle<Popup_Xpromo> popup = placed->GetComponent<Popup_Xpromo>();
    popup->Setup();
    RunSeconds(0.5);
    return popup;
}

// A hidden button reads as an empty string, so one comparison covers both its visibility and its
// text.
std::string ButtonText(const Popup_Xpromo& popup) {
    return popup.m_collectButton->ActiveSelf() ? popup.m_buttonLabel->GetText() : "";
}

TEST(XpromoScreens, TheCycleCollectsTodayHereOrInTheDragonGameAndTheStripsMoveTogether) {
    Game game;
    game.GoToMainMenu();
    game.AnswerPopups();
    RemoteConfigManager& config = RemoteConfigManager::Instance();
    // CycleSize is left out, and the cycle still comes to the three days defined.
    config.OverrideWithLiveEventsRemoteConfigs({NestedDictionary(Json::Parse(R"({"Xpromo": {"Enabled": true,
        "xPromoSettings": {"experiment": "dragons", "startDate": "2020-01-01", "endDate": "2099-01-01", "recruitingLimitDate": "2099-01-01"},
        "xPromoRewardsDefinitions": {
            "egg": {"origin": "zqe", "destination": "zv", "ABgroup": "A", "day": 1, "type": "egg", "amount": 2},
            "coins": {"origin": "zqe", "destination": "zqe", "ABgroup": "A", "day": 2, "rewardSku": "Coins", "amount": 700},
            "mako": {"origin": "zqe", "destination": "zqe", "ABgroup": "A", "day": 3, "rewardSku": "mako", "amount": 1}}}})"))});
    XpromoManager& xpromo = *XpromoManager::Instance();
    // The configuration must be applied before the popup opens, since its views are made from the
    // rewards.
    xpromo.ApplyRemoteConfig(config);
    const std::string install = Localization::instance()->Get("TID_XPROMO_BUTTON_INSTALL_ZV");
    const std::string collect = Localization::instance()->Get("TID_DAILYREWARD_COLLECT");

    Handle<Popup_Xpromo> popup = OpenCycle();
    game.Screenshot("xpromo-cycle");
    ASSERT_EQ(popup->m_rewardsViews.size(), 3u);
    // The views stand 440 units apart, at 0, 440 and 880.
    for (int at = 0; at < 3; ++at) {
        EXPECT_FLOAT_EQ(RectTransform::Require(*popup->m_rewardsViews[at])->AnchoredPosition().x, 440.0f * at);
    }
    EXPECT_EQ(ButtonText(*popup), install);
    // Following the link to the other game already counts day 1 as rewarded. The same argument 0
    // collects day 2 further down, so the selected view settles which reward is meant.
    popup->OnButton_DayX(0);
    ASSERT_FALSE(Browser::Opened().empty());
    EXPECT_EQ(Browser::Opened().back(), "http://127.0.0.1/zv/linkA1");
    EXPECT_EQ(xpromo.GetLastDayRewarded(), 1);
    popup->OnButton_ArrowRight();
    RunSeconds(1);
    // The day strip and the reward strip must scroll by the same amount, and the check after this
    // one rules out that neither moved.
    EXPECT_FLOAT_EQ(popup->m_daysContent->AnchoredPosition().x, popup->m_rewardsContent->AnchoredPosition().x);
    EXPECT_NE(popup->m_rewardsContent->AnchoredPosition().x, 0);
    EXPECT_EQ(ButtonText(*popup), "") << "tomorrow's reward waits";
    Destroy(popup->GetGameObject());

    // One day in seconds: the manager now takes the first day to have been yesterday.
    xpromo.mFirstDayStamp -= 86'400;
    popup = OpenCycle();
    // The selection counts from 0, so 1 is the second day.
    EXPECT_EQ(popup->m_currentRewardSelected, 1);
    EXPECT_EQ(ButtonText(*popup), collect);
    popup->OnButton_ArrowLeft();
    RunSeconds(1);
    EXPECT_EQ(ButtonText(*popup), install) << "a dragon-game day already passed still leads there";
    popup->OnButton_ArrowRight();
    RunSeconds(1);
    // Read just before collecting, so the difference is this reward alone.
    const int coins = SharkStats::OfRoot()->Currency;
    popup->OnButton_DayX(0);
    RunSeconds(3);
    EXPECT_EQ(SharkStats::OfRoot()->Currency, coins + 700);
    EXPECT_EQ(xpromo.GetLastDayRewarded(), 2);
    EXPECT_TRUE(popup->m_rewardsViews[1]->m_tick->ActiveSelf());
    EXPECT_EQ(ButtonText(*popup), "");
}

}  // namespace
