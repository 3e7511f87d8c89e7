#include "support/Catalogue.h"

namespace {

constexpr float kTolerance = 1e-4f;

class SharkGrowth : public CatalogueTest {
protected:
    void Upgrade(SharkType shark, int bite, int speed, int boost) {
        ProgressOf(shark).biteLevel = bite;
        ProgressOf(shark).speedLevel = speed;
        ProgressOf(shark).boostLevel = boost;
    }

    /// Round numbers in place of the shipped ones.
    SharkStatsContent::Stats& Simplify(SharkType shark) {
        SharkStatsContent::Stats& content = ContentOf(shark);
        content.sizeMetresMin = 2, content.sizeMetresMax = 6, content.actualModelSizeMetres = 8;
        content.healthMin = 100, content.healthMax = 200;
        content.speedMin = 10, content.speedMax = 17;
        content.bitePowerMin = 0, content.bitePowerMax = 1.4f;
        content.boostTimeMin = 1, content.boostTimeMax = 8;
        content.babyRelativeSize = 0.5f;
        content.growthPerLevel = {0.1f, 0.2f, 0.3f, 0.2f};
        sharks->mContent->m_numPowerUpLevels = 8;
        sharks->Init(R"({"SharkSpecialPowers": []})");
        sharks->currentShark = shark;
        return content;
    }
};

TEST(SharkLevels, FollowFromGrowth) {
    const std::vector<float> four{0.1f, 0.2f, 0.3f, 0.2f};  // ends at 0.1, 0.3, 0.6 and 1
    const std::vector<float> three{0.3f, 0.3f, 0.3f};
    struct Case {
        std::vector<float> amounts;
        float growth;
        int level;
        float progress;
    };
    for (const Case& row : {Case{four, 0, 1, 0},
                            {four, 0.1f, 1, 1},
                            {four, 0.15f, 2, 0.25f},
                            {four, 0.45f, 3, 0.5f},
                            {four, 1, 4, 1},
                            {three, 0.9f, 3, 2.0f / 3},
                            {{0, 0.5f}, 0, 1, 0}}) {
        SCOPED_TRACE(row.growth);
        float progress = -1;
        int level = -1;
        SharkStats::GetLevelAndProgress(row.amounts, row.growth, progress, level);
        EXPECT_EQ(level, row.level);
        EXPECT_NEAR(progress, row.progress, kTolerance);
    }
}

TEST_F(SharkGrowth, TheLiveLevelTurnsOverAtItsBand) {
    Simplify(reef);
    struct Case {
        float growth;
        int level;
        float next, remaining, completion;
    };
    for (const Case& row : {Case{0.05f, 1, 0.1f, 0.05f, 0.5f},
                            {0.1f, 2, 0.3f, 0.2f, 0},
                            {0.7f, 4, 1, 0.3f, 0.25f},
                            {1.2f, 4, 1, -0.2f, 1.5f}}) {
        SCOPED_TRACE(row.growth);
        float remaining = 0, live = 0, next = 0, completion = 0;
        EXPECT_EQ(sharks->CalculateCurrentLevel(row.growth, remaining, live, next, completion), row.level);
        EXPECT_EQ(ProgressOf(reef).sizeLevel, row.level);
        EXPECT_NEAR(next, row.next, kTolerance);
        EXPECT_NEAR(remaining, row.remaining, kTolerance);
        EXPECT_NEAR(completion, row.completion, kTolerance);
    }
}

TEST_F(SharkGrowth, RunStatisticsFollowGrowthAndUpgrades) {
    SharkStatsContent::Stats& content = Simplify(reef);
    ProgressOf(reef).SetGrowth(0.5f);
    Upgrade(reef, 7, 3, 1);
    sharks->RefreshCurrentSharkStats();
    EXPECT_FLOAT_EQ(sharks->sharkScale, 0.5f);
    EXPECT_FLOAT_EQ(sharks->sharkHealth, 150);
    EXPECT_FLOAT_EQ(sharks->sharkSpeed, 13);
    EXPECT_FLOAT_EQ(sharks->sharkBitePower, 1);
    EXPECT_FLOAT_EQ(sharks->sharkBoostDrainRate, 0.5f);
    EXPECT_FLOAT_EQ(sharks->sharkBoostTime(), 8);
    EXPECT_FLOAT_EQ(sharks->secondaryBabySharkScale, 0.445f);

    content.actualModelSizeMetres = content.boostTimeMin = 0;
    sharks->mContent->m_numPowerUpLevels = 1;
    sharks->RefreshCurrentSharkStats();
    EXPECT_EQ(sharks->sharkScale, 0);
    EXPECT_EQ(sharks->sharkBoostDrainRate, 0);
    EXPECT_EQ(sharks->sharkSpeed, 10);
}

TEST_F(SharkGrowth, ANoveltySharkGrowsWithinOneRun) {
    Simplify(ice);
    sharks->RefreshCurrentNoveltySharkStatsFromGrowth(0.5f);
    EXPECT_FLOAT_EQ(sharks->sharkSpeed, 13.5f);
    EXPECT_FLOAT_EQ(sharks->sharkBitePower, 0.7f);
    EXPECT_EQ(ProgressOf(ice).sizeLevel, 3);
    sharks->ResetNoveltySharksProgress();
    EXPECT_FLOAT_EQ(sharks->sharkSize, 2);
    EXPECT_EQ(ProgressOf(ice).sizeLevel, 1);
}

TEST_F(SharkGrowth, TheNextSharkNeedsLevelTenAndFifteenUpgrades) {
    struct Case {
        float growth;
        int bite, speed, boost;
        bool unlocked;
    };
    for (const Case& row : {Case{0.9f, 5, 5, 5, false},
                            {0.98f, 4, 9, 9, false},
                            {0.98f, 9, 4, 9, false},
                            {0.98f, 9, 9, 4, false},
                            {0.98f, 5, 5, 5, true}}) {
        sharks->SetDefaultProgress();
        Upgrade(reef, row.bite, row.speed, row.boost);
        sharks->AddToSharkStats(0, 0, row.growth);
        EXPECT_EQ(ProgressOf(reef).growth(), row.growth > 0.96f ? 1 : row.growth);
        EXPECT_EQ(sharks->IsSharkUnlocked(mako), row.unlocked);
        EXPECT_EQ(ProgressOf(mako).hasBeenUnlocked, row.unlocked);

        ProgressOf(mako).buyLocked = true;
        sharks->RefreshLocks();
        EXPECT_EQ(sharks->IsSharkUnlocked(mako), row.unlocked);
        EXPECT_FALSE(sharks->IsSharkUnlocked(hammerhead));
    }
}

TEST_F(SharkGrowth, AnEvolvedFormTakesItsBasesPlaceOnTheLadder) {
    EXPECT_EQ(sharks->GetNextBasicSharkType(hammerhead), tiger);
    Own(tigerEvolved);
    EXPECT_FALSE(SharkStats::isSelectable(tigerEvolved));
    sharks->GetStats(tiger)->IsEvolved = true;
    EXPECT_EQ(sharks->GetNextBasicSharkType(hammerhead), tigerEvolved);
    EXPECT_EQ(sharks->GetNextSharkType(tiger), greatWhite);
    EXPECT_EQ(sharks->GetNextBasicSharkTypeTarvo(tigerEvolved), greatWhite);
    for (const SharkType last : {viking, horror}) {
        EXPECT_EQ(sharks->GetNextSharkType(last), none);
        EXPECT_EQ(sharks->GetNextBasicSharkTypeTarvo(last), none);
    }
    sharks->RemoveBuyLockFromNextSharkTarvo(reef, [] { return none; });
    EXPECT_FALSE(sharks->IsSharkUnlocked(mako));
}

TEST_F(SharkGrowth, ASecretSharkShowsOnceTheOneBeforeIsOwned) {
    EXPECT_EQ(sharks->GetSharkVisibility(greatWhite), SecretSharkVisibility::shark);
    EXPECT_EQ(sharks->GetSharkVisibility(horror), SecretSharkVisibility::shark);
    Own(alien);
    EXPECT_EQ(sharks->GetSharkVisibility(xeno), SecretSharkVisibility::siluette);
    Own(mosasaur);  // its unowned evolved form stands between the two
    EXPECT_EQ(sharks->GetSharkVisibility(xeno), SecretSharkVisibility::shark);
}

TEST_F(SharkGrowth, AHighScoreOpensANoveltyShark) {
    for (const SharkType shark : {ice, mako}) ContentOf(shark).unlockSpecialSharkAtScore = 100;
    for (const int score : {99, 100}) {
        Rozu::_Instance->_GameStats->SetStat(GameStats::StatsType::highestScore, score);
        EXPECT_EQ(sharks->GetStats(ice)->IsBuyLocked(), score == 99);
        EXPECT_TRUE(sharks->GetStats(mako)->IsBuyLocked());
    }
}

TEST_F(SharkGrowth, AGiftedLevelGoesToTheBestSharkThatCanGrow) {
    Simplify(mako);
    sharks->currentShark = ice;
    Own(mako);
    for (const auto [storedLevel, growth] : {std::pair{0, 0.1f}, {1, 0.1f}, {99, 0.2f}}) {
        ProgressOf(mako).SetGrowth(0);
        ProgressOf(mako).sizeLevel = storedLevel;
        sharks->addOneLevelForPlayerMaxBasicShark();
        EXPECT_NEAR(ProgressOf(mako).growth(), growth, kTolerance);
        EXPECT_EQ(ProgressOf(mako).sizeLevel, 2);
    }
    EXPECT_EQ(ProgressOf(reef).growth(), 0);
}

}  // namespace
