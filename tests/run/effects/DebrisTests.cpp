/*
 * Blows things up, knocks bodies together and swaps materials in an empty sea, and checks that
 * passing effects go away on time. Prepare registers two small prefabs for the blasts to throw.
 * Pieces counts objects by their AutoDeleter, so a count of 0 after a blast means that its debris
 * has gone.
 */
#include "creatures/effects/MaterialChanger.h"
#include "creatures/effects/ShaderManager.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "run/eating/DealDamageOnCollision.h"
#include "run/eating/StunStars.h"
#include "run/effects/AutoDeleter.h"
#include "run/effects/PrefabLoader.h"
#include "support/EmptySea.h"

namespace {

class Debris : public EmptySea {
protected:
    void Prepare() override {
        EmptySea::Prepare();
        // Bare has just a model, so pieces made from it are counted because the thrower adds the
        // deleter; Piece brings its own.
        Content::Provide("resources/Tests/Bare.yaml", "model: props/scrap");
        Content::Provide("resources/Tests/Piece.yaml", "model: props/scrap\nRigidBody: {}\nAutoDeleter: {}");
    }

    static size_t Pieces() { return FindComponents<AutoDeleter>().size(); }
};

TEST_F(Debris, EachKindOfBlastThrowsItsPiecesAndTheyFadeAway) {
    struct Case {
        const char* yaml;
        size_t pieces;
    };
    const Case cases[] = {
        {"Exploder: {m_debrisPrefab: \"res:Tests/Piece\"}", 16},
        {"MultipleExploder: {m_debrisPrefab: \"res:Tests/Piece\"}\n"
         "children: {Bow: {RigidBody: {}}, Stern: {RigidBody: {}}}",
         32},
        {"PartsExplosion: {m_parts: [\"res:Tests/Bare\"], m_minNumParts: 4, m_maxNumParts: 5}", 4 + 1},
    };
    for (const auto& [yaml, pieces] : cases) {
        SCOPED_TRACE(yaml);
        Place(yaml);
        RunSeconds(1.5);
        // An assertion and not an expectation, because back() on an empty list is undefined. One
        // exploding body gives 16 pieces, so the two of the second case give 32.
        ASSERT_EQ(Pieces(), pieces);
        const auto renderer = FindComponents<AutoDeleter>().back()->GetComponent<Renderer>();
        EXPECT_NEAR(renderer->SharedMaterial()->GetFloat("_Alpha"), 0.5, 0.1);
        // At 1.5 seconds the pieces are half faded and by 2.1 they are gone, which also lets the
        // next case count from 0.
        RunSeconds(0.6);
        EXPECT_EQ(Pieces(), 0u);
    }
}

TEST_F(Debris, FrozenFoodShattersWhenItReachesTheMouth) {
    const Handle<GameObject> food = Place(R"(
model: props/iceCube
TypeAttributes: {m_ID: bottle}
FrozenEdible: {m_debris: ["res:Tests/Bare"], m_coinsForKilling: 5, m_chanceOfCoinsFactor: 1})");
    EXPECT_FALSE(food->GetComponent<Edible>()->IsGolden());
    ASSERT_TRUE(Bite(food->GetComponent<Edible>()));
    ASSERT_TRUE(RunUntil([&] { return !food; }, 2));
    EXPECT_EQ(Pieces(), 15u);
}

TEST_F(Debris, APieceSettlesAtItsSinkingSpeed) {
    const auto body =
        Place("RigidBody: {useGravity: false}\nSinkingDebris: {m_sinkSpeed: 2}")->GetComponent<RigidBody>();
    RunSeconds(0.5);
    EXPECT_NEAR(body->Velocity().y, -2, 0.01);
}

TEST_F(Debris, OfTwoBodiesThatMeetTheSmallerTakesTheDifference) {
    const auto body = [](int size, float x) {
        const Handle<GameObject> object =
            Place("SphereCollider: {}\nRigidBody: {useGravity: false}\nDealDamageOnCollision: {m_size: " +
                  std::to_string(size) + "}");
        // The x serves as offset and, reversed, as velocity: the body at -3 moves right and the
        // one at 3 moves left, both at 3 units a second, so they meet midway in less than a
        // second.
        object->GetTransform()->Translate(kRight * x);
        object->GetComponent<RigidBody>()->SetVelocity(kLeft * x);
        return object->GetComponent<DealDamageOnCollision>();
    };
    const auto small = body(3, -3);
    const auto large = body(5, 3);
    // Static, so that the lambdas can use it without a capture.
    static std::vector<int> taken;
    small->DealtDamage += {kNoOwner, [](int damage, Handle<GameObject>) { taken.push_back(damage); }};
    // The large body's damage is entered as negative, so a list of just 2 shows that the small one
    // took 5 - 3 = 2, once, and the large one nothing.
    large->DealtDamage += {kNoOwner, [](int damage, Handle<GameObject>) { taken.push_back(-damage); }};
    RunSeconds(1.5);
    EXPECT_EQ(taken, std::vector{2});
}

TEST_F(Debris, StunStarsFollowTheirTargetUntilTheirTimeIsUp) {
    const Handle<Transform> target = Place("model: fish/tuna")->GetTransform();
    const Handle<StunStars> stars = Instantiate(Resources::Load<StunStars>("Effects/StunStars"));
    stars->Init(1, target);
    // The target jumps after Init, so the stars have to follow it and not stay where they began.
    target->Translate(kRight * 5.0f);
    RunSeconds(0.9);
    EXPECT_LT(Distance(stars->GetTransform()->Position(), target->Position()), 0.01);
    RunSeconds(0.2);
    EXPECT_FALSE(stars);
}

TEST_F(Debris, AMaterialChangerSwapsTheModelButNotItsShield) {
    const Tree tree("children: {Body: {model: fish/tang}, PowerUpShield: {model: props/glowBall}}");
    const auto isStone = [&](const char* name) {
        // Compares addresses: the model must show the shared rock material itself, not a copy with
        // the same look.
        return &tree.Get<Renderer>(name)->ShownMaterial() == ShaderManager::rockMaterial().Get();
    };
    const auto changer = New<MaterialChanger>();
    changer->Init(tree.root, {ShaderManager::rockMaterial()});
    changer->SetTargetMaterial();
    EXPECT_TRUE(isStone("Body"));
    EXPECT_FALSE(isStone("PowerUpShield"));
    changer->SetOriginalMaterial();
    EXPECT_FALSE(isStone("Body"));
}

TEST_F(Debris, APreloadLeavesNothingBehind) {
    const Task<> preload =
        Tree("PrefabLoader: {prefabs: [\"res:Prefabs/Creatures/PF_Tuna\"]}").Get<PrefabLoader>()->PreloadAsync();
    // The clone is there as soon as PreloadAsync returns, before a frame has run.
    EXPECT_TRUE(GameObject::Find("PF_Tuna(Clone)"));
    RunFrames(5);
    EXPECT_FALSE(GameObject::Find("PF_Tuna(Clone)"));
}

}  // namespace
