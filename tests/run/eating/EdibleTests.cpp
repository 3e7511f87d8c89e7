/*
 * Checks what creatures pay and when effects on them end, by biting, burning, freezing, poisoning
 * or culling prey in an empty sea. A plain prey is worth 10 points and one with a bonus 20, so the
 * sums tell a bonus from a double payment. Earned returns the score gained since its last call, so
 * a bare call sets the starting point before a step that is to be measured.
 */
#include "app/config/NestedDictionary.h"
#include "creatures/ai/AI.h"
#include "engine/core/Register.h"
#include "engine/resources/Resources.h"
#include "run/eating/CoinPrize.h"
#include "run/eating/CoinsDealer.h"
#include "run/eating/CorpseGib.h"
#include "run/eating/Eater.h"
#include "run/eating/EdibleVisualiser.h"
#include "run/eating/IceCube.h"
#include "support/EmptySea.h"
#include "ui/hud/UIHudManager.h"

namespace {

/// Catches fire and does nothing else.
class Kindling : public AI {
    bool CanBeIgnited() override { return true; }
    void OnIgnite(float, Ref<KillAccumulator>) override { m_state = State::ignited; }

    REGISTERED(Kindling, AI);
};
REGISTER(Kindling) {}

class Edibles : public EmptySea {
protected:
    /// The points since the last call.
    int64_t Earned() { return GameLogic::playerScore() - std::exchange(m_score, GameLogic::playerScore()); }

private:
    // Starts at 0, so the first call of Earned returns the whole score so far.
    int64_t m_score = 0;
};

TEST_F(Edibles, OnlySomeKillsIgnoreTheSizeGate) {
    struct Case {
        KillStyle style;
        DeathCause cause;
        bool taken;
    };
    for (auto [style, cause, taken] : {Case{KillStyle::instakill, DeathCause::Saw, false},
                                       {KillStyle::instakill, DeathCause::Lightning, true},
                                       {KillStyle::instagibs, DeathCause::Saw, true}}) {
        // The same instakill is refused from a saw and accepted from lightning, so there the cause
        // decides; an instagib passes even from a saw.
        EXPECT_EQ(Bite(Prey("m_minSharkType: tiger"), style, cause), taken);
    }
    Shark().eater()->m_overRideOnBitten = {"prey"};
    EXPECT_TRUE(Bite(Prey("m_minSharkType: tiger")));
}

TEST_F(Edibles, ABurningCreatureIsPaidForOnceHoweverItGoes) {
    const auto burning = [] {
        const Handle<Edible> prey = Prey("", "Kindling: {}");
        prey->OnIgnite(1, nullptr);
        return prey;
    };
    Earned();
    Bite(burning(), KillStyle::instakill);
    RunFrames(2);
    EXPECT_EQ(Earned(), 20);

    SpawnerManager::KillObject(burning()->GetGameObject(), true);
    RunFrames(2);
    EXPECT_EQ(Earned(), 10) << "a cull earns no bonus";

    const Handle<Edible> exploding = burning();
    // The fire was lit for 1 second, so by 1.2 the creature has burnt out. It pays the same 20 as
    // one killed while burning.
    RunSeconds(1.2);
    EXPECT_FALSE(exploding);
    EXPECT_EQ(Earned(), 20);
}

TEST_F(Edibles, StatusEffectsEndAndDoublingsDoNotStack) {
    const Handle<Edible> stunned = Prey();
    stunned->OnStunHitStars(0.5f);
    stunned->DoublePoints = true;
    // The creature is stunned and has DoublePoints set as well, yet the result is 20 and not 40.
    EXPECT_EQ(stunned->pointsForKilling(), 20);
    RunSeconds(2.3);
    EXPECT_FALSE(stunned->IsHitStunned());
    EXPECT_FALSE(stunned->CanBeHitStunned());
    // At 2.3 seconds the stun is over but a new one is still refused; that lifts by 2.7.
    RunSeconds(0.4);
    EXPECT_TRUE(stunned->CanBeHitStunned());

    Shark().m_iceCubePrefab = Resources::Load<GameObject>("Effects/IceCube");
    const Handle<Edible> frozen = Prey();
    frozen->OnFreeze(5, false, false);
    // The second freeze finds the creature frozen already and must not add another cube.
    frozen->OnFreeze(5, false, true);
    RunSeconds(0.5);
    EXPECT_EQ(FindComponents<IceCube>().size(), 1u);
    Earned();
    frozen->OnFrozenTimeOut();
    RunFrames();
    EXPECT_FALSE(frozen);
    EXPECT_EQ(Earned(), 10);

    const Handle<Edible> poisoned = Prey();
    EXPECT_TRUE(poisoned->OnPoisonEnemy());
    EXPECT_FALSE(poisoned->OnPoisonEnemy());
    RunSeconds(2.1);
    EXPECT_FALSE(poisoned);
    EXPECT_EQ(Earned(), 20);
}

TEST_F(Edibles, RemoteContentReplacesEveryRewardOfItsTemplate) {
    const Value tuna = Value::NewMap(), enemies = Value::NewMap();
    NestedDictionary(tuna).Set("PointsForKilling", 77);
    NestedDictionary(enemies).Set("Tuna", tuna);
    const NestedDictionary content;
    content.Set("Enemies", enemies);
    Edible::ApplyContentChanges(content);

    const Handle<Edible> changed = Prey("", "name: PF_Tuna");
    EXPECT_EQ(changed->m_pointsForKilling, 77);
    // The content names no growth, and the reward becomes 0 instead of keeping what the template
    // had.
    EXPECT_EQ(changed->m_growthForKilling, 0);
    EXPECT_EQ(Prey()->m_pointsForKilling, 10);
}

TEST_F(Edibles, ACorpseThrowsAllButItsRootAndCoinsAreCapped) {
    Content::Provide("resources/Tests/Corpse.yaml", R"(
Corpse: {m_corpseRootName: Trunk}
children: {Trunk: {model: pickups/gem}, Left: {model: pickups/gem}, Right: {model: pickups/gem}})");
    Bite(Prey("m_corpsePrefab: \"res:Tests/Corpse\", m_forceShowCorpse: true"), KillStyle::instagibs);
    RunSeconds(0.5);
    // Three parts less the root Trunk leave 2 gibs.
    EXPECT_EQ(FindComponents<CorpseGib>().size(), 2u);
    RunSeconds(0.6);
    EXPECT_TRUE(FindComponents<CorpseGib>().empty());

    CoinsDealer::Instance()->InstantiateCoins(Shark().position(), 30);
    CoinsDealer::Instance()->InstantiateDiamonds(Shark().position(), 1);
    EXPECT_EQ(FindComponents<CoinPrize>().size(), 20u);
    RunSeconds(2);
    EXPECT_FALSE(GameObject::Find("PF_Gem(Clone)"));
}

TEST_F(Edibles, AnItemFliesInAfterABattlePassToken) {
    const Handle<EdibleVisualiser> visualiser = UIHudManager::Instance()->EdibleVisualiser();
    visualiser->Capture(Place("model: pickups/coin\nTypeAttributes: {m_ID: battlePassToken}"));
    const Handle<GameObject> item = Place("model: pickups/gem");
    visualiser->CaptureItem(item);
    RunSeconds(1.5);
    EXPECT_NEAR(item->GetTransform()->LocalScale().x, 0.4, 1e-4);
    RunSeconds(2.7);
    EXPECT_FALSE(item);
}

TEST(Eater, ASecondKillNeverShortensTheShake) {
    const Handle<Eater> eater = Tree("Eater: {}").Get<Eater>();
    eater->SetShakeTime(3);
    RunSeconds(1);
    eater->SetShakeTime(0.5f);
    RunSeconds(1.5);
    // Of the 3 seconds, 1 + 1.5 have passed, so 0.5 are left and the alpha is 0.5. Had the shorter
    // time replaced the longer, the shake would have ended after 1.5 seconds.
    EXPECT_NEAR(eater->victimFadeAlpha(), 0.5, 0.04);
    RunSeconds(0.6);
    EXPECT_FALSE(eater->isShaking());
}

}  // namespace
