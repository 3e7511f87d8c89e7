/*
 * Exercises the scene helpers of Util on small scene trees built from text, on registered records,
 * on a menu shark loaded in two ways and on pictures fetched from a local server. Each test builds
 * what it needs, so their order does not matter. Calls that answer later are followed by frames
 * run by hand, because their results arrive only as the engine advances.
 */
#include "app/catalog/SharkRecord.h"
#include "app/utilities/UtilLoading.h"
#include "engine/core/Register.h"
#include "engine/render/Renderer.h"
#include "foundation/loading/PrefabInstance.h"
#include "foundation/utilities/Util.h"
#include "frontend/sharks/Menu_Shark.h"
#include "support/LoopbackServer.h"
#include "support/Testing.h"
#include "support/Trees.h"

namespace {

// Holds references to its own type, so a copy that stopped at the outer object would still share
// the inner one.
struct Pouch : Object {
    int coins = 0;
    std::vector<Ref<Pouch>> inner;

    REGISTERED(Pouch, Object);
};

REGISTER(Pouch) {
    FIELD(coins);
    FIELD(inner);
}

// Has no REGISTER block, which is what makes Clone refuse it below.
struct Unregistered : Object {};

}  // namespace

TEST(UtilScene, SearchesByNameInPreOrderAndByComponentNearestFirst) {
    // Mouth occurs twice: a pre-order walk meets the one under Head/Jaw first, while a
    // nearest-first walk would meet the root's own child first.
    const Tree tree(R"(
children:
  Head:
    scale: 2
    children:
      Jaw: {children: {Mouth: {scale: 3, PrefabInstance: {}, SkinnedMeshRenderer: {}}}}
      Hidden: {active: false, PrefabInstance: {}, MeshRenderer: {}}
  Mouth: {children: {Tongue: {PrefabInstance: {}, children: {Tip: {}}}}}
  Tail: {active: false}
)");
    const Handle<Transform> head = tree.Get<Transform>("Head");
    EXPECT_EQ(Util::FindSubObjectRecursive(head, "Head"), head);
    const Handle<Transform> mouth = Util::FindSubObjectTransform(tree.root, "Mouth");
    EXPECT_TRUE(Util::GetComponentPathInGameObject(mouth).ends_with("/Head/Jaw/Mouth"));
    // Scales multiply down the path: 2 from Head times 3 from Mouth gives 6.
    EXPECT_EQ(Util::GetGlobalScaleQuick(mouth), 6);
    // Tip carries no PrefabInstance, so the climb stops at its parent Tongue; above Head there is
    // none at all, and the root is the answer.
    EXPECT_EQ(Util::GetRootPrefab(tree.Get<Transform>("Tip"))->Name(), "Tongue");
    EXPECT_EQ(Util::GetRootPrefab(head), tree.Get<Transform>());

    // Tongue lies two levels below the root, the Mouth under Jaw three. Tail, a direct child, wins
    // as soon as it gets the component, although it is inactive.
    EXPECT_EQ(Util::GetFirstComponentInChildren<PrefabInstance>(tree.root)->Name(), "Tongue");
    tree.Get<Transform>("Tail")->GetGameObject()->AddComponent<PrefabInstance>();
    EXPECT_EQ(Util::GetFirstComponentInChildren<PrefabInstance>(tree.root)->Name(), "Tail");

    const std::vector<Handle<Renderer>> renderers = Util::GetModelRenderers(tree.root);
    ASSERT_EQ(renderers.size(), 2u);
    // The plain mesh comes before the skinned one, though the tree names Jaw's Mouth ahead of
    // Hidden, and the inactive Hidden counts too.
    EXPECT_EQ(renderers[0]->Name() + renderers[1]->Name(), "HiddenMouth");
    Util::SetLayerRecursively(tree.root, 9);
    EXPECT_EQ(renderers[0]->GetGameObject()->Layer(), 9);

    DestroyImmediate(tree.root);
    // The root's handle has expired by now; the search has to answer with nothing instead of
    // failing.
    EXPECT_FALSE(Util::FindSubObject<PrefabInstance>(tree.root, "Mouth"));
    // One suffix goes per call, so a clone of a clone keeps the other.
    EXPECT_EQ(Util::RemoveCloneSuffix("Fish(Clone)(Clone)"), "Fish(Clone)");
}

TEST(UtilScene, ClonesRecordsDeeply) {
    const Ref<Pouch> pouch = New<Pouch>();
    pouch->inner.push_back(New<Pouch>());
    pouch->inner[0]->coins = 5;
    const Ref<Pouch> copy = Util::Clone(pouch);
    // Changed after the copy was taken: a shared inner Pouch would now show 0 in both.
    pouch->inner[0]->coins = 0;
    EXPECT_EQ(copy->inner.at(0)->coins, 5);
    // An empty reference clones to an empty one, but the type is still checked: the next line
    // throws although there is no object to copy.
    EXPECT_FALSE(Util::Clone(Ref<Pouch>()));
    EXPECT_THROW(Util::Clone(Ref<Unregistered>()), ArgumentError);
}

TEST(UtilScene, LoadsAMenuSharkIntoItsContainer) {
    const Handle<Transform> container = GameObject::Create("Container")->GetTransform();
    container->GetGameObject()->SetActive(false);  // a shark that wakes needs the whole game
    const auto shark = New<SharkRecord>(New<SharkStatsContent>()->Of(SharkType::hammerheadEvolved));
    EXPECT_EQ(Util::LoadMenuShark(shark, container)->GetTransform()->Parent(), container);
    EXPECT_FALSE(Util::LoadMenuShark(SharkRecord::Nop(), container));

    const auto found = Util::LoadMenuSharkAsync(shark, container);
    const auto missing = Util::LoadMenuSharkAsync(SharkRecord::Nop(), container);
    RunFrames(3);
    EXPECT_TRUE(found.Result() && !missing.Result());
    // One child from the immediate load and one from the later one; the two Nop records added
    // none.
    EXPECT_EQ(container->ChildCount(), 2);
}

TEST(UtilScene, ADownloadSucceedsOnlyWithAPicture) {
    static constexpr const char* kPicture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="4"></svg>)";
    LoopbackServer server;
    server.Get("/picture", [](const auto&, auto& response) { response.set_content(kPicture, "image/svg+xml"); });
    // Claims to be a PNG but is not, so success has to rest on reading the picture and not on the
    // content type.
    server.Get("/text", [](const auto&, auto& response) { response.set_content("no picture", "image/png"); });
    server.Start();

    for (const auto& [path, expected] : {std::pair("/picture", "yes 6"), {"/text", "no"}, {"/missing", "no"}}) {
        std::string answers;
        Util::LoadTextureFromURL(server.Url(path), {kNoOwner, [&](bool loaded, const Ref<Texture>& texture) {
                                                        answers += loaded ? "yes" : "no";
                                                        if (texture) answers += " " + std::to_string(texture->Width());
                                                    }});
        ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
        // Answers are appended, so a second call within these frames would turn "no" into "nono"
        // and fail the comparison.
        RunFrames(2);
        EXPECT_EQ(answers, expected) << path;
    }
}
