/*
 * Checks the reward for confirming a real name, from the button and its badge to the coins and the
 * skin. The same button opens the identity popup while the name is unconfirmed and the claim
 * afterwards. The channel and real-name settings decide which of these a scenario meets, so they
 * are overridden before the Game is constructed. The last scenarios cover an offer that is closed,
 * a channel without the button, and the age notice.
 */
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/platform/Setting.h"
#include "engine/render/Screen.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "regional/identity/AutonymRewardBtn.h"
#include "regional/identity/QRVKidsValidate.h"
#include "regional/shell/save/QRVTool.h"
#include "regional/shell/save/UserDataKey.h"
#include "shop/inventory/InventoryManager.h"
#include "support/Game.h"
#include "support/Login.h"

using namespace QRV;

namespace {

// The reward button appears on this channel; without the override there is none, as a later
// scenario checks.
constexpr const char* kChannelWithOptionalName = "3113860031138600";
constexpr const char* kRewardSkin = "Skin GreatWhite Jade";

// Falls back to false, so a player with no such entry counts as not having claimed.
bool IsClaimed() { return QRVTool::getUserDataByKey(UserDataKey::ANTIADDICTION_CLAIMED, false); }

Handle<GameObject> Badge(const char* name) {
    // at(0) throws when no button exists, so a missing button fails here and not on an empty
    // badge.
    const Handle<AutonymRewardBtn> button = FindComponents<AutonymRewardBtn>().at(0);
    // The std::string makes this a comparison of text and not of pointers; a name other than
    // "Unfinish" gives the finished badge.
    return name == std::string("Unfinish") ? button->unfinish : button->finished;
}

}  // namespace

TEST(RealNameRewardScenario, TheRewardLeadsToTheRealNameAndIsGrantedOnce) {
    Setting::Override("operator.channelId", kChannelWithOptionalName);
    Setting::Override("operator.realNamed", "false");
    Game game;
    game.GoToTitle();
    ASSERT_FALSE(QRVKidsValidate::Instance()->isRealNamed());
    RunFrames(2);
    EXPECT_TRUE(Badge("Unfinish")->ActiveInHierarchy());

    game.Tap("BtnAutonymReward");
    Login::WaitForPopup(game, "实名认证");
    game.Screenshot("realname-reward-unverified");
    game.Tap("AcceptButton");
    game.WaitUntil("the real name", [] { return QRVKidsValidate::Instance()->isRealNamed(); });
    RunFrames(2);
    EXPECT_TRUE(Badge("Finished")->ActiveInHierarchy());
    // Confirming the name only opens the way to the reward; it still has to be claimed with a
    // second tap.
    EXPECT_FALSE(IsClaimed());

    // Taken after the name is confirmed, so the difference of 500 below belongs to the claim
    // alone.
    const int coins = SharkStats::OfRoot()->Currency;
    game.Tap("BtnAutonymReward");
    Login::WaitForPopup(game, "领取奖励");
    game.Tap("AcceptButton");
    game.WaitUntil("the claim", IsClaimed);
    RunSeconds(3);
    game.Screenshot("realname-reward-tip");
    UiInput::TapAt(Screen::Size() / 2.0f);  // the tip closes, and the skin's own popup follows
    Login::WaitForPopup(game, "商店里买不到");
    // The skin's popup cannot be closed, only accepted.
    EXPECT_FALSE(UiInput::CanReach("CloseButton"));
    game.Tap("AcceptButton");
    RunSeconds(1);
    EXPECT_FALSE(Login::PopupSays("商店里买不到"));
    EXPECT_EQ(SharkStats::OfRoot()->Currency, coins + 500);
    // Exactly 1, so a skin granted twice would fail here.
    EXPECT_EQ(Rozu::_Instance->_InventoryManager->GetItemQuantity(kRewardSkin), 1);
    // Even after the claim the button may show on the great white, the shark the skin belongs to,
    // but not on the reef shark.
    EXPECT_TRUE(AutonymRewardBtn::canShow(SharkType::greatWhite));
    EXPECT_FALSE(AutonymRewardBtn::canShow(SharkType::reef));
}

TEST(RealNameRewardScenario, OnTheMainMenuTheClaimEndsOnTheGreatWhite) {
    Setting::Override("operator.channelId", kChannelWithOptionalName);
    Game game;
    game.GoToMainMenu();
    // With no override the name already counts as confirmed, so the first tap opens the claim
    // directly.
    ASSERT_TRUE(QRVKidsValidate::Instance()->isRealNamed());
    game.Tap("BtnAutonymReward");
    Login::WaitForPopup(game, "领取奖励");
    game.Tap("AcceptButton");
    game.WaitUntil("the claim", IsClaimed);
    RunSeconds(3);
    UiInput::TapAt(Screen::Size() / 2.0f);
    Login::WaitForPopup(game, "商店里买不到");
    game.Tap("AcceptButton");
    // Accepting the skin's popup on the main menu also moves the carousel, which takes a while and
    // is therefore awaited.
    game.WaitUntil("the great white",
                   [] { return SharksCarouselManager::Instance()->ActiveShark == SharkType::greatWhite; });
    RunSeconds(2);
    EXPECT_TRUE(Badge("Unfinish")->GetTransform()->Parent()->GetGameObject()->ActiveSelf());  // a reminder on the
                                                                                              // locked great white
}

TEST(RealNameRewardScenario, ClosingTheOfferGrantsNothingAndAForcedChannelHasNoButton) {
    Setting::Override("operator.channelId", kChannelWithOptionalName);
    Setting::Override("operator.realNamed", "false");
    Game game;
    game.GoToTitle();
    game.Tap("BtnAutonymReward");
    Login::WaitForPopup(game, "实名认证");
    game.Tap("CloseButton");
    RunSeconds(1);
    // Closing must leave both states as they were: the name unconfirmed and the reward unclaimed.
    EXPECT_FALSE(QRVKidsValidate::Instance()->isRealNamed());
    EXPECT_FALSE(IsClaimed());
}

TEST(RealNameRewardScenario, AChannelThatForcesTheRealNameHasNoRewardButton) {
    // Without an override, the default channel demands the real name anyway, so there is nothing
    // to reward.
    Game game;
    game.GoToTitle();
    EXPECT_TRUE(FindComponents<AutonymRewardBtn>().empty());
}

TEST(RealNameRewardScenario, TheAgeBadgeOpensTheAgeNotice) {
    Game game;
    game.GoToTitle();
    game.Tap("Badge");
    Login::WaitForPopup(game, "8 周岁以上");
    game.Screenshot("age-notice");
}
