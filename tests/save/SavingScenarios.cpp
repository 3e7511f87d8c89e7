/*
 * Runs the game through whole sessions of loading, playing and saving, and checks what a later
 * start finds on the disk. A typical test writes or damages the local files, boots a Game as far
 * as it needs, changes Sharks().Currency and reads the result from the file or from the next
 * session. The coin count serves as the marker that tells which save or which copy was loaded.
 * Files::InjectFailures, Game::Kill and forked children stand in for full disks and sudden ends.
 * Each save exists as a base file with a .temp and a .backup copy beside it, and much of the file
 * is about which of them wins.
 */
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <memory>
#include <thread>

#include "analytics/facade/AnalyticsContext.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/localization/Localization.h"
#include "app/progress/GameProgress.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/core/Workers.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Setting.h"
#include "engine/ui/Label.h"
#include "frontend/churn/ChurnRewardsManager.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "liveops/bosses/GiantCrabSpawnerData.h"
#include "regional/shell/announcement/AnnouncementUIView.h"
#include "save/HostileImport.h"
#include "save/PersistenceManager.h"
#include "shop/inventory/InventoryManager.h"
#include "support/Game.h"
#include "support/Login.h"
#include "support/ProgressLines.h"
#include "support/Testing.h"
#include "ui/framework/Popup_Message.h"

namespace {

// The bare path is the base file; the suffixes in use are .temp and .backup.
std::string SavePath(const char* suffix = "") { return PersistenceUtils::GetSavePath("local") + suffix; }
Files::Path TestFile(const char* name) { return Paths::Content().parent_path() / "tests/save" / name; }
SharkStats& Sharks() { return *Rozu::_Instance->_SharkStats; }
PersistenceManager& Store() { return *Rozu::PersistenceManager(); }
// The second number goes into LocalSavesCount, by which loading tells the newer of the base file
// and its temporary copy.
Bytes SaveWithCoins(int coins, int savesBehind = 0) {
    return WrapAsSave(Format(R"({{"StandardCurrency":{0},"LocalSavesCount":{1}}})", coins, savesBehind));
}

// Runs the dispatcher's work on the calling thread until the task is done. There is no time limit,
// so a task that never ends hangs the test.
template <class T>
T Await(const Task<T>& task) {
    while (!task.IsFinished()) Dispatcher::Run();
    return task.Result();
}

// The outcome of the save is dropped on purpose, so that tests can also call this while file
// operations are made to fail.
void SaveCoins(int coins) {
    Sharks().Currency = coins;
    Await(Store().SaveNow(false));
}

// The save itself is complete after the first line; the waiting and the skipped seconds give the
// upload to the server its time.
void SaveAndUpload(int coins) {
    SaveCoins(coins);
    RunSeconds(0.5);
    Login::SkipSeconds(31);
}

std::string Text(const char* key) { return Localization::instance()->Get(key); }

/// For saves made by hand: they name no account, and an account with a cloud save would set them aside.
void PlayWithoutCloud() { Setting::Override("operator.openId", "gw1000"); }

/// Boots no further than the load, so that nothing else saves or pays.
void LoadSave(Game& game) {
    game.WaitUntil("the save", [] { return PersistenceManager::isLoadPersistenceDataCom; });
}

// Waits one more second after the popup appears and then looks it up again, so callers get the one
// that is showing by then.
Handle<Popup_Message> WaitForMessage(Game& game) {
    game.WaitUntil("a message", [] { return static_cast<bool>(FindComponent<Popup_Message>()); });
    RunSeconds(1);
    return FindComponent<Popup_Message>();
}

TEST(Saving, ASaveInFlightIsFinishedOnQuittingAndOutsideToolsCanReadIt) {
    Game::Session([] {
        Game game;
        game.GoToTitle();
        Sharks().Currency = 4321;
        Sharks().GetStats(SharkType::reef)->m_progress.biteLevel = 3;
        // Nothing waits for this save, so leaving the session has to finish it.
        Rozu::SaveGame();
    });
    // The decoder is a separate program, which shows that the file can be read without the game's
    // own code.
    FILE* pipe = popen((TestFile("decode-save").string() + " " + SavePath() + " local").c_str(), "r");
    std::string text;
    // The letter is an int because EOF must stay distinct from every byte value.
    for (int letter; (letter = std::fgetc(pipe)) != EOF;) text += static_cast<char>(letter);
    ASSERT_EQ(pclose(pipe), 0);
    EXPECT_EQ(Json::Parse(text)["SharkProgress[0]"]["BiteLevel"], Value(3));
    // A completed save leaves the base file and the temporary copy identical.
    EXPECT_EQ(Files::Read(SavePath()), Files::Read(SavePath(".temp")));

    Game game;
    LoadSave(game);
    EXPECT_EQ(Sharks().Currency, 4321);
    // Loading refreshes the backup from the copy that was used.
    EXPECT_EQ(Files::Read(SavePath(".backup")), Files::Read(SavePath()));
}

TEST(Saving, TheFirstSaveEverWrittenStillAppliesAndUnknownKeysSurvive) {
    PlayWithoutCloud();
    Files::Write(SavePath(), Files::Read(TestFile("first.sav")));
    Game game;
    LoadSave(game);
    EXPECT_EQ(std::pair(Sharks().Currency, Sharks().PremiumCurrency), std::pair(12345, 67));
    EXPECT_EQ(Sharks().currentShark, SharkType::mako);
    EXPECT_EQ(Sharks().GetStats(SharkType::reef)->m_progress.growth(), 1);
    EXPECT_TRUE(Rozu::_Instance->_InventoryManager->HasBoughtItem("Basic Map"));

    // The keys checked below were in the old file, and a save must carry along those that no
    // running feature writes.
    SaveCoins(1);
    const auto saved = ImportSave(Files::Read(SavePath()));
    EXPECT_TRUE(saved->Item("BattlePass_v2.startedEvents").IsList()) << "the battle pass writes its own state";
    EXPECT_EQ(saved->Item("RatedThisApp"), Value(true));
    EXPECT_EQ(saved->Item("qrv.sharkHome.level"), Value(2));
}

TEST(Saving, AFeatureThatIsNotRunningKeepsItsProgress) {
    PlayWithoutCloud();
    // No feature writes GameEvents in this session, so the entry can only survive if saving starts
    // from the loaded document and not from an empty one.
    Files::Write(SavePath(), WrapAsSave(R"({"GameEvents":{"kept":1}})"));
    Game game;
    LoadSave(game);
    SaveCoins(1);
    const auto saved = ImportSave(Files::Read(SavePath()));
    EXPECT_EQ(saved->Item("GameEvents.kept"), Value(1));
}

TEST(Saving, TheFiguresOfEachSharkAndEachOfItsLevelsComeBack) {
    using namespace TarvoAnalytics;
    PlayWithoutCloud();
    // One index holds a shark's totals and two hold a shark and a level. Scores are stored as
    // strings, times and coins as numbers.
    Files::Write(SavePath(), WrapAsSave(R"({"TarvoAnalytics":{"Shark[2]":{"Score":"77","Time":4},
        "Shark[2][3]":{"CoinsCollected":5,"Unknown":6}}})"));
    Game game;
    LoadSave(game);
    EXPECT_EQ(std::pair(m_ScoreShark.at(2), m_TimeShark.at(2)), std::pair(int64_t{77}, 4));
    EXPECT_EQ(m_CoinsCollectedSharkLevel.at(2).at(3), 5);

    m_GemsCollectedSharkLevel.at(2).at(3) = 9;
    // A score of this size does not fit 32 bits, so it shows that the full 64 bits reach the file.
    // The last level is used to cover the end of the table.
    m_ScoreSharkLevel.at(36).back() = 1'000'000'000'000;
    SaveCoins(1);
    const auto saved = ImportSave(Files::Read(SavePath()));
    EXPECT_EQ(saved->Item("TarvoAnalytics.Shark[2].Score"), Value("77"));
    EXPECT_EQ(saved->Item("TarvoAnalytics.Shark[2][3].CoinsCollected"), Value(5));
    EXPECT_EQ(saved->Item("TarvoAnalytics.Shark[2][3].GemsCollected"), Value(9));
    EXPECT_EQ(saved->Item("TarvoAnalytics.Shark[2][3].Unknown"), Value(6));
    EXPECT_EQ(saved->Item(Format("TarvoAnalytics.Shark[36][{0}].Score", m_ScoreSharkLevel.at(36).size() - 1)),
              Value("1000000000000"));
}

TEST(Saving, TheChurnRewardIsKeptAndOnlyADevelopmentBuildTakesTheOrderToForceIt) {
    PlayWithoutCloud();
    Files::Write(SavePath(), WrapAsSave(R"({"ChurnReward":{"PopupCollected":true,"ForceUserAsChurner":true}})"));
    Game game;
    LoadSave(game);
    const ChurnRewardsManager& churn = *ChurnRewardsManager::Instance();
    EXPECT_EQ(std::pair(churn.PopupCollectedPersistence, churn.ForceUserAsChurnerPersistence), std::pair(true, false));
    // The flag is turned round before saving, so the file must show the live value and not merely
    // the one it was loaded with.
    ChurnRewardsManager::Instance()->PopupCollectedPersistence = false;
    SaveCoins(1);
    EXPECT_EQ(ImportSave(Files::Read(SavePath()))->Item("ChurnReward.PopupCollected"), Value(false));
}

TEST(Saving, AnOlderCopyOnTheServerLosesAlsoAfterTheClockWasSetBack) {
    Game::Session([] {
        Game game;
        game.GoToTitle();
        SaveAndUpload(100);
        // From here on the local save carries an earlier time than the server's copy, though it is
        // the newer one. Choosing by the clock alone would bring back 100.
        Clock::SetUtcTicks(DateTime::UtcNow().AddSeconds(-3600).Ticks());
        SaveCoins(200);
        // Ends the session before the 200 can be uploaded, so the server still holds 100 at the
        // next start.
        Game::Kill();
    });
    Game game;
    LoadSave(game);
    EXPECT_EQ(Sharks().Currency, 200);
}

TEST(Saving, EachMinuteOfPlaySavesByItself) {
    Game game;
    game.GoToTitle();
    RunSeconds(5);
    // No save is asked for after this change. In 61 seconds a timer of one minute must fire at
    // least once, wherever in its cycle it stands now.
    Sharks().Currency = 777;
    RunSeconds(61);
    EXPECT_EQ(ImportSave(Files::Read(SavePath()))->Item("StandardCurrency"), Value(777));
}

TEST(Loading, FiguresOutOfRangeStillGiveAGameThatPlays) {
    PlayWithoutCloud();
    struct Case {
        std::string figure;
        int coins;
    };
    // Beyond what even 64 bits hold, a figure takes its default. There is no other copy to fall back on.
    for (const auto& [figure, coins] :
         {Case{"-7", -7}, {"2147483647", 2147483647}, {"1e300", 0}, {"-1e300", 0}, {"3e9", 2147483647}}) {
        SCOPED_TRACE(figure);
        // The session before left good copies behind, which would hide a base file that could not
        // be loaded.
        Files::Delete(SavePath(".temp"));
        Files::Delete(SavePath(".backup"));
        Files::Write(SavePath(), WrapAsSave(Text::Replace(R"({"GiantCrabLastKilledType":#,"MissionStatus[0][0]":#,
            "LastmegalodonVisibility":#,"StandardCurrency":#,"ServerCloudSaveTotalSeconds":"9223372036854775807",
            "DailyRewardLastCollected":#,"SharkProgress[0]":{"SpeedLevel":#,"BiteLevel":#,"BoostLevel":#,"SizeLevel":#,"Growth":#}})",
                                                          "#", figure)));
        Game::Session([coins] {
            AllowError("range");
            AllowError("overflow");
            Game game;
            LoadSave(game);
            EXPECT_EQ(Sharks().Currency, coins);
            // Loading alone would not show a bad level or mission figure; the menus and a short
            // run put them to use.
            game.GoToMainMenu();
            EXPECT_EQ(GiantCrabSpawnerData::ms_lastKilledType, GiantCrabType::none);
            game.StartRun();
            RunSeconds(1);
            game.EndRun();
        });
    }
}

TEST(Saving, RequestsDuringASaveAreServedByOneMore) {
    Game game;
    LoadSave(game);
    // The save for 1 coin is already under way when the other two requests arrive, and a single
    // further save serves both. That gives three answers but only two more on the counter, with 3
    // coins in the file.
    const uint32_t before = Store().mPersistenceData->LocalSavesCount();
    int answers = 0;
    for (int coins : {1, 2, 3}) {
        Sharks().Currency = coins;
        Store().SaveNow(false, {kNoOwner, [&](bool written) { answers += written; }});
    }
    while (Store().IsSaving()) Dispatcher::Run();
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(Store().mPersistenceData->LocalSavesCount(), before + 2);
    EXPECT_EQ(ImportSave(Files::Read(SavePath()))->Item("StandardCurrency"), Value(3));
}

TEST(Saving, AFailureAtAnyFileOperationLeavesTheOldProgressOrTheNew) {
    constexpr int kMoreThanASaveHas = 14;
    // Pass n lets file operation n of one save fail, counted from 0. Pass 3 first stores 30, then
    // tries 31 with the fourth operation failing; the next session may find either, and both
    // divided by 10 give 3.
    for (int failing = 0; failing <= kMoreThanASaveHas; ++failing) {
        Game::Session([failing] {
            AllowError("preferences");
            Game game;
            LoadSave(game);
            // The session before left 10 x its number, or that plus 1 if its failing save got through.
            if (failing > 0) EXPECT_EQ(Sharks().Currency / 10, failing - 1);
            SaveCoins(10 * failing);
            std::atomic<int> operations = 0;
            Files::InjectFailures([&](Files::Step, const Files::Path&) { return operations++ == failing; });
            SaveCoins(10 * failing + 1);
            // In the last pass the failing number must lie beyond the final operation. If a save
            // ever grows past 14 operations, this fails and the constant has to be raised.
            if (failing == kMoreThanASaveHas) EXPECT_LE(operations, failing) << "Some operations were never failed";
            Game::Kill();
        });
    }
}

TEST(Saving, BeingKilledAtAnyMomentLeavesTheOldProgressOrTheNew) {
    constexpr int kMoments = 200;
    Game game;
    LoadSave(game);
    const auto start = std::chrono::steady_clock::now();
    SaveCoins(0);
    // Three times the length of one measured save, so the kills spread over about three saves in a
    // row. Moment 100 of 200 falls after one and a half.
    const auto span = 3 * (std::chrono::steady_clock::now() - start);
    // A plain variable would be copied at the fork. Shared memory lets the parent see the child's
    // count even after the child was killed, and an anonymous mapping starts at zero.
    auto* confirmed = static_cast<std::atomic<int>*>(
        mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));

    for (int moment = 0; moment < kMoments; ++moment) {
        Workers::FinishBackground();  // no thread may run at a fork
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The count rises only after a save has returned. A kill between the two leaves one
            // more on the disk than was confirmed, which is why the checks below accept both
            // values.
            for (;; ++*confirmed) SaveCoins(*confirmed + 1);
        }
        std::this_thread::sleep_for(span * moment / kMoments);
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that nothing writes to the files while they are
        // loaded.
        waitpid(child, nullptr, 0);

        // A value no save contains, so a load that sets nothing cannot pass for a good one.
        Sharks().Currency = -1;
        ASSERT_TRUE(Await(Store().QRVLoadAndPopulatePersistence(nullptr, nullptr)));
        ASSERT_GE(Sharks().Currency, *confirmed) << moment;
        ASSERT_LE(Sharks().Currency, *confirmed + 1) << moment;
    }
    // If no save had ever got through, the checks in the loop would have proved nothing.
    EXPECT_GT(*confirmed, 0);

    // The worst moment: the temporary copy is whole and the base file's draft is written, but not yet in its place.
    Workers::FinishBackground();  // no thread may run at a fork
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child kills itself from inside the save, at the flush for the base file, so the
        // moment does not depend on timing.
        Files::InjectFailures([](Files::Step step, const Files::Path& path) {
            if (step == Files::Step::Flush && path == SavePath()) raise(SIGKILL);
            return false;
        });
        SaveCoins(*confirmed + 1);
    }
    waitpid(child, nullptr, 0);
    Sharks().Currency = -1;
    ASSERT_TRUE(Await(Store().QRVLoadAndPopulatePersistence(nullptr, nullptr)));
    // The new amount was only in the temporary copy at the kill, so loading must have preferred
    // that copy to the older base file.
    EXPECT_EQ(Sharks().Currency, *confirmed + 1);
    EXPECT_TRUE(Files::Read(SavePath()) == Files::Read(SavePath(".temp"))) << "The stopped save was not finished";
    // Loading must also clear away the half-finished draft the killed save left.
    for (const Files::Path& file : Files::List(Files::Path(SavePath()).parent_path())) {
        EXPECT_EQ(file.filename().string().find(".gulpy-draft-"), std::string::npos) << file;
    }
}

// The run's backup is on the disk when it returns: a game killed right after it finds that backup at the next start,
// not the one before.
TEST(Saving, ARunsBackupIsFoundAtTheNextStartWhenTheGameIsKilledAsItReturns) {
    constexpr int kCoins = 4321;
    constexpr int kGems = 17;
    // Text still in the output buffers would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    Workers::FinishBackground();  // no thread may run at a fork
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Game game;
        game.StartRun();
        // A first backup with one coin and one gem less, so that finding it at the next start
        // gives away that the second never reached the disk.
        GameProgress::BackupGameRunProgress(kCoins - 1, kGems - 1);
        RunFrames(2);
        GameProgress::BackupGameRunProgress(kCoins, kGems);
        // Follows the backup directly, with no frame or save between that could write it later.
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Tells the intended kill from a child that ended earlier or by another signal, after which
    // the checks below would mean nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run never began";

    Game game;
    LoadSave(game);
    const Value record = Json::TryParse(Preferences::GetString("RunRecovery")).value_or(Value());
    EXPECT_EQ(record["c"], Value(kCoins));
    EXPECT_EQ(record["g"], Value(kGems));
    EXPECT_EQ(record["r"], Value(1));
    // The check needs frames to finish, so it is driven by RunUntil and not by Await.
    const Task<bool> check = GameProgress::CheckGameRunRecoveryAsync(false);
    ASSERT_TRUE(RunUntil([&] { return check.IsFinished(); }));
    EXPECT_TRUE(check.Result()) << "the lost run is not owed";
}

TEST(Saving, ASaveThatFailsIsToldOnceAndTheNextThatGetsThroughWritesWhatWasEarned) {
    AllowTheFirstChargeQueue();
    Game::Session([] {
        AllowError("preferences");
        Game game;
        game.GoToMainMenu();
        BattlePassManager::Instance()->mEnabled = false;  // its rewards after the run would come before the notice
        std::atomic<bool> full = true;
        // The base file and its suffixed copies start with the same path, so no new file of the
        // save can be created while the flag is set. Preferences and other files are not touched.
        Files::InjectFailures([&](Files::Step step, const Files::Path& path) {
            return full && step == Files::Step::Create && path.string().starts_with(SavePath());
        });
        const auto notices = [] { return FindComponents<Popup_Message>().size(); };
        const std::string cannotSave = Text("FE_CLOUDSAVE_PREEMPT_SAVE_FAILURE_TITLE");

        // The saves at the end of a run fail; the player is told once back in the menus.
        game.StartRun();
        game.EndRun();
        game.WaitFor(Game::State::ResultsScreen);
        RunSeconds(3);
        EXPECT_EQ(notices(), 0) << "Told where the results would cover it";
        game.LeaveResults();
        WaitForMessage(game);
        game.Screenshot("cannot-save");
        EXPECT_TRUE(Login::PopupSays(cannotSave));
        // A further failure while the popup is open must not stack a second one on it.
        SaveCoins(60);
        RunSeconds(1);
        EXPECT_EQ(notices(), 1);
        UiInput::Press(Key::Escape);
        // Closing the popup does not allow a new one; only a save that succeeds does.
        SaveCoins(70);
        RunSeconds(1);
        EXPECT_EQ(notices(), 0) << "Told again before a save got through";

        // One save gets through at 80, which ends the silence, so the failure at 90 is announced
        // again.
        full = false;
        SaveCoins(80);
        full = true;
        SaveCoins(90);
        const auto notice = WaitForMessage(game);
        EXPECT_TRUE(Login::PopupSays(cannotSave));
        // The disk has to have room before the button is pressed, because accepting starts the
        // retry.
        full = false;
        notice->OnAcceptClicked();  // try again
        RunSeconds(1);
        EXPECT_EQ(notices(), 0);
        Game::Kill();
    });
    Game game;
    LoadSave(game);
    // The 90 belonged to the save that failed; it is on the disk only because the retry wrote it.
    EXPECT_EQ(Sharks().Currency, 90);
}

TEST(Saving, APreferencesSaveThatFailsIsToldOnceUntilOneGetsThrough) {
    AllowError("preferences were not saved");
    Game game;
    game.GoToMainMenu();
    bool full = true;
    // The prefix also covers files whose names continue after preferences.json, such as drafts or
    // copies.
    Files::InjectFailures([&](Files::Step, const Files::Path& path) {
        return full && path.filename().string().starts_with("preferences.json");
    });
    // The failures read `full`, which goes with this test: take them away however it ends.
    const std::unique_ptr<void, void (*)(void*)> failuresTakenAway(&full, [](void*) { Files::InjectFailures({}); });
    const auto notices = [] { return FindComponents<Popup_Message>().size(); };
    int change = 0;
    // Each call stores a new number, so there is a change to write every time.
    const auto savePreferences = [&] {
        Preferences::SetInt("Test.change", ++change);
        Preferences::Save();
        RunSeconds(1);
    };

    savePreferences();
    WaitForMessage(game);
    EXPECT_TRUE(Login::PopupSays(Text("FE_CLOUDSAVE_PREEMPT_SAVE_FAILURE_TITLE")));
    UiInput::Press(Key::Escape);
    RunSeconds(1);
    savePreferences();
    EXPECT_EQ(notices(), 0) << "Told again before a save got through";
    SaveCoins(40);  // the game's own save gets through, but the preferences still do not
    savePreferences();
    EXPECT_EQ(notices(), 0);

    // The same turn as with the game's save: one success, then a failure that is told once more.
    full = false;
    savePreferences();
    full = true;
    savePreferences();
    WaitForMessage(game);
    EXPECT_EQ(notices(), 1);
    full = false;
    FindComponent<Popup_Message>()->OnAcceptClicked();  // try again
    savePreferences();
    EXPECT_EQ(notices(), 0);
    // Reads the file again, so the number below comes from the disk and not from memory.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("Test.change"), change) << "The last change was written";
}

TEST(Loading, FallsBackThroughTheCopies) {
    PlayWithoutCloud();
    struct Case {
        Bytes base, temp, backup;
        int coins;
    };
    // The file and its checksum are sound, but the coins are text, so the fault shows only when
    // the values are applied.
    const Bytes unusable = WrapAsSave(R"({"StandardCurrency":"many"})");
    // With equal counts a sound base wins; a count of 5 against 4 makes the temporary copy win,
    // unless it is cut short. A base that is empty, damaged or over the size limit gives way to
    // the temporary copy and then to the backup. One that fails only when applied goes straight to
    // the backup, hence 3 in the fourth row.
    const Case cases[] = {{SaveWithCoins(1), SaveWithCoins(2), SaveWithCoins(3), 1},
                          {"damaged", SaveWithCoins(2), SaveWithCoins(3), 2},
                          {"", SaveWithCoins(2).substr(0, 70), SaveWithCoins(3), 3},
                          {unusable, SaveWithCoins(2), SaveWithCoins(3), 3},
                          {SaveWithCoins(1, 4), SaveWithCoins(2, 5), SaveWithCoins(3), 2},
                          {SaveWithCoins(1, 5), SaveWithCoins(2, 4), SaveWithCoins(3), 1},
                          {SaveWithCoins(1, 4), SaveWithCoins(2, 5).substr(0, 70), SaveWithCoins(3), 1},
                          {Bytes(Json::kMaxBytes + 1, 'x'), SaveWithCoins(2), "", 2}};
    for (const Case& copies : cases) {
        Files::Write(SavePath(), copies.base);
        Files::Write(SavePath(".temp"), copies.temp);
        Files::Write(SavePath(".backup"), copies.backup);
        Game::Session([&] {
            AllowError("ersistence");
            Game game;
            LoadSave(game);
            EXPECT_EQ(Sharks().Currency, copies.coins);
            // The copy that was loaded also becomes the new backup, whichever file it came from.
            EXPECT_EQ(ImportSave(Files::Read(SavePath(".backup")))->Item("StandardCurrency"), Value(copies.coins));
            Game::Kill();
        });
    }
}

TEST(Loading, AValueOfTheWrongKindInEveryLocalCopyFallsBackToTheServersCopy) {
    Game::Session([] {
        Game game;
        game.GoToTitle();
        SaveAndUpload(100);
        const Ref<PersistenceData> sealed = ImportSave(Files::Read(SavePath()));
        // Only this value is changed and the document is sealed again, so each copy passes its
        // checksum and fails when it is applied.
        sealed->SetItem("StandardCurrency", "lots");
        for (const char* suffix : {"", ".temp", ".backup"})
            Files::Write(SavePath(suffix), sealed->ExportToBinay(false));
        Game::Kill();
    });
    AllowError("PERSISTENCE POPULATION");
    Game game;
    LoadSave(game);
    EXPECT_EQ(Sharks().Currency, 100);
}

TEST(Loading, AnUnreadableFileCountsAsDamagedAndBadIndexesAndIdsAreReplaced) {
    PlayWithoutCloud();
    ExpectError("local.sav");
    // The ID becomes part of a file name, so one that contains a path must be replaced by the
    // default user.
    Preferences::SetString("UserID", "../elsewhere");
    Files::Write(SavePath(), SaveWithCoins(1));
    // This is the copy that gets loaded, with an index far too high, an inventory of no items and
    // a negative order index, each to be replaced by a usable value.
    Files::Write(SavePath(".temp"),
                 WrapAsSave(R"({"LastPlayedBasicShark":99,"NumInventoryItems":0,"SharkSquad_NumSharks":1,
        "SharkSquad_NumBabySharks[0]":2000000000,"SharkSquad_BabySharkOrder[0]":{"NextIndex":-4}})"));
    Files::InjectFailures([](Files::Step step, const Files::Path& path) {
        // Matches the base file alone: the extension of the temporary copy is .temp, so that one
        // can still be read.
        return step == Files::Step::Read && path.extension() == ".sav";
    });
    Game game;
    LoadSave(game);
    EXPECT_EQ(Store().mCloudUserID, "local");
    EXPECT_EQ(Sharks().currentShark, SharkType::reef);
    EXPECT_EQ(InventoryManager::sharkSquadOrderNextIndex.at(0), 0);
}

TEST(Loading, ASaveThatCannotBeUsedIsLeftAloneUnlessThePlayerStartsAgain) {
    PlayWithoutCloud();
    // The first save comes from a newer game and the second has a value of the wrong kind. Each
    // gets its own popup, but neither file may be overwritten.
    for (const char* text : {R"({"version":"999.0.0"})", R"({"PremiumCurrency":{}})"}) {
        Files::Write(SavePath(), WrapAsSave(text));
        Game::Session([] {
            AllowError("PERSISTENCE POPULATION");
            Game game;
            const auto popup = WaitForMessage(game);
            game.Screenshot("unusable-save");
            EXPECT_FALSE(Login::PopupSays("[ff0000]"));
            // A save requested while the popup is up must not replace the file that could not be
            // used.
            Rozu::SaveGame();
            // Only one of the two popups can be closed, and closing it leads to the offer of a new
            // game, which is declined here.
            if (popup->ShowClosePopupButton()) {
                UiInput::Press(Key::Escape);
                Login::WaitForPopup(game, Text("FE_LOCALSAVE_SET_ASIDE_TITLE"));
                game.Tap("CancelButton");
            } else {
                game.Tap("AcceptButton");  // to the store, for a newer game
            }
            EXPECT_TRUE(RunUntil(Application::IsQuitRequested));
        });
        // Compares every byte, so even saving the same content again in a new wrapper would be
        // noticed.
        EXPECT_EQ(Files::Read(SavePath()), WrapAsSave(text));
    }
}

TEST(Loading, AfterTheNoticeTheDamagedFilesCanBeSetAsideForANewGame) {
    PlayWithoutCloud();
    struct Case {
        Bytes save;
        const char* dismiss;
    };
    // Every copy damaged is announced; a copy that cannot be applied has a popup of its own.
    for (const auto& [save, dismiss] :
         {Case{"damaged", "ActionButton"}, {WrapAsSave(R"({"PremiumCurrency":{}})"), ""}}) {
        // All copies get the same content, so no fallback is left.
        for (const char* suffix : {"", ".temp", ".backup"}) Files::Write(SavePath(suffix), save);
        Game::Session([dismiss] {
            AllowError("PERSISTENCE POPULATION");
            AllowError("MD5 Checksum Failed");
            AllowError("File Corrupted!");
            Game game;
            // The two cases announce themselves in different views, so either one ends the wait.
            game.WaitUntil("the notice",
                           [] { return FindComponent<AnnouncementUIView>() || FindComponent<Popup_Message>(); });
            RunSeconds(1);
            if (*dismiss) {
                game.Tap(dismiss);
            } else {
                UiInput::Press(Key::Escape);
            }
            Login::WaitForPopup(game, Text("FE_LOCALSAVE_SET_ASIDE_TITLE"));
            game.Screenshot("set-save-aside");
            game.Tap("AcceptButton");
            Login::WaitForPopup(game, Text("FE_LOCALSAVE_NEW_GAME_CONFIRM_TITLE"));
            game.Tap("CancelButton");  // back to the offer
            Login::WaitForPopup(game, Text("FE_LOCALSAVE_SET_ASIDE_TITLE"));
            game.Tap("AcceptButton");
            Login::WaitForPopup(game, Text("FE_LOCALSAVE_NEW_GAME_CONFIRM_TITLE"));
            game.Tap("AcceptButton");
            LoadSave(game);
            // Shows that a new game was begun and not one of the set-aside files loaded.
            EXPECT_TRUE(SharkStats::m_AwardFirstPlayFreebies);
            SaveCoins(7);
            Game::Kill();
        });
        int setAside = 0;
        for (const Files::Path& file : Files::List(Files::Path(SavePath()).parent_path())) {
            if (file.filename().string().find(".damaged-") == std::string::npos) continue;
            ++setAside;
            // The player's old files must be kept byte for byte under their new names, one for
            // each of the three copies.
            EXPECT_TRUE(Files::Read(file) == save) << file;
        }
        EXPECT_EQ(setAside, 3);
        // The next start has to go straight to the new game's save, without a notice.
        Game::Session([] {
            Game game;
            LoadSave(game);
            EXPECT_EQ(Sharks().Currency, 7);
        });
        // Clears the files that share the save path's beginning before the next case writes and
        // counts its own.
        for (const Files::Path& file : Files::List(Files::Path(SavePath()).parent_path())) {
            if (file.string().starts_with(SavePath())) Files::Delete(file);
        }
    }
}

TEST(Loading, AFullDiskHoldsTheStartUntilARetrySucceeds) {
    AllowError("test");
    std::atomic<bool> full = true;
    // Makes writing fail for the file named test, which holds up the start before any save is
    // loaded.
    Files::InjectFailures([&](Files::Step step, const Files::Path& path) {
        return full && step == Files::Step::Write && path.filename() == "test";
    });
    Game game;
    const auto popup = WaitForMessage(game);
    EXPECT_FALSE(PersistenceManager::isLoadPersistenceDataCom);
    // Room has to be made before the button is pressed, as accepting tries again at once.
    full = false;
    popup->OnAcceptClicked();
    LoadSave(game);
    // The hook refers to a local variable, so it must be removed before the test returns.
    Files::InjectFailures(nullptr);
}

}  // namespace
