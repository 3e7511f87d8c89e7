/*
 * Plays bites in an otherwise empty sea and checks what they pay. The tests put prey at the
 * shark's mouth, bite it by a direct call or by letting the shark swim into it, then read score,
 * coins, health, boost or growth. Score and coins are compared with readings taken before the
 * bites, so the expected numbers are gains and not totals. The other cases cover the streak, prey
 * that is refused for its size, a finished shoal and where the floating texts stand.
 */
#include "app/catalog/SharkStats.h"
#include "engine/core/Format.h"
#include "engine/input/InjectInput.h"
#include "engine/ui/Label.h"
#include "engine/ui/events/ScreenSpace.h"
#include "run/eating/CoinPrize.h"
#include "run/kills/KillManager.h"
#include "support/EmptySea.h"
#include "ui/hud/TextPreset.h"

namespace {

class BiteScenario : public EmptySea {
protected:
    // Moves the prey and not the shark, so a BiteKill called straight afterwards finds it in
    // reach.
    static void PutInMouth(const Handle<Edible>& prey) {
        prey->GetTransform()->SetPosition(Shark().mouthPoint()->Position());
    }
    static int Multiplier() { return App::killManager()->GetCurrentPointsMultiplier(); }
};

TEST_F(BiteScenario, ABitePaysItsRewardsAndAStreakMultipliesThePoints) {
    const std::string meal =
        "m_pointsForKilling: 30, m_healthForKilling: 7, m_boostForKilling: 4, m_coinsForKilling: 3, "
        "m_chanceOfCoinsFactor: 1, m_growthForKilling: 0.002";
    const int64_t score = GameLogic::playerScore();
    const int coins = GameLogic::sessionStandardCurrency();
    const float growth = Shark().growthFactor();

    const Handle<Edible> first = Prey(meal);
    EXPECT_TRUE(first->IsGolden());
    PutInMouth(first);
    // Fixed just before the bite, with no frame run in between, so the gains stand out exactly: 50
    // + 7 = 57 and 10 + 4 = 14.
    Shark().SetHealthPower(50);
    Shark().SetBoostPower(10);
    Shark().BiteKill();
    EXPECT_EQ(GameLogic::playerScore() - score, 30);
    EXPECT_FLOAT_EQ(Shark().healthPower(), 57);
    EXPECT_FLOAT_EQ(Shark().boostPower(), 14);
    EXPECT_EQ(GameLogic::sessionStandardCurrency() - coins, 3);
    EXPECT_NEAR(Shark().growthFactor() - growth, 0.0015, 1e-6);  // the first shark keeps 0.75 of it
    // No frame has run since the bite, so the coins are already counted while their three prizes,
    // one for each coin, still exist.
    EXPECT_EQ(FindComponents<CoinPrize>().size(), 3u);
    EXPECT_TRUE(RunUntil([&] { return !first; }, 1)) << "it is swallowed";

    // The fifth eat in a row doubles the points of those after it: 5 x 30 + 2 x 60. Coins stay as they are.
    for (int eats = 1; eats < 7; ++eats) {
        // Read before each bite. The bite above the loop was the first eat, so at eats = 5 five
        // are done and the sixth bite is the first to pay double.
        EXPECT_EQ(Multiplier(), eats < 5 ? 1 : 2);
        Bite(Prey(meal));
        RunFrames();
    }
    EXPECT_EQ(GameLogic::playerScore() - score, 270);
    // Seven bites of 3 coins; with the multiplier they would have come to 27.
    EXPECT_EQ(GameLogic::sessionStandardCurrency() - coins, 21);

    // The streak outlives 0.9 seconds without a bite and has ended by 0.9 + 1.6 = 2.5 seconds.
    RunSeconds(0.9);
    EXPECT_EQ(Multiplier(), 2);
    RunSeconds(1.6);
    EXPECT_EQ(Multiplier(), 1);
    EXPECT_TRUE(FindComponents<CoinPrize>().empty()) << "the coins have flown to the counter";
}

TEST_F(BiteScenario, ABitesQuipStartsALineBelowItsPoints) {
    Bite(Prey("", "ObjectStrings: {m_singleKills: [IG_QUIP_HUMAN_1]}"));
    RunFrames();
    std::optional<Rect> points, quip;
    for (const Handle<TextPreset>& text : FindComponents<TextPreset>()) {
        // Inactive texts are not on screen, so a match among them would give a meaningless
        // rectangle.
        if (!text->IsActive()) continue;
        if (text->m_label->GetText() == "10") points = ScreenRectOf(*text);
        if (text->m_label->GetText() == "禁止游泳！") quip = ScreenRectOf(*text);
    }
    // Stops the test here if either text was not found, since both are dereferenced below.
    ASSERT_TRUE(points && quip);
    const float lineHeight = points->height * 44 / 160;  // the floating text's size, in its slot's height
    EXPECT_NEAR(quip->Center().x, points->Center().x, 1);
    EXPECT_GE(points->Center().y - quip->Center().y, lineHeight);  // screen rows count upwards
}

TEST_F(BiteScenario, PreyThatIsTooLargeIsRefusedExceptInAGoldRush) {
    const Handle<Edible> large = Prey("m_minSharkType: mako, m_coinsForKilling: 5, m_chanceOfCoinsFactor: 1");
    const int64_t score = GameLogic::playerScore();
    PutInMouth(large);
    RunFrames(2);
    Shark().BiteKill();
    EXPECT_FALSE(large->isDying());
    EXPECT_EQ(large->cash(), 0);
    EXPECT_EQ(GameLogic::playerScore(), score);

    // The refused prey still lies in the mouth, so the flag is all that changes between the two
    // bites.
    Shark().IsGoldRush = true;
    Shark().BiteKill();
    EXPECT_TRUE(large->isDying());
    EXPECT_EQ(GameLogic::playerScore() - score, 10 * App::sharkStats()->CurrentStats()->goldRushPointsMultiplier());
}

TEST_F(BiteScenario, FinishingAShoalOfFivePaysForItAgain) {
    Place("extends: Spawners/Shoal\nwith: {min: 5, max: 5}")->GetTransform()->Translate(kLeft * 7.0f);
    App::spawnerManager()->CreateSpawnerGrid();
    ASSERT_TRUE(RunUntil([] { return FindComponents<Edible>().size() == 5; }));
    RunFrames(2);

    const int64_t score = GameLogic::playerScore();
    const int coins = GameLogic::sessionStandardCurrency();
    // Five fish at 10 points and 1 coin make 50 and 5, and finishing the shoal pays the same
    // again: 100 and 10. The streak does not disturb this, as it doubles only what follows the
    // fifth eat.
    for (const auto& fish : FindComponents<Edible>()) {
        fish->m_pointsForKilling = 10;
        fish->m_cash = 1;
        Bite(fish, KillStyle::instakill);
    }
    EXPECT_EQ(GameLogic::playerScore() - score, 100);
    EXPECT_EQ(GameLogic::sessionStandardCurrency() - coins, 10);
}

TEST_F(BiteScenario, TheSharkSwallowsWhatItSwimsInto) {
    const Handle<Edible> prey = Prey("m_coinsForKilling: 4, m_chanceOfCoinsFactor: 1");
    prey->GetTransform()->SetPosition(Shark().position() + kRight * 7.0f);
    // The key stays down to the end: the shark has to reach and eat the prey by swimming, with no
    // bite called by the test.
    InjectInput::KeyDown(Key::RightArrow);
    ASSERT_TRUE(RunUntil([&] { return Distance(prey->position(), Shark().position()) < 5; }, 3));
    for (int shot = 0; shot < 9; ++shot) {
        game.Screenshot(Concat("bite", shot));
        RunFrames(4);
    }
    EXPECT_TRUE(RunUntil([&] { return !prey; }, 1));
    EXPECT_EQ(GameLogic::numEats, 1);
}

}  // namespace
