/*
 * Drives the popup that sells power-ups before a run, and checks what its purchases do in the run
 * that follows. The scenarios bring a game to the fourth press of play, find a row by its
 * transaction key, tap it, continue into the run, and then read the abilities on the player, the
 * shield bar and the in-game icons. The helpers look up the popup, the player and the bar afresh
 * through singletons, so they need a live Game on the right screen. Balances are compared before
 * and after, so that a wrong or repeated charge shows.
 */
#include <gtest/gtest.h>

#include "analytics/facade/AnalyticsContext.h"
#include "app/boot/App.h"
#include "app/boot/Rozu.h"
#include "app/catalog/SharkStats.h"
#include "app/progress/BizLogic.h"
#include "engine/input/InjectInput.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "frontend/powerups/Popup_PowerUps.h"
#include "frontend/powerups/PowerUpView.h"
#include "frontend/powerups/PowerUpViewInGame.h"
#include "run/eating/Edible.h"
#include "run/player/Player.h"
#include "run/spawning/SpawnerManager.h"
#include "run/state/GameLogic.h"
#include "sharks/equipment/LaserHat.h"
#include "sharks/powerups/PowerUpAbilityAura.h"
#include "sharks/powerups/PowerUpAbilityShield.h"
#include "sharks/powerups/PowerUpsManager.h"
#include "shop/currency/ECurrencyType.h"
#include "shop/inventory/InventoryManager.h"
#include "standins/operator/Videos.h"
#include "support/Game.h"
#include "support/Newcomer.h"
#include "support/ProgressLines.h"
#include "support/Testing.h"
#include "ui/framework/PopupManager.h"
#include "ui/hud/UIHud.h"
#include "ui/hud/UIHudManager.h"
#include "ui/widgets/UIFillBar.h"

namespace {

// Long enough for a tap to take effect, yet the shield scenario needs it to stay under the 0.8 s
// for which a bought row keeps its buy button: a larger value breaks the check that the button is
// still there.
constexpr int kSettleFrames = 45;

int Coins() { return SharkStats::OfRoot()->Currency; }
// The waits use this both ways: a filled handle means that the popup has come, an empty one that
// it has gone.
Handle<Popup_PowerUps> PowerUps() { return PopupManager::Instance()->GetCurrentPopup<Popup_PowerUps>(); }
// Dereferences the player without a check, so call it only once there is one.
Tarvo::Player& Shark() { return *GameLogic::player(); }

void Tap(const Handle<GameObject>& target) {
    UiInput::Tap(target);
    RunFrames(kSettleFrames);
}

/// A new player's fourth run, as far as the power-ups offered before it, with so many coins to spend.
void ReachThePowerUps(Game& game, int coins) {
    game.GoToMainMenu();  // a new player is credited with two runs
    game.StartRun();
    game.EndRun();
    game.GoToMainMenu();
    // Two credited runs and the one just played make 3, so the next press of play is the fourth.
    EXPECT_EQ(TarvoAnalytics::m_GameLoopDone, 3);
    // Set after the run, so that whatever the run earned is overwritten and the scenarios can
    // compare exact balances.
    SharkStats::OfRoot()->SetCurrency(coins, ECurrencyType::Coins);
    game.Tap("BtnPlay");
    // The popup can be there before it is Running; waiting for both keeps the scenarios from
    // tapping rows while it is still opening.
    game.WaitUntil("the power-ups", [] { return PowerUps() && PowerUps()->m_state == UIPopup::EState::Running; });
    RunFrames(kSettleFrames);
}

// Goes by the transaction key, so the order of the rows does not matter. A missing row throws
// here, with its key in the message, instead of failing later on an empty handle. The popup must
// be open, since its handle is dereferenced unchecked.
Handle<PowerUpView> RowSelling(std::string_view transaction) {
    for (const Handle<PowerUpView>& row : PowerUps()->rows()) {
        if (row->GetPowerUpTransaction()->m_transactionKey == transaction) return row;
    }
    throw StateError("No row sells " + std::string(transaction));
}

void Continue(Game& game) {
    game.Tap("BtnContinue");
    // Both conditions matter: the callers read the player's abilities and the HUD next, which is
    // of use only once the popup is gone and the run is no longer paused.
    game.WaitUntil("the run", [] { return !PowerUps() && !App::paused(); });
    RunFrames(kSettleFrames);
}

// Without a shield the bar is hidden rather than missing, so the scenarios test whether it is
// active and not whether it exists.
UIFillBarSlider& ShieldBar() { return *UIHudManager::Instance()->m_hud->m_shield; }

std::vector<Handle<PowerUpViewInGame>> Icons() { return FindComponents<PowerUpViewInGame>(); }

TEST(PowerUpScenario, AShieldBoughtBeforeTheFourthRunTakesTheBitesTillItBreaksAndLastsOneRun) {
    AllowTheFirstChargeQueue();
    Game game;
    ReachThePowerUps(game, 1000);
    const Handle<Popup_PowerUps> popup = PowerUps();
    ASSERT_EQ(popup->rows().size(), 4u);  // three for coins or gems, one for an advert
    EXPECT_EQ(popup->m_powerUpsCountLabel->GetText(), "0/4");
    game.Screenshot("power-ups");

    // The shield costs 150 of the 1000 coins, which leaves 850. Buying also selects the row, and
    // it is the selection that moves the counter from 0/4 to 1/4.
    const Handle<PowerUpView> shield = RowSelling("T_Shield_Coins");
    Tap(shield->m_buttonBuy);
    EXPECT_EQ(Coins(), 1000 - 150);
    EXPECT_TRUE(shield->IsBought && shield->IsSelected);
    EXPECT_EQ(shield->m_tick->LocalScale(), Vector3(1));
    EXPECT_EQ(popup->m_powerUpsCountLabel->GetText(), "1/4");
    // Tap has already run its settling frames, but the 0.8 s are not over; the next 0.2 s carry
    // the time past them.
    EXPECT_TRUE(shield->m_buttonBuy->ActiveSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(shield->m_buttonBuy->ActiveSelf());  // gone 0.8 s after the purchase
    game.Screenshot("power-ups-bought");

    // The key stays down for two frames, so that the press is seen before the release.
    InjectInput::KeyDown(Key::Escape);
    RunFrames(2);
    InjectInput::KeyUp(Key::Escape);
    RunFrames(kSettleFrames);
    EXPECT_EQ(PowerUps(), popup);  // the back key would lose the paid shield

    Continue(game);
    const auto guard = Shark().GetComponent<PowerUpAbilityShield>();
    ASSERT_TRUE(guard);
    EXPECT_EQ(PowerUpsManager::Instance()->PowerUpsSelected, 1);
    ASSERT_EQ(Icons().size(), 1u);
    // The shield works from the start of the run, so its icon glows at once, unlike the aura's in
    // the next scenario.
    EXPECT_TRUE(Icons().front()->m_glow->ActiveInHierarchy());
    EXPECT_TRUE(ShieldBar().GetGameObject()->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(ShieldBar().Value(), 150);
    game.Screenshot("shield-on");

    // A known health makes it possible to tell what the shield absorbs from what reaches the
    // player.
    Shark().SetHealthPower(80);
    // The shield takes the whole bite: the bar falls from 150 to 90 and health stays at 80, give
    // or take 1 for what the two frames change by themselves.
    Shark().OnAttackDamage(60, nullptr, Tarvo::Player::DamageBlood::none, true);
    RunFrames(2);
    EXPECT_FLOAT_EQ(ShieldBar().Value(), 90);
    EXPECT_NEAR(Shark().healthPower(), 80, 1);
    // 100 against the 90 left breaks the shield. The 10 beyond it would bring health from 80 to
    // about 70, so a value under 75 shows that the excess reaches the player; a shield that
    // swallowed the whole bite would leave it near 80.
    Shark().OnAttackDamage(100, nullptr, Tarvo::Player::DamageBlood::none, true);
    RunFrames(2);
    EXPECT_FALSE(ShieldBar().GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(Icons().empty());
    EXPECT_LT(Shark().healthPower(), 75);

    // A second run without a new purchase shows that neither the ability nor its bar carries over.
    game.EndRun();
    game.StartRun();
    EXPECT_FALSE(Shark().GetComponent<PowerUpAbilityShield>());
    EXPECT_FALSE(ShieldBar().GetGameObject()->ActiveInHierarchy());
}

// Buys two power-ups of different kinds, one for coins and one for gems. The hat is on the shark
// from the start of the run, while the aura is present but idle until a gold rush begins, and
// stops when that ends.
TEST(PowerUpScenario, TheLaserHatIsLentForTheRunAndAFireAuraBurnsThroughTheNextGoldRush) {
    AllowTheFirstChargeQueue();
    Game game;
    ReachThePowerUps(game, 1000);
    SharkStats::OfRoot()->SetCurrency(5, ECurrencyType::Gems);
    Tap(RowSelling("T_LaserHat_Coins")->m_buttonBuy);
    Tap(RowSelling("T_FireAura_Gems")->m_buttonBuy);
    // The aura costs 2 of the 5 gems.
    EXPECT_EQ(SharkStats::OfRoot()->PremiumCurrency, 3);
    EXPECT_EQ(PowerUps()->m_powerUpsCountLabel->GetText(), "2/4");
    Continue(game);

    EXPECT_TRUE(Shark().GetComponentInChildren<LaserHat>());
    EXPECT_TRUE(Shark().m_hasLaserHat);
    // The shark wears the hat, but the inventory must not count it as bought, or the player would
    // keep it after the run.
    EXPECT_FALSE(Rozu::_Instance->_InventoryManager->HasBoughtItem("Laser Hat"));
    const auto aura = Shark().GetComponent<PowerUpAbilityAura>();
    ASSERT_TRUE(aura);
    const Handle<PowerUpViewInGame> auraIcon = aura->m_viewInGame;
    ASSERT_TRUE(auraIcon);
    // The glow tells that an ability is at work, not merely that it was chosen, so it stays dark
    // before the gold rush.
    EXPECT_FALSE(auraIcon->m_glow->ActiveInHierarchy());

    // The fish is placed 1.5 units from the shark, so that the aura has something within reach to
    // burn.
    const Vector3 near = Shark().position() + Vector3(0, 1.5f, 0);
    const auto fish =
        SpawnerManager::Spawn(Resources::Load<GameObject>("Prefabs/Creatures/PF_ClownFish"), nullptr, near, kIdentity)
            ->GetComponent<Edible>();
    Shark().IsGoldRush = true;
    // The handles are captured by reference and polled each time, for up to 3 seconds; the aura
    // need not start in the very frame in which the flag is set.
    EXPECT_TRUE(RunUntil([&] { return aura->m_isPlaying; }, 3));
    EXPECT_TRUE(auraIcon->m_glow->ActiveInHierarchy());
    // A burnt fish may be destroyed between two polls, so an empty handle counts as success and is
    // tested before the fields are read.
    EXPECT_TRUE(RunUntil([&] { return !fish || fish->m_ignited || fish->isDying(); }, 1));
    game.Screenshot("fire-aura-hat");
    Shark().IsGoldRush = false;
    EXPECT_TRUE(RunUntil([&] { return !aura->m_isPlaying; }, 1));
    EXPECT_FALSE(auraIcon->m_glow->ActiveInHierarchy());

    game.EndRun();
    game.StartRun();
    EXPECT_FALSE(Shark().GetComponentInChildren<LaserHat>());
    EXPECT_FALSE(Shark().GetComponent<PowerUpAbilityAura>());
}

TEST(PowerUpScenario, ARowThePlayerCannotPayForOffersTheTopUpAndDeclinedBuysNothing) {
    AllowTheFirstChargeQueue();
    Game game;
    // 100 coins fall short of the shield's 150, so the tap below must lead to the top-up and not
    // to a purchase.
    ReachThePowerUps(game, 100);
    const Handle<PowerUpView> shield = RowSelling("T_Shield_Coins");
    Tap(shield->m_buttonBuy);
    // The store opens once its products are ready.
    EXPECT_TRUE(RunUntil([] { return PopupManager::Instance()->GetCurrentPopup() != PowerUps(); }, 5));
    const Handle<UIPopup> topUp = PopupManager::Instance()->GetCurrentPopup();
    ASSERT_TRUE(topUp);
    EXPECT_NE(topUp, PowerUps());
    game.Screenshot("power-ups-top-up");
    game.AnswerPopups();  // declined, which also leaves the power-ups
    EXPECT_EQ(Coins(), 100);
    // Leaving the popup may destroy the row, so the handle is tested before the flag is read.
    EXPECT_FALSE(shield && shield->IsBought);
    EXPECT_FALSE(Shark().GetComponent<PowerUpAbilityShield>());
}

TEST(PowerUpScenario, ContinuePressedTwiceOrHeldAppliesTheChoiceOnce) {
    AllowTheFirstChargeQueue();
    Game game;
    ReachThePowerUps(game, 1000);
    const Handle<Popup_PowerUps> popup = PowerUps();
    Tap(RowSelling("T_Shield_Coins")->m_buttonBuy);
    // No frame runs between the two calls, so the second arrives while the first close is still
    // under way. Holding Enter for 30 frames then adds a confirmation by key.
    popup->OnButtonClose();
    popup->OnButtonClose();  // before the popup is gone
    InjectInput::KeyDown(Key::Enter);
    RunFrames(30);
    InjectInput::KeyUp(Key::Enter);
    // Waits here instead of calling Continue, which would tap the button once more.
    game.WaitUntil("the run", [] { return !PowerUps() && !App::paused(); });
    RunFrames(kSettleFrames);
    // Counts the components, since GetComponent would find one shield and hide a second. The saved
    // list, the icons and the coins are checked for the same doubling.
    EXPECT_EQ(Shark().GetComponents<PowerUpAbilityShield>().size(), 1u);
    EXPECT_EQ(PowerUpsManager::Instance()->GetSavedPowerUps().size(), 1u);
    EXPECT_EQ(Icons().size(), 1u);
    EXPECT_EQ(Coins(), 1000 - 150);
}

TEST(PowerUpScenario, AWatchedAdvertBuysAndSelectsItsRowForNoCoins) {
    AllowTheFirstChargeQueue();
    Game game;
    ReachThePowerUps(game, 1000);
    const Handle<PowerUpView> advertised = RowSelling("T_Skateboard_Ads");
    // The advertised row has no buy button; the advert button stands in for it.
    EXPECT_FALSE(advertised->m_buttonBuy->ActiveSelf());

    // The outcome has to be set before the tap that asks for the video.
    standins::Videos::Next(standins::Video::Watched);
    Tap(advertised->m_buttonAd);
    EXPECT_TRUE(advertised->IsBought && advertised->IsSelected);
    EXPECT_EQ(Coins(), 1000);
    Continue(game);
    EXPECT_TRUE(Shark().hasSkateBoard());
}

TEST(PowerUpScenario, AnAdvertThatCannotPlayShowsTheNoVideoMessageAndThenHidesTheRowsButtons) {
    AllowTheFirstChargeQueue();
    Game game;
    ReachThePowerUps(game, 1000);
    const Handle<PowerUpView> advertised = RowSelling("T_Skateboard_Ads");
    standins::Videos::Next(standins::Video::NoFill);
    Tap(advertised->m_buttonAd);
    const Handle<UIPopup> message = PopupManager::Instance()->GetCurrentPopup();
    ASSERT_TRUE(message);
    EXPECT_NE(message, PowerUps());
    // The advert button outlasts the message and goes only once the message has been closed.
    EXPECT_TRUE(advertised->m_buttonAd->ActiveSelf());
    message->Close(ECloseAction::AcceptButton);
    RunFrames(kSettleFrames);
    EXPECT_FALSE(advertised->m_buttonAd->ActiveSelf());
    EXPECT_FALSE(advertised->IsBought);
    EXPECT_EQ(PowerUps()->selectedRows().size(), 0u);
}

TEST(PowerUpScenario, AnAdsFreePlayerFindsTheAdvertisedRowAlreadyBought) {
    AllowTheFirstChargeQueue();
    Game game;
    game.GoToMainMenu();
    // The steps of ReachThePowerUps are spelled out here because the flag is set between the first
    // main menu and the run, well before the popup opens.
    GameProgress::BizLogic::mIsAdsFree = true;
    game.StartRun();
    game.EndRun();
    game.GoToMainMenu();
    game.Tap("BtnPlay");
    game.WaitUntil("the power-ups", [] { return PowerUps() && PowerUps()->m_state == UIPopup::EState::Running; });
    RunFrames(kSettleFrames);
    ASSERT_EQ(PowerUps()->rows().size(), 4u);
    const Handle<PowerUpView> advertised = RowSelling("T_Skateboard_Ads");
    EXPECT_TRUE(advertised->IsBought);
    EXPECT_FALSE(advertised->m_buttonAd->ActiveSelf());
    // Unlike a purchase, the ads-free grant leaves the row unselected, so the player still has to
    // tap it for it to count.
    EXPECT_FALSE(advertised->IsSelected);
    Tap(advertised->m_powerUpButton->GetGameObject());
    EXPECT_TRUE(advertised->IsSelected);
    EXPECT_EQ(PowerUps()->m_powerUpsCountLabel->GetText(), "1/4");
    Continue(game);
    EXPECT_TRUE(Shark().hasSkateBoard());
}

}  // namespace

// A new player meets the power-ups at the fourth press of play. With too few coins for the others, the skateboard is
// had for an advert watched to its end, and the run starts on it.
TEST(PowerUpReached, ANewcomerTakesTheSkateboardForAnAdvertBeforeTheFourthRun) {
    AllowTheFirstChargeQueue();
    AllowTheScoresCooldown();
    Game game;
    const Newcomer newcomer(game);
    newcomer.ReachTheMainMenu();
    // The newcomer's first run is over by the time the main menu is reached, so the loop plays the
    // second and third, and the press of play after it is the fourth.
    for (int run = 2; run <= 3; ++run) {
        newcomer.Play();
        newcomer.StarveAndReturn();
    }
    EXPECT_FALSE(PowerUps());
    // What the newcomer has earned is not fixed, so the balance is compared with itself and not
    // with a number.
    const int coins = Coins();
    newcomer.hands.Press("BtnPlay");
    game.WaitUntil("the power-ups", [] { return PowerUps() && PowerUps()->m_state == UIPopup::EState::Running; });
    RunFrames(kSettleFrames);
    game.Screenshot("power-up");
    const Handle<PowerUpView> advertised = RowSelling("T_Skateboard_Ads");
    // The full path picks the button of this row, whatever the other rows call theirs.
    newcomer.hands.Press(advertised->m_buttonAd->GetTransform()->Path());
    newcomer.WatchTheAdvert();
    EXPECT_TRUE(advertised->IsBought && advertised->IsSelected);
    EXPECT_EQ(Coins(), coins);
    newcomer.hands.Press("BtnContinue");
    game.WaitUntil("the run", [] { return !PowerUps() && !App::paused(); });
    newcomer.Dismiss();
    EXPECT_TRUE(Shark().hasSkateBoard());
    RunSeconds(1);
    game.Screenshot("power-up-run");
}
