/*
 * Runs Christmas creatures and props in a live run and checks what they do over game time. The
 * tests place an object from a prefab, build one from a short text tree, or pick up the Santa that
 * the run already holds, then drive it with keys or direct event calls and poll with a limit in
 * seconds. Emptying the sea matters, because some tests count or find components across the whole
 * scene and a stray creature could be taken for the expected one.
 */
#include "app/boot/App.h"
#include "app/config/RemoteConfigManager.h"
#include "creatures/ai/AIEnemyPlayers.h"
#include "creatures/props/GrinchBag.h"
#include "creatures/seasonal/MindControlHelmet.h"
#include "creatures/seasonal/SantaController.h"
#include "creatures/seasonal/SeasonalProps.h"
#include "creatures/seasonal/XmasEdibles.h"
#include "engine/animation/Animation.h"
#include "engine/input/InjectInput.h"
#include "engine/resources/Resources.h"
#include "foundation/loading/PrefabInstance.h"
#include "run/effects/AutoDeleter.h"
#include "run/effects/Emitter.h"
#include "run/effects/ParticleManager.h"
#include "support/LoneShark.h"
#include "support/Trees.h"

namespace {

/// A run with Christmas switched on, the sea emptied, and the shark in open water.
class ChristmasRun : public LoneShark {
protected:
    void Prepare() override {
        game.GoToMainMenu();
        RemoteConfigManager::Instance().OverrideVariable("RemoteConfigSwitch.Christmas", true);
    }

    // `where` is an offset from the shark, not a world position, so a caller with a world position
    // must subtract the shark's first, as the Santa test does.
    static Handle<GameObject> Place(const std::string& path, Vector3 where) {
        return Instantiate(Resources::Load<GameObject>(path), Shark().position() + where, kIdentity);
    }
};

TEST_F(ChristmasRun, ADecorationEatenBurstsIntoSweetsOfItsKind) {
    struct Case {
        const char* decoration;
        const char* piece;
    };
    for (const auto [decoration, piece] : {Case{"PF_XmasCandy", "Candy"}, {"PF_XmasStarRed", "StarRed"}}) {
        SCOPED_TRACE(decoration);
        PutAt(kOpenWater);
        const auto deco = Place(std::string("Prefabs/Creatures/") + decoration, {3, 0, 0});
        InjectInput::KeyDown(Key::D);
        ASSERT_TRUE(RunUntil([&] { return !deco || deco->GetComponent<XmasEdible>()->isDying(); }, 3));
        InjectInput::KeyUp(Key::D);
        ASSERT_TRUE(RunUntil([] { return FindComponents<AutoDeleter>().size() == 15; }, 2));
        game.Screenshot(std::string("xmas-") + piece);
        for (const auto& sweet : FindComponents<AutoDeleter>()) {
            EXPECT_EQ(sweet->GetComponent<PrefabInstance>()->prefab()->Name().find(piece), 0u);
        }
        // The next decoration counts to fifteen again, so this one's sweets must all be gone
        // first, or they would be counted and checked against the wrong name.
        ASSERT_TRUE(RunUntil([] { return FindComponents<AutoDeleter>().empty(); }, 2.5));
    }
}

TEST_F(ChristmasRun, ARocketSantaIsWorthMoreTheHigherItFlies) {
    const auto santa = Tree("{TypeAttributes: {m_ID: rocketSanta}, RocketSantaEdible: {m_pointsForKilling: 20}}").root;
    const auto edible = santa->GetComponent<RocketSantaEdible>();
    RunFrames(1);
    edible->SetTopAndBottomHeights(10, 20);
    struct Case {
        float height;
        int points;
    };
    // Points rise in a straight line from 20 at the bottom height to five times that at the top,
    // and stay level beyond either end. At 17.5 the Santa is three quarters of the way from 10 to
    // 20, which gives 20 + 0.75 * 80 = 80.
    for (const auto [height, points] : {Case{5, 20}, {10, 20}, {15, 60}, {17.5f, 80}, {20, 100}, {30, 100}}) {
        SCOPED_TRACE(height);
        santa->GetTransform()->SetPosition({0, height, 0});
        EXPECT_EQ(edible->pointsForKilling(), points);
    }
    // A band of no height leaves nothing to divide by. The Santa still hangs at 30 from the last
    // case, above the band, and is worth the full 100.
    edible->SetTopAndBottomHeights(10, 10);
    EXPECT_EQ(edible->pointsForKilling(), 100);
}

TEST_F(ChristmasRun, TheGiftSackThrowsAPresentAheadOnEveryTenthKill) {
    const auto sack = Place("Prefabs/Accessories/GiftSack", {-10, 8, 0});  // clear of the shark's jaws
    RunFrames(1);
    const auto bag = sack->GetComponent<GrinchBag>();
    ASSERT_TRUE(bag);
    const auto throwing = [&] { return sack->GetComponent<Animation>()->IsPlaying(GrinchBag::kThrowClip); };
    for (int kill = 1; kill < 10; ++kill) bag->OnEnemyBitten();
    EXPECT_FALSE(throwing());
    EXPECT_EQ(bag->enemiesEaten(), 9);
    bag->OnEnemyBitten();
    EXPECT_TRUE(throwing());
    EXPECT_EQ(bag->enemiesEaten(), 0);
    ASSERT_TRUE(RunUntil([] { return !!FindComponent<Edible>(); }, 1));
    // The landing point is fixed as the present appears, 15 units along the shark's right, so the
    // check after the flight does not follow a shark that drifts meanwhile.
    const Vector3 landing = Shark().position() + Shark().GetTransform()->Right() * 15.0f;
    RunSeconds(1.1f);
    const auto present = FindComponent<Edible>()->GetTransform();
    EXPECT_LT(Distance(present->Position(), landing), 0.5f);
    EXPECT_NEAR(present->LocalScale().x, 1, 0.01f);
}

TEST_F(ChristmasRun, SantaThrowsAtTheNearestCreatureHeCanSeeAndLetsItGoAfterwards) {
    const auto santa = FindComponent<SantaController>();
    ASSERT_TRUE(santa);
    PutAt(santa->GetTransform()->Position() + Vector3(0, 8, 0));
    RunFrames(2);
    // Waiting out the whole cooldown makes the idle state mean something: Santa could throw by
    // now, and the shark alone gives him no target.
    RunSeconds(santa->m_shotCoolDown + 0.5f);
    EXPECT_FALSE(santa->target());
    EXPECT_EQ(santa->state(), SantaController::EState::idle);

    const Vector3 at = santa->GetTransform()->Position();
    // This sardine is about 3.9 units from Santa and the next about 2.2. The nearer one is placed
    // second, so simply taking the first one placed would fail.
    const auto far = Place("Prefabs/Creatures/PF_Sardine", at - Shark().position() + Vector3(-3, -2.5f, 0));
    const auto near = Place("Prefabs/Creatures/PF_Sardine", at - Shark().position() + Vector3(1, -2, 0));
    ASSERT_TRUE(RunUntil([&] { return santa->state() == SantaController::EState::shooting; }, 1));
    EXPECT_EQ(santa->target(), near->GetTransform());
    ASSERT_TRUE(RunUntil([&] { return santa->state() == SantaController::EState::idle; }, 3));
    EXPECT_FALSE(santa->target());
    game.Screenshot("santa");
    EXPECT_TRUE(RunUntil([&] { return !near || near->GetComponent<Edible>()->isDying(); }, 2));
    EXPECT_TRUE(far);
}

TEST_F(ChristmasRun, APartyHornBlowsAndRestsForItsRandomTimes) {
    const Tree horn(
        "{PartyHorn: {m_inactiveModel: Rolled, m_activeModel: Blown, m_inactiveTime: {min: 1, max: 2},"
        " m_activeTime: {min: 3, max: 4}}, children: {Rolled: {}, Blown: {}}}");
    const auto blown = horn.root->GetTransform()->Find("Blown")->GetGameObject();
    RunFrames(1);
    EXPECT_FALSE(blown->ActiveSelf());
    // The rest lasts 1 to 2 seconds, so the horn must still be rolled up after 0.9 and blown by
    // 0.9 + 1.2 = 2.1. The blowing is bracketed the same way: still on at 2.9, off by 4.1.
    RunSeconds(0.9f);
    EXPECT_FALSE(blown->ActiveSelf());
    EXPECT_TRUE(RunUntil([&] { return blown->ActiveSelf(); }, 1.2));
    EXPECT_FALSE(horn.root->GetTransform()->Find("Rolled")->GetGameObject()->ActiveSelf());
    RunSeconds(2.9f);
    EXPECT_TRUE(blown->ActiveSelf());
    EXPECT_TRUE(RunUntil([&] { return !blown->ActiveSelf(); }, 1.2));
}

TEST_F(ChristmasRun, TheHelmetWarnsWhileItsSharkHuntsAndSparksForHalfASecondAfterAHit) {
    const auto shark = Place("Prefabs/Creatures/PF_EnemySharkRival", {-12, 0, 0});
    RunFrames(2);
    const auto helmet = shark->GetComponentInChildren<MindControlHelmet>();
    ASSERT_TRUE(helmet);
    const auto wearer = shark->GetComponent<AIEnemyPlayers>();
    const auto sparks = helmet->GetComponentsInChildren<Emitter>();
    ASSERT_EQ(sparks.size(), 2u);
    EXPECT_TRUE(std::ranges::all_of(sparks, [](const auto& emitter) { return emitter->isPaused(); }));

    wearer->OnDamageTaken();
    RunFrames(1);
    EXPECT_TRUE(helmet->shortCircuited());
    EXPECT_TRUE(std::ranges::none_of(sparks, [](const auto& emitter) { return emitter->isPaused(); }));
    RunSeconds(0.3f);
    wearer->OnDamageTaken();  // half a second after the last hit
    RunSeconds(0.4f);
    // This is 0.7 seconds after the first hit but 0.4 after the second, so sparks that still fly
    // show that a hit restarts the half second. The next wait ends at 0.6, just past it.
    EXPECT_TRUE(helmet->shortCircuited());
    EXPECT_TRUE(RunUntil([&] { return !helmet->shortCircuited(); }, 0.2));
    EXPECT_TRUE(std::ranges::all_of(sparks, [](const auto& emitter) { return emitter->isPaused(); }));

    ASSERT_TRUE(RunUntil([&] { return wearer->state() == AI::State::chase; }, 4)) << "it does not hunt the shark";
    RunFrames(1);
    EXPECT_EQ(helmet->state(), MindControlHelmet::EState::Warning);
    const bool before = helmet->lightsOn();
    EXPECT_TRUE(RunUntil([&] { return helmet->lightsOn() != before; }, 0.3));  // it blinks every 0.2 s
    game.Screenshot("helmet");
}

}  // namespace
