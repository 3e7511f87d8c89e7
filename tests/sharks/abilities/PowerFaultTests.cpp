/*
 * Cuts across a running power with another event, such as the shark's death, the loss of the enemy
 * that set it off or a gold rush that ends too soon, and checks what is left of clip, skin, cloak
 * and immunity. The fixture's tests take the shark of a running sea, hang or pick a power on it,
 * then step the game until a condition holds or a time limit passes. The ChangePlayer tests need
 * no shark: they hand a promotion document to the component and check that it stays off.
 */
#include <gtest/gtest.h>

#include "creatures/ai/AnimControl.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Content.h"
#include "run/abilities/ShockAbility.h"
#include "run/eating/Edible.h"
#include "sharks/abilities/BasicAbilitySwitch.h"
#include "sharks/abilities/ChangeAbility.h"
#include "sharks/abilities/ChangePlayer.h"
#include "sharks/abilities/ChangeSkin.h"
#include "sharks/abilities/CloakingAbility.h"
#include "sharks/kraken/KrakenEnemyDetection.h"
#include "support/EmptySea.h"
#include "support/Trees.h"

namespace {

using DeathState = Tarvo::Player::DeathState;

class PowerFault : public EmptySea {
protected:
    void SetUp() override {
        EmptySea::SetUp();
        // A fatal failure in SetUp makes the framework skip the test body, so the fixture's tests
        // can count on a shark that has landed and can move in a game that is not paused.
        ASSERT_TRUE(RunUntil([] { return Shark().SharkCanMove() && !Shark().IsFallingFromSky && !App::paused(); }));
    }

    /// A still enemy beside the shark, with that type id and of the shark species.
    static Handle<Edible> Enemy(const std::string& id) {
        const Handle<Edible> enemy = Prey("", "TypeAttributes: {m_ID: " + id + ", m_species: [shark]}");
        enemy->GetTransform()->SetPosition(Shark().position() + kUp * 2.0f);
        RunFrames(2);
        return enemy;
    }

    // Empties the health and then waits until the shark counts as dead. The assertion needs a void
    // function, and on failure it leaves only this helper, not the test that called it.
    static void Starve() {
        Shark().SetHealthPower(0);
        ASSERT_TRUE(RunUntil([] { return Shark().isDead(); }));
    }
};

// Switching a power off as the shark dies played the transformation over the dying clip, whose end brings the offer.
TEST_F(PowerFault, ASwitchTurnedOffAsTheSharkDiesLeavesItsDeathClip) {
    const auto power = Shark().GetGameObject()->AddComponent<BasicAbilitySwitch>();
    power->m_animControl = Shark().animControl();
    power->SetAbility(true);
    ASSERT_TRUE(RunUntil([&] { return power->IsAbilityActive(); }, 1));
    // The death has to come first: the die clip must already be playing when the power is switched
    // off, or there would be no dying clip to protect.
    Starve();
    power->SetAbility(false);
    EXPECT_EQ(Shark().animControl()->state(), AnimControl::State::die);
    EXPECT_TRUE(RunUntil([] { return Shark().deathState() == DeathState::waiting; }, 6)) << "the save-me offer";
    EXPECT_FALSE(power->IsAbilityActive());
}

TEST_F(PowerFault, TheCloakFallsWhenTheLastEnemyInsideItIsEaten) {
    // The enemy will stand 2 units from the shark, within the trigger's radius of 6, and its id is
    // the one listed in m_enemiesToCloaking; the cloak needs both to rise.
    Tree cloak(
        "{layer: BreathAbility, SphereCollider: {radius: 6, isTrigger: true},"
        " CloakingAbility: {m_enemiesToCloaking: [enemySharkIce]}}");
    cloak.root->GetTransform()->SetParent(Shark().GetTransform(), false);
    cloak.Get<CloakingAbility>()->m_player = GameLogic::player();
    Shark().m_cloakingAbility = cloak.Get<CloakingAbility>();
    const Handle<Edible> enemy = Enemy("enemySharkIce");
    ASSERT_TRUE(RunUntil([] { return Shark().IsCloaking(); }, 1));
    EXPECT_FALSE(Shark().CanBeAttacked());
    Bite(enemy);
    EXPECT_TRUE(RunUntil([] { return !Shark().IsCloaking(); }, 1));
    EXPECT_TRUE(Shark().CanBeAttacked());
}

TEST_F(PowerFault, TheKrakensSkinTurnsBackOnceTheEnemySharkThatChangedItIsEaten) {
    const auto skin = Shark().GetGameObject()->AddComponent<ChangeSkin>();
    skin->m_materialInterpolationDuration = 0.2f;
    const auto detection = Shark().GetGameObject()->AddComponent<KrakenEnemyDetection>();
    const Handle<Edible> enemy = Enemy("enemySharkPyro");
    ASSERT_TRUE(RunUntil([&] { return skin->BlendTextureFinished(1); }, 1));
    // The object is destroyed outright, so the detection has to drop its entry for an enemy that
    // no longer exists; the skin blends back to 0 and m_enemies ends empty.
    Destroy(enemy->GetGameObject());
    EXPECT_TRUE(RunUntil([&] { return !detection->m_skinIsChanged && skin->BlendTextureFinished(0); }, 1));
    EXPECT_TRUE(detection->m_enemies.empty());
}

/// A promotion that is on all this century, with that shark and that first condition.
std::string Promotion(const std::string& prefab, const std::string& condition) {
    // Both arguments go into the JSON unescaped, so they must hold no quotes or backslashes.
    return R"({"SharkTransform": {"Enabled": "true", "StartDate": "2001-01-01", "EndDate": "2099-12-31", "Prefab": ")" +
           prefab + R"(", "TransformConditions": {"condition1": {"name": ")" + condition + R"("}}}})";
}

TEST(ChangePlayer, APromotionThatNamesNoSharkNoConditionOrAPathIsOffWithOneError) {
    struct Case {
        const char* what;
        std::string document, error;
    };
    const Case cases[] = {
        {"no name", Promotion("", ""), "There isn't shark prefab for shark transformations"},
        {"a path", Promotion("../PlayerShark", ""), "names a path"},
        {"no template", Promotion("PF_PlayerSharkNobody", ""), "No shark template"},
        {"no condition", Promotion("PF_PlayerSharkreef", "GameConditionNobody"), "No shark transformation condition"},
    };
    int count = 0;
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.what);
        ExpectError(entry.error);
        // Each case gets a path of its own, Tests/Promotion1 to Tests/Promotion4, so that it
        // cannot read another's document. Content takes the name with folder and extension, the
        // component the bare path.
        const std::string path = "Tests/Promotion" + std::to_string(++count);
        Content::Provide("resources/" + path + ".txt", entry.document);
        Tree promotion("{ChangePlayer: {m_defaultConfig: " + path + "}}");
        RunFrames(2);
        EXPECT_FALSE(promotion.Get<ChangePlayer>()->Enabled());
        EXPECT_EQ(promotion.Get<ChangePlayer>()->m_state, ChangePlayer::State::Idle);
    }
}

TEST(ChangePlayer, TheBuiltInPromotionIsOff) {
    Tree promotion("{ChangePlayer: {m_defaultConfig: Settings/SharkTransform}}");
    RunFrames(2);
    EXPECT_FALSE(promotion.Get<ChangePlayer>()->Enabled());
}

}  // namespace

namespace {

TEST_F(PowerFault, ABittenEnemySharkLendsItsPowerForFiveSecondsAndAnotherOfItsKindRenewsIt) {
    using Ability = Tarvo::Player::SpecialAbility;
    const auto copy = Shark().GetGameObject()->AddComponent<ChangeAbility>();
    copy->m_renderer = Shark().m_skinRenderer;
    const Tree ice("{AudioSource: {}, ShockAbility: {m_sfx: .}}");
    const Tree fire("{AudioSource: {}, ShockAbility: {m_sfx: .}}");
    copy->m_abilities = {{.m_abilityGameObject = ice.root, .m_abilityType = Ability::freeze},
                         {.m_abilityGameObject = fire.root, .m_abilityType = Ability::flamethrowerMouth}};
    // Counted from this bite, pyro follows at 3 seconds and again at 7. At 11 the flame is 8
    // seconds old but only 4 past its renewal, so it is still there; at 12.2 it is 5.2 past it and
    // gone.
    copy->OnEnemyBitten("enemySharkIce");
    EXPECT_EQ(Shark().m_specialAbility, Ability::freeze);
    EXPECT_EQ(Shark().Ability()->GetGameObject(), ice.root);
    RunSeconds(3);
    copy->OnEnemyBitten("enemySharkPyro");
    EXPECT_EQ(Shark().m_specialAbility, Ability::flamethrowerMouth);
    EXPECT_FALSE(ice.root->ActiveSelf());
    EXPECT_TRUE(Shark().FireImmunitySpecial);
    RunSeconds(4);
    copy->OnEnemyBitten("enemySharkPyro");
    copy->OnEnemyBitten("reefFish");
    RunSeconds(4);
    EXPECT_EQ(Shark().m_specialAbility, Ability::flamethrowerMouth) << "renewed";
    RunSeconds(1.2);
    EXPECT_EQ(Shark().m_specialAbility, Ability::none);
    EXPECT_FALSE(Shark().Ability());
    EXPECT_FALSE(Shark().FireImmunitySpecial);
}

}  // namespace

namespace {

class EvolvedXenoFault : public PowerFault {
protected:
    void Prepare() override {
        PowerFault::Prepare();
        game.ChooseShark(SharkType::xenoEvolved);
    }
};

// The poison flame of the gold rush waits for a shark that can move; a rush that ended meanwhile lit it afterwards.
TEST_F(EvolvedXenoFault, AGoldRushThatEndsBeforeTheSharkCanMoveLightsNoPoisonFlame) {
    ASSERT_EQ(Shark().SharkType, SharkType::xenoEvolved);
    Shark().SetSharkCanMove(false);
    // A rush of 0.3 seconds begins and ends while the shark is still barred from moving, which is
    // the gap this test needs.
    Shark().m_goldRushDuration = 0.3f;
    Bite(Prey("m_pointsForKilling: " + std::to_string(Shark().m_goldRushPointsBarrier * 4)));
    ASSERT_TRUE(RunUntil([] { return Shark().IsGoldRush; }, 1));
    ASSERT_TRUE(RunUntil([] { return !Shark().IsGoldRush; }, 1));
    Shark().SetSharkCanMove(true);
    // Half a second leaves time for a flame that was still pending to light up and be seen.
    RunSeconds(0.5);
    EXPECT_FALSE(Shark().Ability()->Enabled()) << "the flame is out";
    EXPECT_NE(Shark().animControl()->state(), AnimControl::State::shoot);

    Shark().m_goldRushDuration = 5;  // a rush of a shark that can move does light it
    Bite(Prey("m_pointsForKilling: " + std::to_string(Shark().m_goldRushPointsBarrier * 8)));
    ASSERT_TRUE(RunUntil([] { return Shark().IsGoldRush; }, 1));
    EXPECT_TRUE(RunUntil([] { return Shark().Ability()->Enabled(); }, 1));
}

}  // namespace
