#include <gtest/gtest.h>
#include <httplib.h>

#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Setting.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "regional/shell/QRVGame.h"
#include "regional/shell/crosspromo/MenuCrossPromotion.h"
#include "regional/shell/crosspromo/ZQECrossPromotion.h"
#include "regional/shell/widgets/PagingWidgets.h"
#include "regional/shell/widgets/QRVTipReward.h"
#include "standins/servers/Servers.h"
#include "support/Game.h"
#include "support/ScreenFit.h"
#include "support/Testing.h"
#include "support/UiInput.h"
#include "ui/framework/MenuManager.h"

namespace {

namespace Servers = standins::Servers;

constexpr const char* kXiaomi = "3111640031116400";  // a channel whose store carries the sibling games
constexpr const char* kWindow = "crosspromotion/zqe";
constexpr const char* kDragonGame = "com.tarvo.firedragon.mi";

int Gems() { return SharkStats::OfRoot()->PremiumCurrency; }
// Null until the pager has been opened, so tests wait for it before they look inside.
Handle<QRV::MenuCrossPromotion> Pager() { return FindComponent<QRV::MenuCrossPromotion>(); }
QRV::ZQECrossPromotion& Promotion() { return *QRVGame::Instance()->cross; }
/// It may stand below the fold of the menu's left column.
bool ShowsTheButton() {
    const Handle<GameObject> button = UiInput::Find("BtnCrossPromotion");
    return button && button->ActiveInHierarchy();
}

/// Presses the install button of the stand-in store's page that the browser was sent to.
void InstallFromTheStorePage() {
    // An ASSERT that fails here leaves only this helper; the calling test goes on and fails at its
    // own check for the claim button.
    ASSERT_FALSE(Browser::Opened().empty());
    const std::string page = Browser::Opened().back();
    const size_t path = page.find('/', std::string("http://").size());
    httplib::Client store(page.substr(0, path));
    const auto shown = store.Get(page.substr(path));
    ASSERT_TRUE(shown);
    EXPECT_NE(shown->body.find("替身商店"), std::string::npos) << "plainly this machine's";
    ASSERT_NE(shown->body.find("安装</button>"), std::string::npos);
    // Posts to the path the page came from, as its install button would. The reply must contain
    // the words for "installed".
    const auto installed = store.Post(page.substr(path), "install=1", "application/x-www-form-urlencoded");
    ASSERT_TRUE(installed);
    EXPECT_NE(installed->body.find("已安装"), std::string::npos);
}

TEST(CrossPromotion, OnAListedChannelInstallingASiblingGameLetsItsGemsBeClaimedOnce) {
    Setting::Override("operator.channelId", kXiaomi);
    Game game;
    game.GoToMainMenu();
    game.WaitUntil("the pager's button", ShowsTheButton);
    ASSERT_EQ(Promotion().crossPromotionApps().size(), 2u);
    game.Tap("BtnCrossPromotion");
    // Waits for the menu type as well as the object, so that the taps below meet a pager that is
    // the current menu.
    game.WaitUntil("the pager",
                   [] { return Pager() && MenuManager::Instance()->CurrentMenuType == EMenuType::MenuCrossPromotion; });
    RunSeconds(1);
    game.Screenshot("cross-promotion");
    // On the first of two pages one can only go right, and nothing can be claimed before the
    // install.
    EXPECT_TRUE(UiInput::CanReach("BtnRight"));
    EXPECT_FALSE(UiInput::CanReach("BtnLeft"));
    EXPECT_FALSE(UiInput::CanReach("Page0/Card/BtnClaim"));

    game.Tap("Page0/Card/BtnPlay");
    ASSERT_FALSE(Browser::Opened().empty());
    EXPECT_NE(Browser::Opened().back().find(std::string("/store/") + kDragonGame + "?store=com.xiaomi.market"),
              std::string::npos)
        << Browser::Opened().back();
    InstallFromTheStorePage();
    RunFrames(2);
    ASSERT_TRUE(UiInput::CanReach("Page0/Card/BtnClaim")) << "the next frame shows the claim";
    RunSeconds(1);

    const int gems = Gems();
    game.Tap("Page0/Card/BtnClaim");
    game.WaitUntil("the reward tip", [] { return static_cast<bool>(FindComponent<QRV::QRVTipReward>()); });
    RunSeconds(1);
    game.AnswerPopups();
    UiInput::Press(Key::Enter);
    RunSeconds(1);
    // The balance grows by exactly one reward, measured from just before the claim.
    EXPECT_EQ(Gems(), gems + QRV::CrossPromotionImp::CrossPromotionApp::kReward);
    EXPECT_FALSE(UiInput::CanReach("Page0/Card/BtnClaim")) << "claimed once";
    const QRV::CrossPromotionView& page = *Pager()->GetComponentInChildren<QRV::CrossPromotionView>();
    EXPECT_TRUE(page.infoRoot->ActiveInHierarchy()) << "its text takes the reward's place";
    EXPECT_FALSE(page.rewardRoot->ActiveInHierarchy());
    game.Screenshot("cross-promotion-claimed");
    // The same button now leads to /apps/ where it led to /store/ before the install. Opening the
    // game must not pay a second time, as the last check confirms.
    game.Tap("Page0/Card/BtnPlay");
    EXPECT_NE(Browser::Opened().back().find(std::string("/apps/") + kDragonGame), std::string::npos)
        << "an installed game opens";
    EXPECT_EQ(Gems(), gems + QRV::CrossPromotionImp::CrossPromotionApp::kReward);
}

TEST(CrossPromotion, LeftAloneThePagerTurnsItsPagesAndComesBackToTheFirst) {
    Setting::Override("operator.channelId", kXiaomi);
    Game game;
    game.GoToMainMenu();
    game.WaitUntil("the pager's button", ShowsTheButton);
    game.Tap("BtnCrossPromotion");
    game.WaitUntil("the pager", [] { return static_cast<bool>(Pager()); });
    ASSERT_EQ(Pager()->selectables.size(), 2u);
    EXPECT_TRUE(UiInput::CanReach(Pager()->selectables[1]->GetGameObject()->Name())) << "a dot a page";
    for (const Handle<QRV::Selectable>& dot : Pager()->selectables)
        EXPECT_EQ(dot->GetComponents<engine::Graphic>().size(), 1u) << "a second graphic would draw the dot as nothing";
    // The first check comes a second before the turn is due and the next one half a second after
    // it. Another interval and a half second later the pager has passed its last page and is back
    // at 0.
    RunSeconds(QRV::MenuCrossPromotion::intervalSeconds - 1);
    EXPECT_EQ(Pager()->currentIndex, 0);
    RunSeconds(1.5);
    EXPECT_EQ(Pager()->currentIndex, 1);
    EXPECT_TRUE(UiInput::CanReach("BtnLeft"));
    EXPECT_FALSE(UiInput::CanReach("BtnRight"));
    RunSeconds(QRV::MenuCrossPromotion::intervalSeconds + 0.5);
    EXPECT_EQ(Pager()->currentIndex, 0);

    // A tap turns the page at once, without waiting for the interval.
    game.Tap("BtnRight");
    EXPECT_EQ(Pager()->currentIndex, 1);
    RunSeconds(1);
    UiInput::Press(Key::Escape);
    game.WaitUntil("the main menu", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Main; });
}

TEST(CrossPromotion, ThePagerFitsEveryWindow) {
    Setting::Override("operator.channelId", kXiaomi);
    Game game;
    game.GoToMainMenu();
    game.WaitUntil("the pager's button", ShowsTheButton);
    game.Tap("BtnCrossPromotion");
    game.WaitUntil("the pager", [] { return static_cast<bool>(Pager()); });
    for (const auto& [width, height] :
         {std::pair{640, 480}, {900, 700}, {500, 700}, {1280, 720}, {2560, 1080}, {3840, 1080}}) {
        Screen::Resize(width, height);
        RunSeconds(1.2);
        // No filter by name here: with the pager open, any fault on the screen fails the test.
        for (const std::string& fault : ScreenFit::Faults()) ADD_FAILURE() << width << " x " << height << ": " << fault;
        game.Screenshot(fmt::format("cross-promotion-{}x{}", width, height));
    }
}

TEST(CrossPromotion, TheDefaultChannelHasNoPagerAndAsksNothing) {
    Game game;
    game.GoToMainMenu();
    RunSeconds(2);
    EXPECT_TRUE(Promotion().crossPromotionApps().empty());
    EXPECT_FALSE(ShowsTheButton());
    // Not even a request for the window may go out, so an empty list alone would not be enough.
    EXPECT_EQ(Servers::CountOf(kWindow), 0);
}

TEST(CrossPromotion, AWindowThatIsRefusedUnreadableOrAheadBringsNoButton) {
    // A well-formed window that has not begun: it opens in 2100 and closes 31,536,000 seconds, or
    // 365 days, later.
    const std::string ahead = Json::Write(
        ValueMap{{"data", ValueMap{{"starttime", "4102444800"}, {"endtime", "4133980800"}}}, {"errcode", -1}});  // 2100
    struct Case {
        const char* name;
        std::function<void()> fail;
    };
    for (const auto& [name, fail] : {Case{"refused", [] { Servers::Fail(kWindow, standins::Failure::Refuse); }},
                                     Case{"nonsense", [] { Servers::Fail(kWindow, standins::Failure::Nonsense); }},
                                     Case{"no window",
                                          [] {
                                              // Only this case expects an error, since "soon"
                                              // cannot be read as a time.
                                              ExpectError("交叉推广时间无法读取");
                                              Servers::Answer(kWindow, R"({"data":{"starttime":"soon"},"errcode":-1})");
                                          }},
                                     Case{"ahead", [ahead] { Servers::Answer(kWindow, ahead); }}}) {
        SCOPED_TRACE(name);
        // A session for each case, so that every one starts with a new Game and its own answer
        // from the server.
        Game::Session([fail] {
            Setting::Override("operator.channelId", kXiaomi);
            Game game;
            // Set before the main menu is reached, so that the answer is in place when the window
            // is asked for.
            fail();
            game.GoToMainMenu();
            RunSeconds(2);
            // Proves that the server was asked, so the missing button is owed to the answer and
            // not to a request that never went out.
            EXPECT_GE(Servers::CountOf(kWindow), 1);
            EXPECT_FALSE(Promotion().isEnable());
            EXPECT_FALSE(ShowsTheButton());
        });
    }
}

}  // namespace
