/*
 * Turns the names written in content into pointers to resources, objects and components.
 * `ReadHandle` decides by the text and the context whether a resource or something in the object's
 * own tree is meant. It finds the object with `FindNearest`, then the component by class and
 * ordinal or by the wanted type. A name that leads nowhere fails on its `Data`.
 */
#include "engine/resources/References.h"

#include <charconv>

#include "engine/core/TypeName.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

constexpr std::string_view kResourcePrefix = "res:";

// Tries the path from `top`, then from each object below it, depth first; the first match wins.
Handle<Transform> FindBelow(const Transform& top, std::string_view path) {
    if (Handle<Transform> found = top.Find(path)) return found;
    for (const Ref<GameObject>& child : top.ChildObjects()) {
        if (Handle<Transform> found = FindBelow(*child->GetTransform(), path)) return found;
    }
    return nullptr;
}

/// A path may start anywhere: below the object, else below its parent, and so on upwards.
Handle<Transform> FindNearest(Handle<Transform> from, std::string_view path) {
    if (path == "." || path.empty()) return from;
    if (path.starts_with("..")) {
        // Drops "../", or all of a bare "..", which then means the parent itself. Above the root
        // there is nothing.
        return from->Parent() ? FindNearest(from->Parent(), path.substr(std::min<size_t>(3, path.size()))) : nullptr;
    }
    for (; from; from = from->Parent()) {
        if (Handle<Transform> found = FindBelow(*from, path)) return found;
        // An object's own name is tried after everything below it and before its parent's tree.
        if (from->Name() == path) return from;
    }
    return nullptr;
}

// Offers the names of the whole tree, inactive objects included.
[[noreturn]] void FailNoObject(const Data& data, std::string_view path, const GameObject& from) {
    std::vector<std::string_view> names;
    for (const Ref<GameObject>& object :
         Lifecycle::Snapshot(*from.GetTransform()->Root()->GetGameObject(), Inactive::Include)) {
        names.push_back(object->Name());
    }
    data.FailUnknown("object", path, names);
}

}  // namespace

std::pair<std::string_view, int> SplitOrdinal(std::string_view key) {
    const size_t mark = key.rfind('#');
    int ordinal = 1;
    // Without a number after the mark the key stays whole: "Door#b" gives "Door#b" and 1.
    if (mark == key.npos || std::from_chars(key.begin() + mark + 1, key.end(), ordinal).ec != std::errc())
        return {key, 1};
    return {key.substr(0, mark), ordinal};
}

Component* NthComponent(const GameObject& object, const TypeInfo& type, int ordinal) {
    for (const Ref<Component>& component : object.Components()) {
        // The ordinal goes down only on a component of this class, so 2 skips the first one. An
        // ordinal below 1 finds nothing.
        if (&component->GetType() == &type && --ordinal == 0) return component.Get();
    }
    return nullptr;
}

Object* ReadResourceReference(const detail::Wanted& wanted, const Data& data) {
    std::string_view path = data.Text();
    // The prefix is optional here, as `ReadHandle` also sends plain paths when there is no object
    // to search from.
    if (path.starts_with(kResourcePrefix)) path.remove_prefix(kResourcePrefix.size());
    if (Object* resource = Resources::Find(path, wanted)) return resource;
    const std::vector<std::string> paths = Resources::List("");
    data.FailUnknown(ReadableName(*wanted.name), path, {paths.begin(), paths.end()});
}

Object* detail::ReadHandle(const Wanted& wanted, const Data& data, const ReadContext& context) {
    if (!data || context.lenient) return nullptr;
    const std::string_view text = data.Text();
    // Tested before the colon is looked for, or "res:Crate" would mean the component "Crate" of an
    // object "res".
    if (!context.object || text.starts_with(kResourcePrefix)) return ReadResourceReference(wanted, data);

    // "Door:Hinge#2" means the second Hinge of the nearest "Door". With nothing before the colon,
    // the path is empty and the object itself is the target.
    const size_t colon = text.find(':');
    const Handle<Transform> target = FindNearest(context.object->GetTransform(), text.substr(0, colon));
    if (!target) FailNoObject(data, text.substr(0, colon), *context.object);
    GameObject& object = *target->GetGameObject();

    if (colon != text.npos) {
        const auto [name, ordinal] = SplitOrdinal(text.substr(colon + 1));
        // The name is made with `data` as its origin, so that a fault in it can be traced to the
        // content.
        const TypeInfo& type = FindClass(Data::MakeScalar(std::string(name), Data::Style::Plain, data));
        Component* component = NthComponent(object, type, ordinal);
        if (component && wanted.matches(component)) return component;
    } else {
        // Without a class the object itself comes first, then its first component that fits.
        if (wanted.matches(&object)) return &object;
        for (const Ref<Component>& component : object.Components()) {
            if (wanted.matches(component.Get())) return component.Get();
        }
    }
    data.Fail("'" + data.Text() + "' has no " + ReadableName(*wanted.name));
}

}  // namespace engine
