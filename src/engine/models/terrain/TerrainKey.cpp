#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "engine/core/Workers.h"
#include "engine/models/Model.h"
#include "engine/models/Terrain.h"
#include "engine/models/reading/ReadShape.h"
#include "engine/models/terrain/TerrainMap.h"
#include "engine/physics/MeshCollider.h"
#include "engine/platform/Memory.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScatterRenderer.h"
#include "engine/resources/Extending.h"
#include "engine/resources/Preparation.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine::models {
namespace {

constexpr float kMaxCells = 2e7f;
constexpr int kCornerSteps = 6;
constexpr Vector2 kIslandJitter{0.16f, 0.45f};

/// A layer's own value, or else the terrain's.
Recipe Inherited(const Recipe& layer, const Recipe& terrain, std::string_view key) {
    Recipe own = layer[key];
    return own ? own : terrain[key];
}

Strata ReadStrata(const Recipe& colors) {
    if (!colors.IsList()) return {{0.0f, colors.Tint(Vector4(1))}};
    Strata strata;
    for (const Recipe& row : colors.Items()) {
        const std::vector<Recipe> pair = row.Items();
        if (pair.size() != 2) row.Fail("expected [y, colour]");
        const float y = pair[0].Number();
        if (!strata.empty() && y >= strata.back().first) row.Fail("colours are listed from the top down");
        strata.emplace_back(y, pair[1].Tint({}));
    }
    if (strata.empty()) colors.Fail("expected a colour");
    return strata;
}

Rect ReadBox(const Recipe& corners) {
    const std::vector<float> box = corners.Numbers(4, 4);
    const Vector2 one(box[0], box[1]), other(box[2], box[3]);
    return Rect::FromMinMax(glm::min(one, other), glm::max(one, other));
}

std::vector<GroundZone> ReadZones(const Recipe& entries) {
    std::vector<GroundZone> zones;
    for (const auto& [name, entry] : entries.Entries()) {
        zones.push_back({ReadBox(entry.Required("box")), entry["fade"].Positive(GroundZone().fade),
                         entry.Required("rock").Tint({}), entry.Required("sand").Tint({})});
        entry.RejectUnknownKeys();
    }
    return zones;
}

/// The corners round a line of [x, y, half width] points.
std::vector<Corner> CornersOfPath(const Recipe& path) {
    std::vector<Vector3> points;
    for (const Recipe& item : path.Items()) {
        const std::vector<float> point = item.Numbers(3, 3);
        points.emplace_back(point[0], point[1], point[2]);
    }
    if (points.size() < 2) path.Fail("a path needs two points or more");
    std::vector<Corner> left, right;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 step(points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0]);
        if (step == kZero2) path.Fail("the points of a path must differ");
        const Vector2 along = glm::normalize(step) * points[i].z, across(-along.y, along.x);
        const Vector2 middle = Vector2(points[i]) + along * (i == 0 ? -1.0f : i + 1 == points.size() ? 1.0f : 0.0f);
        left.push_back({middle + across, 1});
        right.push_back({middle - across, 1});
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

/// The corners of [x, y, width, height]: a rock with a level top round that point, which tapers downwards.
std::vector<Corner> CornersOfIsland(const Recipe& island) {
    constexpr Vector2 kProfile[] = {{-0.55f, -0.04f}, {-0.15f, 0.02f},  {0.2f, 0.02f},
                                    {0.55f, -0.06f},  {0.42f, -0.5f},   {0.2f, -0.65f},
                                    {0.06f, -1.2f},   {-0.22f, -0.75f}, {-0.44f, -0.5f}};
    const std::vector<float> box = island.Numbers(4, 4);
    std::vector<Corner> corners;
    Dice dice(static_cast<uint32_t>(ToInt(box[0] + box[1])));  // the same on every layer
    for (const Vector2& share : kProfile) {
        const Vector2 shift = Vector2{dice.Signed(), dice.Signed()} * kIslandJitter * share.y;
        corners.push_back({Vector2(box[0], box[1]) + (share + shift) * Vector2(box[2], box[3]), 1});
    }
    return corners;
}

std::vector<Corner> ReadShapeCorners(const Recipe& entry) {
    if (const Recipe path = entry["path"]) return CornersOfPath(path);
    if (const Recipe island = entry["island"]) return CornersOfIsland(island);
    return ReadCorners(entry.Required("outline"), 1, 3);
}

std::vector<GroundShape> ReadGroundShapes(const Recipe& layer, const Recipe& terrain) {
    const Vector2 offset = layer["offset"].Pair();
    const float grow = layer["grow"].Number(), radius = Inherited(layer, terrain, "round").Number(6);
    const Vector2 rough = Inherited(layer, terrain, "rough").Pair({0, 1});
    const float top = layer["top"].Number(kInfinity);
    const Recipe caves = layer["caves"];
    const bool isOwn = static_cast<bool>(layer["shapes"]);

    std::vector<GroundShape> shapes;
    for (const auto& [name, entry] : Inherited(layer, terrain, "shapes").Entries()) {
        const bool carves = entry["carve"].Flag();
        const Vector2 ownRough = entry["rough"].Pair(rough);
        GroundShape shape{RoundCorners(ReadShapeCorners(entry), kCornerSteps, entry["round"].Number(radius)), carves,
                          carves ? -grow : grow, carves ? kInfinity : top, isOwn ? ownRough : rough};
        if (shape.rough.y <= 0) entry.Fail("rough is [height, size], with a size above zero");
        for (Vector2& point : shape.outline) point += offset;
        const bool showsBehind = entry["behind"].Flag(!carves);
        const bool isCave = caves && carves && !showsBehind;
        if (isCave) {
            shape.grow = -caves["narrow"].Number();
            shape.rough = caves["rough"].Pair(rough);
        }
        if (isOwn || showsBehind || isCave) shapes.push_back(std::move(shape));
        entry.RejectUnknownKeys();
    }
    return shapes;
}

Ground ReadGround(const Recipe& layer, const Recipe& terrain) {
    const GroundStyle usual;
    const std::vector<GroundShape> shapes = ReadGroundShapes(layer, terrain);
    const float cell = Inherited(layer, terrain, "cell").Positive(1);
    const Vector2 cells = DepthField::Extent(shapes, cell).Size() / cell;
    if (cells.x * cells.y > kMaxCells) layer.Fail("this terrain is too large for its cell size");
    const uint32_t seed = layer.RandomSeed();
    return {DepthField(shapes, cell, seed),
            {.rock = ReadStrata(Inherited(layer, terrain, "rock")),
             .sand = ReadStrata(Inherited(layer, terrain, "sand")),
             .zones = ReadZones(layer["zones"]),
             .sandDepth = Inherited(layer, terrain, "sandDepth").Number(usual.sandDepth),
             .z = layer["z"].Number(),
             .front = Inherited(layer, terrain, "front").Positive(usual.front),
             .back = Inherited(layer, terrain, "back").Positive(usual.back),
             .seed = seed}};
}

Regions ReadRegions(const Recipe& entries) {
    Regions regions;
    for (const auto& [name, entry] : entries.Entries()) {
        if (const std::vector<Recipe> items = entry.Items(); !items.empty() && items.front().IsList()) {
            regions[name] = RoundCorners(ReadCorners(entry, 0, 3), 1);
        } else {
            const std::vector<float> box = entry.Numbers(4, 4);
            regions[name] = {{box[0], box[1]}, {box[2], box[1]}, {box[2], box[3]}, {box[0], box[3]}};
        }
    }
    return regions;
}

/// The models of an entry, each in as many `variants` as asked, which differ in their seed.
std::vector<Data> ReadVariants(const Recipe& entry) {
    std::vector<Data> variants;
    const int count = entry["variants"].Count(1, 1, 16);
    for (const Recipe& source : entry["model"].Items()) {
        variants.push_back(source.Settled());
        for (int seed = 1; seed < count; ++seed) {
            variants.push_back(Data::MakeMap({{"extends", source.Settled()}, {"seed", WriteData(seed)}}, source.Raw()));
        }
    }
    return variants;
}

void MarkAsScenery(GameObject& object) {
    for (const auto& renderer : object.GetComponentsInChildren<Renderer>(Inactive::Include)) renderer->isScenery = true;
}

/// What a terrain's `shaders` asks for: the shader to draw with in place of another, on the ground and on the models
/// scattered on it. The copies of the materials that it makes are shared by all the copies of a model. Only the main
/// thread may use one.
class Restyling {
public:
    explicit Restyling(const Recipe& shaders) {
        for (const auto& [name, entry] : shaders.Entries()) {
            m_swaps.emplace(RequireShader(shaders, name).Get(), RequireShader(entry, entry.Text()));
        }
    }

    Ref<Material> Of(const Ref<Material>& material) {
        const auto swap = m_swaps.find(material->GetShader().Get());
        if (swap == m_swaps.end()) return material;
        auto [made, isNew] = m_copies.try_emplace(material.Get(), material, nullptr);
        Ref<Material>& copy = made->second.second;
        if (isNew) {
            copy = material->Copy();
            copy->SetShader(swap->second);
            copy->state = material->state;  // a model's translucent part stays blended
        }
        return copy;
    }

    void Apply(ScatteredCopies& copies) {
        for (ScatteredCopies::Variant& variant : copies.variants) {
            for (Ref<Material>& material : variant.materials) material = Of(material);
        }
    }

    void Apply(GameObject& object) {
        if (m_swaps.empty()) return;
        for (const auto& renderer : object.GetComponentsInChildren<Renderer>(Inactive::Include)) {
            std::vector<Ref<Material>> materials = renderer->SharedMaterials();
            for (Ref<Material>& material : materials) material = Of(material);
            renderer->SetSharedMaterials(std::move(materials));
        }
    }

private:
    static Ref<Shader> RequireShader(const Recipe& where, std::string_view name) {
        Ref<Shader> shader = Shader::Find(name);
        if (!shader) where.Fail(fmt::format("there is no shader '{}'", name));
        return shader;
    }

    std::map<const Shader*, Ref<Shader>> m_swaps;
    std::map<const Material*, std::pair<Ref<Material>, Ref<Material>>> m_copies;  // the original, and its copy
};

/// A model with no joints, points or clips: all that its copy on an object would be is a `MeshRenderer`.
bool IsPlain(const Model& model) { return model.bones.empty() && model.points.empty() && model.clips.empty(); }

/// Plain models, drawn by one renderer on the entry's object that holds a place for each copy, as the copies on
/// objects of their own would stand and look.
void AddScatteredModels(GameObject& group, const std::vector<ScatteredPlace>& places,
                        const std::vector<Ref<Model>>& variants, Restyling& restyling) {
    const Ref<ScatteredCopies> copies = New<ScatteredCopies>();
    std::vector<ScatteredCopies::Variant> shown;
    for (const Ref<Model>& model : variants) shown.push_back({model->mesh, model->materials});
    copies->SetVariants(std::move(shown));
    restyling.Apply(*copies);
    const Quaternion kUnturned{1, 0, 0, 0};  // a new transform's
    for (size_t i = 0; i < places.size(); ++i) {
        copies->AddPlace(places[i].position, places[i].rotation * kUnturned, kOne3 * places[i].scale,
                         static_cast<uint32_t>(i % variants.size()));
    }
    const Handle<ScatterRenderer> renderer = group.AddComponent<ScatterRenderer>();
    renderer->SetCopies(copies);
    renderer->isScenery = true;
}

void AddScatter(GameObject& parent, const std::string& name, const Recipe& entry,
                const std::vector<ScatteredPlace>& places, const std::vector<Ref<Model>>& variants,
                Restyling& restyling) {
    const Data object = entry["template"].Raw();
    if (variants.empty() == !object) entry.Fail("scatter needs either a model or a template");
    entry.RejectUnknownKeys();

    const Handle<GameObject> group = GameObject::Create(name, parent.GetTransform());
    if (!object && std::ranges::all_of(variants, [](const Ref<Model>& model) { return IsPlain(*model); })) {
        return AddScatteredModels(*group, places, variants, restyling);
    }
    std::optional<Data> extended;  // the template, resolved at its first place
    for (size_t i = 0; i < places.size(); ++i) {
        const std::string childName = fmt::format("{}{}", name, i);
        Handle<GameObject> child;
        if (object) {
            if (!extended) {
                extended = ExtendObject("resources",
                                        object.IsScalar() ? Data::MakeMap({{"extends", object}}, object) : object);
            }
            child = BuildExtendedChild(*group, childName, *extended);
        } else {
            child = GameObject::Create(childName, group->GetTransform());
            variants[i % variants.size()]->AddTo(*child);
            restyling.Apply(*child);
            MarkAsScenery(*child);
        }
        const Handle<Transform> transform = child->GetTransform();
        transform->SetLocalPosition(places[i].position);
        transform->SetLocalRotation(places[i].rotation * transform->LocalRotation());
        transform->SetLocalScale(transform->LocalScale() * places[i].scale);
    }
}

/// One entry of a `scatter` with the places that it asks for.
struct PlacedScatter {
    std::string name;
    Recipe recipe;
    std::vector<ScatteredPlace> places;
};

/// The entries are placed side by side. The places depend on the ground and the entry alone.
std::vector<PlacedScatter> PlaceScatters(const Recipe& scatter, const Ground& ground,
                                         const std::vector<DepthField::Edge>& surface, const Regions& regions) {
    std::vector<PlacedScatter> entries;
    for (const auto& [name, listed] : scatter.Entries()) {
        entries.push_back({.name = name, .recipe = listed.Reseeded(name)});
    }
    Workers::ForEach(entries.size(), [&](size_t index) {
        entries[index].places = Scatter(entries[index].recipe, ground, surface, regions);
    });
    return entries;
}

/// The models of all the entries are made together, side by side.
void AddScatters(GameObject& object, const std::vector<PlacedScatter>& entries, Restyling& restyling) {
    std::vector<Data> sources;
    std::vector<size_t> firstVariants;
    for (const PlacedScatter& entry : entries) {
        firstVariants.push_back(sources.size());
        std::ranges::move(ReadVariants(entry.recipe), std::back_inserter(sources));
    }
    const std::vector<Ref<Model>> models = Model::FromAll(sources);
    for (size_t i = 0; i < entries.size(); ++i) {
        const size_t end = i + 1 < entries.size() ? firstVariants[i + 1] : models.size();
        AddScatter(object, entries[i].name, entries[i].recipe, entries[i].places,
                   {models.begin() + firstVariants[i], models.begin() + end}, restyling);
    }
}

void AddScatters(GameObject& object, const Recipe& scatter, const Ground& ground,
                 const std::vector<DepthField::Edge>& surface, const Regions& regions, Restyling& restyling) {
    AddScatters(object, PlaceScatters(scatter, ground, surface, regions), restyling);
}

std::vector<Ref<Mesh>> MakeMeshes(std::vector<PackedMesh> chunks) {
    std::vector<Ref<Mesh>> meshes;
    for (PackedMesh& chunk : chunks) meshes.push_back(New<Mesh>(std::move(chunk)));
    return meshes;
}

/// The group of a layer's chunks, which share these meshes.
Handle<GameObject> AddChunks(GameObject& object, const std::vector<Ref<Mesh>>& meshes, Restyling& restyling) {
    const Handle<GameObject> chunks = GameObject::Create("Chunks", object.GetTransform());
    chunks->SetLayer(object.Layer());
    for (const Ref<Mesh>& mesh : meshes) {
        const auto renderer = GameObject::Create("Chunk", chunks->GetTransform())->AddComponent<MeshRenderer>();
        renderer->GetGameObject()->SetLayer(chunks->Layer());
        renderer->SetSharedMaterial(restyling.Of(Material::Default("Terrain")));
        renderer->SetSharedMesh(mesh);
    }
    return chunks;
}

/// Adds a layer's chunks and what is scattered on it, and returns its surface. `onTheSide` runs meanwhile.
std::vector<DepthField::Edge> AddLayer(
    GameObject& object, const Ground& ground, const Recipe& scatter, const Regions& regions, Restyling restyling,
    const std::function<void(const std::vector<DepthField::Edge>&)>& onTheSide = {}) {
    Ground::Meshes meshes = ground.Build();
    std::future<void> sideWork;
    if (onTheSide) {
        sideWork =
            Workers::Soon([&onTheSide, &surface = meshes.surface] { onTheSide(surface); }, Workers::Priority::Normal);
    }
    // It reads the surface, which it is waited for however this ends.
    const struct Waited {
        std::future<void>& work;
        ~Waited() {
            if (work.valid()) work.wait();
        }
    } waited{sideWork};
    MarkAsScenery(*AddChunks(object, MakeMeshes(std::move(meshes.chunks)), restyling));
    AddScatters(object, scatter, ground, meshes.surface, regions, restyling);
    if (sideWork.valid()) sideWork.get();
    return std::move(meshes.surface);
}

/// A layer of ground kept as shells (`Ground::BuildShells`), of which the meshes of its chunks are made.
struct ShellLayer {
    Ground ground;
    std::vector<PackedMesh> meshes;  // the shells of the chunks, and the deep rock's whole mesh
    std::vector<uint32_t> places;
    std::vector<size_t> indexCounts;  // of the geometry of each
};

/// The meshes of a terrain file's layers that a run shows only now and then. They are let go of whenever a scene goes,
/// and meshed again the same when a frame draws one of them, or, ahead of that, on spare cores when asked. They hold
/// nothing from the start, as after a change of scene.
class WaitingGround final : public PackedSource, public std::enable_shared_from_this<WaitingGround> {
public:
    /// Once the shared pointer is made. The meshes of each layer's chunks, in order, all let go of.
    std::vector<std::vector<Ref<Mesh>>> Start(std::vector<ShellLayer> layers) {
        std::vector<std::vector<Ref<Mesh>>> meshes(layers.size());
        for (size_t index = 0; index < layers.size(); ++index) {
            ShellLayer& shells = layers[index];
            Layer& layer = m_layers.emplace_back();
            layer.ground = std::move(shells.ground);
            for (size_t chunk = 0; chunk < shells.meshes.size(); ++chunk) {
                const bool isShell = shells.places[chunk] != Ground::kDeepRock;
                const Ref<Mesh> mesh =
                    isShell ? New<Mesh>(std::move(shells.meshes[chunk]), shells.indexCounts[chunk], shared_from_this())
                            : New<Mesh>(std::move(shells.meshes[chunk]));
                if (!isShell) mesh->LetGoOfPacked(shared_from_this());
                layer.chunks.push_back(mesh.Get());
                meshes[index].push_back(mesh);
            }
        }
        return meshes;
    }

    void LetGo() {
        if (m_ahead.valid()) m_ahead.get();  // begun for a frame that never came
        for (const Layer& layer : m_layers) {
            for (Mesh* chunk : layer.chunks) chunk->LetGoOfPacked(shared_from_this());
        }
    }

    void MakeAhead() {
        if (m_ahead.valid() || std::ranges::all_of(m_layers, [](const Layer& layer) {
                return std::ranges::all_of(layer.chunks, &Mesh::HoldsPacked);
            })) {
            return;
        }
        m_ahead = Workers::Soon([grounds = Grounds()] { return MeshAll(grounds); });
    }

    void MakeAgain() override {
        std::vector<std::vector<PackedMesh>> made = m_ahead.valid() ? m_ahead.get() : MeshAll(Grounds());
        for (size_t index = 0; index < m_layers.size(); ++index) {
            const std::vector<Mesh*>& chunks = m_layers[index].chunks;
            if (made[index].size() != chunks.size())
                throw StateError("The ground was meshed otherwise the second time");
            for (size_t chunk = 0; chunk < chunks.size(); ++chunk)
                chunks[chunk]->SetPacked(std::move(made[index][chunk]));
        }
    }

    /// All the waiting ground, which is let go of at each change of scene. Only the main thread uses it.
    static std::vector<std::shared_ptr<WaitingGround>>& All() {
        static auto& all = *new std::vector<std::shared_ptr<WaitingGround>>;
        return all;
    }

private:
    struct Layer {
        Ground ground;
        std::vector<Mesh*> chunks;  // which the kept terrain holds for good
    };

    /// Copies, which share the depths.
    std::vector<Ground> Grounds() const {
        std::vector<Ground> grounds;
        for (const Layer& layer : m_layers) grounds.push_back(layer.ground);
        return grounds;
    }

    static std::vector<std::vector<PackedMesh>> MeshAll(const std::vector<Ground>& grounds) {
        std::vector<std::vector<PackedMesh>> made;
        for (const Ground& ground : grounds) made.push_back(ground.Build().chunks);
        return made;
    }

    std::vector<Layer> m_layers;
    std::future<std::vector<std::vector<PackedMesh>>> m_ahead;
};

/// The chunks of ground kept for good hold their meshes only near what the camera sees. A chunk that lies far outside
/// the view lets go of its mesh, and is meshed again, the same, on a spare core as the view nears it; one that comes
/// into view before that is meshed by the frame that shows it, all such chunks together on all cores.
class NearGround final : public std::enable_shared_from_this<NearGround> {
public:
    /// How far outside the view a chunk is meshed ahead, and how far it must lie before it is let go of, in world
    /// units: well beyond what the shark swims at full boost while a few chunks are meshed.
    static constexpr float kMakeMargin = 60, kLetGoMargin = 120;

    /// Once the shared pointer is made. Makes the meshes of each layer's chunks, in order, all let go of but the deep
    /// rock's: the first frame meshes what it sees, on all cores, which takes a few milliseconds.
    std::vector<std::vector<Ref<Mesh>>> Start(std::vector<ShellLayer> layers) {
        auto grounds = std::make_shared<std::vector<Ground>>();
        std::vector<std::vector<Ref<Mesh>>> meshes(layers.size());
        for (size_t index = 0; index < layers.size(); ++index) {
            ShellLayer& layer = layers[index];
            grounds->push_back(std::move(layer.ground));
            for (size_t chunk = 0; chunk < layer.meshes.size(); ++chunk) {
                if (layer.places[chunk] == Ground::kDeepRock) {  // one mesh for all of it
                    meshes[index].push_back(New<Mesh>(std::move(layer.meshes[chunk])));
                    continue;
                }
                auto source = std::make_shared<ChunkSource>(weak_from_this(), m_chunks.size());
                meshes[index].push_back(New<Mesh>(std::move(layer.meshes[chunk]), layer.indexCounts[chunk], source));
                m_chunks.push_back({.mesh = meshes[index].back().Get(),
                                    .layer = static_cast<uint32_t>(index),
                                    .place = layer.places[chunk],
                                    .source = std::move(source)});
            }
        }
        m_grounds = std::move(grounds);
        return meshes;
    }

    /// For a frame that these cameras' views see, of the terrain placed at `toWorld`. Only the main thread calls it.
    void Keep(const Matrix4& toWorld, const std::vector<Frustum>& views) {
        TakeAhead(false);
        if (views.empty()) return;  // a moment without a camera lets go of nothing
        std::vector<Frustum> ahead, kept;
        for (const Frustum& view : views) {
            ahead.push_back(Widened(view, kMakeMargin));
            kept.push_back(Widened(view, kLetGoMargin));
        }
        auto meets = [](const std::vector<Frustum>& frusta, const Bounds& box) {
            return std::ranges::any_of(frusta, [&](const Frustum& frustum) { return frustum.Intersects(box); });
        };
        if (toWorld != m_toWorld || m_boxes.empty()) {
            m_toWorld = toWorld;
            m_boxes.clear();
            for (const Chunk& chunk : m_chunks) m_boxes.push_back(chunk.mesh->LocalBounds().Transformed(toWorld));
        }
        std::vector<size_t> now, soon;
        for (size_t index = 0; index < m_chunks.size(); ++index) {
            Chunk& chunk = m_chunks[index];
            const Bounds& box = m_boxes[index];
            if (chunk.mesh->HoldsPacked()) {
                if (!chunk.isAhead && !meets(kept, box)) LetGo(chunk);
            } else if (meets(views, box)) {
                now.push_back(index);
            } else if (!chunk.isAhead && meets(ahead, box)) {
                soon.push_back(index);
            }
        }
        if (!now.empty()) MakeNow(now);
        if (!soon.empty() && !m_ahead.valid()) MakeAhead(std::move(soon));
        if (m_letGo >= kGiveBackAfter) GiveBack();
    }

    /// Meshes on the calling thread alone; of a chunk that is being meshed ahead, waits for that.
    void MakeAgain(size_t index) {
        if (m_chunks[index].isAhead) TakeAhead(true);
        if (!m_chunks[index].mesh->HoldsPacked()) MakeNow({index});
    }

private:
    struct Chunk {
        Mesh* mesh;  // which the kept terrain holds for good
        uint32_t layer, place;
        bool isAhead = false;
        std::shared_ptr<PackedSource> source;
    };

    class ChunkSource final : public PackedSource {
    public:
        ChunkSource(std::weak_ptr<NearGround> owner, size_t index) : m_owner(std::move(owner)), m_index(index) {}
        void MakeAgain() override {
            if (const auto owner = m_owner.lock()) owner->MakeAgain(m_index);
        }

    private:
        std::weak_ptr<NearGround> m_owner;
        size_t m_index;
    };

    using Made = std::vector<std::pair<size_t, PackedMesh>>;

    /// The bytes let go of after which the free pages are handed back: a chunk's are freed in the heap of the thread
    /// that meshed it, which the main thread does not reuse.
    static constexpr size_t kGiveBackAfter = 4 << 20;

    void LetGo(Chunk& chunk) {
        if (const PackedMesh* packed = chunk.mesh->HoldsPacked() ? chunk.mesh->Packed() : nullptr) {
            m_letGo += packed->vertices.capacity() * sizeof(PackedMesh::Vertex) +
                       packed->indices.capacity() * sizeof(uint16_t);
        }
        chunk.mesh->LetGoOfPacked(chunk.source);
    }

    /// On a spare core.
    void GiveBack() {
        if (m_givingBack.valid()) {
            if (m_givingBack.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
            m_givingBack.get();
        }
        m_letGo = 0;
        m_givingBack = Workers::Soon([] { Memory::GiveBackFreePages(); });
    }

    static Frustum Widened(Frustum view, float margin) {
        for (Vector4& plane : view.planes) plane.w += margin;
        return view;
    }

    PackedMesh MeshOne(size_t index) const {
        return (*m_grounds)[m_chunks[index].layer].MeshChunk(m_chunks[index].place);
    }

    void MakeNow(const std::vector<size_t>& indices) {
        std::vector<PackedMesh> made(indices.size());
        Workers::ForEach(indices.size(), [&](size_t at) { made[at] = MeshOne(indices[at]); });
        for (size_t at = 0; at < indices.size(); ++at) m_chunks[indices[at]].mesh->SetPacked(std::move(made[at]));
    }

    void MakeAhead(std::vector<size_t> indices) {
        std::vector<std::pair<size_t, std::pair<uint32_t, uint32_t>>> wanted;  // and where each lies
        for (size_t index : indices) {
            m_chunks[index].isAhead = true;
            wanted.push_back({index, {m_chunks[index].layer, m_chunks[index].place}});
        }
        m_ahead = Workers::Soon([grounds = m_grounds, wanted = std::move(wanted)] {
            Made made;
            for (const auto& [index, at] : wanted) made.emplace_back(index, (*grounds)[at.first].MeshChunk(at.second));
            return made;
        });
    }

    /// Hands on what was meshed ahead, once it is done or, when `waits`, now.
    void TakeAhead(bool waits) {
        if (!m_ahead.valid()) return;
        if (!waits && m_ahead.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        for (auto& [index, packed] : m_ahead.get()) {
            m_chunks[index].isAhead = false;
            if (!m_chunks[index].mesh->HoldsPacked()) m_chunks[index].mesh->SetPacked(std::move(packed));
        }
    }

    std::shared_ptr<const std::vector<Ground>> m_grounds;  // read by the thread that meshes ahead
    std::vector<Chunk> m_chunks;
    Matrix4 m_toWorld{1};
    std::vector<Bounds> m_boxes;  // of the chunks, in the world that `m_toWorld` places them in
    std::future<Made> m_ahead;
    size_t m_letGo = 0;  // since the free pages were last handed back
    std::future<void> m_givingBack;
};

/// A terrain file's ground, built on spare cores and kept for good. Its engine objects are made on the main thread when
/// it is first needed, and every object that names the file shares them and the places of what is scattered.
struct KeptTerrain {
    struct Layer {
        std::string name;                 // empty for the terrain's own ground
        Ground ground;                    // to mesh chunks again, and the terrain's own for its map
        std::vector<PackedMesh> meshes;   // until the chunks are made of them
        std::vector<uint32_t> places;     // of the chunks in the ground
        std::vector<size_t> indexCounts;  // of the chunks' geometry, of which only shells are held
        std::vector<Ref<Mesh>> chunks;
        std::vector<PlacedScatter> scatter;
        Recipe shaders;  // read into a restyling when it is placed
    };
    std::vector<Layer> layers;
    Regions regions;
    bool isScatterOnly = false;
    bool waits = false;                      // the meshes are let go of while no frame draws them
    std::shared_ptr<WaitingGround> waiting;  // once they are made
    std::shared_ptr<NearGround> near;        // of ground that does not wait, once it is made
    MeshData colliderGeometry;
    bool hasSurface = false;
    bool isMade = false;
    Ref<Mesh> collider;  // none for ground without a surface
    Ref<TerrainMap> map;
};

/// Safe on any thread. Reads the file as `ApplyTerrainKey` does, and fails as it would. The ground of each layer is
/// kept, to mesh it again.
KeptTerrain BuildKept(const std::string& path, bool waits) {
    const Recipe terrain = Recipe::Open(Data::MakeScalar(path), "terrain");
    KeptTerrain kept{
        .regions = ReadRegions(terrain["regions"]), .isScatterOnly = terrain["scatterOnly"].Flag(), .waits = waits};
    kept.layers.push_back({.ground = ReadGround(terrain, terrain), .shaders = terrain["shaders"]});
    if (kept.isScatterOnly) {
        KeptTerrain::Layer& own = kept.layers.front();
        own.scatter = PlaceScatters(terrain["scatter"], own.ground, own.ground.TraceSurface(), kept.regions);
        own.ground = {};
        return kept;
    }
    std::vector<Recipe> scatters{terrain["scatter"]};
    for (const auto& [name, listed] : terrain["layers"].Entries()) {
        const Recipe layer = listed.Reseeded(name);
        kept.layers.push_back(
            {.name = name, .ground = ReadGround(layer, terrain), .shaders = Inherited(layer, terrain, "shaders")});
        scatters.push_back(layer["scatter"]);
        layer.RejectUnknownKeys({"scatter"});
    }
    terrain.RejectUnknownKeys({"scatter"});
    for (size_t index = 0; index < kept.layers.size(); ++index) {
        KeptTerrain::Layer& layer = kept.layers[index];
        Ground::Meshes meshes = layer.ground.BuildShells();
        layer.meshes = std::move(meshes.chunks);
        layer.places = std::move(meshes.places);
        layer.indexCounts = std::move(meshes.indexCounts);
        layer.scatter = PlaceScatters(scatters[index], layer.ground, meshes.surface, kept.regions);
        if (index == 0 && !meshes.surface.empty()) {
            kept.hasSurface = true;
            kept.colliderGeometry = layer.ground.BuildCollider(meshes.surface);
        }
        layer.ground.PackDepths();
    }
    return kept;
}

void MakeEngineObjects(KeptTerrain& kept) {
    if (std::exchange(kept.isMade, true)) return;
    if (!kept.isScatterOnly) {
        std::vector<ShellLayer> layers;
        for (KeptTerrain::Layer& layer : kept.layers) {
            layers.push_back({.ground = &layer == &kept.layers.front() ? layer.ground : std::exchange(layer.ground, {}),
                              .meshes = std::exchange(layer.meshes, {}),
                              .places = std::exchange(layer.places, {}),
                              .indexCounts = std::exchange(layer.indexCounts, {})});
        }
        std::vector<std::vector<Ref<Mesh>>> chunks;
        if (kept.waits) {
            kept.waiting = std::make_shared<WaitingGround>();
            chunks = kept.waiting->Start(std::move(layers));
            if (WaitingGround::All().empty()) {
                Scenes::SceneUnloaded() += [](const std::string&) {
                    for (const auto& waiting : WaitingGround::All()) waiting->LetGo();
                };
            }
            WaitingGround::All().push_back(kept.waiting);
        } else {
            kept.near = std::make_shared<NearGround>();
            chunks = kept.near->Start(std::move(layers));
        }
        for (size_t index = 0; index < kept.layers.size(); ++index)
            kept.layers[index].chunks = std::move(chunks[index]);
    }
    if (kept.hasSurface) kept.collider = New<Mesh>(std::exchange(kept.colliderGeometry, {}));
    kept.map = New<TerrainMap>();
    kept.map->regions = kept.regions;
    kept.map->depths = kept.layers.front().ground.Depths();
    if (kept.waiting) kept.map->makeAhead = [waiting = kept.waiting] { waiting->MakeAhead(); };
    if (kept.near) {
        kept.map->keepNear = [near = kept.near](const Matrix4& toWorld, const std::vector<Frustum>& views) {
            near->Keep(toWorld, views);
        };
    }
}

/// The models of all the entries are made together, side by side, and then each entry is placed as a step of its own
/// (`ThenAsAStep`). The entries are kept for good.
void AddKeptScatters(const Ref<GameObject>& object, const std::vector<PlacedScatter>& entries,
                     const std::shared_ptr<Restyling>& restyling) {
    std::vector<Data> sources;
    std::vector<size_t> firstVariants;
    for (const PlacedScatter& entry : entries) {
        firstVariants.push_back(sources.size());
        std::ranges::move(ReadVariants(entry.recipe), std::back_inserter(sources));
    }
    const auto models = std::make_shared<const std::vector<Ref<Model>>>(Model::FromAll(sources));
    for (size_t i = 0; i < entries.size(); ++i) {
        const size_t end = i + 1 < entries.size() ? firstVariants[i + 1] : models->size();
        ThenAsAStep([object, &entry = entries[i], models, first = firstVariants[i], end, restyling] {
            AddScatter(*object, entry.name, entry.recipe, entry.places,
                       {models->begin() + first, models->begin() + end}, *restyling);
        });
    }
}

/// `shaders`, when given, stand in for those of the file. The chunks, the scattered models and each entry come as
/// steps of their own.
void AddKeptLayer(const Ref<GameObject>& object, const KeptTerrain::Layer& layer,
                  const std::optional<Recipe>& shaders) {
    const auto restyling = std::make_shared<Restyling>(shaders ? *shaders : layer.shaders);
    ThenAsAStep([object, &layer, restyling] { MarkAsScenery(*AddChunks(*object, layer.chunks, *restyling)); });
    ThenAsAStep([object, &layer, restyling] { AddKeptScatters(object, layer.scatter, restyling); });
}

/// As steps of their own: each layer, the collider and the map. The kept terrain is never freed.
void PlaceKept(GameObject& placed, const KeptTerrain& kept, const std::optional<Recipe>& shaders) {
    const Ref<GameObject> object(&placed);
    const KeptTerrain::Layer& own = kept.layers.front();
    if (kept.isScatterOnly) {
        const auto restyling = std::make_shared<Restyling>(shaders ? *shaders : own.shaders);
        ThenAsAStep([object, &own, restyling] { AddKeptScatters(object, own.scatter, restyling); });
        return;
    }

    AddKeptLayer(object, own, shaders);
    ThenAsAStep([object, &kept] {
        if (kept.collider) object->AddComponent<MeshCollider>()->SetSharedMesh(kept.collider);
        object->AddComponent<Terrain>()->SetMap(kept.map);
    });
    for (size_t index = 1; index < kept.layers.size(); ++index) {
        ThenAsAStep([object, &layer = kept.layers[index], shaders] {
            AddKeptLayer(Ref<GameObject>(GameObject::Create(layer.name, object->GetTransform()).Get()), layer, shaders);
        });
    }
}

/// A terrain file asked for ahead: built by the first thread that claims it.
struct Prepared {
    std::string path;
    bool waits = false;
    std::atomic<bool> claimed = false;
    std::promise<std::shared_ptr<KeptTerrain>> promise;
    std::shared_future<std::shared_ptr<KeptTerrain>> built = promise.get_future().share();
};

/// By the folded path. Only the main thread uses it. Never freed: meshes must not outlive the display.
std::map<std::string, std::shared_ptr<Prepared>>& PreparedTerrains() {
    static auto& prepared = *new std::map<std::string, std::shared_ptr<Prepared>>;
    return prepared;
}

void BuildPrepared(Prepared& prepared) {
    try {
        prepared.promise.set_value(std::make_shared<KeptTerrain>(BuildKept(prepared.path, prepared.waits)));
    } catch (...) {
        prepared.promise.set_exception(std::current_exception());
    }
}

/// The kept ground of a file asked for ahead, once it is built and made; null for any other file. A fault in the file
/// is thrown here.
const KeptTerrain* TakePrepared(std::string_view path) {
    const auto found = PreparedTerrains().find(Text::ToLower(path));
    if (found == PreparedTerrains().end()) return nullptr;
    Prepared& prepared = *found->second;
    if (!prepared.claimed.exchange(true)) {
        Preparation::Note(Preparation::Work::MeshingGround, "the terrain " + prepared.path);
        BuildPrepared(prepared);
    } else if (prepared.built.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        Preparation::Note(Preparation::Work::MeshingGround, "the rest of the terrain " + prepared.path);
    }
    KeptTerrain& kept = *prepared.built.get();
    MakeEngineObjects(kept);
    return &kept;
}

/// The file that a terrain in place does no more than extend with other `shaders`, so that it shares the file's kept
/// ground.
std::optional<std::string> RestyledFile(const Data& value) {
    if (!value.IsMap() || !value["extends"].IsScalar() || !value.Has("shaders")) return std::nullopt;
    for (const auto& member : value.Members()) {
        if (member.key != "extends" && member.key != "shaders") return std::nullopt;
    }
    return value["extends"].Text();
}

void ApplyTerrainKey(GameObject& object, const Data& value) {
    if (value.IsScalar()) {
        if (const KeptTerrain* kept = TakePrepared(value.Text())) return PlaceKept(object, *kept, std::nullopt);
    } else if (const std::optional<std::string> file = RestyledFile(value)) {
        if (const KeptTerrain* kept = TakePrepared(*file)) {
            return PlaceKept(object, *kept, Recipe::Open(value, "terrain")["shaders"]);
        }
    }
    const Recipe terrain = Recipe::Open(value, "terrain");
    auto map = New<TerrainMap>();
    map->regions = ReadRegions(terrain["regions"]);

    const Ground ground = ReadGround(terrain, terrain);
    Restyling restyling(terrain["shaders"]);
    if (terrain["scatterOnly"].Flag()) {
        AddScatters(object, terrain["scatter"], ground, ground.TraceSurface(), map->regions, restyling);
        return;
    }
    Preparation::Note(Preparation::Work::MeshingGround, value.IsScalar() ? value.Text() : value.Where());
    MeshData collider;
    const auto surface = AddLayer(object, ground, terrain["scatter"], map->regions, restyling,
                                  [&](const std::vector<DepthField::Edge>& edges) {
                                      if (!edges.empty()) collider = ground.BuildCollider(edges);
                                  });
    if (!surface.empty()) object.AddComponent<MeshCollider>()->SetSharedMesh(New<Mesh>(std::move(collider)));
    map->depths = ground.Depths();
    map->depths.Pack();
    object.AddComponent<Terrain>()->SetMap(map);

    for (const auto& [name, listed] : terrain["layers"].Entries()) {
        const Recipe layer = listed.Reseeded(name);
        AddLayer(*GameObject::Create(name, object.GetTransform()), ReadGround(layer, terrain), layer["scatter"],
                 map->regions, Restyling(Inherited(layer, terrain, "shaders")));
        layer.RejectUnknownKeys();
    }
    terrain.RejectUnknownKeys();
}

}  // namespace

OBJECT_KEY("terrain", ApplyTerrainKey);

}  // namespace engine::models

namespace engine {

void Terrain::PrepareAhead(const std::vector<std::string>& paths, Workers::Priority priority,
                           const std::vector<std::string>& waiting) {
    std::vector<std::function<void()>> jobs;
    for (const std::string& path : paths) {
        auto prepared = std::make_shared<models::Prepared>();
        prepared->path = path;
        prepared->waits = std::ranges::find(waiting, path) != waiting.end();
        if (!models::PreparedTerrains().emplace(Text::ToLower(path), prepared).second) continue;
        // Meshing leaves much memory free in the workers' heap, which the main thread would not reuse: it is handed
        // back after each file, so that what the menus and the first run build meanwhile does not come on top.
        jobs.push_back([prepared] {
            if (!prepared->claimed.exchange(true)) models::BuildPrepared(*prepared);
            Memory::GiveBackFreePages();
        });
    }
    if (!jobs.empty()) Workers::InBackground(std::move(jobs), {}, priority);
}

void Terrain::FinishPreparing(std::string_view path) { models::TakePrepared(path); }

void Terrain::MakeReady() const {
    if (m_map->makeAhead) m_map->makeAhead();
}

}  // namespace engine
