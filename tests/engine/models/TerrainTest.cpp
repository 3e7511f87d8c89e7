/*
 * Builds ground from short YAML texts handed to Content and checks what comes out: what is solid,
 * the chunk meshes, the collider, the scattered copies and the errors for faulty input. Many tests
 * build the same ground in two ways, such as kept ahead and in place, or meshed anew and read from
 * the cache, and compare the results by pointer to prove sharing or by bytes to prove equality.
 * The last tests go below the component and work on DepthField and Ground directly. The folder of
 * WorkCache is shared by the whole process, so tests that depend on meshing anew clear it first.
 */
#include "engine/models/Terrain.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Errors.h"
#include "engine/models/Model.h"
#include "engine/models/geometry/Noise.h"
#include "engine/models/terrain/Ground.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/WorkCache.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PackedMesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScatterRenderer.h"
#include "engine/resources/Content.h"
#include "engine/resources/Preparation.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/NewThreads.h"
#include "support/Testing.h"

namespace engine {
namespace {

// A block from y = -10 down to -60, with a room inside it.
constexpr const char* kBlock = R"(
round: 0
rock: "#0000ff"
sand: "#ffff00"
shapes:
  block: {outline: [[-50, -10], [50, -10], [50, -60], [-50, -60]]}
  room: {carve: true, outline: [[-20, -30], [20, -30], [20, -40], [-20, -40]]}
regions:
  top: [0, -15, 40, 0]
  inside: [[-30, -25], [30, -25], [30, -45], [-30, -45]]
)";

Handle<GameObject> Build(const std::string& more = "") {
    static int count = 0;
    const std::string name = "Ground" + std::to_string(++count);
    Content::Provide("terrain/block.yaml", kBlock);
    Content::Provide("resources/Marker.yaml", "tag: Marker");
    Content::Provide("resources/" + name + ".yaml", "terrain:\n  extends: block\n  " + more);
    return Instantiate(Resources::Load<GameObject>(name));
}

/// Where each copy of a scattered entry stands, and which way is up there: the children of its object, or the places of
/// its renderer when it is made of models.
std::vector<std::pair<Vector3, Vector3>> Poses(const Handle<GameObject>& ground, std::string_view group) {
    const Handle<Transform> found = ground->GetTransform()->Find(group);
    std::vector<std::pair<Vector3, Vector3>> poses;
    if (const Handle<ScatterRenderer> scatter = found->GetGameObject()->GetComponent<ScatterRenderer>()) {
        for (size_t place = 0; place < scatter->PlaceCount(); ++place) {
            // The fourth column of the matrix is the position and the second its y axis. The axis
            // carries the scale of the copy, so it is normalized to compare with the Up() of an
            // object.
            const Matrix4 toWorld = scatter->PlaceToWorld(place);
            poses.emplace_back(Vector3(toWorld[3]), glm::normalize(Vector3(toWorld[1])));
        }
        return poses;
    }
    for (const auto& child : found->Children()) poses.emplace_back(child->Position(), child->Up());
    return poses;
}

std::vector<Vector3> Places(const Handle<GameObject>& ground, std::string_view group) {
    std::vector<Vector3> places;
    for (const auto& [place, up] : Poses(ground, group)) places.push_back(place);
    return places;
}

/// What a chunk of ground draws, as the driver is given it.
MeshData Drawn(const Mesh& mesh) {
    // An ASSERT would need a function that returns nothing, so a chunk that isn't packed is
    // reported here and its plain geometry stands in to let the test go on.
    EXPECT_TRUE(mesh.Packed());
    return mesh.Packed() ? mesh.Packed()->Unpacked() : mesh.Geometry();
}

TEST(Terrain, KnowsWhatIsSolid) {
    const auto terrain = Build()->GetComponent<Terrain>();
    struct Case {
        Vector3 point;
        bool solid;
    };
    // In order: just above the top at -10, just below it, in the room, 0.2 inside the room's right
    // wall, past the side of the block at 50, and two points that no grid can index. The huge one
    // and the NaN must be answered as water before they are turned into a cell.
    for (const auto& [point, solid] : {Case{{0, -9.9f, 0}, false},
                                       {{0, -10.1f, 0}, true},
                                       {{0, -35, 0}, false},
                                       {{20.2f, -35, 9}, true},
                                       {{51, -35, 0}, false},
                                       {{1e9f, 0, 0}, false},
                                       {{NAN, 0, 0}, false}}) {
        EXPECT_EQ(terrain->IsSolid(point), solid) << point.x << ", " << point.y;
    }
    // Depth is positive inside the rock and counts to the nearest surface: from -13 the top at -10
    // is 3 away, the ceiling of the room at -30 is 17.
    EXPECT_NEAR(terrain->Depth({0, -13, 0}), 3, 0.01f);
    // The region spans x from 0 to 40 and y from -15 to 0. It is a plain area, so a point in the
    // water above the block is in it too.
    EXPECT_TRUE(terrain->IsInRegion("top", {5, -5, 0}));
    EXPECT_FALSE(terrain->IsInRegion("top", {-5, -5, 0}));

    // Questions are asked in world space: with the ground 10 higher, y = -1 is -11 in its own
    // space, 1 below the top.
    terrain->GetTransform()->SetPosition({0, 10, 0});
    EXPECT_TRUE(terrain->IsSolid({0, -1, 0}));
}

TEST(Terrain, ItsColliderFacesTheWaterAndAgreesWithWhatIsSolid) {
    const auto terrain = Build("rough: [1, 5]\n  layers: {Behind: {z: 3, grow: 4}}")->GetComponent<Terrain>();
    for (int degrees = 0; degrees < 360; degrees += 7) {
        const Vector3 direction = Euler(0, 0, degrees) * kRight;
        // One ray leaves the middle of the room, the other comes back from 80 units out. The
        // farthest corner of the block is about 56 from that middle, so the second ray starts in
        // open water and meets the outside.
        for (const Ray& ray : {Ray({0, -35, 0}, direction), Ray(Vector3(0, -35, 0) + direction * 80.0f, -direction)}) {
            const auto hit = Physics::Raycast(ray.origin, ray.direction, 100);
            ASSERT_TRUE(hit) << degrees;
            // The rough outline no longer runs along round numbers, so the hit is held against the
            // depth field itself: a point on the surface has depth 0. The step along the normal
            // below then has to end in water, which fails if a triangle faces the rock.
            EXPECT_NEAR(terrain->Depth(hit->point), 0, 0.15f) << degrees;
            EXPECT_FALSE(terrain->IsSolid(hit->point + hit->normal * 0.4f)) << degrees;
        }
    }
}

TEST(Terrain, SandLiesOnlyOnWhatFacesUp) {
    int onTop = 0, inRoom = 0;
    for (const auto& renderer : Build()->GetComponentsInChildren<MeshRenderer>()) {
        const MeshData geometry = Drawn(*renderer->SharedMesh());
        for (size_t i = 0; i < geometry.positions.size(); ++i) {
            // The rock is pure blue and the sand yellow, so any red in a vertex means that some
            // sand was blended in.
            if (Color(geometry.colors[i]).r == 0) continue;
            const float y = geometry.positions[i].y;
            // The two bands lie around the top of the block at -10 and the floor of the room at
            // -40. Sand on the ceiling at -30 or on the underside at -60 would fall outside both.
            ASSERT_TRUE((y > -13 && y < -9) || (y > -43 && y < -38)) << y;
            ++(y > -20 ? onTop : inRoom);
        }
    }
    // Without these counts the test would also pass on ground with no sand at all.
    EXPECT_GT(onTop, 0);
    EXPECT_GT(inRoom, 0);
}

TEST(Terrain, TheSeasLightIsLetOntoTheFrontOnlyThroughTheRockAboveIt) {
    // The colour's alpha falls from 1 at the top by a sixteenth for each unit of rock above.
    int checked = 0;
    for (const auto& renderer : Build()->GetComponentsInChildren<MeshRenderer>()) {
        const MeshData geometry = Drawn(*renderer->SharedMesh());
        for (size_t i = 0; i < geometry.positions.size(); ++i) {
            const Vector3& at = geometry.positions[i];
            // Keeps the vertices that face the viewer, who looks along positive z, and that lie
            // away from the sides of the block at 50, where the top is not the nearest way out.
            if (geometry.normals[i].z > -0.7f || std::abs(at.x) > 40 || at.y < -15) continue;
            // At y = -14 there are 4 units of rock above, so 1 - 4 / 16 = 0.75 is expected.
            EXPECT_NEAR(Color(geometry.colors[i]).a, 1 - (-10 - at.y) / 16, 0.03f) << at.x << ", " << at.y;
            ++checked;
        }
    }
    EXPECT_GT(checked, 20);
}

TEST(Terrain, ScattersRepeatablyWhereItIsTold) {
    const std::string scatter = R"(scatter:
    standing: {template: Marker, region: top, every: 5}
    hanging: {model: plants/weed, region: inside, on: ceiling, count: 6, z: 0, lift: 0}
    swimming: {template: {extends: Marker}, region: inside, on: water, count: 9, spacing: 2, clearance: 3})";
    const Handle<GameObject> ground = Build(scatter);
    // The region is 40 wide, which gives 8 places at one for every 5 units, and 9 copies swim. The
    // hanging weeds are models and carry no tag. This counts through the whole scene, so it has to
    // come before the other grounds are built below.
    EXPECT_EQ(GameObject::FindAllWithTag("Marker").size(), 8u + 9u);
    for (const Vector3& place : Places(ground, "standing")) {
        EXPECT_NEAR(place.y, -10, 0.01f);
        EXPECT_TRUE(place.x >= 0 && place.x <= 40 && place.z == 0);
    }
    EXPECT_EQ(Places(ground, "hanging").size(), 6u);
    for (const auto& [place, up] : Poses(ground, "hanging")) {
        // They hang from the ceiling of the room at -30, with their own up pointing down.
        EXPECT_NEAR(place.y, -30, 0.01f);
        EXPECT_LT(up.y, -0.8f);
    }
    for (const Vector3& place : Places(ground, "swimming")) {
        // The room reaches 20 to each side and 5 up and down from (0, -35). A clearance of 3
        // leaves 17 and 2, and 0.2 is slack for the measured depths.
        EXPECT_TRUE(std::abs(place.x) < 17.2f && std::abs(place.y + 35) < 2.2f);
    }
    // The second ground has another name but the same text, so the places follow from the content
    // and the seed, not from the object or from how many grounds were built before.
    EXPECT_EQ(Places(Build(scatter), "swimming"), Places(ground, "swimming"));
    EXPECT_NE(Places(Build("seed: 2\n  " + scatter), "swimming"), Places(ground, "swimming"));
}

// The name leaves out the renderers of scattered things. The pointers serve as identities, where
// equal lists mean shared meshes, and are good only as long as something still holds the ground's
// meshes.
std::vector<const Mesh*> ChunkMeshes(const Handle<GameObject>& ground) {
    std::vector<const Mesh*> meshes;
    for (const Handle<MeshRenderer>& renderer : ground->GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->Name() == "Chunk") meshes.push_back(renderer->SharedMesh().Get());
    }
    return meshes;
}

size_t Triangles(const std::vector<const Mesh*>& meshes) {
    size_t triangles = 0;
    for (const Mesh* mesh : meshes) triangles += mesh->TriangleCount();
    return triangles;
}

TEST(Terrain, OneKeptAheadIsMeshedOnceAndSharedByEveryObjectThatNamesIt) {
    Content::Provide("terrain/block.yaml", kBlock);
    Content::Provide("resources/Marker.yaml", "tag: Marker");
    Content::Provide("terrain/kept.yaml", R"(
extends: block
layers: {Behind: {z: 3, grow: 4, scatter: {far: {template: Marker, count: 2}}}}
scatter: {markers: {template: Marker, region: top, count: 3}}
)");
    Content::Provide("resources/Kept.yaml", "terrain: kept");
    // Written with a capital, unlike the name that is prepared: the kept ground has to be found
    // all the same.
    Content::Provide("resources/KeptToo.yaml", "terrain: Kept");
    // A map that extends the kept terrain is a terrain of its own, so this one is built in place
    // and serves as the measure for the shared one.
    Content::Provide("resources/Unkept.yaml", "terrain: {extends: kept}");
    Terrain::PrepareAhead({"kept"});
    // Has to finish before the watch below begins, or the work of preparing would be counted as
    // work done for the objects.
    Terrain::FinishPreparing("kept");

    std::vector<int> done;
    Preparation::Watch([&](Preparation::Work work, std::string_view) { done.push_back(static_cast<int>(work)); });
    const Handle<GameObject> first = Instantiate(Resources::Load<GameObject>("Kept"));
    const Handle<GameObject> second = Instantiate(Resources::Load<GameObject>("KeptToo"));
    // The watcher refers to a local list, so it must be taken off before the test ends, and before
    // the unkept ground does real work.
    Preparation::Watch({});
    EXPECT_THAT(done, testing::IsEmpty());

    // Equal pointers, not just equal contents: the second object must draw the very meshes of the
    // first.
    EXPECT_EQ(ChunkMeshes(second), ChunkMeshes(first));
    EXPECT_EQ(second->GetComponent<MeshCollider>()->SharedMesh(), first->GetComponent<MeshCollider>()->SharedMesh());
    EXPECT_TRUE(second->GetComponent<Terrain>()->IsSolid({0, -10.1f, 0}));
    EXPECT_FALSE(second->GetComponent<Terrain>()->IsSolid({0, -35, 0}));
    EXPECT_EQ(Places(second, "markers").size(), 3u);
    EXPECT_EQ(Places(second, "markers"), Places(first, "markers"));
    EXPECT_EQ(Places(second, "Behind/far").size(), 2u);

    const Handle<GameObject> unkept = Instantiate(Resources::Load<GameObject>("Unkept"));
    EXPECT_EQ(Triangles(ChunkMeshes(first)), Triangles(ChunkMeshes(unkept)));
    EXPECT_EQ(Places(first, "markers"), Places(unkept, "markers"));
    EXPECT_EQ(Places(first, "Behind/far"), Places(unkept, "Behind/far"));
    // The counts and places above agree although these meshes are separate, so the comparison is
    // between two real builds.
    EXPECT_NE(ChunkMeshes(first).front(), ChunkMeshes(unkept).front());
}

/// What a chunk draws, as bytes: its vertices, its indices and where they lie.
std::string DrawnBits(const Mesh& chunk) {
    // Asking a chunk that was let go of for its packed mesh makes it again. The tests below use
    // this call in place of a frame that draws the chunk.
    const PackedMesh& packed = *chunk.Packed();
    std::string bits(reinterpret_cast<const char*>(packed.vertices.data()),
                     packed.vertices.size() * sizeof(PackedMesh::Vertex));
    bits.append(reinterpret_cast<const char*>(packed.indices.data()), packed.indices.size() * sizeof(uint16_t));
    // The step is converted so that the list has a single type. As bytes, even 0 and -0 count as
    // different.
    for (const Vector3& value : {packed.bounds.center, packed.bounds.extents, packed.middle, Vector3(packed.step)}) {
        bits.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    return bits;
}

TEST(Terrain, GroundThatWaitsHoldsItsMeshesOnlyFromAFrameThatDrawsItToTheNextChangeOfSceneAndDrawsAndCollidesTheSame) {
    WorkCache::SetFolder({});  // so that it is meshed again, not read back
    Content::Provide("terrain/block.yaml", kBlock);
    Content::Provide("terrain/waits.yaml", "extends: block\nlayers: {Behind: {z: 3, grow: 4}, Far: {z: 8, cell: 2}}\n");
    Content::Provide("resources/Waits.yaml", "terrain: waits");
    Content::Provide("resources/Unkept.yaml", "terrain: {extends: waits}");
    // The last list names the ground that waits: it gives up its meshes and makes them when they
    // are needed. The test after this one leaves that list out and gets ground that is kept for
    // good.
    Terrain::PrepareAhead({"waits"}, Workers::Priority::Low, {"waits"});
    Terrain::FinishPreparing("waits");
    const Handle<GameObject> kept = Instantiate(Resources::Load<GameObject>("Waits"));
    const Handle<GameObject> unkept = Instantiate(Resources::Load<GameObject>("Unkept"));
    const std::vector<const Mesh*> chunks = ChunkMeshes(kept), built = ChunkMeshes(unkept);
    ASSERT_EQ(chunks.size(), built.size());
    // Checks on all or none of the chunks hold for an empty list too, so there must be some.
    ASSERT_GT(chunks.size(), 3u);
    std::vector<Bounds> bounds;
    // Read while the chunks hold no mesh. That this does not bring any back is checked further
    // down, before the first draw.
    for (const Mesh* chunk : chunks) bounds.push_back(chunk->LocalBounds());
    const size_t triangles = Triangles(built);

    // The order matters: the triangle count is read while the meshes may still be gone, DrawnBits
    // then makes them, and only after that must every chunk hold one. The collider and the depths
    // are compared as well, since they have to work whether or not the meshes are there.
    auto expectTheSame = [&](std::string_view when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Triangles(chunks), triangles) << "known while let go of";
        for (size_t index = 0; index < chunks.size(); ++index) {
            EXPECT_EQ(chunks[index]->LocalBounds(), bounds[index]);
            EXPECT_EQ(DrawnBits(*chunks[index]), DrawnBits(*built[index])) << index;
        }
        EXPECT_TRUE(std::ranges::all_of(chunks, &Mesh::HoldsPacked));
        EXPECT_EQ(kept->GetComponent<MeshCollider>()->SharedMesh()->Geometry().positions,
                  unkept->GetComponent<MeshCollider>()->SharedMesh()->Geometry().positions);
        for (const Vector3& point : {Vector3(0, -10.1f, 0), Vector3(0, -35, 0), Vector3(-49.9f, -59.9f, 0)}) {
            EXPECT_EQ(kept->GetComponent<Terrain>()->Depth(point), unkept->GetComponent<Terrain>()->Depth(point));
        }
    };
    EXPECT_TRUE(std::ranges::none_of(chunks, &Mesh::HoldsPacked)) << "from the start";
    EXPECT_EQ(Triangles(chunks), triangles) << "known before it is meshed";
    expectTheSame("meshed for the frame that first draws it");

    // Raises the event by hand without changing the scene, so that both grounds live on and can
    // still be compared.
    Scenes::SceneUnloaded()("Menus");
    EXPECT_TRUE(std::ranges::none_of(chunks, &Mesh::HoldsPacked));
    expectTheSame("meshed again for the frame that draws it");

    Scenes::SceneUnloaded()("Run");
    EXPECT_TRUE(std::ranges::none_of(chunks, &Mesh::HoldsPacked));
    // Starts the meshing before a frame needs it. The second call comes while that may still be
    // running and must neither spoil nor double the result.
    kept->GetComponent<Terrain>()->MakeReady();
    kept->GetComponent<Terrain>()->MakeReady();  // while it is at work
    expectTheSame("meshed again ahead");

    // Meshes made ready but not yet drawn get no exception: the next change of scene lets go of
    // them too, and drawing after that has to make them once more.
    Scenes::SceneUnloaded()("Run");
    kept->GetComponent<Terrain>()->MakeReady();
    Scenes::SceneUnloaded()("Run");  // before the frame that it was meshed for
    EXPECT_TRUE(std::ranges::none_of(chunks, &Mesh::HoldsPacked));
    expectTheSame("let go of again");

    unkept->GetComponent<Terrain>()->MakeReady();  // ground that keeps its meshes has nothing to do
    Scenes::SceneUnloaded()("Run");
    EXPECT_TRUE(std::ranges::all_of(built, &Mesh::HoldsPacked));
}

TEST(Terrain, GroundKeptForGoodHoldsOnlyTheMeshesNearTheCameraAndDrawsTheSameWhenMeshedAgain) {
    WorkCache::SetFolder({});  // so that it is meshed again, not read back
    // A reef 1200 units long with a tunnel through nearly its whole length, so that there are many
    // chunks and a camera sees just a few of them.
    Content::Provide("terrain/long.yaml", R"(
round: 0
shapes:
  reef: {outline: [[-600, -10], [600, -10], [600, -60], [-600, -60]]}
  tunnel: {carve: true, outline: [[-590, -30], [590, -30], [590, -40], [-590, -40]]}
layers: {Behind: {z: 3, grow: 4}, Far: {z: 8, cell: 2}}
)");
    Content::Provide("resources/Long.yaml", "terrain: long");
    Content::Provide("resources/Unkept.yaml", "terrain: {extends: long}");
    Terrain::PrepareAhead({"long"});
    Terrain::FinishPreparing("long");
    const Handle<GameObject> kept = Instantiate(Resources::Load<GameObject>("Long"));
    const Handle<GameObject> unkept = Instantiate(Resources::Load<GameObject>("Unkept"));
    const std::vector<const Mesh*> chunks = ChunkMeshes(kept), built = ChunkMeshes(unkept);
    ASSERT_EQ(chunks.size(), built.size());
    ASSERT_GT(chunks.size(), 60u);
    std::vector<std::string> bits;
    for (const Mesh* chunk : built) bits.push_back(DrawnBits(*chunk));
    const size_t triangles = Triangles(built);

    const Handle<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    // The camera stands in front of the tunnel at half its height. The one frame it runs is what
    // lets the ground choose which chunks to hold, let go of or mesh ahead.
    auto lookAt = [&](float x) {
        camera->GetTransform()->SetPosition({x, -35, -40});
        RunFrames(1);
    };
    // The limit on the half width leaves out pieces that stretch along the reef, whose centre says
    // little about how near they come.
    auto isFar = [](const Mesh& chunk, float x) {
        const Bounds box = chunk.LocalBounds();
        return std::abs(box.center.x - x) > 400 && box.extents.x < 50;
    };
    // Which chunks a camera at x sees, holds and has let go of, by how far they lie from it.
    auto expectNearOnly = [&](float x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(Triangles(chunks), triangles) << "known while let go of";
        const Frustum view = camera->CalculateFrustum();
        size_t held = 0;
        for (const Mesh* chunk : chunks) {
            const Bounds box = chunk->LocalBounds();
            // Chunks in view must be held and far ones must not; those between may be either, as
            // meshing ahead needs room to work. With the camera at -550, a chunk centred at 0 has
            // to be gone, while one at -200 is only 350 away and is left open. The limit of a
            // third below keeps that middle ground from hiding a leak.
            if (view.Intersects(box)) EXPECT_TRUE(chunk->HoldsPacked()) << "in view at " << box.center.x;
            if (isFar(*chunk, x)) EXPECT_FALSE(chunk->HoldsPacked());
            held += chunk->HoldsPacked();
        }
        EXPECT_LT(held, chunks.size() / 3);
    };
    // A chunk that came into view while it was being meshed ahead is held until that work is handed over, which a
    // spare core at low priority may take long over on a busy machine: the frame after it is done hands it over.
    auto handOverTheWorkAhead = [&](float x) {
        Workers::WaitForBackground();
        lookAt(x);
    };
    auto expectTheSame = [&] {
        // This reads every chunk and so brings every mesh back, far ones included. A frame has to
        // run afterwards before the chunks can be expected to be near ones only.
        for (size_t index = 0; index < chunks.size(); ++index) EXPECT_EQ(DrawnBits(*chunks[index]), bits[index]);
    };

    lookAt(-550);
    expectNearOnly(-550);
    // Swimming along meshes ahead what comes into view, so that no frame needs to.
    for (float x = -550; x <= 550; x += 10) lookAt(x);
    // Stands still for a while, so that the ground can catch up with the swim and let go of what
    // lies behind.
    for (int frame = 0; frame < 20; ++frame) lookAt(550);
    handOverTheWorkAhead(550);
    expectNearOnly(550);
    expectTheSame();  // what was let go of is meshed again by the frame that draws it
    handOverTheWorkAhead(550);
    expectNearOnly(550);

    lookAt(-550);  // a leap: what it sees is meshed by the frame that shows it
    expectNearOnly(-550);
    EXPECT_TRUE(std::ranges::all_of(built, &Mesh::HoldsPacked)) << "ground built in place keeps its meshes";

    // The work ahead and the frames' own meshing go to threads kept from before: a thread new to a core may take it
    // from the game's thread for a tick of the system's scheduler.
    NewThreads started;
    // The same way as the first swim, which has already started the threads that this work needs,
    // so a thread counted now would be one made for a single piece of work.
    for (float x = -550; x <= 550; x += 10) lookAt(x);
    EXPECT_EQ(started.Count(), 0u) << "threads started while swimming along";
    handOverTheWorkAhead(550);
    expectNearOnly(550);
}

TEST(Terrain, PackedDepthsReadTheSameToTheLastBit) {
    // A rough outline, a hole cut into it and a separate piece to the right with open water
    // between, so that the packed field has to reproduce varied and empty stretches alike.
    const std::vector<models::GroundShape> shapes{
        {.outline = {{-40, -10}, {40, -12}, {30, -50}, {-45, -55}}, .rough = {1.5f, 4}},
        {.outline = {{-10, -20}, {10, -20}, {0, -35}}, .carves = true},
        {.outline = {{60, -5}, {90, -5}, {75, -40}}}};
    WorkCache::SetFolder({});
    const models::DepthField field(shapes, 0.5f, 7);
    // Copied before packing, so that both hold the same measured depths and a difference can only
    // come from the packing.
    models::DepthField packed = field;
    packed.Pack();
    EXPECT_EQ(packed.Nodes(), field.Nodes());
    // A width that is a multiple of 8 would leave the cut off squares untested.
    ASSERT_GT(field.Cells().x % 8, 0) << "squares cut off at the edge";
    std::vector<models::DepthField::CellCorner> polygon, packedPolygon;
    std::vector<models::DepthField::Edge> edges, packedEdges;
    for (int y = 0; y < field.Cells().y; ++y) {
        for (int x = 0; x < field.Cells().x; ++x) {
            field.TraceCell({x, y}, polygon, edges);
            packed.TraceCell({x, y}, packedPolygon, packedEdges);
            ASSERT_EQ(packedPolygon.size(), polygon.size());
        }
    }
    ASSERT_EQ(packedEdges.size(), edges.size());
    // Compared as bytes, since == takes 0 and -0 for the same.
    EXPECT_EQ(std::memcmp(packedEdges.data(), edges.data(), edges.size() * sizeof edges[0]), 0);
    models::Dice dice(3);
    for (int i = 0; i < 2000; ++i) {
        // The shapes span about -45 to 90 and -55 to -5, so the points also fall well outside them
        // on every side.
        const Vector2 point(dice.Between({-70, 110}), dice.Between({-70, 10}));
        EXPECT_EQ(std::bit_cast<uint32_t>(packed.Depth(point)), std::bit_cast<uint32_t>(field.Depth(point))) << i;
        EXPECT_EQ(packed.Outward(point), field.Outward(point)) << i;
    }
}

TEST(Terrain, AFaultInOneKeptAheadIsThrownWhereItIsNeeded) {
    Content::Provide("terrain/block.yaml", kBlock);
    Content::Provide("terrain/faulty.yaml", "extends: block\nsandDept: 1\n");
    Content::Provide("resources/Faulty.yaml", "terrain: faulty");
    Terrain::PrepareAhead({"faulty"});
    // Twice, because the error has to be kept: if the first throw used it up, a later object would
    // get ground that was never built.
    for (int time = 0; time < 2; ++time) {
        EXPECT_THAT([] { Terrain::FinishPreparing("faulty"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("faulty.yaml:2")));
        EXPECT_THROW(Instantiate(Resources::Load<GameObject>("Faulty")), ContentError);
    }
}

/// The materials that each renderer of an object and its children draws with, in order; those of each place of a
/// renderer of scattered models.
std::vector<std::vector<Ref<Material>>> MaterialsOf(const Handle<GameObject>& object) {
    std::vector<std::vector<Ref<Material>>> materials;
    for (const Handle<Renderer>& renderer : object->GetComponentsInChildren<Renderer>()) {
        // Null for any other kind of renderer, which then adds one entry for itself and skips the
        // loop over places.
        const auto* scatter = Cast<ScatterRenderer>(renderer.Get());
        if (!scatter) materials.push_back(renderer->SharedMaterials());
        for (size_t place = 0; scatter && place < scatter->PlaceCount(); ++place) {
            materials.push_back(scatter->VariantAt(place).materials);
        }
    }
    return materials;
}

/// The names of the shaders that an object's renderers draw with, one for each renderer or place, in order.
std::vector<std::string> ShadersOf(const Handle<GameObject>& object) {
    std::vector<std::string> names;
    for (const std::vector<Ref<Material>>& materials : MaterialsOf(object)) {
        std::string name;
        // The names of several materials are joined without a gap, so a renderer with two Plant
        // materials reads PlantPlant and does not match Plant.
        for (const Ref<Material>& material : materials) name += material->GetShader()->Name();
        names.push_back(name);
    }
    return names;
}

TEST(Terrain, ItsShadersStandInOnItsGroundAndScatteredModelsButNotOnTemplates) {
    Content::Provide("terrain/block.yaml", kBlock);
    Content::Provide("resources/Weed.yaml", "model: plants/weed");
    Content::Provide("terrain/restyled.yaml", R"(
extends: block
layers: {Behind: {z: 3, grow: 4, scatter: {stars: {model: plants/starfish, count: 2}, rocks: {model: rocks/boulder, count: 1}}}}
scatter:
  weeds: {model: plants/weed, region: top, count: 3}
  weedy: {template: Weed, region: top, count: 2}
)");
    // The order counts: the ground is prepared only in the second pass, so the first is sure to
    // build in place. Each pass has resource names of its own.
    for (const bool isKept : {false, true}) {
        SCOPED_TRACE(isKept ? "kept ahead" : "built in place");
        const std::string plainName = isKept ? "KeptPlain" : "Plain", greyedName = isKept ? "KeptGreyed" : "Greyed";
        Content::Provide("resources/" + plainName + ".yaml", "terrain: restyled");
        Content::Provide("resources/" + greyedName + ".yaml", R"(
terrain: {extends: restyled, shaders: {Terrain: Terrain/Saturation, Plant: Plant/Saturation, Standard: Standard/Saturation}}
)");
        if (isKept) Terrain::PrepareAhead({"restyled"});
        const Handle<GameObject> plain = Instantiate(Resources::Load<GameObject>(plainName));
        const Handle<GameObject> greyed = Instantiate(Resources::Load<GameObject>(greyedName));
        // Other shaders do not make another ground. Once it is kept ahead, the restyled object
        // shares the plain one's meshes and differs in its materials; built in place, each has its
        // own.
        EXPECT_EQ(isKept, ChunkMeshes(greyed) == ChunkMeshes(plain));  // the kept ground is shared
        EXPECT_THAT(ShadersOf(plain->GetTransform()->Find("Chunks")->GetGameObject()), testing::Each("Terrain"));
        EXPECT_THAT(ShadersOf(greyed->GetTransform()->Find("Chunks")->GetGameObject()),
                    testing::Each("Terrain/Saturation"));
        EXPECT_THAT(ShadersOf(greyed->GetTransform()->Find("Behind/Chunks")->GetGameObject()),
                    testing::Each("Terrain/Saturation"));
        EXPECT_THAT(ShadersOf(greyed->GetTransform()->Find("Behind/stars")->GetGameObject()),
                    testing::ElementsAre("Standard/Saturation", "Standard/Saturation"));
        EXPECT_THAT(ShadersOf(greyed->GetTransform()->Find("Behind/rocks")->GetGameObject()),
                    testing::ElementsAre("Terrain/Saturation"));
        EXPECT_THAT(ShadersOf(greyed->GetTransform()->Find("weeds")->GetGameObject()),
                    testing::ElementsAre("Plant/Saturation", "Plant/Saturation", "Plant/Saturation"));
        // A template is an object with a look of its own, so its weeds keep the plain shader,
        // while the same model scattered directly does not.
        EXPECT_THAT(ShadersOf(greyed->GetTransform()->Find("weedy")->GetGameObject()),
                    testing::ElementsAre("Plant", "Plant"));
        // The plain object may share the kept ground with the greyed one and must not pick up its
        // shaders.
        EXPECT_THAT(ShadersOf(plain->GetTransform()->Find("weeds")->GetGameObject()), testing::Each("Plant"));

        // The copies of a model share one material, and the model keeps its own.
        const auto weeds = MaterialsOf(greyed->GetTransform()->Find("weeds")->GetGameObject());
        EXPECT_EQ(weeds[0], weeds[2]);
        EXPECT_EQ(Model::Load("plants/weed")->materials.front()->GetShader()->Name(), "Plant");
    }
}

// The copies of a plain model are drawn by one renderer that holds their places, and copies that are objects of their
// own, as a template makes, are drawn each by its own: both are seen, left out and sorted alike, the glass blended from
// far to near, and look the same to the bit, close up where some of the copies are out of sight and from afar where
// all are in it.
TEST(Terrain, ModelsScatteredByOneRendererLookAsCopiesOnObjectsOfTheirOwn) {
    Display::Open({.width = 96, .height = 64, .offscreen = true});
    const Handle<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->GetGameObject()->SetTag("MainCamera");
    Content::Provide("resources/Kelp.yaml", "model: plants/kelp");
    // Glass rings, which are blended from far to near.
    Content::Provide("models/test/glassRing.yaml",
                     R"(parts: {ring: {shape: ring, radius: 2, thickness: 0.5, sides: 12, color: "#40ff80a0"}})");
    Content::Provide("resources/GlassRing.yaml", "model: test/glassRing");
    // What a model's copies are given by default, for a template's to stand in the same places.
    const std::string placing = "region: top, count: 40, spacing: 0, lean: 0.4, lift: -0.1, spin: 40, z: [0, 8]}";
    // The text in placing ends with the brace that closes the entry opened here, so kelp and rings
    // get the same settings in both grounds.
    const Handle<GameObject> models =
        Build("scatter: {kelp: {model: plants/kelp, " + placing + ", rings: {model: test/glassRing, " + placing + "}");
    const Handle<GameObject> objects =
        Build("scatter: {kelp: {template: Kelp, " + placing + ", rings: {template: GlassRing, " + placing + "}");
    // Makes sure that the two grounds really take different paths: one renderer with places here,
    // 40 child objects there.
    ASSERT_TRUE(models->GetTransform()->Find("kelp")->GetGameObject()->GetComponent<ScatterRenderer>());
    ASSERT_EQ(objects->GetTransform()->Find("kelp")->Children().size(), 40u);
    // The places must agree exactly, or the pictures could differ without the drawing being at
    // fault.
    ASSERT_EQ(Places(models, "kelp"), Places(objects, "kelp"));
    ASSERT_EQ(Places(models, "rings"), Places(objects, "rings"));

    struct Seen {
        std::vector<uint8_t> bytes;
        int drawCalls;
    };
    // Shows one ground at a time. An empty handle matches neither, which hides both and gives the
    // empty picture used below. The count of draw calls is read after the capture, so that it
    // belongs to that picture.
    const auto see = [&](const Handle<GameObject>& shown) {
        models->SetActive(shown == models);
        objects->SetActive(shown == objects);
        const Bitmap picture = Display::Capture();
        return Seen{picture.bytes, Display::Stats().drawCalls};
    };
    for (const Vector3& at : {Vector3(20, -6, -8), Vector3(20, -10, -70)}) {
        SCOPED_TRACE(at.z);
        camera->GetTransform()->SetPosition(at);
        const Seen byOne = see(models), byEach = see(objects);
        // An equal count means that the single renderer leaves out copies that are out of sight
        // one by one, not all or none.
        EXPECT_EQ(byOne.drawCalls, byEach.drawCalls);
        // Compared inside EXPECT_TRUE so that a failure prints one line and not the bytes of two
        // pictures.
        EXPECT_TRUE(byOne.bytes == byEach.bytes) << "the pictures differ";
        EXPECT_NE(byOne.bytes, see({}).bytes) << "the copies are seen";
    }
    // Close up, some of the copies are out of sight and not drawn.
    camera->GetTransform()->SetPosition({20, -6, -8});
    const int close = see(models).drawCalls;
    camera->GetTransform()->SetPosition({20, -10, -70});
    EXPECT_LT(close, see(models).drawCalls);
    Display::Close();
}

TEST(Terrain, FaultsGiveFileAndLine) {
    for (const char* fault :
         {"scatter: {a: {template: Marker, region: tpo}}", "scatter: {a: {every: 3}}",
          "scatter: {a: {template: Marker, on: water}}", "shapes: {a: {outline: [[0, 0], [1, 1]]}}", "cell: 0",
          "sandDept: 1", "shaders: {Terrain: Terrain/Saturaton}", "shaders: {Terain: Terrain/Saturation}"}) {
        EXPECT_THAT([&] { Build(fault); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(".yaml:3")))
            << fault;
    }
    // The block is 100 by 50, so cells of 0.001 would make 100000 * 50000 = 5 billion of them;
    // this has to be refused before anything is allocated.
    EXPECT_THROW(Build("cell: 0.001"), ContentError);
}

/// The meshes and the surface as bytes, to tell whether two builds are the same to the last bit.
std::string BitsOf(const models::Ground::Meshes& meshes) {
    std::string bits;
    auto add = [&](const auto& values) {
        bits.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof values[0]);
    };
    for (const PackedMesh& chunk : meshes.chunks) {
        add(chunk.vertices);
        add(chunk.indices);
        // The step is turned into a Vector3 so that the array has a single element type and its
        // bytes can be added like those of a list.
        add(std::array{chunk.bounds.center, chunk.bounds.extents, chunk.middle, Vector3(chunk.step)});
    }
    add(meshes.surface);
    return bits;
}

models::Ground SmallGround(const std::vector<models::GroundShape>& shapes) {
    // The seeds are fixed, so two calls with the same shapes give the same bits. The colour stops
    // and the zone over part of the ground make the colours vary, which lets a mistake in them
    // show up in the comparison.
    return {models::DepthField(shapes, 0.5f, 7),
            {.rock = {{0, Vector4(0.5f, 0.4f, 0.3f, 1)}, {-40, Vector4(0.2f, 0.2f, 0.3f, 1)}},
             .sand = {{0, Vector4(0.9f, 0.8f, 0.5f, 1)}},
             .zones = {{.box = {-20, -30, 20, 10}, .rock = Vector4(1, 0, 0, 1), .sand = Vector4(0, 1, 0, 1)}},
             .seed = 11}};
}

TEST(Terrain, GroundMeshedByAnEarlierProcessIsReadBackTheSameAndADamagedCopyIsMeshedAgain) {
    namespace fs = std::filesystem;
    const std::vector<models::GroundShape> shapes{
        {.outline = {{-40, -10}, {40, -12}, {30, -50}, {-45, -55}}, .rough = {1.5f, 4}},
        {.outline = {{-10, -20}, {10, -20}, {0, -35}}, .carves = true}};
    const fs::path folder = TestFolder() / "work-cache";
    // No folder is set while the depths are measured, so these are sure to be computed and can
    // judge what is read back later.
    WorkCache::SetFolder({});
    const std::vector<float> measured = models::DepthField(shapes, 0.5f, 7).Nodes();
    fs::create_directories(folder / "another-build");
    std::ofstream(folder / "another-build" / "ground-1") << "kept by another build of the program";
    // Setting the folder removes what other builds left there; this build keeps its results in a
    // folder of its own inside it.
    WorkCache::SetFolder(folder);
    EXPECT_FALSE(fs::exists(folder / "another-build")) << "its results are never found again";
    EXPECT_EQ(WorkCache::Folder().parent_path(), folder);
    // The first pass measures and writes, the second reads.
    for (int pass = 0; pass < 2; ++pass) EXPECT_EQ(models::DepthField(shapes, 0.5f, 7).Nodes(), measured) << pass;
    EXPECT_NE(models::DepthField(shapes, 0.5f, 8).Nodes(), measured);
    // One file for seed 7, though it was asked for twice, and one for seed 8.
    EXPECT_EQ(std::distance(fs::directory_iterator(WorkCache::Folder()), fs::directory_iterator()), 2);
    // The ground made next measures a depth field of its own. With the cache still on, that would
    // leave a file too and upset the count of one below.
    fs::remove_all(folder);
    WorkCache::SetFolder({});

    const models::Ground ground = SmallGround(shapes);
    const std::string anew = BitsOf(ground.Build());
    ASSERT_GT(anew.size(), 100000u);

    WorkCache::SetFolder(folder);
    EXPECT_EQ(BitsOf(ground.Build()), anew);
    ASSERT_EQ(std::distance(fs::directory_iterator(WorkCache::Folder()), fs::directory_iterator()), 1);
    const fs::path kept = fs::directory_iterator(WorkCache::Folder())->path();
    const auto size = fs::file_size(kept);
    // A file that is written anew and moved into place gets another inode, while reading leaves
    // the old one. The sizes and contents would be the same either way, so the inode is what tells
    // them apart.
    struct stat before{};
    ASSERT_EQ(stat(kept.c_str(), &before), 0);
    EXPECT_EQ(BitsOf(ground.Build()), anew);
    struct stat after{};
    ASSERT_EQ(stat(kept.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "read back, not written again";

    // Another ground has a key of its own.
    models::GroundStyle other = ground.Style();
    other.seed = 12;
    // Uses the depths already measured, so the only new file is that of the meshes.
    EXPECT_NE(BitsOf(models::Ground(ground.Depths(), other).Build()), anew);
    EXPECT_EQ(std::distance(fs::directory_iterator(WorkCache::Folder()), fs::directory_iterator()), 2);

    // Cut in half, short of a single byte, and empty. Every one must be noticed, meshed again and
    // replaced by a whole file, which also gives the next round a whole file to damage.
    for (const auto length : {size / 2, size - 1, decltype(size){0}}) {
        fs::resize_file(kept, length);
        EXPECT_EQ(BitsOf(ground.Build()), anew) << length;
        EXPECT_EQ(fs::file_size(kept), size) << "kept whole again";
    }
}

TEST(Terrain, GroundBuiltAsShellsKeepsWhatCullingAndCountingNeedAndMeshesEachChunkAloneTheSame) {
    namespace fs = std::filesystem;
    const models::Ground ground =
        SmallGround({{.outline = {{-40, -10}, {40, -12}, {30, -50}, {-45, -55}}, .rough = {1.5f, 4}},
                     {.outline = {{-20, -30}, {-5, -30}, {-12, -45}}, .carves = true},
                     {.outline = {{5, -30}, {20, -30}, {12, -45}}, .carves = true}});
    WorkCache::SetFolder({});
    const models::Ground::Meshes whole = ground.Build();
    ASSERT_GT(whole.chunks.size(), 3u);
    // The deep rock comes last and is the one chunk that the shells keep whole, so the loop below
    // must meet it.
    ASSERT_EQ(whole.places.back(), models::Ground::kDeepRock);
    const fs::path folder = TestFolder() / "shells-cache";
    // The first round has no cache, the second finds its folder empty and fills it, and the third
    // reads what the second wrote. All three must give the same shells.
    for (const std::string_view from : {"meshed anew", "meshed anew for the cache", "read back"}) {
        SCOPED_TRACE(from);
        if (from != "meshed anew") WorkCache::SetFolder(folder);
        const models::Ground::Meshes shells = ground.BuildShells();
        EXPECT_EQ(shells.places, whole.places);
        EXPECT_EQ(shells.surface.size(), whole.surface.size());
        ASSERT_EQ(shells.chunks.size(), whole.chunks.size());
        ASSERT_EQ(shells.indexCounts.size(), whole.chunks.size());
        for (size_t index = 0; index < whole.chunks.size(); ++index) {
            const PackedMesh &shell = shells.chunks[index], &chunk = whole.chunks[index];
            // The indices of a shell are gone, so their number is kept beside it; that is how
            // triangles can be counted without the mesh.
            EXPECT_EQ(shells.indexCounts[index], chunk.indices.size());
            // The bounds decide whether a chunk is in view and ToLocal() turns packed positions
            // back into real ones, so both must match before the vertices exist.
            EXPECT_EQ(shell.bounds, chunk.bounds);
            EXPECT_EQ(shell.ToLocal(), chunk.ToLocal());
            if (whole.places[index] == models::Ground::kDeepRock) {
                EXPECT_EQ(shell.vertices.size(), chunk.vertices.size()) << "the deep rock is held whole";
                continue;
            }
            EXPECT_TRUE(shell.vertices.empty() && shell.indices.empty()) << index;
            // The place is all that is needed to mesh one chunk later, without its neighbours. It
            // must come out with the same indices as in the whole build, or the stored count would
            // be wrong.
            const PackedMesh alone = ground.MeshChunk(whole.places[index]);
            EXPECT_EQ(alone.indices, chunk.indices) << index;
            EXPECT_EQ(alone.vertices.size(), chunk.vertices.size()) << index;
        }
    }
    // Meshing the chunks one at a time has written nothing. This has to be counted before the
    // whole build below, which adds a file of its own.
    EXPECT_EQ(std::distance(fs::directory_iterator(WorkCache::Folder()), fs::directory_iterator()), 1)
        << "the shells only";
    // If both kinds shared a key, this would read back the empty shells.
    EXPECT_EQ(BitsOf(ground.Build()), BitsOf(whole)) << "whole meshes keep a key of their own";
    // The folder is shared by the process, so it is cleared for whatever runs next.
    WorkCache::SetFolder({});
}

}  // namespace
}  // namespace engine
