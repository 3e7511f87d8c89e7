/*
 * Turns resolved template data into objects in two phases that share the builder's state. First a
 * stack of pending closures is worked off: each makes an object, applies its properties, object
 * keys and components, and pushes its children or leftover steps on top. Meanwhile each component
 * is listed with its data, and the fields are read from that list once the stack is done. Child
 * builds run both phases to the end in one call, while a scene build advances one unit per step. A
 * global pointer tells a running handler where to leave further steps.
 */
#include "engine/resources/TemplateBuilder.h"

#include <algorithm>
#include <functional>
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

// The map is created on first use, because registrations run from static initialisers whose order
// across source files is not fixed. It keeps only views of the keys, so a key's characters must
// live as long as the program, as a string literal's do.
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
        // Returning at once lets a named transform class win over a need already noted from an
        // earlier component.
        if (type.IsA(Transform::StaticType())) return type;
        for (const TypeInfo* level : type.lineage) {
            // A later need overwrites an earlier one, both along one lineage and from component to
            // component.
            if (level->neededTransform) chosen = &level->neededTransform();
        }
    }
    return *chosen;
}

// The text is tried as a layer name first; a negative result means there is no such name, and the
// value is then read as a number.
int ReadLayer(const Data& value) {
    const int named = Layers::NameToLayer(value.Text());
    return named >= 0 ? named : value.Int();
}

// Only the first segment is searched at any depth. With the prefix gone, `Panel/Icon` finds a
// descendant `Panel` and then follows `Icon` from it; without a slash the descendant itself is the
// result. A missing first segment gives an empty handle.
Handle<Transform> FindByChildKey(const Transform& from, std::string_view path) {
    if (!path.starts_with(kAnyDepth)) return from.Find(path);
    path.remove_prefix(kAnyDepth.size());
    const size_t slash = path.find('/');
    const Handle<Transform> first = from.FindDescendant(path.substr(0, slash));
    return first && slash != path.npos ? first->Find(path.substr(slash + 1)) : first;
}

}  // namespace

// The first handler for a key stays: a second registration changes nothing and gives false.
bool AddObjectKey(const char* key, KeyHandler apply) { return ObjectKeys().emplace(key, apply).second; }

namespace {

/// Where an object key's handler, or a step that it left, leaves further steps; none outside them.
std::vector<std::function<void()>>* g_later = nullptr;

/// The steps that `step` left for later, in order.
std::vector<std::function<void()>> RunLeavingSteps(const std::function<void()>& step) {
    std::vector<std::function<void()>> later;
    // Puts the outer list back even when `step` throws. Runs can nest, as a handler may build
    // another template, and each must gather its own steps without `g_later` being left on a
    // vector that is gone.
    struct Scope {
        std::vector<std::function<void()>>* outer;
        ~Scope() { g_later = outer; }
    } scope{std::exchange(g_later, &later)};
    step();
    return later;
}

}  // namespace

void ThenAsAStep(std::function<void()> step) {
    if (!g_later) return step();
    g_later->push_back(std::move(step));
}

Ref<GameObject> TemplateBuilder::MakeObjects(std::string name, const Data& data, Transform* parent) {
    // Entries below this mark were pending before the call and stay so. With 3 pending at the
    // start, the loop ends when the size is back to 3, which is when the new object's whole
    // subtree is made.
    const size_t outer = m_pending.size();
    const Ref<GameObject> object = BeginObjects(std::move(name), data, parent);
    while (m_pending.size() > outer) MakeNextObject();
    return object;
}

Ref<GameObject> TemplateBuilder::BeginObjects(std::string name, const Data& data, Transform* parent) {
    const Ref<GameObject> object = Lifecycle::NewObject(std::move(name), TransformClassOf(data, parent));
    // Linked before the data is applied, so that local positions and object keys already work
    // under the parent.
    if (parent) Lifecycle::Link(*object, parent, nullptr);
    Apply(*object, data);
    return object;
}

void TemplateBuilder::MakeNextObject() {
    // Moved out and popped before it runs, because the step itself pushes onto `m_pending`: that
    // could move the vector's storage under the running function, and the pop would then take the
    // wrong entry.
    const std::function<void()> next = std::move(m_pending.back());
    m_pending.pop_back();
    Queue(RunLeavingSteps(next));
}

void TemplateBuilder::Queue(std::vector<std::function<void()>> steps) {
    // The back of the vector runs next, so steps A, B are pushed as B, A.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) m_pending.push_back(std::move(*step));
}

void TemplateBuilder::ReadFields() {
    while (HasFieldsToRead()) ReadNextFields();
    m_unread.clear();
    m_read = 0;
}

void TemplateBuilder::ReadNextFields() {
    // The index moves on before the read, so a component whose read throws is not read again. The
    // context carries the component's own object, which a bound call takes as its default
    // receiver.
    const auto& [component, fields] = m_unread[m_read++];
    ReadObject(*component, fields, {.object = component->GetGameObject().Get()});
}

// Plain properties go first wherever they stand in the data, so handlers see the final name, layer
// and pose, and an unknown key fails before any handler has run.
void TemplateBuilder::Apply(GameObject& object, const Data& data) {
    for (const Data::Member& entry : data.Members()) {
        if (!IsComponentKey(entry.key) && !ObjectKeys().contains(entry.key)) ApplyProperty(object, entry);
    }
    ApplyFrom(object, data, 0);
}

/// From its `first` member on: the object keys, each followed by the steps that it left, then the components; its
/// children are queued to come next, in order.
void TemplateBuilder::ApplyFrom(GameObject& object, const Data& data, size_t first) {
    const std::vector<Data::Member>& members = data.Members();
    for (size_t index = first; index < members.size(); ++index) {
        const auto& [key, value] = members[index];
        const auto handler = ObjectKeys().find(key);
        // A registered key whose value is empty is passed over, so its handler is not called.
        if (handler == ObjectKeys().end() || !value) continue;
        std::vector<std::function<void()>> later =
            RunLeavingSteps([&] { value.Blame([&] { handler->second(object, value); }); });
        if (later.empty()) continue;
        const Ref<GameObject> held(&object);
        // The rest of this object goes below the steps just left. If the key at index 2 left A and
        // B, the order is A, B, then `ApplyFrom` at 3. The closure holds the object and the data
        // itself, as it runs after this call has returned.
        m_pending.push_back([this, held, data, index] { ApplyFrom(*held, data, index + 1); });
        // Each step runs under the key's value, just as the handler did, so a fault in it is
        // blamed on the same place.
        for (std::function<void()>& step : later) step = [value, step = std::move(step)] { value.Blame(step); };
        return Queue(std::move(later));
    }
    for (const Data::Member& entry : members) {
        if (IsComponentKey(entry.key)) ApplyComponent(object, entry);
    }
    const std::vector<Data::Member>& children = data["children"].Members();
    if (children.empty()) return;
    // Taken before any entry of `children` is made, so an entry can match only a child that was
    // there already, such as one an object key added, and not a sibling from the same list.
    const auto generated = std::make_shared<const std::vector<Ref<GameObject>>>(object.GetTransform()->ChildObjects());
    const Ref<GameObject> parent(&object);
    // Pushed last to first so that the first child runs next. Its own children then land above its
    // siblings, which gives the depth-first order.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        m_pending.push_back(
            [this, parent, entry = *child, generated] { Apply(ChildFor(*parent, entry, *generated), entry.value); });
    }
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
    // A component that exists already, such as the transform or one that an object key added, is
    // reused; only a missing one is attached. Its fields wait in `m_unread`, since they may refer
    // to objects not yet made.
    Component* component = NthComponent(object, type, SplitOrdinal(entry.key).second);
    if (!component) entry.value.Blame([&] { component = &Lifecycle::Attach(object, type); });
    m_unread.emplace_back(component, entry.value);
}

GameObject& TemplateBuilder::ChildFor(GameObject& parent, const Data::Member& entry,
                                      const std::vector<Ref<GameObject>>& generated) {
    const auto& [key, value] = entry;
    Transform& transform = *parent.GetTransform();
    // A key with a slash changes an existing object and never makes one. It can reach what object
    // keys and earlier entries made, but not what a later entry will make.
    if (key.find('/') != std::string::npos) {
        const Handle<Transform> existing = FindByChildKey(transform, key);
        if (!existing) value.Fail("there is no object '" + key + "' to change");
        return *existing->GetGameObject();
    }
    for (const Ref<GameObject>& made : generated) {
        if (made->Name() == key) return *made;
    }
    // The ordinal is dropped from the name, so entries that differ only in it become separate
    // objects with the same name.
    const Ref<GameObject> object =
        Lifecycle::NewObject(std::string(SplitOrdinal(key).first), TransformClassOf(value, &transform));
    Lifecycle::Link(*object, &transform, nullptr);
    return *object;
}

Handle<GameObject> BuildChild(GameObject& parent, const std::string& name, const Data& data) {
    return BuildExtendedChild(parent, name, ExtendObject("resources", data));
}

Handle<GameObject> BuildExtendedChild(GameObject& parent, const std::string& name, const Data& extended) {
    // This builder is separate from the one whose handler may be calling, so the child is
    // complete, fields included, before the caller's object goes on. Activation comes last, when
    // the fields have their values.
    TemplateBuilder builder;
    const Ref<GameObject> child = builder.MakeObjects(name, extended, parent.GetTransform().Get());
    builder.ReadFields();
    Lifecycle::RefreshActive(*child);
    return child;
}

Ref<GameObject> BuildScene(std::string_view name) { return SceneBuild(std::string(name)).Finish(); }

// Before the first step both queues are empty too, so only the holder tells an unstarted build
// from a finished one.
bool SceneBuild::IsDone() const { return m_holder && !m_builder.HasObjectsToMake() && !m_builder.HasFieldsToRead(); }

// The order of the branches keeps field reading behind the last object. A step after the build is
// done does nothing.
void SceneBuild::Step() {
    if (!m_holder) {
        const std::string path = "scenes/" + m_name + ".yaml";
        if (!Content::Exists(path)) throw ContentError(path + ": no such scene");
        const Data data = ExtendObject("scenes", Content::Load(path));
        data.AllowOnly({"extends", "children"});
        m_holder = m_builder.BeginObjects("", data);
    } else if (m_builder.HasObjectsToMake()) {
        m_builder.MakeNextObject();
    } else if (m_builder.HasFieldsToRead()) {
        m_builder.ReadNextFields();
    }
}

Ref<GameObject> SceneBuild::Finish() {
    while (!IsDone()) Step();
    return m_holder;
}

}  // namespace engine
