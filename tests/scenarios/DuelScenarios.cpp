#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <utility>

#include "analytics/facade/AnalyticsContext.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "engine/core/Random.h"
#include "engine/core/Value.h"
#include "engine/physics/Layers.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/events/ScreenSpace.h"
#include "frontend/powerups/Popup_PowerUps.h"
#include "frontend/sharks/Menu_Shark.h"
#include "regional/duel/Menu_PVPProcess.h"
#include "regional/duel/Menu_PVPResult.h"
#include "regional/duel/PVPUIManager.h"
#include "regional/duel/Popup_PVPBattleRecord.h"
#include "regional/duel/ProfileInfo.h"
#include "regional/duel/QRVCurrencyUI.h"
#include "regional/duel/QRVMatchVO.h"
#include "regional/duel/QRVPVPManager.h"
#include "regional/duel/QRVPVPMatching.h"
#include "regional/duel/QRVPlayerVO.h"
#include "regional/duel/QRVPointController.h"
#include "regional/duel/QRVPvpSharkConfig.h"
#include "regional/duel/QRVQuantities.h"
#include "regional/duel/QRVUIHud.h"
#include "regional/duel/SharkLoader.h"
#include "regional/duel/UIUnderShark.h"
#include "regional/shell/QRVManager.h"
#include "regional/shell/ZQEAPI.h"
#include "regional/shell/popups/QRVPopupMessage.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/powerups/PowerUpsManager.h"
#include "shop/currency/CurrencyManager.h"
#include "shop/currency/ECurrencyType.h"
#include "standins/servers/Database.h"
#include "standins/servers/DuelServer.h"
#include "standins/servers/DuelTables.h"
#include "standins/servers/Servers.h"
#include "support/Duel.h"
#include "support/Game.h"
#include "support/Hands.h"
#include "support/Login.h"
#include "support/UiInput.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"
#include "ui/hud/Popup_Pause.h"
#include "ui/hud/UIHud.h"
#include "ui/hud/UIHudManager.h"

namespace {

namespace Servers = standins::Servers;
using QRV::PVPUIManager;
using QRV::QRVPVPManager;

SharkStats& DuelSharks() { return *SharkStats::OfRoot(); }

// Gives null when no menu is current; callers that poll it therefore test the handle first.
Handle<Menu_PVPProcess> DuelMatchScreen() {
    const Handle<UIMenu> menu = MenuManager::Instance()->GetCurrentMenu();
    return menu ? menu->GetComponent<Menu_PVPProcess>() : nullptr;
}

// Compares the message's text with the localized failure text, so another message on screen does
// not pass for a failed search.
bool DuelMatchFailedShows() {
    const Handle<QRV::QRVPopupMessage> message = FindComponent<QRV::QRVPopupMessage>();
    return message && message->text->GetText() == Localization::instance()->Get("QRV_PVP_MATCH_FAIL_M");
}

/// On the main menu with mako, the duel's profile and configuration in hand, and the match screen opened for a
/// wager.
class DuelMatch : public testing::Test {
protected:
    // The balances are set after the preparation, so the tests can count from exactly 1,000 coins
    // and 100 gems.
    DuelMatch() {
        PrepareDuel(game);
        DuelSharks().Currency = 1000;
        DuelSharks().PremiumCurrency = 100;
    }
    // Starts the search without going through the lobby, and returns while it is still going on.
    // Whatever the server is to answer must be arranged before this call. The configuration stays
    // in `config` for later checks.
    void Open(bool gems) {
        config = QRVPVPManager::Instance()->GetSharkConfig(SharkType::mako);
        ASSERT_TRUE(config);
        MenuManager::Instance()->OpenPVPProcess(gems, config);
        ASSERT_TRUE(DuelMatchScreen());
    }
    // Asks for the current screen on each call, so it turns false rather than using an old handle
    // once another menu has taken over. The flag `isPVP` must be set as well as the banner shown.
    static bool Found() {
        return DuelMatchScreen() && DuelMatchScreen()->m_matchComplete->ActiveSelf() && PVPUIManager::isPVP;
    }

    Game game;
    Ref<QRV::QRVPvpSharkConfig> config;
};

}  // namespace

TEST_F(DuelMatch, TheScreenSearchesUnderARollingPortraitThenTakesAndSavesTheWager) {
    Open(true);
    const Handle<Menu_PVPProcess> screen = DuelMatchScreen();
    EXPECT_TRUE(screen->m_pvpCenter->ActiveSelf());
    EXPECT_TRUE(screen->m_imageGemsIcon->ActiveSelf());
    EXPECT_FALSE(screen->m_imageCoinsIcon->ActiveSelf());
    EXPECT_EQ(screen->m_textRewardAmount->GetText(), std::to_string(config->gemReward()));
    EXPECT_EQ(screen->m_textPointRewardAmount->GetText(), std::to_string(config->pointGem()));
    // No opponent is known yet, so the name is a placeholder; after the match is found the same
    // label must hold the opponent's name.
    EXPECT_EQ(screen->profileOp->userName->GetText(), "???");
    EXPECT_EQ(screen->profileMe->userName->GetText(), QRVPVPManager::Instance()->playerVo()->UserName);
    ASSERT_TRUE(RunUntil([&screen] { return static_cast<bool>(screen->sharkMe->shown()); }, 5));
    RunSeconds(0.5);
    game.Screenshot("duel-searching");

    // Read while the search is still on, since the wager is taken only once an opponent is found.
    const int gems = DuelSharks().PremiumCurrency;
    ASSERT_TRUE(RunUntil(Found, 10));
    const int wager = PVPUIManager::priceGems(SharkType::mako);
    // With a price of zero the next check would pass even if no wager were taken.
    EXPECT_GT(wager, 0);
    EXPECT_EQ(DuelSharks().PremiumCurrency, gems - wager);
    EXPECT_EQ(DuelSharks().Currency, 1000) << "a gem duel takes no coins";
    EXPECT_FALSE(screen->m_pvpCenter->ActiveSelf());
    for (const Handle<Label>& shown : screen->GetComponentsInChildren<Label>())
        EXPECT_NE(shown->GetText(), Localization::instance()->Get("QRV_PVP_MATCHING")) << "the search is over";
    const Ref<QRV::QRVPlayerVO>& opponent = QRVPVPManager::Instance()->currentMatchVo()->opponent();
    EXPECT_EQ(screen->profileOp->userName->GetText(), opponent->UserName);
    ASSERT_TRUE(RunUntil([&screen] { return static_cast<bool>(screen->sharkOp->shown()); }, 5));
    RunSeconds(0.6);
    game.Screenshot("duel-found");

    // The versus banner lies under both sharks: no camera that draws a shark draws before the banner's.
    const std::vector<Handle<Camera>> cameras = Camera::All();
    // The position in this list stands for the drawing order: cameras before `banner` draw
    // earlier, those after it later. The checks below split the list at this point.
    const auto banner = std::ranges::find(cameras, QRV::UIUnderShark::Instance()->cameraUI);
    ASSERT_NE(banner, cameras.end());
    EXPECT_EQ(screen->m_matchComplete->GetTransform()->Parent(), QRV::UIUnderShark::Instance()->canvas);
    for (const Handle<Menu_Shark>& shark : {screen->sharkMe->shown(), screen->sharkOp->shown()})
        for (const Handle<Renderer>& part : shark->GetComponentsInChildren<Renderer>()) {
            const int layer = part->GetGameObject()->Layer();
            // The three checks complete each other. A later camera must see the part's layer, no
            // earlier one may, and the total must be one: two later cameras that both see it would
            // pass the first two checks and fail the third.
            EXPECT_TRUE(std::any_of(banner + 1, cameras.end(), [layer](auto& c) { return c->SeesLayer(layer); }));
            EXPECT_TRUE(std::none_of(cameras.begin(), banner, [layer](auto& c) { return c->SeesLayer(layer); }))
                << part->GetGameObject()->Name() << " is drawn before the banner, which covers it";
            EXPECT_EQ(std::ranges::count_if(cameras, [layer](auto& c) { return c->SeesLayer(layer); }), 1)
                << part->GetGameObject()->Name() << " is drawn by more than one camera";
        }
    // Both sides stand on one reef, which goes with the screen.
    const auto sharkCameras = [] {
        // Collects the cameras anew on each call, so the same count can be taken before and after
        // the screen is destroyed.
        return std::ranges::count_if(Camera::All(), [](auto& c) { return c->GetGameObject()->Name() == "Sharks"; });
    };
    EXPECT_EQ(sharkCameras(), 1);
    Destroy(screen->GetGameObject());
    // Gives the destruction time to take effect before the cameras are counted again.
    RunSeconds(0.1);
    EXPECT_EQ(sharkCameras(), 0);
}

TEST_F(DuelMatch, AnOpponentSharkThatThisGameDoesNotKnowGivesWayToTheTipAndTheDuelGoesOn) {
    // With `user_index` 1 the player is the first side, so the opponent is Stranger with the shark
    // "leviathan". The reply is put in place before `Open`, which starts the search.
    Servers::Answer("matchinfo",
                    R"({"data": {"match_id": 5000000001, "user_index": 1, "status": "waiting", "name1": "Me",
                        "shark1": "mako", "currency1": 0, "name2": "Stranger", "shark2": "leviathan",
                        "currency2": 0}})",
                    1);
    Open(false);
    ASSERT_TRUE(RunUntil(Found, 10));
    const Handle<Menu_PVPProcess> screen = DuelMatchScreen();
    EXPECT_EQ(screen->profileOp->userName->GetText(), "Stranger");
    // The wager is taken as usual: an opponent's shark that cannot be shown does not call off the
    // match.
    EXPECT_EQ(DuelSharks().Currency, 1000 - PVPUIManager::priceCoins(SharkType::mako));
    RunSeconds(1);
    EXPECT_TRUE(screen->sharkOp->tip->ActiveSelf());
    EXPECT_TRUE(screen->sharkOp->placeholder->ActiveSelf());
    EXPECT_FALSE(screen->sharkOp->shown());
    game.Screenshot("duel-found-unknown-shark");
    // Reaching the equip screen shows that the match screen moved on by itself, without waiting
    // for the missing shark.
    game.WaitUntil("the equip screen", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::PVPEquip; });
}

TEST_F(DuelMatch, NoOpponentWithinThirtySecondsLeadsBackToTheLobbyAndTakesNothing) {
    // Must come before `Open`, or the search could find an opponent at once.
    standins::DuelServer::NeverPair();
    Open(false);
    // Stops two seconds short of the limit and then allows five more, so the failure must fall in
    // a window around it: with a limit of 30 seconds, between 28 and 33.
    RunSeconds(Menu_PVPProcess::MATCHING_TIMEOUT - 2);
    EXPECT_FALSE(DuelMatchFailedShows());
    ASSERT_TRUE(RunUntil(DuelMatchFailedShows, 5));
    game.Screenshot("duel-no-opponent");
    const int polls = Servers::CountOf("queueinfo");
    EXPECT_GE(polls, Menu_PVPProcess::MATCHING_TIMEOUT - 3) << "one poll a second";
    // Pairing is allowed again so that a search still running in the background could succeed. The
    // unchanged count of polls, the cleared flag and the full balance show that there is none.
    standins::DuelServer::NeverPair(false);
    RunSeconds(5);
    EXPECT_EQ(Servers::CountOf("queueinfo"), polls) << "the search has stopped";
    EXPECT_FALSE(PVPUIManager::isPVP);
    EXPECT_EQ(DuelSharks().Currency, 1000);
}

TEST_F(DuelMatch, AFailingStepOrTheBackKeyEndsTheSearchWithNothingTaken) {
    // Each case breaks one step of the search. A reply stands for an answer that carries an error,
    // no reply for a refused request, and the case that names no message leaves the search
    // unpaired and ends it with the back key.
    struct Case {
        const char* message;
        const char* reply;  // none: the request is refused
    };
    // The cases share one game, so each round has to end in the lobby with the servers working
    // again. The balance must still be 1,000 every time, which also shows that no earlier round
    // took anything.
    for (const auto& [message, reply] : {Case{"queue", nullptr},
                                         {"queueinfo", R"({"err": "gone"})"},
                                         {"matchinfo", R"({"err": "no such match"})"},
                                         {"matchinfo", nullptr},
                                         {"", nullptr}}) {
        SCOPED_TRACE(message);
        if (!*message)
            standins::DuelServer::NeverPair();
        else if (reply)
            Servers::Answer(message, reply, 1);
        else
            Servers::Fail(message, standins::Failure::Refuse, 1);
        Open(false);
        if (!*message) {
            // Lets the search get under way before the key is pressed.
            RunSeconds(3);
            UiInput::Press(Key::Escape);
        }
        ASSERT_TRUE(RunUntil(DuelMatchFailedShows, 10));
        EXPECT_FALSE(PVPUIManager::isPVP);
        EXPECT_EQ(DuelSharks().Currency, 1000);
        game.AnswerPopups();
        game.WaitUntil("the lobby", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_PVP; });
        // Without these two calls the fault arranged for this round, or the ban on pairing, could
        // reach into the next one.
        Servers::Recover();
        standins::DuelServer::NeverPair(false);
    }
}

namespace {

// Like `DuelMatchScreen`, it gives null when no menu is current, so wait conditions can poll it.
Handle<Menu_PVPResult> DuelResultScreen() {
    const Handle<UIMenu> menu = MenuManager::Instance()->GetCurrentMenu();
    return menu ? menu->GetComponent<Menu_PVPResult>() : nullptr;
}

bool DuelClaimFailedShows() { return Login::PopupSays(Localization::instance()->Get("QRV_PVP_CLAIM_FAIL")); }

/// A duel of mako against the bot, whose run ends at once with the score that the test sets: matched, played for 500
/// and uploaded, as the way back from a duel run does, with the result screen not yet open.
class DuelResult : public DuelMatch {
protected:
    // The balances are read after the duel, when the wager has already been taken. A win is
    // therefore the balance plus the reward, a draw the balance plus the wager, and a loss the
    // balance unchanged.
    void Play(bool gems, int botScore, standins::DuelServer::BotRun run = standins::DuelServer::BotRun::AtSetScore) {
        PlayDuelAgainstTheBot(game, gems, kScore, run, botScore);
        coins = DuelSharks().Currency;
        gems_ = DuelSharks().PremiumCurrency;
    }
    // Hides the inherited field of the same name, which only `Open` fills and these tests do not
    // call. It looks the configuration up on each call.
    static Ref<QRV::QRVPvpSharkConfig> config() { return QRVPVPManager::Instance()->GetSharkConfig(SharkType::mako); }
    static const Ref<QRV::QRVMatchVO>& Match() { return QRVPVPManager::Instance()->currentMatchVo(); }
    // Opening the screen also sends the claim where one is due, and the wait for the spinner lets
    // it finish. Use it only where the screen is expected to open: after a failed claim the game
    // shows a message and returns to the lobby instead.
    void OpenResult() {
        MenuManager::Instance()->OpenPVPResult(Match());
        game.WaitUntil("the result screen", [] { return DuelResultScreen() && !QRV::ZQEAPI::isSpinnerRunning(); });
        RunSeconds(1);
    }
    // Tells whether the match still bears the mark of an unclaimed reward, which must outlive a
    // failed claim and go with a successful one.
    bool Pending() const { return PVPUIManager::Instance()->isPendingMatch(*Match()); }

    static constexpr int kScore = 500;
    // Balances noted by `Play` after the wager; the underscore keeps `gems_` apart from that
    // method's parameter `gems`.
    int coins = 0, gems_ = 0;
};

}  // namespace

TEST_F(DuelResult, AWinPaysTheRewardAndItsPointsOnce) {
    // The player's score is fixed at 500, so 300 for the bot makes a win, 500 a draw and 900 a
    // loss.
    Play(false, 300);
    OpenResult();
    const Handle<Menu_PVPResult> screen = DuelResultScreen();
    EXPECT_FALSE(screen->m_WaitingOp->ActiveSelf());
    EXPECT_TRUE(screen->m_ResultImageVictory->ActiveSelf());
    EXPECT_EQ(screen->m_ScoreMe->GetText(), "500");
    EXPECT_EQ(screen->m_ScoreOp->GetText(), "300");
    EXPECT_EQ(screen->m_ScoreMe->GetColor(), Menu_PVPResult::ColorVictory);
    EXPECT_EQ(DuelSharks().Currency, coins + config()->coinReward());
    EXPECT_EQ(Servers::CountOf("withdraw"), 1);
    EXPECT_FALSE(Pending());
    // The points are checked on both sides, in the server's account and in the game's own copy,
    // because a reward could reach one and miss the other.
    EXPECT_EQ(standins::DuelServer::Points(QRVPVPManager::Instance()->UserID()), config()->pointCoin());
    EXPECT_EQ(QRV::QRVManager::Instance()->pointController->point, config()->pointCoin());
    game.Screenshot("duel-result-win");

    UiInput::Press(Key::Escape);
    game.WaitUntil("the lobby", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_PVP; });
    // Opens the same match a second time, now without the mark; the screen must still show the
    // victory but send no further claim.
    OpenResult();
    EXPECT_EQ(DuelSharks().Currency, coins + config()->coinReward()) << "paid once";
    EXPECT_EQ(Servers::CountOf("withdraw"), 1) << "a claimed match is not claimed again";
    EXPECT_TRUE(DuelResultScreen()->m_ResultImageVictory->ActiveSelf());
}

TEST_F(DuelResult, ADrawGivesTheWagerBackAndALossNothing) {
    Play(true, kScore);
    OpenResult();
    EXPECT_TRUE(DuelResultScreen()->m_ResultImageDraw->ActiveSelf());
    EXPECT_EQ(DuelResultScreen()->m_ScoreOp->GetColor(), Menu_PVPResult::ColorDraw);
    // The refund equals the price paid, so the player ends with the gems he had before the duel.
    EXPECT_EQ(DuelSharks().PremiumCurrency, gems_ + config()->gemCost());
    EXPECT_FALSE(DuelResultScreen()->m_ResultIconVictory->ActiveSelf());
    EXPECT_FALSE(DuelResultScreen()->qrvCurrencyMe->pointAmount->GetGameObject()->ActiveInHierarchy())
        << "a draw earns no points";

    // A second duel in the same game; `Play` notes the balances again, so the refund above does
    // not disturb the checks below.
    Play(false, 900);
    OpenResult();
    const Handle<Menu_PVPResult> screen = DuelResultScreen();
    EXPECT_TRUE(screen->m_ResultImageDefeat->ActiveSelf());
    EXPECT_EQ(screen->m_ScoreOp->GetColor(), Menu_PVPResult::ColorVictory);
    EXPECT_EQ(DuelSharks().Currency, coins);
    EXPECT_TRUE(screen->qrvCurrencyMe->pointAmount->GetGameObject()->ActiveInHierarchy()) << "a loss earns points";
    // In a small window the marks stand elsewhere beside the scores, and still the crown beside the opponent.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{640, 480}, std::pair{900, 700}}) {
        Screen::Resize(width, height);
        RunSeconds(0.2);
        // The opponent stands on the right, so the winner's mark must have the greater x.
        EXPECT_GT(screen->m_ResultIconVictory->GetTransform()->Position().x,
                  screen->m_ResultIconDefeat->GetTransform()->Position().x)
            << "the crown stands beside the opponent at " << width << " x " << height;
    }
    Screen::Resize(1280, 720);
    RunSeconds(0.2);
    game.Screenshot("duel-result-loss");
}

TEST_F(DuelResult, AnOpponentStillPlayingLeavesTheScreenWaitingAndClaimsNothing) {
    Play(false, 0, standins::DuelServer::BotRun::Never);
    OpenResult();
    EXPECT_TRUE(DuelResultScreen()->m_WaitingOp->ActiveSelf());
    EXPECT_FALSE(DuelResultScreen()->m_HideRootIfWaitingOp->ActiveSelf());
    // While the opponent has no final score there is no outcome, and so nothing to claim yet.
    EXPECT_EQ(Servers::CountOf("withdraw"), 0);
    game.Screenshot("duel-result-waiting");
}

TEST_F(DuelResult, AFailedClaimKeepsTheMarkAndTheNextOpeningPaysOnce) {
    // `fail` is kept as a function because the fault has to be arranged at a certain moment: after
    // the duel is played and before its result is opened.
    struct Case {
        const char* what;
        std::function<void()> fail;
    };
    for (const auto& [what, fail] :
         {Case{"refused", [] { Servers::Fail("withdraw", standins::Failure::Refuse, 1); }},
          Case{"answered with another error", [] { Servers::Answer("withdraw", R"({"data": {}, "err": "busy"})", 1); }},
          Case{"carried out, the reply lost", [] { standins::DuelServer::LoseReplies("withdraw"); }},
          Case{"the points unknown and not told", [] {
                   // Forgetting the known points makes the game ask the server for them, and that
                   // request is the one that fails in this case.
                   QRV::QRVManager::Instance()->pointController->point = QRV::QRVPointController::INVALID_POINT;
                   Servers::Fail("pvppoint", standins::Failure::ServerError, 1);
               }}}) {
        SCOPED_TRACE(what);
        // Each round plays a new duel and notes `coins` anew, so the reward of the round before is
        // not counted again.
        Play(false, 300);
        fail();
        // `OpenResult` would wait for a result screen that does not settle here; the failure
        // message is awaited instead.
        MenuManager::Instance()->OpenPVPResult(Match());
        game.WaitUntil("the claim's failure", DuelClaimFailedShows);
        EXPECT_EQ(DuelSharks().Currency, coins);
        game.AnswerPopups();
        game.WaitUntil("the lobby", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_PVP; });
        Servers::Recover();

        // The mark is still there, so this opening claims again. Where the server had already paid
        // and only its reply was lost, the repeated claim must still bring the coins to the
        // player, and the opening after it must add none.
        OpenResult();
        EXPECT_EQ(DuelSharks().Currency, coins + config()->coinReward());
        EXPECT_FALSE(Pending());
        OpenResult();
        EXPECT_EQ(DuelSharks().Currency, coins + config()->coinReward()) << "once";
    }
}

TEST_F(DuelResult, AClaimCountsWithItsDataAndNoErrorOrThePlayersOwnAlreadyWithdrawn) {
    struct Case {
        std::string reply;
        bool pays;
    };
    // The replies below are built around the player's own id, because an "already withdrawn" error
    // counts as success only when it names him.
    const std::string me = QRVPVPManager::Instance()->UserID();
    // For an id of "7", the error ending in ":7" pays if data comes with it, while ":7x" does not:
    // the whole id must match, not just its beginning. The last case has the right id but no data,
    // and does not pay either.
    for (const auto& [reply, pays] :
         {Case{R"({"data": {"pvppoint": 10}, "err": null})", true},
          {R"({"data": {"pvppoint": 10}, "err": "reward already withdrawn:)" + me + R"("})", true},
          {R"({"data": {"pvppoint": 10}, "err": "reward already withdrawn:)" + me + R"(x"})", false},
          {R"({"data": null, "err": "reward already withdrawn:)" + me + R"("})", false}}) {
        SCOPED_TRACE(reply);
        Play(false, 300);
        Servers::Answer("withdraw", reply, 1);
        if (pays) {
            OpenResult();
            EXPECT_EQ(DuelSharks().Currency, coins + config()->coinReward());
            EXPECT_FALSE(Pending());
            continue;
        }
        MenuManager::Instance()->OpenPVPResult(Match());
        game.WaitUntil("the claim's failure", DuelClaimFailedShows);
        EXPECT_EQ(DuelSharks().Currency, coins);
        // A rejected reply must not remove the mark, or the reward could not be claimed later.
        EXPECT_TRUE(Pending());
        game.AnswerPopups();
        game.WaitUntil("the lobby", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_PVP; });
    }
}

TEST_F(DuelResult, ASaveThatCannotBeWrittenSendsNoClaim) {
    Play(false, 300);
    std::atomic<bool> full = true;
    // Installed after the duel is played, so it strikes the save made for the claim. While `full`
    // is set, creating a file fails and other steps go through.
    Files::InjectFailures(
        [&full](Files::Step step, const Files::Path&) { return full && step == Files::Step::Create; });
    MenuManager::Instance()->OpenPVPResult(Match());
    game.WaitUntil("the claim's failure", DuelClaimFailedShows);
    // The mark has to be on disk before the request leaves. If it cannot be written, nothing may
    // be sent, since a game stopped in between would forget the claim.
    EXPECT_EQ(Servers::CountOf("withdraw"), 0);
    EXPECT_EQ(DuelSharks().Currency, coins);
    full = false;
    // The function refers to the local variable `full`, so it must be removed before this test
    // returns.
    Files::InjectFailures(nullptr);
    game.AnswerPopups();
    OpenResult();
    EXPECT_EQ(DuelSharks().Currency, coins + config()->coinReward());
}

namespace {

using enum Hands::Device;

Handle<QRVUIHud> DuelHud() { return FindComponent<QRVUIHud>(); }

/// A new player with hands of one kind, who owns the mako and holds 1,000 coins, on the main menu.
class DuelPlayThrough : public testing::TestWithParam<Hands::Device> {
protected:
    // The coins are set both in the shark data and in the currency manager, so the two agree on
    // 1,000 before the wager is taken.
    DuelPlayThrough() {
        game.GoToMainMenu();
        SharkProgress& mako = DuelSharks().GetStats(SharkType::mako)->m_progress;
        mako.buyLocked = mako.playLocked = false;
        DuelSharks().Currency = kCoins;
        CurrencyManager::Instance()->SetCurrency(kCoins, ECurrencyType::Coins);
        RunSeconds(1);
    }
    /// From the main menu into a coin duel's run.
    void EnterACoinDuel() {
        // Ends inside the run with the duel flag set. The bot's behaviour, if a test wants a
        // particular one, must be chosen before the call.
        hands.Press("BtnDuel");
        game.WaitUntil("the lobby", [] {
            return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_PVP && !QRV::ZQEAPI::isSpinnerRunning();
        });
        RunSeconds(1);
        // The path names the coin side, because the gem side has a button of the same name.
        hands.Press("Coins/BtnEnter");
        game.WaitUntil("the equip screen",
                       [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::PVPEquip; });
        // The balance is checked on the equip screen: the wager goes when the opponent is found,
        // not when the run starts.
        EXPECT_EQ(DuelSharks().Currency, kCoins - Wager()) << "the wager, taken once found";
        RunSeconds(1);
        const int previewLayer = engine::Layers::NameToLayer("PreviewShark");
        // Exactly one shark may remain on the preview layer. A higher count would mean that sharks
        // of the match screen were left behind.
        EXPECT_EQ(std::ranges::count_if(
                      FindComponents<Menu_Shark>(),
                      [previewLayer](auto& shark) { return shark->GetGameObject()->Layer() == previewLayer; }),
                  1)
            << "the match screen's two sharks went with it";
        hands.Press("BtnPlay");
        game.WaitFor(Game::State::InGame);
        ASSERT_TRUE(PVPUIManager::isPVP);
    }
    /// Closes the run's results once their counting is over, which uploads the score.
    void LeaveTheResults() {
        game.WaitUntil("the results' button", [] { return UiInput::CanReach("BtnNext"); });
        hands.Press("BtnNext");
    }
    static int Wager() { return PVPUIManager::priceCoins(SharkType::mako); }
    static bool OnResultScreen() { return DuelResultScreen() && !QRV::ZQEAPI::isSpinnerRunning(); }

    static constexpr int kCoins = 1000;
    // Must stand before `game`, whose start needs the device chosen by the hands.
    const Hands hands{GetParam()};
    Game game{{.device = hands.Hardware()}};
};

INSTANTIATE_TEST_SUITE_P(Scenario, DuelPlayThrough, testing::Values(Mouse, Keyboard, Gamepad),
                         [](const auto& test) { return EnumName(test.param); });

}  // namespace

TEST_P(DuelPlayThrough, TheClockEndsTheRunAndTheResultPaysAWinOnce) {
    // With one point for the opponent, practically every run that eats something wins.
    standins::DuelServer::SetBotRun(standins::DuelServer::BotRun::AtSetScore, 1);
    EnterACoinDuel();
    GameLogic::player()->SetAutoplay(true);
    GameLogic::player()->IsGodMode = true;  // lives to the end of the clock
    game.WaitUntil("the duel's display", [] { return DuelHud() && DuelHud()->secondsRounded >= 1; });
    const Handle<Label> clock = DuelHud()->timeLabel;
    // The colour stands in extra parentheses because the preprocessor would otherwise split the
    // macro's arguments at the commas inside the braces.
    EXPECT_NE(clock->GetColor(), (Color{1, 0, 0, 1}));
    // The wait also ends when the display vanishes, so a run that stopped early is reported by the
    // next check and not by a long timeout.
    ASSERT_TRUE(RunUntil([] { return !DuelHud() || DuelHud()->secondsRounded >= 150; }, 200));
    ASSERT_TRUE(DuelHud()) << "the shark lived on";
    EXPECT_EQ(clock->GetColor(), (Color{1, 0, 0, 1}));
    game.Screenshot("duel-run-last-thirty");
    game.WaitFor(Game::State::ResultsScreen);
    LeaveTheResults();
    // The second of tolerance allows for a clock read just before its last full second. A death
    // would leave a clearly smaller time.
    EXPECT_GE(GameLogic::GameTime, QRVPVPManager::secondsInGame - 1) << "the clock, not a death, ended it";

    game.WaitUntil("the result screen", OnResultScreen);
    RunSeconds(1);
    game.Screenshot("duel-played-result");
    const Ref<QRV::QRVMatchVO>& match = QRVPVPManager::Instance()->currentMatchVo();
    EXPECT_EQ(match->isWinner(), 1);
    EXPECT_EQ(Servers::CountOf("scorev2"), 1);
    const int reward = PVPUIManager::rewardCoins(SharkType::mako);
    EXPECT_EQ(DuelResultScreen()->qrvCurrencyMe->quantities->amount(), reward);
    // A lower bound and not an equality, as the run itself can bring in coins besides the reward.
    EXPECT_GE(DuelSharks().Currency, kCoins - Wager() + reward) << "the reward on top of the wager";
    const int coins = DuelSharks().Currency;
    hands.Press("ButtonBack");
    game.WaitUntil("the lobby", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_PVP; });
    EXPECT_EQ(Servers::CountOf("withdraw"), 1);
    EXPECT_EQ(DuelSharks().Currency, coins) << "paid once";
    EXPECT_EQ(DuelSharks().Currency, coins) << "paid once";
}

TEST_P(DuelPlayThrough, TheClockCountsNothingWhileThePowerUpsOfferedBeforeTheRunShow) {
    // Set before the run is entered, because the offer depends on the number of runs already done.
    TarvoAnalytics::m_GameLoopDone = PowerUpsManager::Instance()->MinRunsToPlay;  // enough runs to be offered them
    EnterACoinDuel();
    game.WaitUntil("the power-ups", [] { return bool(PopupManager::Instance()->GetCurrentPopup<Popup_PowerUps>()); });
    RunSeconds(25);
    // Taken from its manager, as the display is expected to be hidden at this moment.
    const Handle<QRVUIHud> duel = UIHudManager::Instance()->m_duelHud;
    ASSERT_TRUE(duel);
    EXPECT_FALSE(duel->GetGameObject()->ActiveInHierarchy()) << "hidden with the HUD";
    EXPECT_EQ(duel->secondsRounded, 0);
    PopupManager::Instance()->GetCurrentPopup<Popup_PowerUps>()->OnButtonClose();
    RunSeconds(3);
    EXPECT_TRUE(duel->GetGameObject()->ActiveInHierarchy());
    // Three seconds have passed since the popup closed, so 2 to 4 is right. Had the 25 seconds
    // under the popup counted, the clock would show about 28.
    EXPECT_GE(duel->secondsRounded, 2);
    EXPECT_LE(duel->secondsRounded, 4) << "counted from the run's start, not the popup's";
}

TEST_P(DuelPlayThrough, ARunEndedAtOnceWaitsForTheOpponentAndIsClaimedLaterOnce) {
    EnterACoinDuel();  // the bot plays for one to three minutes
    RunSeconds(2);
    UiInput::Press(Key::Escape);
    game.WaitUntil("the pause menu",
                   [] { return static_cast<bool>(PopupManager::Instance()->GetCurrentPopup<Popup_Pause>()); });
    hands.Press("QuitButton");
    game.WaitFor(Game::State::ResultsScreen);
    EXPECT_FALSE(DuelHud() && DuelHud()->GetGameObject()->ActiveInHierarchy())
        << "the duel's clock went with the run, not counting on over its results";
    LeaveTheResults();
    game.WaitUntil("the result screen", OnResultScreen);
    RunSeconds(1);
    EXPECT_TRUE(DuelResultScreen()->m_WaitingOp->ActiveSelf());
    EXPECT_EQ(Servers::CountOf("withdraw"), 0);
    game.Screenshot("duel-played-waiting");
    // Noted while the match is undecided: the wager and the run's own coins are already in it, the
    // outcome is not.
    const int coins = DuelSharks().Currency;

    hands.Press("ButtonBack");
    game.WaitUntil("the lobby", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_PVP; });
    // Lets a full duel's length pass in the lobby, after which the opponent's run is over.
    RunSeconds(QRVPVPManager::secondsInGame);
    // Opens the newest match from the records and returns whether it was marked unclaimed. The
    // mark has to be read before the tap, because opening the result claims the reward and removes
    // it.
    const auto openTheMatch = [this] {
        hands.Press("BtnBattleRecord");
        game.WaitUntil("the records", [] { return !FindComponents<QRV::QRVPVPBattleRecordView>().empty(); });
        RunSeconds(1);
        const Handle<QRV::QRVPVPBattleRecordView> newest = FindComponents<QRV::QRVPVPBattleRecordView>().front();
        EXPECT_EQ(newest->matchInfo->matchId, QRVPVPManager::Instance()->currentMatchId());
        const bool unclaimed = newest->m_textUnclaimedLabel->ActiveInHierarchy();
        UiInput::Tap(newest->GetGameObject());
        game.WaitUntil("the result screen", OnResultScreen);
        RunSeconds(1);
        return unclaimed;
    };
    EXPECT_TRUE(openTheMatch()) << "the records mark it unclaimed";
    EXPECT_FALSE(DuelResultScreen()->m_WaitingOp->ActiveSelf());
    int paid = 0, ignored = 0;
    // The bot's score is not fixed in this test, so the duel may be won, drawn or lost. The
    // expected payment is worked out from the match itself to fit all three.
    PVPUIManager::rewardQuantities(*QRVPVPManager::Instance()->currentMatchVo(), paid, ignored);
    EXPECT_EQ(DuelSharks().Currency, coins + paid);
    EXPECT_EQ(Servers::CountOf("withdraw"), 1);

    hands.Press("ButtonBack");
    game.WaitUntil("the lobby", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_PVP; });
    RunSeconds(1);
    EXPECT_FALSE(openTheMatch()) << "claimed";
    EXPECT_EQ(DuelSharks().Currency, coins + paid) << "paid once";
    EXPECT_EQ(Servers::CountOf("withdraw"), 1);
}

TEST(DuelKilledInTheClaim, TheNextOpeningOfTheMatchPaysOnce) {
    // The first game runs in a session of its own and is killed in the middle of the claim. The
    // second game below has only what the first one had saved.
    Game::Session([] {
        Game game;
        PrepareDuel(game);
        PlayDuelAgainstTheBot(game, false, 500, standins::DuelServer::BotRun::AtSetScore, 300);
        standins::DuelServer::LoseReplies("withdraw");  // the server pays out; its answer never arrives
        MenuManager::Instance()->OpenPVPResult(QRVPVPManager::Instance()->currentMatchVo());
        // Waiting for the request, and not for a result, places the kill after the server has
        // handled the claim and before the game has learned of it.
        game.WaitUntil("the claim", [] { return Servers::CountOf("withdraw") == 1; });
        Game::Kill();
    });

    Game game;
    game.GoToMainMenu();
    ASSERT_EQ(PVPUIManager::Instance()->pending2ClaimMatchs.size(), 1u) << "the mark was saved before the claim";
    const int64_t matchId = PVPUIManager::Instance()->pending2ClaimMatchs.front();
    // The bound is 4,294,967,296, so an id cut to 32 bits on its way through the save could not
    // pass.
    EXPECT_GT(matchId, int64_t{1} << 32);
    const int coins = DuelSharks().Currency;
    SharkProgress& mako = DuelSharks().GetStats(SharkType::mako)->m_progress;
    mako.buyLocked = mako.playLocked = false;
    RunSeconds(1);
    game.Tap("BtnDuel");
    game.WaitUntil("the lobby", [] {
        return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_PVP && !QRV::ZQEAPI::isSpinnerRunning();
    });
    RunSeconds(1);
    // Checks that the first row is the match from before the kill, then opens it, which repeats
    // the claim. Called twice, to see the reward paid the first time and not the second.
    const auto openTheMatch = [&game, matchId] {
        game.Tap("BtnBattleRecord");
        game.WaitUntil("the records", [] { return !FindComponents<QRV::QRVPVPBattleRecordView>().empty(); });
        RunSeconds(1);
        const Handle<QRV::QRVPVPBattleRecordView> newest = FindComponents<QRV::QRVPVPBattleRecordView>().front();
        EXPECT_EQ(newest->matchInfo->matchId, matchId);
        UiInput::Tap(newest->GetGameObject());
        game.WaitUntil("the result screen", [] { return DuelResultScreen() && !QRV::ZQEAPI::isSpinnerRunning(); });
        RunSeconds(1);
    };
    openTheMatch();
    const int reward = PVPUIManager::rewardCoins(SharkType::mako);
    EXPECT_EQ(DuelSharks().Currency, coins + reward);
    // The mark must go once the claim has succeeded, or each later start would still count the
    // match as unpaid.
    EXPECT_TRUE(PVPUIManager::Instance()->pending2ClaimMatchs.empty());
    game.Screenshot("duel-claimed-after-restart");

    UiInput::Press(Key::Escape);
    game.WaitUntil("the lobby", [] { return MenuManager::Instance()->CurrentMenuType == EMenuType::Menu_PVP; });
    RunSeconds(1);
    openTheMatch();
    EXPECT_EQ(DuelSharks().Currency, coins + reward) << "once";
}

TEST(DuelTimeOver, TheEndWaitsForTheSpinnerAndForAnyPopupButThePauseMenu) {
    Game game;
    PrepareDuel(game);
    // Set by hand in place of a match, and before the run starts, since the duel's display is
    // awaited right after.
    PVPUIManager::isPVP = true;
    game.StartRun();
    game.WaitUntil("the duel's display", [] { return static_cast<bool>(DuelHud()); });
    // Keeps a death from ending the run, so that `IsGameOver` can be traced to `timeOver` alone.
    GameLogic::player()->IsGodMode = true;
    const Handle<QRVUIHud> hud = DuelHud();

    // The spinner, the message and the pause menu are tried one after another, each cleared before
    // the next, so that one obstacle at a time decides what `timeOver` does. It is called directly
    // instead of letting the clock run out.
    QRV::ZQEAPI::SetIsSpinnerRunning(true);
    hud->timeOver();
    EXPECT_FALSE(GameLogic::IsGameOver) << "held by the spinner";
    QRV::ZQEAPI::SetIsSpinnerRunning(false);

    PopupManager::Instance()->showMessage("QRV_PVP", "QRV_PVP_CLAIM_FAIL", {}, true);
    game.WaitUntil("the message", [] { return PopupManager::Instance()->IsPopupShowing(); });
    hud->timeOver();
    EXPECT_FALSE(GameLogic::IsGameOver) << "held by a message";
    game.AnswerPopups();
    game.WaitUntil("the message closed", [] { return !PopupManager::Instance()->IsPopupShowing(); });

    UiInput::Press(Key::Escape);
    game.WaitUntil("the pause menu",
                   [] { return static_cast<bool>(PopupManager::Instance()->GetCurrentPopup<Popup_Pause>()); });
    hud->timeOver();
    EXPECT_TRUE(GameLogic::IsGameOver) << "the pause menu holds nothing back";
    game.WaitFor(Game::State::ResultsScreen);
}

TEST(DuelOpponent, APlayerWhoScoresTheMedianOfHisLastRunsWinsTenToTwentyOfThirtyDuels) {
    Game game;
    PrepareDuel(game);
    // A new player's first mako duels, far below what the autoplay scores with it.
    std::vector<int> sent = {2100, 4700, 1800, 3600, 3000};
    // Five duels are needed first, because the loop below takes its median from the last five
    // scores.
    for (const int score : sent) PlayDuelAgainstTheBot(game, false, score, standins::DuelServer::BotRun::AtOnce, 0);
    int wins = 0;
    for (int duel = 0; duel < 30; ++duel) {
        std::vector<int> latest(sent.end() - 5, sent.end());
        std::ranges::sort(latest);
        // The first five sort to 1800, 2100, 3000, 3600, 4700, so the median is 3000. It is sent
        // and joins the list, and the middle of the next five is 3000 again; the player's score
        // thus stays the same through all thirty duels.
        const int median = latest[2];
        PlayDuelAgainstTheBot(game, false, median, standins::DuelServer::BotRun::AtOnce, 0);
        sent.push_back(median);
        const Ref<QRV::QRVMatchVO>& match = QRVPVPManager::Instance()->currentMatchVo();
        ASSERT_EQ(match->player()->score, median);
        ASSERT_GT(match->opponent()->score, 0) << "the opponent's run ended at once";
        // Adds one for a win only; a draw counts like a loss.
        wins += match->isWinner() == 1;
    }
    EXPECT_GE(wins, 10);
    EXPECT_LE(wins, 20);
}

// The newcomers' table scores the mosasaur nearly nine times the mako. A player who has just bought it, and swum a
// few runs with it that make what his mako runs make, meets an opponent of his runs and not of the table.
TEST(DuelFirstWithAShark, APlayerNewToTheMosasaurWhoScoresWhatHisMakoRunsMakeWinsTenToTwentyOfThirty) {
    const standins::DuelClass& openWater = *standins::DuelClassOf("mosasaur");
    constexpr int kRuns = 43;
    {
        // Forty mako runs, then three with the mosasaur, of some 70 seconds and 3,000 points each.
        const std::vector<SwumWith> swum = {{SharkType::mako, 40 * 70, 40 * 3000},
                                            {SharkType::mosasaur, 3 * 71, 3 * 3050}};
        Game game;
        PrepareDuel(game);
        game.ChooseShark(SharkType::mosasaur);
        using namespace TarvoAnalytics;
        // The counters are overwritten as a whole and the two tables emptied, so no earlier run
        // takes part. The total time is summed from the same entries, 3,013 seconds, and so agrees
        // with them.
        m_GameLoopCount = m_GameLoopDone = kRuns;
        m_TimeShark = {};
        m_ScoreShark = {};
        m_TimeSpentInGame = 0;
        for (const SwumWith& shark : swum) {
            m_TimeShark.at(static_cast<size_t>(shark.shark)) = shark.seconds;
            m_ScoreShark.at(static_cast<size_t>(shark.shark)) = shark.score;
            m_TimeSpentInGame += shark.seconds;
        }
        RunSeconds(1);
        // Counted before saving, so that an upload made earlier is not mistaken for this one.
        const int uploads = Servers::CountOf("cloudSave/4");
        Rozu::SaveGame();
        // Moves the clock on by a second at a time until the upload is seen, and gives up after
        // 90, so a save that never goes up fails the check below instead of hanging the test.
        for (int second = 0; second < 90 && Servers::CountOf("cloudSave/4") == uploads; ++second) {
            Clock::Advance(1);
            RunFrames();
        }
        ASSERT_GT(Servers::CountOf("cloudSave/4"), uploads) << "the save went up to the regional cloud";

        PlayDuelAgainstTheBot(game, false, 3000, standins::DuelServer::BotRun::AtOnce, 0, SharkType::mosasaur);
        const Ref<QRV::QRVMatchVO>& match = QRVPVPManager::Instance()->currentMatchVo();
        // A separate database is told the same runs directly. The opponent worked out from it must
        // equal the one the game met, which holds only if the game's own upload carried these
        // figures to the server.
        standins::Database told{TestFolder() / "told.db"};
        const std::string player = QRVPVPManager::Instance()->UserID();
        standins::NoteSavedRuns(told, SaveOfRuns(player, kRuns, swum));
        const int typical = standins::TypicalDuelScore(told, player, "mosasaur");
        EXPECT_NEAR(typical, 3000, 100);
        EXPECT_EQ(match->opponent()->score, standins::MakeDuelBot(openWater, match->matchId, 0, typical).score)
            << "the game's own save told the server of his runs";
    }

    // Thirty such players at their first mosasaur duel, each with runs and a duel of his own, as the server pairs them.
    standins::Database server{TestFolder() / "first-duels.db"};
    int wins = 0, winsOnTheTable = 0;
    for (int player = 0; player < 30; ++player) {
        // A fixed seed for each player makes the thirty different from one another, yet the same
        // on every run of the test.
        RandomGenerator chance(static_cast<uint64_t>(1000 + player));
        const int makoRun = chance.Range(2000, 5000);
        // Each call draws a new run within about 30 percent of the player's usual one: for 3,000
        // points, from 2,100 to 3,900.
        const auto mosasaurRun = [&] {
            return static_cast<int>(static_cast<float>(makoRun) * chance.Range(0.7f, 1.3f));
        };
        const std::string id = Format("first-duel-{0}", player);
        const int threeRuns = mosasaurRun() + mosasaurRun() + mosasaurRun();
        standins::NoteSavedRuns(
            server, SaveOfRuns(id, kRuns,
                               {{SharkType::mako, 40 * 70, 40 * makoRun}, {SharkType::mosasaur, 3 * 70, threeRuns}}));
        const int64_t matchId = 1'767'225'600'000 + int64_t{player} * 240'000;  // a duel every four minutes
        // Drawn separately from the three saved runs, so the player does not simply repeat the
        // scores from which his opponent is made.
        const int score = mosasaurRun();
        const int typical = standins::TypicalDuelScore(server, id, "mosasaur");
        wins += score > standins::MakeDuelBot(openWater, matchId, 0, typical).score;
        const int newcomers = *standins::NewcomersDuelScore("mosasaur");
        // The same score and the same match id are used as above; only the typical score differs,
        // so the two counts show the effect of the player's own runs.
        winsOnTheTable += score > standins::MakeDuelBot(openWater, matchId, 0, newcomers).score;
    }
    EXPECT_GE(wins, 10);
    EXPECT_LE(wins, 20);
    EXPECT_EQ(winsOnTheTable, 0) << "against the newcomers' table, as before his save told";
}

TEST(DuelRunHud, TheOpponentLeavesThePauseMapAndMissionsButtonsClearInEveryShape) {
    Game game;
    PrepareDuel(game);
    PVPUIManager::isPVP = true;
    game.StartRun();
    game.WaitUntil("the duel's display", [] { return static_cast<bool>(DuelHud()); });
    GameLogic::player()->IsGodMode = true;
    const Handle<UIHud> hud = FindComponent<UIHud>();
    hud->ShowMapButton(true);  // for a player who has bought the map, and has missions
    hud->ShowMissionsButton(true);
    // The root of the opponent's part of the duel display, whose place on the screen is compared
    // with the buttons.
    const Handle<GameObject> opponent = DuelHud()->m_PvpRoot;
    struct Shape {
        int width, height;
    };
    // The shapes run from a narrow upright window to a very wide one, since the layout may move
    // its parts differently in each.
    for (const auto [width, height] : {Shape{1280, 720}, {640, 480}, {500, 700}, {900, 700}, {2560, 1080}}) {
        Screen::Resize(width, height);
        RunSeconds(0.5);
        // Measured anew after each resize and a short wait, as both the panel and the buttons can
        // move.
        const Rect panel = ScreenRectOf(*opponent);
        for (const char* name : {"PauseButton", "MapButton", "MissionsButton"}) {
            const Handle<GameObject> button = GameObject::Find(name);
            ASSERT_TRUE(button) << name;
            EXPECT_FALSE(panel.Overlaps(ScreenRectOf(*button))) << name << " at " << width << " x " << height;
        }
    }
}
