#include "engine/models/Model.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <optional>

#include "engine/animation/Animation.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/core/Workers.h"
#include "engine/models/geometry/ToMesh.h"
#include "engine/models/reading/ReadClips.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Memory.h"
#include "engine/platform/WorkCache.h"
#include "engine/render/CompressedMesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Content.h"
#include "engine/resources/ContentCheck.h"
#include "engine/resources/Preparation.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using namespace models;

constexpr std::string_view kFolder = "models/", kExtension = ".yaml";

bool IsTranslucent(const Triangle& triangle) {
    constexpr float kOpaque = 0.99f;
    return std::ranges::any_of(triangle, [](const Vertex& vertex) { return vertex.color.a < kOpaque; });
}

Ref<Material> Translucent(const Material& opaque) {
    Ref<Material> material = opaque.Copy();
    material->state.blend = BlendMode::Alpha;
    material->state.depthWrite = false;
    material->state.queue = RenderQueue::kTransparent;
    return material;
}

/// A shader that draws both sides of what it is given, as a plant's does, needs only the side that faces the eye of
/// a closed surface: the other is hidden behind it.
Ref<Material> Opaque(std::string_view shader, bool closed) {
    Ref<Material> material = Material::Default(shader);
    if (!closed || material->state.cull != CullMode::Off) return material;
    material = material->Copy();
    material->state.cull = CullMode::Back;
    return material;
}

/// What a model file makes, short of the engine objects, which only the main thread may create.
struct Shaped {
    Recipe recipe;
    Blueprint blueprint;
    MeshData geometry;
    std::optional<CompressedMesh> compressed;  // in place of `geometry`
    size_t opaqueCount = 0;
    bool hasTranslucent = false;
    bool closedOpaque = false;  // worked out only for a plant, the one kind drawn from both sides
    bool keptBefore = false;    // read back from the work cache: its keys were all known when it was shaped
    std::optional<std::vector<Ref<AnimationClip>>> clips;  // read ahead with the shape, on a spare core
};

/// Opaque triangles make the first sub-mesh, and translucent ones, in the order of their parts, the last.
Shaped ShapeAnew(const Data& source) {
    const Recipe recipe = Recipe::Open(source);
    Blueprint blueprint = Blueprint::Read(recipe);
    Shaped shaped{.recipe = recipe, .blueprint = std::move(blueprint)};  // with the keys that were read
    Surface surface = std::move(shaped.blueprint.surface);
    Surface translucent;
    std::ranges::copy_if(surface, std::back_inserter(translucent), IsTranslucent);
    std::erase_if(surface, IsTranslucent);
    shaped.opaqueCount = surface.size();
    shaped.hasTranslucent = !translucent.empty();
    Append(surface, translucent);

    const std::vector<Joint>& bones = shaped.blueprint.skeleton.Bones();
    shaped.geometry = ToMeshData(surface, !bones.empty());
    if (!shaped.geometry.sways.empty()) shaped.closedOpaque = IsClosed(std::span(surface).first(shaped.opaqueCount));
    for (const Joint& bone : bones) shaped.geometry.bindPoses.push_back(glm::translate(Matrix4(1), -bone.position));
    if (shaped.opaqueCount > 0 && shaped.hasTranslucent)
        shaped.geometry.subMeshStarts.push_back(shaped.opaqueCount * 3);
    return shaped;
}

void WriteData(WorkCache::Writer& writer, const Data& data) {
    if (data.IsScalar()) {
        writer.Put('s');
        writer.Put(data.ScalarStyle());
        writer.PutText(data.Text());
    } else if (data.IsList()) {
        writer.Put('l');
        writer.Put(static_cast<uint64_t>(data.Items().size()));
        for (const Data& item : data.Items()) WriteData(writer, item);
    } else if (data.IsMap()) {
        writer.Put('m');
        writer.Put(static_cast<uint64_t>(data.Members().size()));
        for (const Data::Member& member : data.Members()) {
            writer.PutText(member.key);
            WriteData(writer, member.value);
        }
    } else {
        writer.Put('n');
    }
}

void WriteJoints(WorkCache::Writer& writer, const std::vector<Joint>& joints) {
    writer.Put(static_cast<uint64_t>(joints.size()));
    for (const Joint& joint : joints) {
        writer.PutText(joint.name);
        writer.Put(joint.parent);
        writer.Put(joint.position);
        writer.Put(joint.rotation);
        writer.Put(joint.scale);
    }
}

std::vector<Joint> TakeJoints(WorkCache::Reader& reader) {
    std::vector<Joint> joints;
    const auto count = reader.Take<uint64_t>();
    for (uint64_t i = 0; i < count && !reader.HasFailed(); ++i) {
        Joint& joint = joints.emplace_back();
        joint.name = reader.TakeText();
        joint.parent = reader.Take<int>();
        joint.position = reader.Take<Vector3>();
        joint.rotation = reader.Take<Quaternion>();
        joint.scale = reader.Take<float>();
    }
    return joints;
}

/// The work cache's key for shaping `source`. What it keeps names the files that the shaping read, each with a digest
/// of its text, so that a file edited or provided anew since is shaped again.
std::string ShapeKey(const Data& source) {
    if (!WorkCache::IsOn()) return {};
    WorkCache::Writer input;
    WriteData(input, source);
    return WorkCache::Key("model", input.Written());
}

Bytes WriteShaped(const Shaped& shaped, const std::vector<std::string>& filesRead) {
    WorkCache::Writer writer;
    writer.Put(static_cast<uint64_t>(filesRead.size()));
    for (const std::string& path : filesRead) {
        writer.PutText(path);
        writer.PutText(Crypto::Sha256(Content::ReadFile(path)));
    }
    WriteJoints(writer, shaped.blueprint.skeleton.Bones());
    WriteJoints(writer, shaped.blueprint.points);
    writer.Put(shaped.blueprint.scale);
    const MeshData& geometry = shaped.geometry;
    writer.PutAll(geometry.positions);
    writer.PutAll(geometry.normals);
    writer.PutAll(geometry.colors);
    writer.PutAll(geometry.uvs);
    writer.PutAll(geometry.glows);
    writer.PutAll(geometry.sways);
    writer.PutAll(geometry.paints);
    writer.PutAll(geometry.boneWeights);
    writer.PutAll(geometry.bindPoses);
    writer.PutAll(geometry.indices);
    writer.PutAll(geometry.subMeshStarts);
    writer.Put(static_cast<uint64_t>(shaped.opaqueCount));
    writer.Put(static_cast<uint8_t>(shaped.hasTranslucent));  // a byte: any value read back is a valid one
    writer.Put(static_cast<uint8_t>(shaped.closedOpaque));
    return Bytes(writer.Written());
}

/// What an earlier shaping of `source` kept, unless a file that it read has changed since.
std::optional<Shaped> ReadShaped(BytesView bytes, const Data& source) {
    WorkCache::Reader reader(bytes);
    const auto files = reader.Take<uint64_t>();
    for (uint64_t i = 0; i < files && !reader.HasFailed(); ++i) {
        const std::string path = reader.TakeText();
        const std::string digest = reader.TakeText();
        if (reader.HasFailed() || !Content::Exists(path)) return std::nullopt;
        if (Crypto::Sha256(Content::ReadFile(path)) != digest) return std::nullopt;
    }
    std::vector<Joint> bones = TakeJoints(reader);
    std::vector<Joint> points = TakeJoints(reader);
    const auto scale = reader.Take<float>();
    MeshData geometry;
    geometry.positions = reader.TakeAll<Vector3>();
    geometry.normals = reader.TakeAll<Vector3>();
    geometry.colors = reader.TakeAll<Color32>();
    geometry.uvs = reader.TakeAll<Vector2>();
    geometry.glows = reader.TakeAll<float>();
    geometry.sways = reader.TakeAll<float>();
    geometry.paints = reader.TakeAll<Color32>();
    geometry.boneWeights = reader.TakeAll<BoneWeight>();
    geometry.bindPoses = reader.TakeAll<Matrix4>();
    geometry.indices = reader.TakeAll<uint32_t>();
    geometry.subMeshStarts = reader.TakeAll<uint32_t>();
    const auto opaqueCount = reader.Take<uint64_t>();
    const bool hasTranslucent = reader.Take<uint8_t>() != 0;
    const bool closedOpaque = reader.Take<uint8_t>() != 0;
    if (!reader.IsWhole()) return std::nullopt;
    return Shaped{.recipe = Recipe::Open(source),
                  .blueprint = {.skeleton = Skeleton(std::move(bones)), .points = std::move(points), .scale = scale},
                  .geometry = std::move(geometry),
                  .opaqueCount = opaqueCount,
                  .hasTranslucent = hasTranslucent,
                  .closedOpaque = closedOpaque,
                  .keptBefore = true};
}

/// Safe on any thread, and the same each time.
Shaped Shape(const Data& source) {
    const std::string key = ShapeKey(source);
    if (const std::optional<Bytes> kept = WorkCache::Find(key)) {
        if (std::optional<Shaped> shaped = ReadShaped(*kept, source)) return std::move(*shaped);
    }
    const Recipe::FilesRead filesRead;
    Shaped shaped = ShapeAnew(source);
    if (!key.empty()) WorkCache::Keep(key, WriteShaped(shaped, filesRead.Paths()));
    return shaped;
}

Ref<Model> Finish(Shaped shaped, const Data& source) {
    Preparation::Note(Preparation::Work::GeneratingModel, source.IsScalar() ? source.Text() : source.Where());
    const Recipe& recipe = shaped.recipe;
    auto model = New<Model>();
    model->bones = shaped.blueprint.skeleton.Bones();
    model->points = shaped.blueprint.points;
    model->clips = shaped.clips ? std::move(*shaped.clips) : ReadClips(recipe["clips"], shaped.blueprint);

    const bool sways = shaped.compressed ? shaped.compressed->Sways() : !shaped.geometry.sways.empty();
    const Recipe shaderName = recipe["shader"];
    const std::string shader = shaderName.Text(sways ? "Plant" : "Standard");
    if (!Shader::Find(shader)) shaderName.Fail("there is no shader '" + shader + "'");
    if (shaped.opaqueCount > 0 || !shaped.hasTranslucent)
        model->materials.push_back(Opaque(shader, shaped.closedOpaque));
    if (shaped.hasTranslucent) model->materials.push_back(Translucent(*Material::Default(shader)));
    model->mesh = shaped.compressed ? New<Mesh>(std::move(*shaped.compressed)) : New<Mesh>(std::move(shaped.geometry));
    model->mesh->SetSource([source] { return Shape(source).geometry; });
    if (!shaped.keptBefore) recipe.RejectUnknownKeys();
    return model;
}

Ref<Model> Generate(const Data& source) { return Finish(Shape(source), source); }

/// What is made ahead may wait long for its load, and the mesh of what is loaded then for its first draw, or for ever,
/// as the menus' roster of sharks does: the geometry waits compressed.
// Its clips too, which a shark's 22 take some 0.7 ms to sample: a model shaped ahead is often loaded to paint its
// picture, one a frame.
Shaped ShapeToWait(const std::string& path) {
    Shaped shaped = Shape(Data::MakeScalar(path));
    shaped.compressed = CompressedMesh::Compress(std::move(shaped.geometry), path);
    shaped.clips = ReadClips(shaped.recipe["clips"], shaped.blueprint);
    return shaped;
}

/// A model file that spare cores shape before anyone asks for it.
struct Ahead {
    std::string path;
    std::atomic<bool> claimed = false;
    std::promise<Shaped> promise;
    std::atomic<bool> done = false;  // the promise is kept
};

/// The models asked for ahead and not yet taken, by their folded path. Only the main thread uses it.
std::map<std::string, std::shared_ptr<Ahead>>& Pending() {
    static auto& pending = *new std::map<std::string, std::shared_ptr<Ahead>>;
    return pending;
}

/// The shape of a model asked for ahead, as soon as it is ready; shaped here if no thread has begun it yet.
std::optional<Shaped> TakeAhead(const std::string& folded) {
    const auto found = Pending().find(folded);
    if (found == Pending().end()) return std::nullopt;
    const std::shared_ptr<Ahead> ahead = found->second;
    Pending().erase(found);
    if (!ahead->claimed.exchange(true)) return ShapeToWait(ahead->path);
    return ahead->promise.get_future().get();
}

/// The models loaded by path, by their folded path. Never destroyed itself: meshes must not outlive the display.
std::map<std::string, Ref<Model>>& Loaded() {
    static auto& loaded = *new std::map<std::string, Ref<Model>>;
    return loaded;
}

void AddPathsIn(const Data& data, std::vector<std::string>& paths) {
    if (data.IsList()) {
        for (const Data& item : data.Items()) AddPathsIn(item, paths);
    }
    if (!data.IsMap()) return;
    for (const Data::Member& member : data.Members()) {
        if (member.key == "model" && member.value.IsScalar()) {
            if (std::ranges::find(paths, member.value.Text()) == paths.end()) paths.push_back(member.value.Text());
        } else {
            AddPathsIn(member.value, paths);
        }
    }
}

void ApplyModelKey(GameObject& object, const Data& value) { Model::From(value)->AddTo(object); }

Ref<Asset> LoadModelMesh(const std::string& path) {
    if (!Text::ToLower(path).starts_with(kFolder) || !Content::Exists(path + std::string(kExtension))) return nullptr;
    return Model::Load(path.substr(kFolder.size()))->mesh;
}

/// Finds the faults of models that no template uses yet.
void CheckModels(ContentCheck& check) {
    for (const std::string& path : Model::AllPaths()) check.Try([&] { Model::Load(path); });
}

}  // namespace

REGISTER(Model) {}
OBJECT_KEY("model", ApplyModelKey);
ASSET_LOADER(Mesh, LoadModelMesh);
CONTENT_RULE(CheckModels);

Ref<Model> Model::Load(std::string_view path) { return From(Data::MakeScalar(std::string(path))); }

Ref<Model> Model::From(const Data& source) {
    if (!source.IsScalar()) return Generate(source);
    const std::string folded = Text::ToLower(source.Text());
    Ref<Model>& model = Loaded()[folded];
    if (!model) {
        std::optional<Shaped> ahead = TakeAhead(folded);
        model = ahead ? Finish(std::move(*ahead), source) : Generate(source);
        model->SetName(source.Text());
        model->mesh->SetName(source.Text());
    }
    return model;
}

void Model::PrepareAhead(const std::vector<std::string>& paths, unsigned mostThreads) {
    std::vector<std::function<void()>> jobs;
    for (const std::string& path : paths) {
        auto ahead = std::make_shared<Ahead>();
        ahead->path = path;
        const std::string folded = Text::ToLower(path);
        if (Loaded().contains(folded) || !Pending().emplace(folded, ahead).second) continue;
        jobs.push_back([ahead] {
            if (ahead->claimed.exchange(true)) return;
            try {
                ahead->promise.set_value(ShapeToWait(ahead->path));
            } catch (...) {
                ahead->promise.set_exception(std::current_exception());
            }
            ahead->done = true;
        });
    }
    // The shaping leaves much memory free in the workers' heap, which the main thread would not reuse.
    Workers::InBackground(std::move(jobs), Memory::GiveBackFreePages, Workers::Priority::Low, mostThreads);
}

bool Model::IsReady(std::string_view path) {
    const std::string folded = Text::ToLower(path);
    if (Loaded().contains(folded)) return true;
    const auto found = Pending().find(folded);
    return found != Pending().end() && found->second->done;
}

void Model::ForgetAhead(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const auto found = Pending().find(Text::ToLower(path));
        if (found == Pending().end()) continue;
        found->second->claimed = true;  // so that a worker that has not begun it leaves it
        Pending().erase(found);
    }
}

int Model::UnloadUnused(const std::vector<std::string>& paths) {
    int unloaded = 0;
    for (const std::string& path : paths) {
        const auto found = Loaded().find(Text::ToLower(path));
        if (found == Loaded().end()) continue;
        const Ref<Model>& model = found->second;
        if (!model) {
            Loaded().erase(found);  // a load that failed
            continue;
        }
        if (model->ReferenceCount() > 1 || model->mesh->ReferenceCount() > 1) continue;
        Loaded().erase(found);
        ++unloaded;
    }
    return unloaded;
}

std::vector<std::string> Model::LoadedPaths() {
    std::vector<std::string> paths;
    for (const auto& [path, model] : Loaded()) {
        if (model) paths.push_back(path);
    }
    return paths;
}

std::vector<std::string> Model::PathsIn(const Data& data) {
    std::vector<std::string> paths;
    AddPathsIn(data, paths);
    return paths;
}

std::vector<std::string> Model::AllPaths() {
    std::vector<std::string> paths;
    for (const std::string& file : Content::List("models", kExtension)) {
        paths.push_back(file.substr(kFolder.size(), file.size() - kFolder.size() - kExtension.size()));
    }
    return paths;
}

std::vector<Ref<Model>> Model::FromAll(const std::vector<Data>& sources) {
    std::vector<std::optional<Shaped>> shaped(sources.size());
    Workers::ForEach(sources.size(), [&](size_t index) {
        if (!sources[index].IsScalar()) shaped[index] = Shape(sources[index]);
    });
    std::vector<Ref<Model>> models;
    for (size_t index = 0; index < sources.size(); ++index) {
        models.push_back(shaped[index] ? Finish(std::move(*shaped[index]), sources[index]) : From(sources[index]));
    }
    return models;
}

void Model::AddTo(GameObject& object) const {
    std::vector<Handle<Transform>> made;
    auto create = [&](const Joint& joint) {
        const bool isTop = joint.parent < 0;
        Handle<Transform> transform =
            GameObject::Create(joint.name, isTop ? object.GetTransform() : made[joint.parent])->GetTransform();
        transform->SetLocalPosition(joint.position - (isTop ? kZero3 : bones[joint.parent].position));
        transform->SetLocalRotation(joint.rotation);
        transform->SetLocalScale(Vector3(joint.scale));
        return transform;
    };
    for (const Joint& bone : bones) made.push_back(create(bone));
    for (const Joint& point : points) create(point);

    Handle<MeshRenderer> renderer;
    if (bones.empty()) {
        renderer = object.AddComponent<MeshRenderer>();
    } else {
        const auto skinned = object.AddComponent<SkinnedMeshRenderer>();
        skinned->SetBones(made);
        renderer = skinned;
    }
    renderer->SetSharedMesh(mesh);
    renderer->SetSharedMaterials(materials);

    if (clips.empty()) return;
    const auto player = object.GetOrAddComponent<Animation>();
    for (const Ref<AnimationClip>& clip : clips) player->AddClip(clip);
    player->SetClip(clips.front());
}

}  // namespace engine
