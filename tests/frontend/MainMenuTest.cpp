/*
 * Plays the game through its main menu by taps, drags and direct calls, then compares the menu,
 * the carousel and the sharks' records. Apart from the last test, which wakes a menu with no game
 * behind it, each test creates a Game first and moves it to the title or the main menu. Records
 * are reached through the root SharkStats, so a change made there shows in the menu's later
 * behaviour. Scrolls, changes of form and popups take time, so game time has to run between an
 * action and its check. The level-up panel, the credits and the statistics are tested here too.
 */
#include "analytics/facade/AnalyticsEnums.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "engine/core/Application.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utilities/UtilScene.h"
#include "frontend/carousel/SharkNavigatorSlot.h"
#include "frontend/carousel/UIMenu_Main_SharkNavigator.h"
#include "frontend/carousel/UIMenu_Main_SharkProgress.h"
#include "frontend/loaders/SharkIconsLoader.h"
#include "frontend/mainmenu/UIMenu_Main.h"
#include "frontend/sharks/Menu_Shark.h"
#include "frontend/sharks/SharksCarouselManager.h"
#include "liveops/battlepass/BattlePassManager.h"
#include "offers/discounts/SharkDiscountsManager.h"
#include "regional/store/SettingConfigManager.h"
#include "run/state/GameStats.h"
#include "save/PersistenceManager.h"
#include "shop/buying/BuyingProgress.h"
#include "support/Game.h"
#include "support/ProgressLines.h"
#include "ui/framework/GUIRoot.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/PopupManager.h"

namespace {

using enum SharkType;
// Seconds of game time for the carousel to turn and come to rest; a check made sooner could read a
// camera still moving.
constexpr double kScrollAndSettle = 0.7;

Ref<SharkRecord> Record(SharkType shark) { return SharkStats::OfRoot()->GetStats(shark); }
Handle<SharksCarouselManager> Carousel() { return SharksCarouselManager::Instance(); }
Handle<UIMenu_Main> Menu() { return UIMenu_Main::Current(); }
bool IsShown(std::string_view name) { return static_cast<bool>(UiInput::Find(name)); }

// Clears both locks directly in the record, so ownership costs no currency and opens no popup.
void Own(SharkType shark) { Record(shark)->m_progress.buyLocked = Record(shark)->m_progress.playLocked = false; }

// Gives an iterator into basicTypes so that callers can step back with std::prev to the shark
// before it. That needs a secret shark to exist and not to stand first.
auto FirstSecretShark() {
    return std::ranges::find_if(SharkStats::basicTypes(),
                                [](SharkType shark) { return Record(shark)->isSecretShark(); });
}

// Slots are named by the navigator's index, which is looked up at each tap. The two forms of a
// shark have slots of their own, so this is not the carousel's index.
void TapSlotOf(SharkType shark) {
    UiInput::Tap("Slot_" + std::to_string(Menu()->m_sharkNavigator->GetSharkIndex(shark)));
    RunSeconds(kScrollAndSettle);
}

}  // namespace

TEST(MainMenu, OffersWhatFitsEachShark) {
    Game game;
    game.GoToTitle();
    game.Screenshot("title");
    // At the title the carousel holds a single shark; one that it lacks has index -1.
    EXPECT_EQ(Carousel()->GetSharksCount(), 1);
    EXPECT_EQ(Carousel()->GetSharkIndex(mako), -1);
    game.GoToMainMenu();
    game.Screenshot("main-menu");
    EXPECT_EQ(Carousel()->GetSharksCount(), 28);
    Own(ice);

    struct Case {
        // One row of the table: the shark and whether each button is shown. No previous button
        // marks the first shark of the carousel, no next button the last.
        SharkType shark;
        bool play, equip, buy, previous, next;
    };
    // Reef is owned from the start and ice was made owned above, so these two can be played and
    // are not for sale; the other three are locked and show the gem price.
    for (const Case& expected : {Case{mako, false, false, true, true, true},
                                 {reef, true, true, false, false, true},
                                 {ice, true, false, false, true, true},
                                 {viking, false, false, true, true, true},
                                 {hyppocampus, false, false, true, true, false}}) {
        SCOPED_TRACE(EnumName(expected.shark));
        TapSlotOf(expected.shark);
        game.Screenshot("menu-" + EnumName(expected.shark));
        EXPECT_EQ(Menu()->CurrentShark, expected.shark);
        EXPECT_EQ(IsShown("BtnPlay"), expected.play);
        EXPECT_EQ(IsShown("BtnEquip"), expected.equip);
        EXPECT_EQ(IsShown("BtnBuyGems"), expected.buy);
        EXPECT_EQ(IsShown("BtnPreviousShark"), expected.previous);
        EXPECT_EQ(IsShown("BtnNextShark"), expected.next);
        // The camera must have come to rest on the shark's own model, not merely have selected it.
        EXPECT_NEAR(Carousel()->m_sharksCamTransform->Position().x,
                    Carousel()->GetMenuShark(expected.shark)->GetTransform()->Position().x, 0.01);
    }
}

TEST(MainMenu, KeepsItsButtonsInReachOnAnyScreen) {
    Game game;
    game.GoToMainMenu();
    // Width to height is about 2.37, 1.33 and 1.78, so the layout is tried wide, narrow and in
    // between.
    for (const auto [width, height] : {std::pair{2560, 1080}, {1024, 768}, {1280, 720}}) {
        SCOPED_TRACE(width);
        Screen::Resize(width, height);
        RunSeconds(1);
        game.Screenshot("main-menu-" + std::to_string(width));
        for (const char* button : {"BtnPlay", "BtnEquip", "BtnUpgrade", "BtnNextShark", "BtnOptions", "Slot_25"}) {
            EXPECT_TRUE(UiInput::CanReach(button)) << button;
        }
    }
}

TEST(MainMenu, ScrollsBySwipeAndByDraggingTheSelector) {
    Game game({.device = standins::DeviceKind::Phone});
    game.GoToMainMenu();
    const auto drag = [](Vector2 from, Vector2 to, int frames) {
        UiInput::Drag(from, to, frames, UiInput::With::Finger);
        RunSeconds(kScrollAndSettle);
    };
    // A drag to the right asks for the previous shark. Reef is the first, so the carousel has to
    // fall back to it; the same drag reversed moves on by one.
    drag({500, 380}, {800, 380}, 5);
    EXPECT_EQ(Menu()->CurrentShark, reef) << "there is nothing before the first shark";
    drag({800, 380}, {500, 380}, 5);
    EXPECT_EQ(Menu()->CurrentShark, mako);

    // The finger lifts 12 units to the right of the slot's centre, so the selector has to close
    // that gap itself to pass the half-unit check below.
    drag(UiInput::CenterOf("Selector"), UiInput::CenterOf("Slot_4") + Vector2(12, 0), 30);
    EXPECT_EQ(Menu()->CurrentShark, tiger);
    EXPECT_NEAR(UiInput::CenterOf("Selector").x, UiInput::CenterOf("Slot_4").x, 0.5);
    // Slots 2 and 3 are the two forms of the hammerhead, which share one place in the carousel.
    // The tiger therefore has slot 4 but carousel index 3, and its place along x is 150.
    EXPECT_NEAR(Carousel()->m_sharksCamTransform->Position().x, 150, 0.01);
    EXPECT_TRUE(IsShown("BtnBuyGems"));
}

TEST(MainMenu, ASharkThatIsSwitchedOffIsNotLoaded) {
    AllowTheFirstChargeQueue();
    Game game;
    game.GoToMainMenu();
    game.StartRun();
    game.EndRun();
    // Turned off between two openings of the menu, so the carousel of the second has to leave the
    // shark out.
    SettingConfigManager::Instance()->hyppocampusSwitch = false;
    game.GoToMainMenu();
    EXPECT_EQ(Carousel()->GetSharkIndex(hyppocampus), -1);
    // Inactive models are counted as well: a shark that was loaded and merely hidden would make 28
    // again.
    EXPECT_EQ(Carousel()->GetComponentsInChildren<Menu_Shark>(Inactive::Include).size(), 27u);
}

TEST(MainMenu, ALockedSharkExplainsItselfAndLeadsBack) {
    Game game;
    game.GoToMainMenu();
    // Coins are plentiful, so a refusal below cannot come from the price.
    SharkStats::OfRoot()->Currency = 1'000'000;
    BuyingProgress::m_dontAskConfirmBuy = true;
    TapSlotOf(mako);
    game.Tap("BtnBuyCoins");
    RunSeconds(1);
    game.Screenshot("unlock-tip");
    // Accepting the tip turns the carousel back from the mako to the reef shark, the one before
    // it.
    PopupManager::Instance()->GetCurrentPopup()->Close(ECloseAction::AcceptButton);
    RunSeconds(1.5);
    EXPECT_EQ(Menu()->CurrentShark, reef);

    TapSlotOf(horror);
    game.Tap("BtnBuyCoins");
    RunSeconds(0.5);
    EXPECT_TRUE(PopupManager::Instance()->m_notification) << "it asks for a high score";
    // Neither refused purchase may take coins or hand over a shark; the one owned is still the
    // reef shark.
    EXPECT_EQ(SharkStats::OfRoot()->Currency, 1'000'000);
    EXPECT_EQ(SharkStats::OfRoot()->GetOwnedSharksCount(), 1);
}

TEST(MainMenu, EvolvingKeepsTheHigherLevelsAndTurningBackCapsThem) {
    Game game;
    game.GoToMainMenu();
    Own(hammerhead);
    // References into the live records, so the levels read after each change of form are the ones
    // the menu wrote.
    SharkProgress& basic = Record(hammerhead)->m_progress;
    SharkProgress& evolved = Record(hammerheadEvolved)->m_progress;
    // Each form is ahead in something: the basic one in bite with 3, the evolved one in speed with
    // 8. Evolving must keep the higher value of each.
    basic.sizeLevel = 2;
    basic.currentLevelGrowth = 0.5f;
    basic.biteLevel = 3;
    evolved.speedLevel = 8;
    TapSlotOf(hammerhead);

    Menu()->EvolveShark(hammerhead, /*isBuying=*/true);
    EXPECT_TRUE(Menu()->IsMenuTouchBlocked());
    RunSeconds(1.5);
    const std::vector<float>& perLevel = Record(hammerheadEvolved)->growthPerLevel();
    EXPECT_EQ(Menu()->CurrentShark, hammerheadEvolved);
    // The evolved form takes over the basic one's place in the carousel, hence the same index 2,
    // while in the selector the shown slot changes from 2 to 3.
    EXPECT_EQ(Carousel()->GetSharkIndex(hammerheadEvolved), 2);
    EXPECT_FALSE(Carousel()->GetMenuShark(hammerhead));
    EXPECT_TRUE(IsShown("Slot_3") && !IsShown("Slot_2"));
    EXPECT_EQ(evolved.biteLevel, 3);
    EXPECT_EQ(evolved.speedLevel, 8);
    // Size level 2 with 0.5 of the current level means the first level's growth in full plus half
    // of the second's.
    EXPECT_FLOAT_EQ(evolved.growth(), perLevel[0] + perLevel[1] / 2);

    game.Tap("BtnEvolvedLook");
    RunSeconds(1.5);
    EXPECT_EQ(Menu()->CurrentShark, hammerhead);
    // Speed 8 was reached in the evolved form; the basic form stops at 5, so that is what it gets
    // on turning back.
    EXPECT_EQ(basic.speedLevel, 5);
    EXPECT_TRUE(IsShown("Slot_2") && !IsShown("Slot_3"));
}

TEST(MainMenu, TwoChangesOfFormAtOnceBothEnd) {
    Game game;
    game.GoToMainMenu();
    for (const SharkType shark : {hammerhead, hammerheadEvolved, tiger, tigerEvolved}) Own(shark);
    // As an evolution put on at the opening and a shark chosen in its evolved form by the test agent meet.
    Menu()->EvolveShark(hammerhead, false);
    // No frame runs between the two calls, so the second change starts while the first is under
    // way. If either never ended, mIsSharkEvolving would still be set after the two seconds.
    Menu()->EvolveShark(tiger, false);
    RunSeconds(2);
    EXPECT_TRUE(Record(hammerhead)->IsEvolved);
    EXPECT_TRUE(Record(tiger)->IsEvolved);
    EXPECT_FALSE(Menu()->mIsSharkEvolving);
}

TEST(MainMenu, AChangeOfFormCutShortByAScreenThatHidesTheMenuEndsWhenTheMenuComesBack) {
    Game game;
    game.GoToMainMenu();
    Own(hammerhead);
    Own(hammerheadEvolved);
    TapSlotOf(hammerhead);
    ASSERT_TRUE(BattlePassManager::Instance()->IsActive());
    // The same button works both ways: the first pass evolves the hammerhead, the second turns it
    // back, and each is interrupted.
    for (const SharkType after : {hammerheadEvolved, hammerhead}) {
        SCOPED_TRACE(EnumName(after));
        game.Tap("BtnEvolvedLook");
        // Short enough to stop in the middle of the change, which the assertion confirms before
        // the menu is hidden.
        RunSeconds(0.2);
        ASSERT_TRUE(Menu()->mIsSharkEvolving);
        // The season pass's rewards take the whole window and hide the menu behind them.
        BattlePassManager::Instance()->OpenPopupBattlePass(TarvoAnalytics::EBattlePassPopupSource::mainMenu);
        // Longer than a change of form is given elsewhere, so the change cannot merely be resuming
        // a little late: it has to survive the menu being inactive.
        RunSeconds(2);
        ASSERT_FALSE(Menu()->GetGameObject()->ActiveSelf());
        PopupManager::Instance()->GetCurrentPopup()->Close(ECloseAction::PopupXButton);
        RunSeconds(1.5);
        EXPECT_FALSE(Menu()->mIsSharkEvolving) << "the change of form ended";
        EXPECT_EQ(Menu()->CurrentShark, after);
        EXPECT_EQ(Record(hammerhead)->IsEvolved, after == hammerheadEvolved);
        EXPECT_EQ(Carousel()->GetSharkIndex(after), 2) << "the carousel shows the new form";
    }
    TapSlotOf(reef);
    EXPECT_EQ(Menu()->CurrentShark, reef) << "the menu takes input again";
}

/// A player who comes back with the hammerhead's evolution owned, having last played the reef shark: the menu evolves
/// the hammerhead as it opens and turns to it, and is rebuilt while the evolution plays, as the screens that open at
/// the start do.
TEST(MainMenu, AMenuRebuiltWhileItsSharkEvolvesShowsTheEvolvedShark) {
    Game game;
    game.GoToMainMenu();
    Own(hammerhead);
    Own(hammerheadEvolved);
    // Both forms became owned after the first menu had opened, so it is this opening that starts
    // the evolution.
    MenuManager::Instance()->backMain(SharkType::none);
    RunSeconds(0.3);
    ASSERT_TRUE(Menu()->mIsSharkEvolving) << "the evolution as the menu opens";
    ASSERT_TRUE(Record(hammerhead)->IsEvolved);
    // Opens the menu again in mid-evolution. Menu() is asked afresh in each check, since a handle
    // kept from before could refer to the menu that was replaced.
    MenuManager::Instance()->backMain(SharkType::none);
    RunSeconds(2);
    EXPECT_TRUE(Record(hammerhead)->IsEvolved);
    // Three records of the current shark have to agree after the rebuild: the menu's, the
    // carousel's active shark and the model standing at index 2.
    EXPECT_EQ(Menu()->CurrentShark, hammerheadEvolved);
    EXPECT_EQ(Carousel()->ActiveShark, hammerheadEvolved);
    EXPECT_EQ(Carousel()->GetSharkIndex(hammerheadEvolved), 2) << "the carousel shows the evolved form";
    EXPECT_FALSE(Menu()->mIsSharkEvolving);
}

TEST(MainMenu, RevealsASecretSharkOnceThePreviousOneIsOwned) {
    AllowTheFirstChargeQueue();
    Game game;
    game.GoToMainMenu();
    const auto secret = FirstSecretShark();
    ASSERT_NE(secret, SharkStats::basicTypes().end());
    game.StartRun();
    game.EndRun();
    // Owning the shark just before the secret one is what earns the reveal. It is done after the
    // run, so the next opening of the menu is the first to notice.
    Own(*std::prev(secret));
    ASSERT_EQ(Record(*secret)->m_lastVisibility, SecretSharkVisibility::siluette);
    game.GoToMainMenu();
    RunSeconds(2);
    EXPECT_EQ(Menu()->CurrentShark, *secret);
    EXPECT_EQ(Record(*secret)->m_lastVisibility, SecretSharkVisibility::shark);
    TapSlotOf(reef);
    EXPECT_EQ(Menu()->CurrentShark, reef) << "the menu takes input again";
}

TEST(MainMenu, ARunStartedAsTheRevealBeginsLeavesTheScreensTouchableAndTheRevealForLater) {
    AllowTheFirstChargeQueue();
    Game game;
    game.GoToMainMenu();
    const auto secret = FirstSecretShark();
    ASSERT_NE(secret, SharkStats::basicTypes().end());
    Own(*std::prev(secret));
    // As the event modes start their runs: the main menu is opened and its Play pressed at once.
    MenuManager::Instance()->OpenMainMenu(SharkType::none);
    ASSERT_FALSE(GUIRoot::Instance()->InteractableUI()) << "the reveal holds the menu still";
    // Called directly because the interface is not taking input at this point, so a tap would not
    // get through.
    Menu()->OnButton_Play(false);
    game.WaitUntil("the run", [] { return Rozu::_FlowManager->State == Game::State::InGame; });
    RunSeconds(1);
    EXPECT_TRUE(GUIRoot::Instance()->InteractableUI()) << "the screens of the run take input";
    // The record changes only once the reveal has been played. Marked as shown here, the shark
    // would lose its reveal at the next opening.
    EXPECT_EQ(Record(*secret)->m_lastVisibility, SecretSharkVisibility::siluette) << "not yet shown";

    game.EndRun();
    game.GoToMainMenu();
    RunSeconds(2);
    EXPECT_EQ(Menu()->CurrentShark, *secret) << "the reveal is played at the next opening";
    EXPECT_EQ(Record(*secret)->m_lastVisibility, SecretSharkVisibility::shark);
    EXPECT_TRUE(GUIRoot::Instance()->InteractableUI());
}

// A launch's first main menu draws a promotion a moment after it opens, and then opens the queued popups, as do the
// popups that a menu shows while it stands idle: while the carousel still turns to a secret shark that the player
// earned before the launch, the menu must stay held.
TEST(MainMenu, ARevealAtTheFirstMenuOfALaunchHoldsTheMenuStillUntilItEnds) {
    Game::Session([] {
        Game game;
        game.GoToMainMenu();
        game.StartRun();
        // Owned during the run, so no main menu has yet had the chance to reveal the shark.
        Own(*std::prev(FirstSecretShark()));
        game.EndRun();
        // The save has to finish before the session is killed, or the next launch would not know
        // of the new ownership.
        const Task<> saving = Rozu::PersistenceManager()->SaveNow(false);
        game.WaitUntil("the save", [&] { return saving.IsFinished(); });
        Game::Kill();  // before the main menu shows the shark: its reveal waits for the next launch
    });
    Game game;
    game.GoToTitle();
    game.Tap("BtnPlay");
    // Menu() is tested first because there may be no menu yet while the title gives way.
    game.WaitUntil("the reveal", [] { return Menu() && Menu()->IsRevealingSecretShark(); });
    int framesHeld = 0;
    // Goes one frame at a time, so that even a single frame that takes input fails, and the
    // message says which one.
    for (; Menu()->IsRevealingSecretShark(); ++framesHeld) {
        ASSERT_FALSE(GUIRoot::Instance()->InteractableUI()) << "after " << framesHeld << " frames of the reveal";
        RunFrames(1);
    }
    // Keeps the loop from passing emptily, had the reveal ended almost as soon as it was seen.
    EXPECT_GT(framesHeld, 30);
    EXPECT_EQ(Menu()->CurrentShark, *FirstSecretShark());
    EXPECT_EQ(Record(*FirstSecretShark())->m_lastVisibility, SecretSharkVisibility::shark);
    EXPECT_TRUE(GUIRoot::Instance()->InteractableUI());
    RunSeconds(1);
    // The promotion may show as a regional popup or as a menu of another type; either counts.
    EXPECT_TRUE(Game::OpenRegionalPopup() || MenuManager::Instance()->CurrentMenuType != EMenuType::Main)
        << "the promotion comes once the reveal is over";
}

TEST(MainMenu, TheQuitDialogQuitsOnlyWhenAccepted) {
    Game game;
    game.GoToMainMenu();
    // Cancel goes first: once the quit has been requested, a later check could not tell a fresh
    // request from the earlier one.
    for (const ECloseAction answer : {ECloseAction::CancelButton, ECloseAction::AcceptButton}) {
        UIMenu_Main::ShowQuitDialog();
        RunSeconds(kScrollAndSettle);
        PopupManager::Instance()->GetCurrentPopup()->Close(answer);
        // RunUntil reports whether the request came within a second, so after Cancel that whole
        // second has to pass without one.
        EXPECT_EQ(RunUntil(Application::IsQuitRequested, 1), answer == ECloseAction::AcceptButton);
    }
}

TEST(SharkProgress, TheLevelUpAlwaysEnds) {
    Game game;
    game.GoToMainMenu();
    const Handle<UIMenu_Main_SharkProgress> panel = Menu()->SharkProgress();
    struct Case {
        // Growth before and after, and how long the animation runs. Zero seconds stands for no
        // growth or for a loss, where it must end at once instead of waiting for a rise.
        float before, after;
        double seconds;
    };
    for (const auto [before, after, seconds] :
         {Case{0, 0, 0}, {0.1f, 0.35f, 2.5}, {0.013f, 0.7f, 6.87}, {0.5f, 0.4f, 0}}) {
        SCOPED_TRACE(after);
        // The record already holds the new growth when the panel starts; only the old value is
        // handed over.
        Record(reef)->GrowTo(after);
        panel->PlayLevelUp(before);
        if (seconds > 0) {
            // Brackets the end by a tenth of a second on each side: for 2.5 seconds the panel must
            // still be playing at 2.4 and be done at 2.6.
            RunSeconds(seconds - 0.1);
            EXPECT_FALSE(panel->AnimFinished);
        }
        RunSeconds(0.2);
        EXPECT_TRUE(panel->AnimFinished && !panel->PlayingLevelUp);
    }
}

TEST(Credits, RollAfterASecondAndTheRecordsAreFilledIn) {
    Game game;
    game.GoToTitle();
    // Set before the statistics screen is opened, so that its rows have these values to show.
    Rozu::_Instance->_GameStats->SetStat(GameStats::StatsType::highestScore, 12345);
    Rozu::_Instance->_GameStats->SetStat(GameStats::StatsType::bestSurvivalTime, 187);
    Rozu::_Instance->_GameStats->SetStat(GameStats::StatsType::totalTime, 3725);
    const auto open = [](const char* path) {
        return GUIRoot::Instance()->instantiateOnMenuLayer(Resources::Load<GameObject>(path));
    };
    const Handle<GameObject> records = open("UIPrefabs/Nested/Nested_statistics");
    const Handle<GameObject> credits = open("UIPrefabs/Nested/Nested_credits");
    const Handle<RectTransform> roll = RectTransform::Require(*Util::FindSubObject(credits, "Content"));

    // Still at rest after 0.9 seconds. By 3 seconds it has rolled for about two, so 93 units mean
    // roughly 46 a second, with 10 units allowed either way.
    RunSeconds(0.9);
    EXPECT_EQ(roll->AnchoredPosition().y, 0);
    RunSeconds(2.1);
    EXPECT_NEAR(roll->AnchoredPosition().y, 93, 10);

    const auto amountOf = [&](const char* row) {
        return Util::FindSubObject<Label>(Util::FindSubObject(records, row), "Amount")->GetText();
    };
    // 187 seconds are 3 minutes and 7 seconds; 3725 are 1 hour, 2 minutes and 5 seconds, and the
    // hours appear as a third group.
    EXPECT_EQ(amountOf("HighestScore"), "12,345");
    EXPECT_EQ(amountOf("BestTime"), "03:07");
    EXPECT_EQ(amountOf("TotalTime"), "01:02:05");
}

TEST(MainMenu, ACoinOnlyDiscountKeepsTheCatalogueGemPrice) {
    Game game;
    game.GoToMainMenu();
    // This local hides the enumerator of the same name, so the shark is spelled SharkType::mako in
    // the rest of the test.
    const Ref<SharkRecord> mako = Record(SharkType::mako);
    mako->m_progress.buyLocked = true;
    ASSERT_TRUE(SharkDiscountsManager::Instance()->AddSharkDiscount(
        SharkType::mako, DateTime::Now() + TimeSpan::FromDays(3), std::string("coins only"), -1, -1, 0, false, 0, 0.25f,
        false, false));
    RunSeconds(0.6);
    game.AnswerPopups();  // the discount announces itself
    TapSlotOf(SharkType::mako);
    ASSERT_EQ(Menu()->CurrentShark, SharkType::mako);
    const auto text = [](std::string_view button, std::string_view path) {
        return Util::FindSubObject<Label>(UiInput::Find(button), path)->GetText();
    };
    // The gem button shows the same figure as its old price. The check against "0" is needed
    // because two labels both reading zero would also be equal.
    EXPECT_EQ(text("BtnBuyGems", "Text"), text("BtnBuyGems", "OldPrice"));
    EXPECT_NE(text("BtnBuyGems", "Text"), "0");
    EXPECT_NE(text("BtnBuyCoins", "Text"), text("BtnBuyCoins", "OldPrice"));
}

TEST(MainMenu, AMenuWhoseWakingFailedIsDestroyedWithoutHarm) {
    // With none of the game's managers made, the menu's waking stops before its regional widgets come.
    AllowError("An empty or expired reference");
    const Handle<GameObject> menu = Instantiate(Resources::Load<GameObject>("UIPrefabs/Menus/Menu_main"));
    RunFrames(2);
    // Tearing down has to cope with members that the interrupted waking never filled.
    DestroyImmediate(menu);
    EXPECT_FALSE(menu);
}
