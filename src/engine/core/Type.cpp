/*
 * Keeps one process-wide catalogue of class descriptions. ListType only queues a getter; the first
 * lookup by name, through Find or All, runs the queued getters, and each hands back a description
 * that is then indexed by its name. NewType makes the descriptions and links each to its base,
 * with Object at the root.
 */
#include "engine/core/Type.h"

#include <deque>
#include <map>

#include "engine/core/Errors.h"
#include "engine/core/Register.h"

namespace engine {
namespace {

using TypeGetter = const TypeInfo& (*)();

/// Classes announce themselves before `main`, and are described when one is first looked up by name.
struct Catalogue {
    // A deque, because growing it at the end leaves existing elements in place: base, lineage and
    // byName all hold pointers to them.
    std::deque<TypeInfo> types;
    std::vector<TypeGetter> announced;
    std::map<std::string_view, const TypeInfo*> byName;
};

Catalogue& TheCatalogue() {
    // Never deleted, so it can be used while other statics are still being built or destroyed.
    static auto* catalogue = new Catalogue;
    return *catalogue;
}

const std::map<std::string_view, const TypeInfo*>& TypesByName() {
    Catalogue& catalogue = TheCatalogue();
    // The queue is emptied before the getters run, so no getter is indexed twice; one announced
    // meanwhile waits for the next lookup.
    for (TypeGetter getter : std::exchange(catalogue.announced, {})) {
        const TypeInfo& type = getter();
        if (!catalogue.byName.emplace(type.name, &type).second) {
            Fatal("Two classes are registered as " + std::string(type.name) + "; give one a name with REGISTER_AS");
        }
    }
    return catalogue.byName;
}

}  // namespace

bool detail::ListType(TypeGetter type) {
    TheCatalogue().announced.push_back(type);
    return true;
}

TypeInfo& detail::NewType(std::string_view name, const TypeInfo* base) {
    TypeInfo& type = TheCatalogue().types.emplace_back();
    type.name = name;
    type.base = base;
    // The base must be complete by now, as its lineage is copied: Object has {Object}, and Asset
    // gets {Object, Asset}. IsA relies on a type standing at index lineage.size() - 1 of its own
    // lineage.
    if (base) type.lineage = base->lineage;
    type.lineage.push_back(&type);
    return type;
}

const TypeInfo& Object::StaticType() {
    static const TypeInfo& info = []() -> TypeInfo& {
        TypeInfo& type = detail::NewType("Object", nullptr);
        type.fromObject = [](Object* object) -> void* { return object; };
        return type;
    }();
    return info;
}

const TypeInfo& Object::GetType() const { return StaticType(); }

REGISTER(Asset) {}

Ref<Object> TypeInfo::Create() const {
    if (!create) throw StateError(std::string(name) + " is abstract or needs constructor arguments");
    Ref<Object> object = create();
    object->Unretain();
    return object;
}

const MessageInfo* TypeInfo::FindMessage(std::string_view message) const {
    for (const TypeInfo* type = this; type; type = type->base) {
        for (const MessageInfo& handler : type->messages) {
            if (handler.name == message) return &handler;
        }
    }
    return nullptr;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto& types = TypesByName();
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : TypesByName()) all.push_back(type);
    return all;
}

}  // namespace engine
