/*
 * Reads, copies and writes objects field by field from their TypeInfo descriptions, without
 * knowing their classes. ForEachField walks inherited and own fields and hands each raw address to
 * a visitor, which calls the field's ops for the work on its type. ReadRef, CopyRef and WriteRef
 * handle references and can descend into nested records, which starts the walk again. After
 * reading or cloning, OnFieldsRead runs on the object once its fields are filled.
 */
#include "engine/core/Fields.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"
#include "engine/resources/References.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

/// Visits the fields of `self`, those of its bases first.
template <class Visit>
void ForEachField(const TypeInfo& type, void* self, const Visit& visit) {
    // An offset counts from the start of the class that declares the field, so the pointer is
    // first moved to the base part.
    if (type.base) ForEachField(*type.base, type.toBase(self), visit);
    for (const FieldInfo& field : type.fields) visit(field, static_cast<char*>(self) + field.offset);
}

std::vector<std::string_view> FieldNames(const TypeInfo& type) {
    std::vector<std::string_view> names;
    for (const TypeInfo* level : type.lineage) {
        for (const FieldInfo& field : level->fields) names.push_back(field.name);
    }
    return names;
}

void* SelfOf(const Object& object) { return object.GetType().fromObject(const_cast<Object*>(&object)); }

Ref<Object> CopyRecord(const Object& source, const CloneMap& map) {
    Ref<Object> copy = source.GetType().Create();
    detail::CopyFields(source.GetType(), SelfOf(*copy), SelfOf(source), map);
    copy->OnFieldsRead();
    return copy;
}

Ref<Object> ReadRecordInPlace(const detail::Wanted& wanted, const Data& data, const ReadContext& context) {
    const std::string_view key = context.lenient ? "" : ClassKey(data, wanted.type);
    const TypeInfo* type = key.empty() ? wanted.type : &FindClass(data[key]);
    if (!type || !type->create) data.Fail("a 'type' must say which " + ReadableName(*wanted.name) + " this is");
    Ref<Object> record = type->Create();
    if (!wanted.matches(record.Get())) data.Fail(std::string(type->name) + " is no " + ReadableName(*wanted.name));
    // The class key is left out because ReadFields rejects names that are not fields.
    ReadObject(*record, key.empty() ? data : data.Without({key}), context);
    return record;
}

}  // namespace

std::string_view ClassKey(const Data& data, const TypeInfo* expected) {
    if (data.Has("class")) return "class";
    if (!data.Has("type")) return "";
    // A class with its own field called type keeps that key as data; with no expected type, the
    // key names the class.
    const bool isAField = expected && std::ranges::count(FieldNames(*expected), "type") > 0;
    return isAField ? "" : "type";
}

const TypeInfo& FindClass(const Data& name) {
    if (const TypeInfo* type = TypeInfo::Find(name.Text())) return *type;
    std::vector<std::string_view> known;
    for (const TypeInfo* type : TypeInfo::All()) known.push_back(type->name);
    name.FailUnknown("type", name.Text(), known);
}

// Map uses a binary search, so this must run after the last pair is added and before the first
// lookup.
void CloneMap::Seal() { std::ranges::sort(m_pairs); }

Object* CloneMap::Map(Object* source) const {
    const auto found = std::ranges::lower_bound(m_pairs, source, {}, [](const auto& pair) { return pair.first; });
    // An object outside the map stands for itself, so references out of the cloned group keep
    // their target.
    return found != m_pairs.end() && found->first == source ? found->second : source;
}

void detail::ReadFields(const TypeInfo& type, void* self, const Data& data, const ReadContext& context) {
    if (!context.lenient && !data.Members().empty()) data.AllowOnly(FieldNames(type));
    ForEachField(type, self, [&](const FieldInfo& field, void* address) {
        const Data& value = data[field.name];
        // A missing key leaves the field as constructed. A key with an empty value is passed on in
        // strict reading and skipped in lenient reading.
        if (value || (!context.lenient && data.Has(field.name))) field.ops->read(address, value, context);
        // Checked after the read, so a required reference that construction already bound passes
        // without a key.
        if (!context.lenient && !field.optional && field.ops->isUnbound && field.ops->isUnbound(address)) {
            data.Fail(std::string(type.name) + " needs its reference '" + field.name + "'");
        }
    });
}

void detail::CopyFields(const TypeInfo& type, void* self, const void* source, const CloneMap& map) {
    // Both objects must be of this type, so matching fields lie equally far apart and one walk is
    // enough: with self at 1000 and source at 1400, the field at 1016 is copied from 1416.
    const ptrdiff_t distance = static_cast<const char*>(source) - static_cast<const char*>(self);
    ForEachField(type, self, [&](const FieldInfo& field, void* address) {
        field.ops->copy(address, reinterpret_cast<const void*>(reinterpret_cast<intptr_t>(address) + distance), map);
    });
}

Data detail::WriteFields(const TypeInfo& type, const void* self) {
    std::vector<Data::Member> members;
    ForEachField(type, const_cast<void*>(self), [&](const FieldInfo& field, void* address) {
        members.push_back({field.name, field.ops->write(address)});
    });
    return Data::MakeMap(std::move(members));
}

Ref<Object> detail::ReadRef(const Wanted& wanted, const Data& data, const ReadContext& context) {
    if (!data) return nullptr;
    // This test comes before the one for a map, so a scene type is read as a handle whatever form
    // the data has.
    if (wanted.type && wanted.type->IsA(SceneThing::StaticType())) return ReadHandle(wanted, data, context);
    if (data.IsMap()) return ReadRecordInPlace(wanted, data, context);
    if (context.lenient) data.Fail("expected a map");
    return ReadResourceReference(wanted, data);
}

Ref<Object> detail::CopyRef(Object* source, const CloneMap& map) {
    // Assets are shared, scene objects are looked up in the map, and other records are copied with
    // all their fields.
    if (!source || Cast<Asset>(source)) return source;
    if (Cast<SceneThing>(source)) return map.Map(source);
    return CopyRecord(*source, map);
}

Data detail::WriteRef(const Object* object) {
    if (!object || object->GetType().IsA(SceneThing::StaticType())) return {};
    // A reference that leads back to a record being written would never end, so it is written as empty.
    static std::vector<const Object*> beingWritten;
    if (std::find(beingWritten.begin(), beingWritten.end(), object) != beingWritten.end()) return {};
    beingWritten.push_back(object);
    // The destructor removes the entry after the return value is built, and also when writing a
    // field throws.
    struct Finished {
        ~Finished() { beingWritten.pop_back(); }
    } finished;
    return WriteFields(object->GetType(), SelfOf(*object));
}

int detail::ReadEnum(const EnumInfo& names, const Data& data, bool lenient) {
    if (data.IsList()) {
        int flags = 0;
        // Values in a list merge as flags, 1 and 4 to 5; an empty list is 0.
        for (const Data& item : data.Items()) flags |= ReadEnum(names, item, lenient);
        return flags;
    }
    if (const auto value = names.TryParse(data.Text(), lenient ? Casing::Ignore : Casing::Exact)) return *value;
    std::vector<std::string_view> known;
    for (const EnumInfo::Entry& entry : names.Entries()) known.push_back(entry.name);
    data.FailUnknown(names.Name(), data.Text(), known);
}

void ReadObject(Object& object, const Data& data, const ReadContext& context) {
    detail::ReadFields(object.GetType(), SelfOf(object), data, context);
    data.Blame([&] { object.OnFieldsRead(); });
}

// With an empty map, references to scene objects keep pointing at the originals.
Ref<Object> CloneObject(const Object& source) { return CopyRecord(source, {}); }

}  // namespace engine
