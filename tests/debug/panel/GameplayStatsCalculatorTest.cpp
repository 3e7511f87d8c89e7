/*
 * Checks the statistics text of the current run by searching it for exact lines. Bonuses are fed
 * in two ways, by writing into the power-up manager's effects or by adding an accessory to the
 * player. In both cases a changed statistic shows its base value, an arrow and the value with
 * items.
 */
#include "debug/panel/GameplayStatsCalculator.h"

#include "app/content/Accessory.h"
#include "app/content/GameplayEffects.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"
#include "sharks/powerups/PowerUpsManager.h"
#include "support/Game.h"

namespace Tarvo::Stats {

namespace {

// A plain substring search; callers put line breaks into the sought text to pin where a line
// starts or ends.
bool Has(const std::string& text, std::string_view line) { return text.find(line) != std::string::npos; }

/// The first line that starts so, or nothing.
std::string LineStarting(const std::string& text, std::string_view start) {
    // The leading line break means that the very first line of the text is not found. If the found
    // line is the last and has no break after it, the count becomes huge and substr stops at the
    // end.
    const size_t at = text.find("\n" + std::string(start));
    if (at == std::string::npos) return {};
    return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

}  // namespace

/// A new player's run: no worn item, companion, power-up or item set.
class GameplayStatsCalculatorTest : public testing::Test {
protected:
    GameplayStatsCalculatorTest() { game.StartRun(); }

    Game game;
};

TEST_F(GameplayStatsCalculatorTest, WithNothingWornEveryComparisonButSpeedIsPlain) {
    const std::string text = GameplayStatsCalculator::GetStatsPrettyString();
    EXPECT_TRUE(text.starts_with("Accessories set Gamplay Effects:\n")) << text;
    // The closing line break matters: "Boost Recharge: 20" followed directly by it leaves no room
    // for an arrow.
    for (const std::string_view line : {"\nBoost Recharge: 20\n", "\nExtra Gold: 1\n", "\n\nShark Stats\n",
                                        "\nCurrent Shark: reef\n", "\nTotal Gameplay Effect:\n"}) {
        EXPECT_TRUE(Has(text, line)) << line << " in\n" << text;
    }
    for (const std::string_view start : {"Boost: ", "Boost Speed: ", "Heath: ", "Gold Rush: "}) {
        const std::string line = LineStarting(text, start);
        // Checked first, since an absent line would also pass the check for no arrow.
        EXPECT_FALSE(line.empty()) << start;
        EXPECT_FALSE(Has(line, "->")) << line;
    }
}

TEST_F(GameplayStatsCalculatorTest, BonusesShowTheirValueWithItemsInGreen) {
    struct Case {
        float GameplayEffects::* field;
        float percent;
        std::string_view line;
    };
    // The percentages add to the base: 20 with 50 gives 20 * 1.5 = 30, and 1 with 25 gives 1.25. A
    // drain lowered by 150 percent shows zero, not a negative value.
    for (const auto& [field, percent, line] :
         {Case{&GameplayEffects::m_healthDrain, -150, " -> <color=green>0.000000</color>\n"},
          Case{&GameplayEffects::m_boostRechargeSpeed, 50, "\nBoost Recharge: 20 -> <color=green>30.0000</color>\n"},
          Case{&GameplayEffects::m_gold, 25, "\nExtra Gold: 1 -> <color=green> +1.25 </color>\n"}}) {
        SCOPED_TRACE(line);
        ASSERT_TRUE(PowerUpsManager::Instance());
        // All three cases share one run, so the field set by the case before has to be cleared.
        PowerUpsManager::Instance()->GameplayEffects.Reset();
        PowerUpsManager::Instance()->GameplayEffects.*field = percent;
        const std::string text = GameplayStatsCalculator::GetStatsPrettyString();
        EXPECT_TRUE(Has(text, line)) << text;
    }
}

}  // namespace Tarvo::Stats

namespace Tarvo::Stats {

TEST_F(GameplayStatsCalculatorTest, AWornItemThatTheShopDoesNotKnowIsListedWithoutAnIdAndStillCounts) {
    const Handle<GameObject> gadget = GameObject::Create("Gadget", GameLogic::player()->GetTransform());
    const Handle<Accessory> accessory = gadget->AddComponent<Accessory>();
    accessory->m_shopItemId = "NO_SUCH_ITEM";
    accessory->m_gameplayEffects.m_gold = 25;
    const std::string text = GameplayStatsCalculator::GetStatsPrettyString();
    // The id is left empty between the colour tags, yet the 25 percent still reaches the total
    // below.
    EXPECT_TRUE(text.starts_with("Sku: <color=blue></color> GamePlayerEffect: ")) << text;
    EXPECT_TRUE(Has(text, "\nExtra Gold: 1 -> <color=green> +1.25 </color>\n")) << text;
}

}  // namespace Tarvo::Stats
