#include "engine/models/Model.h"

#include <algorithm>
#include <map>

#include "engine/animation/Animation.h"
#include "engine/core/Register.h"
#include "engine/core/Text.h"
#include "engine/models/geometry/ToMesh.h"
#include "engine/models/reading/ReadClips.h"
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

/// Opaque triangles make the first sub-mesh, and translucent ones, in the order of their parts, the last.
void BuildMesh(Model& model, Surface surface, const Recipe& shaderName) {
    Surface translucent;
    std::ranges::copy_if(surface, std::back_inserter(translucent), IsTranslucent);
    std::erase_if(surface, IsTranslucent);
    const size_t opaqueCount = surface.size();
    Append(surface, translucent);

    MeshData geometry = ToMeshData(surface, !model.bones.empty());
    for (const Joint& bone : model.bones) geometry.bindPoses.push_back(glm::translate(Matrix4(1), -bone.position));

    const std::string shader = shaderName.Text(geometry.sways.empty() ? "Standard" : "Plant");
    if (!Shader::Find(shader)) shaderName.Fail("there is no shader '" + shader + "'");
    if (opaqueCount > 0 || translucent.empty()) model.materials.push_back(Material::Default(shader));
    if (!translucent.empty()) model.materials.push_back(Translucent(*Material::Default(shader)));
    if (model.materials.size() == 2) geometry.subMeshStarts.push_back(opaqueCount * 3);
    model.mesh = New<Mesh>(std::move(geometry));
}

Ref<Model> Generate(const Data& source) {
    Preparation::Note(Preparation::Work::GeneratingModel, source.IsScalar() ? source.Text() : source.Where());
    const Recipe recipe = Recipe::Open(source);
    Blueprint blueprint = Blueprint::Read(recipe);
    auto model = New<Model>();
    model->bones = blueprint.skeleton.Bones();
    model->points = blueprint.points;
    model->clips = ReadClips(recipe["clips"], blueprint);
    BuildMesh(*model, std::move(blueprint.surface), recipe["shader"]);
    recipe.RejectUnknownKeys();
    return model;
}

void ApplyModelKey(GameObject& object, const Data& value) { Model::From(value)->AddTo(object); }

Ref<Asset> LoadModelMesh(const std::string& path) {
    if (!Text::ToLower(path).starts_with(kFolder) || !Content::Exists(path + std::string(kExtension))) return nullptr;
    return Model::Load(path.substr(kFolder.size()))->mesh;
}

/// Finds the faults of models that no template uses yet.
void CheckModels(ContentCheck& check) {
    for (const std::string& file : Content::List("models", kExtension)) {
        check.Try([&] { Model::Load(file.substr(kFolder.size(), file.size() - kFolder.size() - kExtension.size())); });
    }
}

}  // namespace

REGISTER(Model) {}
OBJECT_KEY("model", ApplyModelKey);
ASSET_LOADER(Mesh, LoadModelMesh);
CONTENT_RULE(CheckModels);

Ref<Model> Model::Load(std::string_view path) { return From(Data::MakeScalar(std::string(path))); }

Ref<Model> Model::From(const Data& source) {
    if (!source.IsScalar()) return Generate(source);
    static auto& loaded = *new std::map<std::string, Ref<Model>>;  // never freed: meshes must not outlive the display
    Ref<Model>& model = loaded[Text::ToLower(source.Text())];
    if (!model) {
        model = Generate(source);
        model->SetName(source.Text());
        model->mesh->SetName(source.Text());
    }
    return model;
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
