/*
 * Checks the coins paid for surviving and the rules by which a kill's text is shown or dropped.
 */
#include "app/content/GameplayEffects.h"
#include "run/kills/BonusMultiplier.h"
#include "run/kills/ObjectStrings.h"
#include "run/state/GameLogic.h"
#include "support/Testing.h"
#include "support/Trees.h"

TEST(BonusMultiplier, SurvivalPaysMoreEachMinuteUpToTheTenth) {
    GameLogic::accessoryEffects().m_survivalBonus = 1;
    // Each second of the nth minute pays n tenths of a coin and fractions are dropped: 59 s give
    // 5, and ten minutes give 6 × (1 + … + 10) = 330.
    for (auto [seconds, coins] : {std::pair{0.0f, 0}, {59, 5}, {60, 6}, {600, 330}, {659, 394}, {660, 390}}) {
        EXPECT_EQ(BonusMultiplier::Instance()->GetSurvivalBonus(seconds), coins) << seconds;
    }
}

TEST(ObjectStrings, AChanceOrAMissingEntryCanSilenceAQuip) {
    EXPECT_EQ(ObjectStrings::GetStringChange("KEY,100"), "KEY");
    EXPECT_EQ(ObjectStrings::GetStringChange("KEY,0"), std::nullopt);
    // A chance that is not a number leaves the text whole.
    EXPECT_EQ(ObjectStrings::GetStringChange("KEY,often"), "KEY,often");

    const auto strings = Tree("ObjectStrings: {m_singleKills: [ONLY]}").Get<ObjectStrings>();
    EXPECT_EQ(strings->StrSingleKill(false, false, true, 0), "ONLY");
    EXPECT_EQ(strings->StrSingleKill(false, false, 1), std::nullopt);
}
