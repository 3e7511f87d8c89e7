#include <set>

#include "engine/core/DateTime.h"
#include "engine/platform/Bridge.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SystemInfo.h"
#include "regional/identity/QRVCloudSaveCompareManager.h"
#include "regional/identity/QRVKidsValidate.h"
#include "regional/identity/QRVPostTool.h"
#include "regional/identity/minors/DebugKidsPolicy.h"
#include "regional/identity/minors/QRVKidsTimePolicy.h"
#include "regional/store/SettingConfigManager.h"
#include "support/LogLines.h"
#include "support/Login.h"
#include "support/LoopbackOnly.h"
#include "support/OpenWater.h"
#include "support/ProgressLines.h"
#include "ui/framework/GUIRoot.h"

namespace {

using namespace Login;
using QRV::QRVKidsValidate;

constexpr const char* kChannelWithoutCloud = "3111460031114600";
constexpr const char* kChannelWithOptionalName = "3113860031138600";

// Takes the hour as the local zone reads it and hands the clock its UTC ticks, so the hours in the
// tests hold whatever the machine's zone is.
void SetLocalTime(DateTime time) { Clock::SetUtcTicks(time.ToUniversalTime().Ticks()); }

}  // namespace

TEST(LoginScenario, ANewAccountGetsInWithoutAQuestion) {
    Game game;
    game.GoToTitle();
    EXPECT_FALSE(PopupManager::Instance()->IsPopupShowing());
    EXPECT_TRUE(PostTool::QRVPostTool::isLogined);
    EXPECT_TRUE(QRVKidsValidate::Instance()->isAdult());
    EXPECT_TRUE(SettingConfigManager::Instance()->hyppocampusSwitch);
    EXPECT_TRUE(SettingConfigManager::Instance()->isLogServerOK);
    EXPECT_EQ(Preferences::GetInt("SubmitScore"), 1);

    const std::vector<std::string> road{"servertime", "restrictcheck", "cloudSave/0", "cloudSave/9", "cloudSave/2"};
    std::vector<std::string> asked = Servers::Requests();
    // Drops the requests that are not on the road but keeps order and repeats, so a step asked
    // twice or out of turn fails the comparison, while other requests may come in between.
    std::erase_if(asked, [&](const std::string& request) { return std::ranges::count(road, request) == 0; });
    EXPECT_EQ(asked, road);

    SkipSeconds(60);
    EXPECT_EQ(Servers::CountOf("cloudSave/3"), 3);
    EXPECT_FALSE(PopupManager::Instance()->IsPopupShowing());
}

TEST(LoginScenario, AWholeStartAndRunTalkToThisMachineOnly) {
    AllowTheFirstChargeQueue();
    Game game;
    game.StartRun();
    RunSeconds(3);
    game.EndRun();
    game.GoToMainMenu();
    SkipSeconds(45);

    std::set<std::string> contacted = testing::LoopbackOnly::Contacted();
    // The look-up may or may not have happened, and erasing a missing entry does nothing. The set
    // must then match exactly, so a run that contacted nobody fails as well.
    contacted.erase("look-up of 127.0.0.1");
    EXPECT_EQ(contacted, std::set<std::string>{"127.0.0.1"});
}

TEST(LoginScenario, TheOperatorsAnswersAreHeardInEveryScene) {
    AllowTheFirstChargeQueue();
    LogLines log;
    Game game;
    game.StartRun();
    // A login leaves this at 1, so it is cleared first: only an answer that arrives during the run
    // can set it again.
    Preferences::SetInt("SubmitScore", 0);
    Bridge::CurrentActivity().Call("submitRankScore", "1", "");
    RunFrames(2);
    EXPECT_EQ(Preferences::GetInt("SubmitScore"), 1);
    game.EndRun();
    game.GoToMainMenu();
    RunFrames(5);
    for (const std::string& line : log.Take()) EXPECT_EQ(line.find("from the bridge"), line.npos) << line;
}

TEST(LoginScenario, TheCloudsPasswordIsASetting) {
    PlayedBefore(4321);
    Setting::Override("cloudSave.password", "111111111");
    AllowError("[External]");
    Game game;
    WaitForPopup(game, "网络连接错误,请重新登录!");
    EXPECT_EQ(Servers::CountOf("cloudSave/2"), 4);
}

TEST(LoginScenario, SwimmersSpawnBecauseTheServerAllowsPeople) {
    for (const bool isAllowed : {true, false}) {
        Game::Session([isAllowed] {
            if (!isAllowed) Setting::Override("servers.switches", "");
            OpenWater sea;
            const Vector3 surface{0, -OpenWater::kHome.y, 0};
            sea.AddSpawner(surface + Vector3(40, 0, 0), "extends: Spawners/Person\nwith: {creature: SwimmerMale}");
            // Sixteen steps of 2 units, which bring the shark from 40 units off the spawner to 10,
            // measured along x.
            for (int x = 0; x <= 30; x += 2) sea.MoveShark(surface + Vector3(x, -4, 0));
            EXPECT_EQ(!sea.Spawned().empty(), isAllowed);
        });
    }
}

TEST(LoginScenario, TheCloudRestoresADeletedSave) {
    PlayedBefore(4321);
    // With the local files gone, the coins can only come back from the copy that the earlier
    // session left in the cloud.
    for (const Files::Path& file : Files::List(Paths::Data())) Files::Delete(file);
    Game game;
    game.GoToTitle();
    EXPECT_EQ(Coins(), 4321);
    EXPECT_EQ(QRVCloudSaveCompareManager::Instance()->newUserTimeList.size(), 1u);
}

TEST(LoginScenario, TheSaveOutlivesTheServersDatabase) {
    PlayedBefore(4321);
    const auto expectSave = [] {
        Game game;
        game.GoToTitle();
        EXPECT_EQ(Servers::CountOf("cloudSave/9"), 1);
        EXPECT_EQ(Coins(), 4321);
    };
    // The first start finds no server data at all, the second a database file of 5000 bytes that
    // are no database. Both must still ask for cloudSave/9 once and keep the coins of the local
    // save.
    std::filesystem::remove_all(ServersFolder());
    Game::Session(expectSave);
    Files::Write(ServersFolder() / "servers.db", std::string(5000, 'x'));
    expectSave();
}

TEST(LoginScenario, EachAccountHasItsOwnSaveWhateverItsName) {
    PlayedBefore(4321);
    Game::Session([] {
        // An id with a slash, a question mark, a hash, a quote and SQL in it. This account saves
        // too, so if its name were cut short or mixed up with the first one's, the 4321 coins
        // below would be lost.
        Setting::Override("operator.openId", "a/b?c#d'; DROP TABLE cloud_saves; --");
        Game game;
        game.GoToTitle();
        EXPECT_NE(Coins(), 4321);
        Rozu::SaveGame();
        RunSeconds(1);
    });
    Game game;
    game.GoToTitle();
    EXPECT_EQ(Coins(), 4321);
}

TEST(LoginScenario, ABarredAccountCanOnlyQuit) {
    Setting::Override("servers.barredAccounts", "somebody player");
    Game game;
    WaitForPopup(game, "限制登录");
    game.Screenshot("barred");
    UiInput::Press(Key::Escape);
    EXPECT_FALSE(UiInput::CanReach("CloseButton") || UiInput::CanReach("CancelButton"));
    ExpectQuitBy("AcceptButton");
    EXPECT_FALSE(Rozu::InitialisationCompleted());
}

TEST(LoginScenario, AnUnknownVerdictAsksToLogInAgain) {
    Game game;
    Servers::Answer("restrictcheck", R"({"errcode":7})");
    WaitForPopup(game, "重新登录");
    // Without a network the retry cannot succeed, so Accept has to lead back to the same question
    // and not to a dead end.
    SystemInfo::Current().internetReachability = NetworkReachability::NotReachable;
    game.Tap("AcceptButton");
    WaitForPopup(game, "重新登录");
    ExpectQuitBy("CancelButton");
}

TEST(LoginScenario, OfflineThePlayerMayRetryOrQuit) {
    for (const char* channel : {"", kChannelWithOptionalName}) {
        Game::Session([channel] {
            Setting::Override("operator.channelId", channel);
            Game game;
            SystemInfo::Current().internetReachability = NetworkReachability::NotReachable;
            // The launch asked before the network went, on a channel that carries the sibling games their window;
            // it reaches the stand-in a frame later. That is not the login's.
            RunFrames(2);
            // Taken after the two frames and compared again at the end, so that the launch's own
            // request is not mistaken for one made by the login or by the retry.
            const std::vector<std::string> askedOnline = Servers::Requests();
            EXPECT_LE(askedOnline.size(), 1u);
            WaitForPopup(game, "连接");
            game.Tap("AcceptButton");
            WaitForPopup(game, "连接");
            game.Screenshot(std::string("offline") + channel);
            ExpectQuitBy("CancelButton");
            EXPECT_EQ(Servers::Requests(), askedOnline) << "nothing is asked offline";
        });
    }
}

TEST(LoginScenario, TheCloudsRefusalsEndInAPopup) {
    struct Case {
        const char *request, *reply, *message;
        // Counts the first request too: the cloudSave/2 reply is asked for four times before the
        // popup, the other refusals are final at once.
        int timesAsked;
    };
    const Case cases[] = {
        {"cloudSave/0", R"({"recode":279})", "登录失败,请重新登录!", 1},
        {"cloudSave/0", R"({"recode":111})", "网络连接错误,请重新登录!", 1},
        {"cloudSave/0", R"({"recode":300})", "网络连接错误,请重新登录!", 1},
        {"cloudSave/2", R"({"recode":260,"request":"1","stream":"","MD5":"d41d8cd98f00b204e9800998ecf8427e"})",
         "网络连接错误,请重新登录!", 4},
        {"cloudSave/3", R"({"recode":272})", "有其他设备登录了该账号!", 1},
        {"cloudSave/3", R"({"recode":273})", "储存数据出错!", 1},
    };
    AllowError("[External]");
    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.reply);
        Game::Session([&] {
            Game game;
            Servers::Answer(refusal.request, refusal.reply);
            RunSeconds(1);
            SkipSeconds(45);
            EXPECT_TRUE(PopupSays(refusal.message));
            EXPECT_EQ(Servers::CountOf(refusal.request), refusal.timesAsked);
            game.Screenshot("cloud-error");
            ExpectQuitBy("AcceptButton");
        });
    }
}

TEST(LoginScenario, TheFifthFailureInARowEndsTheGame) {
    AllowError("[External]");
    Game game;
    game.GoToTitle();
    SkipSeconds(35);  // the start's uploads are over
    // Only four requests fail here, while the call below gives no number and keeps failing. The
    // popup is still absent 80 seconds after that call and there at 100, so the four earlier
    // failures do not make the next one the fifth: a new row has to fill up first.
    Servers::Fail("cloudSave/3", standins::Failure::ServerError, 4);
    SkipSeconds(100);
    Servers::Fail("cloudSave/3", standins::Failure::ServerError);
    SkipSeconds(80);
    EXPECT_FALSE(PopupManager::Instance()->IsPopupShowing());
    SkipSeconds(20);
    EXPECT_TRUE(PopupSays("网络连接错误,请重新登录2!"));
}

TEST(LoginScenario, AnUploadIsTriedThreeTimesAndThenTheNewestSaveFollows) {
    Game game;
    game.GoToTitle();
    SkipSeconds(35);
    const int before = Servers::CountOf("cloudSave/4");
    // Three refusals, one for each try of the same upload.
    Servers::Answer("cloudSave/4", R"({"recode":273})", 3);
    for (int save = 0; save < 3; ++save) {
        Rozu::SaveGame();
        RunSeconds(0.3);
    }
    // Each pair is a wait and the uploads counted by its end. Added up, the tries show by 35, 75
    // and 115 seconds, none follows by 143, and the fourth upload is there by 158. It is still the
    // last at 288, so the three saves made above lead to one upload after the refused one, not to
    // one each.
    for (const auto& [seconds, uploads] : {std::pair{35, 1}, {40, 2}, {40, 3}, {28, 3}, {15, 4}, {130, 4}}) {
        SkipSeconds(seconds);
        EXPECT_EQ(Servers::CountOf("cloudSave/4") - before, uploads);
    }
}

TEST(LoginScenario, AChannelWithoutACloudStartsOnTheLocalSave) {
    Setting::Override("operator.channelId", kChannelWithoutCloud);
    Game game;
    game.GoToTitle();
    Rozu::SaveGame();
    SkipSeconds(25);
    for (const std::string& request : Servers::Requests()) EXPECT_FALSE(request.starts_with("cloudSave"));
}

TEST(LoginScenario, AMinorPlaysOnlyInTheAllowedHour) {
    Setting::Override("operator.age", "15");
    Game::Session([] {
        Game game;
        SetLocalTime({2025, 3, 8, 19, 50, 0});  // a Saturday
        WaitForPopup(game, "游戏时间限制");
        game.GoToTitle();
        game.Screenshot("minor");
        UiInput::Press(Key::Escape);
        EXPECT_TRUE(PopupSays("游戏时间限制"));
        EXPECT_FALSE(UiInput::CanReach("BtnPlay"));
        EXPECT_EQ(Preferences::GetInt("KIDS_ONE_DAY_RECORD"), 1);
        ExpectQuitBy("AcceptButton");
    });

    Game game;
    // A minute and a half before nine. The 90 seconds below reach the end of the hour without a
    // popup, and the limit has to show itself after that.
    SetLocalTime({2025, 3, 8, 20, 58, 30});
    game.GoToTitle();
    RunSeconds(90);
    EXPECT_FALSE(PopupManager::Instance()->IsPopupShowing());
    WaitForPopup(game, "游戏时间限制");
    EXPECT_EQ(Preferences::GetInt("KIDS_ONE_DAY_RECORD"), 4);
    ExpectQuitBy("AcceptButton");
}

TEST(LoginScenario, AMinorIsAdvisedOnceToRest) {
    Setting::Override("operator.age", "15");
    Game game;
    SetLocalTime({2025, 3, 8, 20, 10, 0});
    game.GoToMainMenu();
    const auto policy = FindComponent<QRV::QRVKidsTimePolicy>();
    // The advice hangs on the exact minute: 150 brings it, 151 no longer does. Popups are answered
    // after each round, so that one left open cannot count for the next.
    for (const auto& [minutes, isAdvised] : {std::pair{149, false}, {150, true}, {151, false}}) {
        Preferences::SetInt("KIDS_ONE_DAY_RECORD", minutes);
        policy->checkKidRewardTip();
        RunSeconds(0.5);
        EXPECT_EQ(PopupManager::Instance()->IsPopupShowing(), isAdvised) << minutes;
        game.AnswerPopups();
        RunSeconds(0.5);
    }
    EXPECT_FALSE(Application::IsQuitRequested());
}

TEST(LoginScenario, NothingRidsAMinorOfTheLimitInARun) {
    Setting::Override("operator.age", "15");
    Game game;
    SetLocalTime({2025, 3, 8, 20, 30, 0});
    game.StartRun();
    SetLocalTime({2025, 3, 8, 21, 0, 0});
    FindComponent<QRV::QRVKidsTimePolicy>()->startCheckTask();
    WaitForPopup(game, "游戏时间限制");
    UiInput::Press(Key::Escape);
    // Escape and then the clearing of the whole popup layer both try to get rid of the limit;
    // within a second it must stand there again.
    GUIRoot::Instance()->CleanPopupLayer();
    RunSeconds(1);
    EXPECT_TRUE(PopupSays("游戏时间限制"));
    ExpectQuitBy("AcceptButton");
}

TEST(LoginScenario, AnUnnamedPlayerIsAskedUntilTheyGiveTheirName) {
    Setting::Override("operator.realNamed", "false");
    Game game;
    game.GoToTitle();
    EXPECT_TRUE(QRVKidsValidate::Instance()->isRealNamed());
}

TEST(LoginScenario, AGuestPlaysForOneHour) {
    Game game;
    game.GoToTitle();
    // Turns the player into a guest only after the login, which has already let them in as a named
    // adult.
    QRVKidsValidate::Instance()->brisakLogin->IsAutonym = false;
    int runs = 0;
    const auto tryToPlay = [&] { QRVKidsValidate::checkAutonym({kNoOwner, [&runs] { ++runs; }}); };

    // The guest's hour begins with the first try to play, not with the login: 100 and 3599 seconds
    // together are more than an hour, yet the time is not over until one more second has passed.
    Clock::Advance(100);
    tryToPlay();
    WaitForPopup(game, "1 小时");
    game.Screenshot("guest");
    game.Tap("CancelButton");
    RunFrames(5);
    EXPECT_EQ(runs, 1);

    Clock::Advance(3599);
    EXPECT_FALSE(QRVKidsValidate::checkGuestTimeOver());
    Clock::Advance(1);
    tryToPlay();
    WaitForPopup(game, "游客体验已结束");
    EXPECT_FALSE(UiInput::CanReach("CancelButton"));
    // Closing the popup must not let the guest through, so runs stays at 1. After Accept the next
    // try calls back at once and makes it 2.
    game.Tap("CloseButton");
    RunFrames(5);
    EXPECT_EQ(runs, 1);

    EXPECT_TRUE(QRVKidsValidate::checkGuestTimeOver());
    game.Tap("AcceptButton");
    RunFrames(10);
    tryToPlay();
    EXPECT_EQ(runs, 2);
}

TEST(LoginScenario, TheOperatorCanLogThePlayerOutAndQuit) {
    Game game;
    game.GoToTitle();
    Bridge::SendMessage("QRVVantorPlayerReceiver", "LogoutSuccessCallback", "");
    RunFrames(10);
    // The logout leads to a second check of the account, but the save is not downloaded again.
    EXPECT_EQ(Servers::CountOf("restrictcheck"), 2);
    EXPECT_EQ(Servers::CountOf("cloudSave/2"), 1);

    QRV::DebugKidsPolicy::show();
    RunFrames(2);
    game.Screenshot("debug-age");
    game.Tap("OK");
    EXPECT_EQ(QRVKidsValidate::Instance()->age(), 18);

    Bridge::CurrentActivity().Call("QuitGame");
    EXPECT_TRUE(RunUntil(&Application::IsQuitRequested, 1));
}
