/*
 * Checks renderers, meshes and materials on small scenes built in code, with no window opened and
 * no frame drawn. Each test changes a component or its content and reads the result straight back:
 * the material shown, whether a camera sees it, where bones carry its vertices. The scenery test
 * relies on the list of enabled renderers that Renderer keeps for all, so the order of adding
 * decides which block each one falls into. Bad geometry and bad content must throw.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/SkinnedMeshRenderer.h"

using namespace engine;

TEST(Renderer, OwnMaterialIsAPrivateCopyAlsoInAClone) {
    const Ref<Material> shared = New<Material>();
    const Handle<MeshRenderer> renderer = GameObject::Create("Fish")->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(shared);

    // The first call makes the copy and later calls return that same copy; otherwise the value set
    // here would be gone when the next line reads it.
    renderer->OwnMaterial()->SetFloat("_Anything", 3);
    EXPECT_EQ(renderer->OwnMaterial()->GetFloat("_Anything"), 3);
    EXPECT_FALSE(shared->HasProperty("_Anything"));

    // Cloned while the renderer holds its own copy, so the clone must start from that copy's 3,
    // which the shared material lacks.
    const Handle<MeshRenderer> clone = Instantiate(renderer);
    EXPECT_EQ(clone->OwnMaterial()->GetFloat("_Anything"), 3);
    clone->OwnMaterial()->SetFloat("_Anything", 4);
    EXPECT_EQ(renderer->OwnMaterial()->GetFloat("_Anything"), 3);

    renderer->DropOwnMaterial();
    EXPECT_EQ(shared, &renderer->ShownMaterial());
}

TEST(Renderer, SavedMaterialsComeBackAfterASwap) {
    const Handle<MeshRenderer> renderer = GameObject::Create("Shark")->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterials({New<Material>(), New<Material>()});
    const std::vector<Ref<Material>> saved = renderer->OwnMaterials();
    const Ref<Material> gold = New<Material>();

    renderer->SetOwnMaterials({gold});
    EXPECT_EQ(renderer->MaterialCount(), 1);
    // The renderer does not hand out gold itself, so changes made through OwnMaterial cannot reach
    // it.
    EXPECT_NE(renderer->OwnMaterial(), gold);

    // These came from the renderer itself and return as the very same objects, not as copies, and
    // the count goes from 1 back to 2.
    renderer->SetOwnMaterials(saved);
    EXPECT_EQ(renderer->OwnMaterials(), saved);
}

TEST(Renderer, VisibilityNeedsNoDisplay) {
    const Handle<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    const Handle<MeshRenderer> renderer = GameObject::Create("Quad")->AddComponent<MeshRenderer>();
    renderer->SetSharedMesh(Mesh::Quad());
    renderer->GetTransform()->SetPosition({0, 0, -5});
    EXPECT_FALSE(renderer->IsVisible());
    renderer->GetTransform()->SetPosition({0, 0, 5});
    EXPECT_TRUE(renderer->IsVisible());
    // Clears bit 0, the layer the quad is on, as nothing has moved it to another.
    camera->cullingMask = ~1;
    EXPECT_FALSE(renderer->IsVisible());
}

TEST(Renderer, SceneryOutOfSightIsPassedOverBlockByBlock) {
    const Handle<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    std::vector<Handle<MeshRenderer>> near, far;
    const auto add = [](float x) {
        const Handle<MeshRenderer> renderer = GameObject::Create("Coral")->AddComponent<MeshRenderer>();
        renderer->SetSharedMesh(Mesh::Quad());
        renderer->GetTransform()->SetPosition({x, 0, 5});
        renderer->isScenery = true;
        return renderer;
    };
    // A block in sight, two out of it, then a mixed one.
    for (int count = 0; count < 64; ++count) near.push_back(add(0));
    for (int count = 0; count < 128; ++count) far.push_back(add(1000));
    // Odd counts go in sight and even ones out, 20 of each, so far ends at 128 + 20 = 148. With
    // the fish this last block holds 41.
    for (int count = 0; count < 40; ++count) (count % 2 ? near : far).push_back(add(count % 2 ? 0 : -1000));
    const Handle<MeshRenderer> fish = add(1000);
    fish->isScenery = false;

    const auto expectBlocksAgree = [&](size_t distantCount) {
        const Frustum frustum = camera->CalculateFrustum();
        size_t distant = 0;
        for (size_t index = 0; index < Renderer::AllEnabled().size(); ++index) {
            SCOPED_TRACE(index);
            const uint64_t block = Renderer::DistantSceneryInBlock(index / Renderer::kSceneryBlock, frustum);
            // With blocks of 64, index 200 is bit 8 of block 3.
            const bool inBlock = (block >> (index % Renderer::kSceneryBlock)) & 1;
            EXPECT_EQ(inBlock, Renderer::IsDistantScenery(index, frustum));
            distant += inBlock;
        }
        EXPECT_EQ(distant, distantCount);
    };
    expectBlocksAgree(far.size());

    // Switching renderers off moves others into their places, across blocks.
    for (size_t index = 0; index < near.size(); index += 3) near[index]->SetEnabled(false);
    far.front()->SetEnabled(false);
    // The fish, at x 1000, now counts as distant and makes up for the far one switched off: 148 -
    // 1 + 1, so far.size() still holds.
    fish->isScenery = true;
    expectBlocksAgree(far.size());
}

TEST(SkinnedMeshRenderer, VerticesAndBoundsFollowTheBonesOfEachClone) {
    const Handle<GameObject> fish = GameObject::Create("Fish");
    const Handle<Transform> tail = GameObject::Create("Tail", fish->GetTransform())->GetTransform();
    tail->SetLocalPosition({1, 0, 0});
    const auto source = fish->AddComponent<SkinnedMeshRenderer>();
    source->SetBones({fish->GetTransform(), tail});
    source->SetSharedMesh(New<Mesh>(MeshData{.positions = {{0, 0, 0}, {2, 0, 0}, {3, 0, 0}},
                                             .boneWeights = {{}, {{1, 0}, {0.5f, 0.5f}}, {{1}}},
                                             .bindPoses = {Matrix4(1), TRS({-1, 0, 0}, kIdentity, kOne3)}}));

    const auto clone = Instantiate(source, {10, 0, 0}, kIdentity);
    clone->GetTransform()->Find("Tail")->SetLocalEulerAngles({0, 0, 90});

    // Half of the vertex follows the root, to (12, 0, 0). For the other half the bind pose takes 2
    // to 1, the turn makes that (0, 1, 0) and the tail's place at 11 gives (11, 1, 0). Their mean
    // is (11.5, 0.5, 0).
    EXPECT_LT(Distance(clone->Pose()[1].position, {11.5f, 0.5f, 0}), 1e-4f);
    EXPECT_LT(Distance(clone->WorldBounds().Max(), {11, 2, 0}), 1e-4f);
    // Turning the clone's tail leaves the source's bones at rest, where the bind pose cancels the
    // tail's offset.
    EXPECT_EQ(source->WorldBounds().Max(), Vector3(3, 0, 0));
}

TEST(Mesh, RefusesGeometryThatWouldBeReadOutOfBounds) {
    const std::vector<Vector3> three(3);
    // In turn: index 3 with vertices 0 to 2, one colour for three vertices, bone weights without
    // bind poses, and a submesh starting at 6 among three indices.
    for (const MeshData& geometry :
         {MeshData{.positions = three, .indices = {0, 1, 3}}, MeshData{.positions = three, .colors = {Color::kRed}},
          MeshData{.positions = three, .boneWeights = {{}, {}, {}}},
          MeshData{.positions = three, .indices = {0, 1, 2}, .subMeshStarts = {6}}}) {
        // Passes whether the mesh refuses as it is made or when its bounds are first asked for.
        EXPECT_THROW(New<Mesh>(geometry)->LocalBounds(), StateError);
    }
}

TEST(Material, ReadsFromContentAndNamesTheLineOfAMistake) {
    const auto read = [](std::string_view yaml) { return Read<Ref<Material>>(Data::Parse(yaml, "look.yaml")); };
    const Ref<Material> material =
        read("{shader: Particles/Additive, values: {_TintColor: '#ff0000', TINT_ON: 1}, state: {queue: 3015}}");
    EXPECT_EQ(material->GetColor("_TintColor"), Color::kRed);
    EXPECT_TRUE(material->IsKeywordEnabled("TINT_ON"));
    EXPECT_FALSE(material->HasProperty("_EmissionIntensity"));
    // The content's state names only the queue, so the blend comes from the shader.
    EXPECT_EQ(material->state.blend, BlendMode::Additive);
    EXPECT_EQ(material->state.queue, 3015);

    try {
        // The unknown shader name stands on the second line, which the message must give after the
        // file's name.
        read("name: Skin\nshader: Standart");
        FAIL();
    } catch (const ContentError& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with("look.yaml:2")) << error.what();
    }
}
