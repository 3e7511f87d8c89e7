/*
 * Puts one shark through hunger, damage, burns, boosts, level-ups, gold rush, portals and autoplay
 * and compares its health, score and speed with worked-out numbers. Several cases measure a loss
 * per second, so they first switch off what would blur it, such as hunger or the milder start of a
 * run. Changes to the shark last through a case, so the cases with tables set or restore the state
 * they depend on for each row.
 */
#include "analytics/facade/AnalyticsContext.h"
#include "app/catalog/SharkStats.h"
#include "app/content/Accessory.h"
#include "creatures/ai/TypeAttributes.h"
#include "creatures/world/Portal.h"
#include "engine/input/InjectInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "foundation/build/BuildPlatform.h"
#include "run/input/ExperimentalAIPlayerInputProvider.h"
#include "run/state/GameStats.h"
#include "shop/inventory/Inventory.h"
#include "support/LoneShark.h"

namespace {

using Stat = GameStats::StatsType;
using Species = TypeAttributes::Species;
using Blood = Tarvo::Player::DamageBlood;

class PlayerTest : public LoneShark {
protected:
    // Early in a run hunger and hits cost half; a timer at 30 is past that phase.
    static void EndEasyStart() { Shark().m_easyStartTimer = 30; }
    static void StopHunger() { Shark().m_healthDrainPerSecond = 0; }
    static void AwardPoints(int points) { Shark().AwardPointsHealthBoostCoinsGemsGrowth(points, 0, 0, 0, 0, 0); }

    // Six frames are a tenth of a second, hence the factor 10. That time also counts towards
    // running effects and timers.
    static float HealthLostASecond() {
        const float before = Shark().healthPower();
        RunFrames(6);
        return (before - Shark().healthPower()) * 10;
    }

    static Handle<GameObject> Attacker(const std::string& id, Species species) {
        const auto attributes = GameObject::Create(id)->AddComponent<TypeAttributes>();
        attributes->m_ID = id;
        attributes->m_species = {species};
        return attributes->GetGameObject();
    }

    static void RemoveTerrain() {
        for (const auto& collider : FindComponents<MeshCollider>()) collider->SetEnabled(false);
    }
};

TEST_F(PlayerTest, DrainFollowsTimeDepthAndWeakness) {
    RemoveTerrain();
    App::sharkStats()->mContent->m_healthDrainFactorOnStarving = 0.5f;
    App::sharkStats()->mContent->m_healthDrainFactorOnCritical = 0.25f;
    // 2.34 a second, 5 % more for each second of the run; from depth 45 to 65 it rises fivefold.
    struct Case {
        float time, health, depth;
        bool easy;
        float drain;
    };
    // From the top: the easy start halves 2.34; 100 s multiply it by 1 + 100 × 0.05 = 6; health 24
    // applies the starving factor 0.5 and health 9 the critical 0.25; depth 55 is halfway to
    // fivefold, so threefold; depth 80 stays at fivefold.
    for (auto [time, health, depth, easy, drain] : {Case{0, 100, 9, true, 1.17f},
                                                    {100, 100, 9, false, 14.04f},
                                                    {0, 24, 9, false, 1.17f},
                                                    {0, 9, 9, false, 0.585f},
                                                    {0, 100, 55, false, 7.02f},
                                                    {0, 100, 80, false, 11.7f}}) {
        SCOPED_TRACE(drain);
        PutAt({0, -depth, 0});
        GameLogic::GameTime = time;
        Shark().SetHealthPower(health);
        Shark().m_easyStartTimer = easy ? 0 : 30;
        EXPECT_NEAR(HealthLostASecond(), drain, 0.05f);
        EXPECT_EQ(Shark().IsHealthCritic(), health < 10);
    }
}

TEST_F(PlayerTest, DamageIsScaledOrRefused) {
    int hits = 0;
    Shark().DamageDone += {kNoOwner, [&] { ++hits; }};
    Shark().OnAttackDamage(20, nullptr, Blood::none, true);
    // The easy start halves 20 to 10; afterwards the scale of 1.5 makes it 30.
    EXPECT_EQ(Shark().healthPower(), 90);
    EndEasyStart();
    Shark().m_incomingDamageScale = 1.5f;
    Shark().OnAttackDamage(20, nullptr, Blood::none, true);
    EXPECT_EQ(Shark().healthPower(), 60);

    Shark().OnAttackDamage(0, nullptr, Blood::none, true);  // as a sting or a freeze hits: it counts, and costs nothing
    // Each flag is flipped on its own and put back. A refused hit costs nothing and raises no
    // event, so three hits are counted: the two that hurt and the one of 0.
    for (bool* protection : {&Shark().IsGodMode, &Shark().IsGoldRush, &Shark().m_sharkCanMove}) {
        *protection = !*protection;
        Shark().OnAttackDamage(20, nullptr, Blood::none, true);
        *protection = !*protection;
    }
    EXPECT_EQ(Shark().healthPower(), 60);
    EXPECT_EQ(hits, 3);
}

TEST_F(PlayerTest, ADeathCountsForWhoeverHitInTheLastSevenSeconds) {
    struct Case {
        const char* id;
        Species species;
        float wait;
        const char* killedBy;
        Stat stat;
        bool poisons = false;  // it stings with no damage of its own, and the poison does the rest
    };
    for (auto [id, species, wait, killedBy, stat, poisons] :
         {Case{"barracuda", Species::fish, 6.5f, "barracuda", Stat::deathByFish},
          {"pinkJelly", Species::jellyfish, 0, "pinkJelly", Stat::deathByJelly, true},
          {"megaMine", Species::hazard, 0, "megaMine", Stat::deathByMine},
          {"spear", Species::projectile, 7.5f, "Hunger", Stat::deathByHunger}}) {
        SCOPED_TRACE(id);
        const auto attacker = Attacker(id, species);
        if (poisons) {
            Shark().OnPoisonTouch(5, 1, Color::kGreen, attacker);
        } else {
            Shark().OnAttackDamage(5, attacker, Blood::none, true);
        }
        // The attacker is gone before the death, so its id and species must have been kept from
        // the hit.
        Destroy(attacker);
        RunSeconds(wait);
        Shark().SetHealthPower(0);
        RunFrames(2);
        EXPECT_EQ(TarvoAnalytics::m_KilledBy, killedBy);
        EXPECT_EQ(App::gameStats()->GetStat(stat), 1);

        const int64_t score = GameLogic::playerScore();
        AwardPoints(50);
        EXPECT_EQ(GameLogic::playerScore(), score);
        Shark().ComeBackToLife(false);
        // The revived shark is invincible for a while, and the next row's hit has to hurt it.
        ASSERT_TRUE(RunUntil([] { return !Shark().isInvincible(); }));
    }
}

TEST_F(PlayerTest, PoisonReplacesIceAndAnAntidoteStopsIt) {
    StopHunger();
    EXPECT_TRUE(Shark().OnIceTouch(4, 2, Color::kBlue, nullptr, false, ""));
    EXPECT_NEAR(HealthLostASecond(), 4, 0.01f);
    EXPECT_TRUE(Shark().OnPoisonTouch(10, 1, Color::kGreen, nullptr));
    EXPECT_TRUE(Shark().OnPoisonTouch(2, 4, Color::kGreen, nullptr));  // 8 in all is less than 10
    EXPECT_NEAR(HealthLostASecond(), 10, 0.01f);

    Shark().m_itemAntidote = New<InventoryItem>();
    Shark().m_itemAntidote->m_quantity = 2;
    EXPECT_FALSE(Shark().OnPoisonTouch(10, 1, Color::kGreen, nullptr));
    // With the poison stopped, the ice drains its 4 a second again, as its two seconds are not
    // over.
    EXPECT_NEAR(HealthLostASecond(), 4, 0.01f);
    RunSeconds(4.7);
    // Almost five seconds on, the first antidote still protects, so the second is not used up.
    EXPECT_FALSE(Shark().OnPoisonTouch(10, 1, Color::kGreen, nullptr));
    EXPECT_EQ(Shark().m_itemAntidote->m_quantity, 1);
}

TEST_F(PlayerTest, BurnsStackByAttackerAndShocksSpareLargeSharks) {
    StopHunger();
    EndEasyStart();
    Shark().TryIgniteForSeconds("vent", 9, 1);
    Shark().TryIgniteForSeconds("vent", 5, 1);
    Shark().TryIgniteForSeconds("torch", 3, 2);
    RunFrames(2);
    // A second fire from the same attacker replaces the first, and different attackers add up: 5 +
    // 3 = 8. The vent burns out after one second, which leaves 3.
    EXPECT_NEAR(HealthLostASecond(), 8, 0.01f);
    RunSeconds(1);
    EXPECT_NEAR(HealthLostASecond(), 3, 0.01f);
    RunSeconds(1);

    Shark().SetFireImmunityTime(5);
    Shark().TryIgniteForSeconds("vent", 9, 1);
    Shark().TryShockForSeconds("eel", 6, 2);
    // The immunity refuses the new fire, so the whole loss is the shock's 6.
    EXPECT_NEAR(HealthLostASecond(), 6, 0.01f);
    EXPECT_EQ(Shark().GetSpeed(), 5);
    Shark().SharkType = SharkType::megalodon;
    EXPECT_EQ(HealthLostASecond(), 0);

    // The immunity still runs, and a fire it wards off makes the shield visible for a short time.
    Shark().TryIgniteForSeconds("vent", 9, 1);
    EXPECT_TRUE(Shark().fireShieldInstance->ActiveSelf());
    EXPECT_TRUE(RunUntil([] { return !Shark().fireShieldInstance->ActiveSelf(); }, 3));
}

TEST_F(PlayerTest, AnEmptyGaugeNeedsANewPress) {
    InjectInput::KeyDown(Key::LeftShift);
    RunSeconds(2.4);
    EXPECT_TRUE(Shark().isBoosting());
    RunSeconds(1.1);  // empty after 2.5 s, then 20 a second
    // The key is still down and the gauge is filling again, but boosting does not resume by
    // itself.
    EXPECT_FALSE(Shark().isBoosting());
    EXPECT_NEAR(Shark().boostPower(), 20, 1);
}

TEST_F(PlayerTest, ALevelRefillsHealthAndBoost) {
    Shark().SetGrowthFactor(0);
    Shark().SetHealthPower(40);
    Shark().SetBoostPower(10);
    Shark().AwardPointsHealthBoostCoinsGemsGrowth(0, 5, 20, 0, 0, 0.03f);  // the first shark keeps 0.75 of it
    EXPECT_EQ(Shark().healthPower(), 45);
    EXPECT_EQ(Shark().boostPower(), 30);

    GameLogic::accessoryEffects().m_growthMultiplier = 0.5f;
    Shark().AwardPointsHealthBoostCoinsGemsGrowth(0, 0, 0, 0, 0, 0.01f);  // the second level starts at 0.03
    // 0.03 × 0.75 = 0.0225 from before, plus 0.01 × 0.75 × 1.5 = 0.01125, passes 0.03. The award
    // holds no health or boost, so the full gauges come from the level alone.
    EXPECT_FLOAT_EQ(Shark().growthFactor(), 0.03375f);
    EXPECT_EQ(Shark().healthPower(), 100);
    EXPECT_EQ(Shark().boostPower(), 100);
}

TEST_F(PlayerTest, AGoldRushDoublesPointsStopsHungerAndLeavesAHeadStart) {
    GameLogic::SetPlayerScore(0);
    // Points awarded while locked reach the score but not the rush, which starts at 12000: the
    // 11999 after unlocking fall one short.
    Shark().LockGoldRushPoints();
    AwardPoints(13000);
    Shark().UnlockGoldRushPoints();
    AwardPoints(11999);
    RunFrames();
    EXPECT_FALSE(Shark().IsGoldRush);
    AwardPoints(1);
    RunFrames();
    ASSERT_TRUE(Shark().IsGoldRush);

    AwardPoints(100);
    // 13000 + 12000 from before the rush, and twice 100 during it.
    EXPECT_EQ(GameLogic::playerScore(), 25200);
    EXPECT_EQ(Shark().GetSpeed(), 12.5f);
    EXPECT_EQ(HealthLostASecond(), 0);
    RunSeconds(9.8);
    EXPECT_TRUE(Shark().IsGoldRush);
    // The tenth of a second measured above counts too, so this step crosses the ten seconds a rush
    // lasts.
    RunSeconds(0.2);
    EXPECT_FALSE(Shark().IsGoldRush);

    AwardPoints(11399);  // 600 of 12000 are there already
    RunFrames();
    EXPECT_FALSE(Shark().IsGoldRush);
    AwardPoints(1);
    RunFrames();
    EXPECT_EQ(Shark().GoldRushNumberThisSession(), 2);
}

TEST_F(PlayerTest, AccessoriesScaleItsRatesOnceHoweverOftenTheyAreApplied) {
    GameplayEffects& hat =
        GameObject::Create("Hat", Shark().GetTransform())->AddComponent<Accessory>()->m_gameplayEffects;
    hat.m_pointsMultiplier = 10;
    hat.m_food = 50;
    hat.m_healthDrain = -95;
    hat.m_speedBonus = 20;
    hat.m_boostBonus = 100;
    // The rates must be worked out from base values, or the second pass would stack the bonuses
    // and raise the speed from 24 to 28.8.
    for (int i = 0; i < 2; ++i) {
        Shark().InitSpecialAccessories();
        Shark().ApplyAccessoryGameplayEffects(nullptr);
    }
    // 2.34 less 95 % would be 0.117, but the floor is 2.34 / 5 = 0.468.
    EXPECT_FLOAT_EQ(Shark().m_healthDrainPerSecond, 0.468f);  // no lower than a fifth
    EXPECT_FLOAT_EQ(Shark().GetMaxSpeedAvailable(), 24);
    EXPECT_FLOAT_EQ(Shark().m_boostDrainFillRateMultiplier, 0.5f);

    GameLogic::SetPlayerScore(0);
    Shark().SetHealthPower(50);
    Shark().AwardPointsHealthBoostCoinsGemsGrowth(1, 10, 0, 0, 0, 0);
    // One point plus 10 % is 1.1 and counts as 2; 10 health plus 50 % are 15.
    EXPECT_EQ(GameLogic::playerScore(), 2);
    EXPECT_EQ(Shark().healthPower(), 65);
}

TEST_F(PlayerTest, PassesThroughAPortalAndIsSteerableAgain) {
    const auto point = [](Vector3 position) {
        const auto transform = GameObject::Create("Point")->GetTransform();
        transform->SetPosition(position);
        return transform;
    };
    const auto portal = New<Portal>();
    portal->m_outsidePoint = point({5, -9, 0});
    portal->m_insideGuidePoint = point({5, -9, 4});
    portal->m_insidePoint = point({5, -9, 16});

    Shark().OnPortalEnter(portal);
    EXPECT_FALSE(Shark().CanEnterPortal());
    ASSERT_TRUE(RunUntil([] { return Shark().position().z > 10; }, 3));
    // The shark is set on the inside point before it leaves, and the exit has to bring it back to
    // the outside point at z = 0, with its collider on again.
    Shark().GetTransform()->SetPosition({5, -9, 16});
    Shark().OnPortalExit(portal);
    ASSERT_TRUE(RunUntil([] { return !Shark().isInCinematic(); }, 3));
    RunFrames(3);
    EXPECT_NEAR(Shark().position().z, 0, 0.02f);
    EXPECT_TRUE(Shark().CachedCollider()->Enabled());
}

TEST_F(PlayerTest, TheBotPlaysOnlyOutsideProduction) {
    using Settings = Tarvo::PlayerInput::ExperimentalAIPlayerInputProviderData;
    Shark().SetAutoplay(true);
    EXPECT_FALSE(Shark().GetIsAutoplaying());

    // The same call that was refused above succeeds in this stage, so the stage has to be set
    // before autoplay is switched on.
    Tarvo::BuildPlatform::selected.stage = Tarvo::BuildPlatform::Stage::Preproduction;
    Settings::Instance().TimeScale = Settings::TimeScalePreset::X2;
    Shark().SetAutoplay(true);
    RunFrames(6);
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_TRUE(Shark().isBoosting());
    EXPECT_GT(Magnitude(Shark().velocity()), 15);
    Shark().SetAutoplay(false);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
