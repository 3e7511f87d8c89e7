#include "app/boot/App.h"
#include "app/catalog/SharkStats.h"
#include "app/content/GameplayEffects.h"
#include "app/localization/Localization.h"
#include "app/utilities/MyUtils.h"
#include "engine/core/Workers.h"
#include "engine/input/InjectInput.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Frustum.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Preparation.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/draw/UIAtlas.h"
#include "frontend/loaders/SharkIconsLoader.h"
#include "run/effects/MonoPooler.h"
#include "run/effects/Poolers.h"
#include "run/input/IPlayerInputProvider.h"
#include "run/state/GameStats.h"
#include "services/device/DevicePerformanceManager.h"
#include "shop/currency/CurrencyManager.h"
#include "support/NewThreads.h"
#include "support/ProgressLines.h"
#include "support/RunningGame.h"
#include "ui/framework/PopupManager.h"
#include "ui/hud/ScreenMessage.h"
#include "ui/hud/UIHudManager.h"

using RunScenario = RunningGame;

namespace {

std::string LabelTextOf(std::string_view label) { return UiInput::Find(label)->GetComponent<Label>()->GetText(); }

}  // namespace
using Stat = GameStats::StatsType;

TEST_F(RunScenario, PauseStopsTheClockAndTheHunger) {
    InjectInput::KeyDown(Key::RightArrow);
    RunSeconds(2.6);
    game.Screenshot("run");
    InjectInput::KeyUp(Key::RightArrow);
    game.Tap("PauseButton");
    RunSeconds(1);
    game.Screenshot("pause");
    const float clock = GameLogic::GameTime;
    const float health = Shark().healthPower();
    const Vector3 place = Shark().position();
    RunSeconds(5);
    EXPECT_EQ(GameLogic::GameTime, clock);
    EXPECT_EQ(Shark().healthPower(), health);
    EXPECT_EQ(Shark().position(), place);

    game.Tap("ResumeButton");
    ASSERT_TRUE(RunUntil([] { return !App::paused(); }));
    RunSeconds(2);
    EXPECT_NEAR(GameLogic::GameTime, clock + 2, 0.1f);
}

TEST_F(RunScenario, TheResultsGiveTheTimeThatTheClockShowedAtTheDeath) {
    RunSeconds(20.5);
    Shark().SetHealthPower(0);
    ASSERT_TRUE(RunUntil([] { return Shark().isDead(); }));
    RunSeconds(1.1);
    EXPECT_EQ(LabelTextOf("Hud/Clock/Time"), "00:20");
    game.WaitFor(Game::State::ResultsScreen);
    RunSeconds(1);
    EXPECT_EQ(LabelTextOf("Time/Value"), "20秒");
    EXPECT_EQ(App::gameStats()->GetStat(Stat::bestSurvivalTime), 20);
}

TEST_F(RunScenario, ARunIsSettledOnceAndTheNextStartsAfresh) {
    AllowTheFirstChargeQueue();
    const int balance = App::sharkStats()->Currency;
    GameLogic::m_sessionStandardCurrency = 100;
    GameLogic::accessoryEffects().m_gold = 1.25f;
    GameLogic::GameTime = 12.9f;
    GameLogic::SetDistTravelledThisTime(77.7f);
    GameLogic::OnPlayerDeath();
    GameLogic::OnPlayerDeath();
    game.WaitFor(Game::State::ResultsScreen);

    const int paid = 125 + GameLogic::survivalBonus;
    EXPECT_EQ(App::sharkStats()->Currency, balance + paid);
    EXPECT_EQ(App::gameStats()->GetStat(Stat::totalCoins), paid);
    EXPECT_EQ(App::gameStats()->GetStat(Stat::mostCoins), paid);
    EXPECT_EQ(App::gameStats()->GetStat(Stat::bestSurvivalTime), 12);
    EXPECT_EQ(App::gameStats()->GetStat(Stat::longestSwim), 77);

    game.LeaveResults();
    game.StartRun();
    EXPECT_FALSE(GameLogic::IsGameOver);
    EXPECT_LT(GameLogic::GameTime, 3);
    EXPECT_LT(GameLogic::sessionStandardCurrency(), 100);
}

TEST_F(RunScenario, AWholeRunPlaysToItsEnd) {
    AllowTheFirstChargeQueue();
    // Up and down the coast, with leaps, and then idle until the shark starves.
    for (Key way : {Key::RightArrow, Key::LeftArrow, Key::UpArrow, Key::LeftArrow, Key::DownArrow, Key::RightArrow}) {
        InjectInput::KeyDown(way);
        RunSeconds(5);
        InjectInput::KeyUp(way);
    }
    EXPECT_GT(GameLogic::distTravelledThisTime(), 100);
    EXPECT_GT(GameLogic::numEats, 0);
    ASSERT_TRUE(RunUntil([] { return GameLogic::IsGameOver; }, 180));
    game.WaitFor(Game::State::ResultsScreen);
    game.LeaveResults();
}

TEST_F(RunScenario, EveryTierAndEachOfTheFirstSharksCanRun) {
    AllowTheFirstChargeQueue();
    using enum SharkType;
    using enum Tarvo::DeviceQuality;
    for (auto [shark, tier] :
         {std::pair(mako, Low), {hammerhead, Medium}, {tiger, Ultra}, {greatWhite, High}, {megalodon, Low}}) {
        SCOPED_TRACE(EnumName(shark));
        game.EndRun();
        game.LeaveResults();
        game.ChooseShark(shark);
        Tarvo::DevicePerformanceManager::Instance().SetDeviceQuality(tier);
        game.StartRun();
        InjectInput::KeyDown(Key::RightArrow);
        RunSeconds(2);
        InjectInput::KeyUp(Key::RightArrow);
        game.Screenshot("run-" + EnumName(shark));
        EXPECT_EQ(Shark().SharkType, shark);
        EXPECT_GT(Shark().position().x, 10);
        EXPECT_TRUE(GameLogic::gameCamera()->IsOnScreen2D(Shark().position()));
    }
}

TEST_F(RunScenario, FingersHeldToTheEndOfARunDoNotSteerTheNext) {
    AllowTheFirstChargeQueue();
    InjectInput::TouchDown(0, {400, 300});
    InjectInput::TouchDown(1, {900, 300});
    RunFrames(2);
    InjectInput::TouchMove(0, {460, 300});
    RunFrames(2);
    ASSERT_TRUE(Shark().PlayerInputProvider->IsBoosting());
    ASSERT_EQ(Shark().PlayerInputProvider->GetMoveDirection(), kRight2);

    game.EndRun();
    game.LeaveResults();
    InjectInput::TouchUp(0, {460, 300});
    InjectInput::TouchUp(1, {900, 300});
    game.StartRun();
    EXPECT_FALSE(Shark().PlayerInputProvider->IsBoosting());
    EXPECT_EQ(Shark().PlayerInputProvider->GetMoveDirection(), kZero2);
}

TEST_F(RunScenario, NoFrameOfARunMeshesGroundWhereverTheSharkSwims) {
    std::vector<std::string> meshed;
    Preparation::Watch([&](Preparation::Work work, std::string_view what) {
        if (work == Preparation::Work::MeshingGround) meshed.emplace_back(what);
    });
    // The scenery that a picture of each place would draw, from the ocean's west end to its east end, top to bottom.
    const Handle<Camera> camera = Camera::Main();
    for (float x = -880; x <= 1300; x += 40) {
        for (float y : {0.0f, -60.0f, -130.0f, -200.0f}) {
            PutSharkAt({x, y, 0});
            const Frustum frustum = camera->CalculateFrustum();
            DrawList list(camera->GetViewpoint());
            for (Renderer* renderer : Renderer::AllEnabled()) {
                if (renderer->isScenery && renderer->IsSeenBy(*camera, frustum)) renderer->Submit(list);
            }
        }
    }
    RunFrames(2);
    Preparation::Watch({});
    EXPECT_EQ(meshed, std::vector<std::string>{});
}

// A thread new to a core takes it from the game's thread at the system's next tick and may keep it to the tick after:
// what a run does on other cores, the ground meshed ahead as the shark swims, the pictures painted ahead, the
// preferences written, the pieces of work that split among the cores, goes to threads kept from before.
TEST_F(RunScenario, NoFrameOfARunStartsAThread) {
    const auto swimAcross = [] {
        InjectInput::KeyDown(Key::RightArrow);
        RunSeconds(6);
        InjectInput::KeyUp(Key::RightArrow);
        for (float x = -880; x <= 1300; x += 120) {
            for (float y : {-20.0f, -150.0f}) {
                PutSharkAt({x, y, 0});
                RunFrames(4);
            }
        }
    };
    swimAcross();  // the threads that a run keeps are started by now
    NewThreads started;
    swimAcross();
    EXPECT_EQ(started.Count(), 0u);
}

TEST_F(RunScenario, TheFirstLaserOfARunIsFiredWithoutMakingItsModel) {
    std::vector<std::string> made;
    Preparation::Watch([&](Preparation::Work work, std::string_view what) {
        made.push_back(fmt::format("{} {}", EnumName(work), what));
    });
    const MonoPooler::Item bolt = Poolers::Instance()->EnemyLaserPooler()->SpawnObject(Shark().position(), kIdentity);
    Preparation::Watch({});
    ASSERT_TRUE(bolt);
    EXPECT_EQ(made, std::vector<std::string>{});
}

// The texts that a run's messages and its results screen fill in are made ahead with the run, in the fonts that the
// messages draw with, so that the frame that first shows one makes none of its glyphs.
TEST_F(RunScenario, TheGlyphsOfTheRunsMessagesAreMadeWhileTheRunIsLoaded) {
    RunFrames(60);  // the loading screen's last frames, a few glyphs a frame
    const Handle<ScreenMessage> messages = UIHudManager::ScreenMessage();
    ASSERT_TRUE(messages);
    const std::vector<Handle<Label>> labels = messages->GetComponentsInChildren<Label>(Inactive::Include);
    ASSERT_FALSE(labels.empty());
    const Ref<Localization> texts = Localization::instance();
    for (const std::string& text :
         {MyUtils::GetUpperCase(texts->Get("INGAME_FIRST_BOOST")), texts->Get("IG_QUIP_STUNG_1"),
          texts->Get("IG_TEXTPULSE_BEACHED"), Format(texts->Get("INGAME_MISSION_COMPLETE"), 1, 9),
          texts->Get("IG_SAVEME_VIDEO"), texts->Get("IG_HUD_LVL") + " 1"}) {
        std::vector<Glyph> glyphs;
        for (const Handle<Label>& label : labels) label->ListGlyphsFor(text, glyphs);
        ASSERT_FALSE(glyphs.empty()) << text;
        for (const Glyph& glyph : glyphs) EXPECT_TRUE(UIAtlas::Shared().HasGlyph(glyph)) << text;
    }
}

// The results screen's pictures are painted under the run's loading screen, so that the frame that ends the run does
// not paint them for the screen's first layout; and so are those that its first frames show besides: the grey of its
// buttons while the results count up, the icon that its code gives its rivals, and the bar of coins and gems over it,
// which a first run's results are the first to show.
TEST_F(RunScenario, TheResultsScreensPicturesArePaintedWhileTheRunIsLoaded) {
    RunFrames(30);  // the loading screen's last frames, which hand the pictures to the background to paint
    // A spare core at low priority paints them, which a busy machine may keep waiting: its work is let finish here.
    Workers::FinishBackground();
    const Handle<GameObject> results = PopupManager::Instance()->GetPopupTemplate(EPopupType::ResultsScreen);
    ASSERT_TRUE(results);
    std::vector<Texture*> pictures;
    for (const Handle<Graphic>& graphic : results->GetComponentsInChildren<Graphic>(Inactive::Include)) {
        graphic->ListNewPictures(pictures);
    }
    ASSERT_FALSE(pictures.empty());
    std::vector<Texture*> besides{Resources::Load<Sprite>("UI/Sprites/button_gray")->texture.Get(),
                                  Resources::Load<Sprite>("Textures/IconSuperShark")->texture.Get()};
    const Handle<CurrencyManager> currencies = CurrencyManager::Instance();
    ASSERT_TRUE(currencies);
    for (const Handle<Graphic>& graphic : currencies->GetComponentsInChildren<Graphic>(Inactive::Include)) {
        graphic->ListNewPictures(besides);
    }
    ASSERT_GT(besides.size(), 2u);
    std::ranges::copy(besides, std::back_inserter(pictures));
    for (const Texture* picture : pictures) EXPECT_FALSE(picture->WaitsForPainting()) << picture->Name();
    // The shark's progress panel shows the run's shark, in a picture painted from its model on a worker.
    const Ref<Sprite> shark = MENUS::LoadInGameSharkIcon(SharkStats::OfRoot()->currentShark);
    ASSERT_TRUE(shark && shark->texture);
    EXPECT_FALSE(shark->texture->IsUnpainted()) << shark->texture->Name();
}

// The sprites in the sea, such as the portals' whirls, which the shark may meet in its first seconds, are painted while
// the run loads, rather than by the draw that first shows them.
TEST_F(RunScenario, TheSeasSpritesArePaintedWhileTheRunIsLoaded) {
    RunFrames(30);  // the loading screen's last frames, which hand the pictures to the background to paint
    Workers::FinishBackground();
    std::vector<std::string> unpainted;
    for (const char* path : {"World/Pictures/Whirl", "World/Pictures/Wormhole"}) {
        const Ref<Sprite> sprite = Resources::Load<Sprite>(path);
        ASSERT_TRUE(sprite && sprite->texture) << path;
        if (sprite->texture->IsUnpainted()) unpainted.emplace_back(path);
    }
    EXPECT_EQ(unpainted, std::vector<std::string>{});
}
