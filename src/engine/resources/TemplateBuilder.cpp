#include "engine/resources/TemplateBuilder.h"

#include <algorithm>
#include <map>

#include "engine/physics/Layers.h"
#include "engine/resources/Content.h"
#include "engine/resources/Extending.h"
#include "engine/resources/References.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

using KeyHandler = void (*)(GameObject&, const Data&);

std::map<std::string_view, KeyHandler>& ObjectKeys() {
    static auto* keys = new std::map<std::string_view, KeyHandler>;
    return *keys;
}

const TypeInfo& ClassOf(const Data::Member& entry) {
    const std::string name(SplitOrdinal(entry.key).first);
    return FindClass(Data::MakeScalar(name, Data::Style::Plain, entry.value));
}

/// The one that the object names, else the one that a component of it needs, else its parent's.
const TypeInfo& TransformClassOf(const Data& data, const Transform* parent) {
    const TypeInfo* chosen = parent ? &parent->GetType() : &Transform::StaticType();
    for (const Data::Member& entry : data.Members()) {
        if (!IsComponentKey(entry.key)) continue;
        const TypeInfo& type = ClassOf(entry);
        if (type.IsA(Transform::StaticType())) return type;
        for (const TypeInfo* level : type.lineage) {
            if (level->neededTransform) chosen = &level->neededTransform();
        }
    }
    return *chosen;
}

int ReadLayer(const Data& value) {
    const int named = Layers::NameToLayer(value.Text());
    return named >= 0 ? named : value.Int();
}

Handle<Transform> FindByChildKey(const Transform& from, std::string_view path) {
    if (!path.starts_with(kAnyDepth)) return from.Find(path);
    path.remove_prefix(kAnyDepth.size());
    const size_t slash = path.find('/');
    const Handle<Transform> first = from.FindDescendant(path.substr(0, slash));
    return first && slash != path.npos ? first->Find(path.substr(slash + 1)) : first;
}

}  // namespace

bool AddObjectKey(const char* key, KeyHandler apply) { return ObjectKeys().emplace(key, apply).second; }

Ref<GameObject> TemplateBuilder::MakeObjects(std::string name, const Data& data, Transform* parent) {
    const Ref<GameObject> object = Lifecycle::NewObject(std::move(name), TransformClassOf(data, parent));
    if (parent) Lifecycle::Link(*object, parent, nullptr);
    Apply(*object, data);
    return object;
}

void TemplateBuilder::ReadFields() {
    for (const auto& [component, fields] : std::exchange(m_unread, {})) {
        ReadObject(*component, fields, {.object = component->GetGameObject().Get()});
    }
}

void TemplateBuilder::Apply(GameObject& object, const Data& data) {
    for (const Data::Member& entry : data.Members()) {
        if (!IsComponentKey(entry.key) && !ObjectKeys().contains(entry.key)) ApplyProperty(object, entry);
    }
    for (const auto& [key, value] : data.Members()) {
        const auto handler = ObjectKeys().find(key);
        if (handler != ObjectKeys().end() && value) value.Blame([&] { handler->second(object, value); });
    }
    for (const Data::Member& entry : data.Members()) {
        if (IsComponentKey(entry.key)) ApplyComponent(object, entry);
    }
    const std::vector<Ref<GameObject>> generated = object.GetTransform()->ChildObjects();
    for (const Data::Member& entry : data["children"].Members()) ApplyChild(object, entry, generated);
}

void TemplateBuilder::ApplyProperty(GameObject& object, const Data::Member& property) {
    const auto& [key, value] = property;
    if (key == "name") {
        object.SetName(value.Text());
    } else if (key == "active") {
        Lifecycle::SetActiveSelf(object, value.Bool());
    } else if (key == "layer") {
        value.Blame([&] { object.SetLayer(ReadLayer(value)); });
    } else if (key == "tag") {
        object.SetTag(value.Text());
    } else if (key == "position") {
        object.GetTransform()->SetLocalPosition(Read<Vector3>(value));
    } else if (key == "rotation") {
        object.GetTransform()->SetLocalRotation(Read<Quaternion>(value));
    } else if (key == "scale") {
        object.GetTransform()->SetLocalScale(Read<Vector3>(value));
    } else if (key != "children" && key != "extends") {
        std::vector<std::string_view> known{"name",  "active",   "layer",   "tag",  "position", "rotation",
                                            "scale", "children", "extends", "with", "params"};
        for (const auto& [added, handler] : ObjectKeys()) known.push_back(added);
        value.FailUnknown("key", key, known);
    }
}

void TemplateBuilder::ApplyComponent(GameObject& object, const Data::Member& entry) {
    const TypeInfo& type = ClassOf(entry);
    Component* component = NthComponent(object, type, SplitOrdinal(entry.key).second);
    if (!component) entry.value.Blame([&] { component = &Lifecycle::Attach(object, type); });
    m_unread.emplace_back(component, entry.value);
}

void TemplateBuilder::ApplyChild(GameObject& object, const Data::Member& entry,
                                 const std::vector<Ref<GameObject>>& generated) {
    Transform& transform = *object.GetTransform();
    if (entry.key.find('/') != std::string::npos) {
        const Handle<Transform> existing = FindByChildKey(transform, entry.key);
        if (!existing) entry.value.Fail("there is no object '" + entry.key + "' to change");
        return Apply(*existing->GetGameObject(), entry.value);
    }
    for (const Ref<GameObject>& child : generated) {
        if (child->Name() == entry.key) return Apply(*child, entry.value);
    }
    MakeObjects(std::string(SplitOrdinal(entry.key).first), entry.value, &transform);
}

Handle<GameObject> BuildChild(GameObject& parent, const std::string& name, const Data& data) {
    return BuildExtendedChild(parent, name, ExtendObject("resources", data));
}

Handle<GameObject> BuildExtendedChild(GameObject& parent, const std::string& name, const Data& extended) {
    TemplateBuilder builder;
    const Ref<GameObject> child = builder.MakeObjects(name, extended, parent.GetTransform().Get());
    builder.ReadFields();
    Lifecycle::RefreshActive(*child);
    return child;
}

Ref<GameObject> BuildScene(std::string_view name) {
    const std::string path = "scenes/" + std::string(name) + ".yaml";
    if (!Content::Exists(path)) throw ContentError(path + ": no such scene");
    const Data data = ExtendObject("scenes", Content::Load(path));
    data.AllowOnly({"extends", "children"});
    TemplateBuilder builder;
    const Ref<GameObject> holder = builder.MakeObjects("", data);
    builder.ReadFields();
    return holder;
}

}  // namespace engine
