#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Type.h"
#include "engine/resources/Data.h"

namespace engine {

class Component;
class GameObject;

/// What a field is being read for.
struct ReadContext {
    /// The object from which references are looked up; null outside scenes and templates.
    GameObject* object = nullptr;
    /// Set for JSON from outside: unknown members are skipped, nothing is required and no path is loaded.
    bool lenient = false;
};

/// Pairs each object inside a cloned tree with its copy.
class CloneMap {
public:
    void Add(const Object* source, Object* copy) { m_pairs.emplace_back(source, copy); }
    /// Call once, between the last `Add` and the first `Map`.
    void Seal();
    /// The copy of `source`, or `source` itself when it lies outside the tree.
    Object* Map(Object* source) const;

private:
    std::vector<std::pair<const Object*, Object*>> m_pairs;
};

/// Everything that the engine does with a field, for one field type.
struct FieldOps {
    void (*read)(void* field, const Data& data, const ReadContext& context);
    void (*copy)(void* field, const void* source, const CloneMap& map);
    Data (*write)(const void* field);
    bool (*isUnbound)(const void* field);  // null unless the field is a reference
};

/// Teaches fields a type. The simplest way is to declare `void ReadData(const Data&, T&)` beside the type; add
/// `Data WriteData(const T&)` if it must be written to JSON. Containers and references specialise this instead.
template <class T>
struct FieldCodec {
    static void Read(T& field, const Data& data, const ReadContext&) { ReadData(data, field); }
    static void Copy(T& field, const T& source, const CloneMap&) { field = source; }
    static Data Write(const T& field) {
        if constexpr (requires { WriteData(field); }) {
            return WriteData(field);
        } else {
            return {};
        }
    }
};

namespace detail {

void ReadFields(const TypeInfo& type, void* self, const Data& data, const ReadContext& context);
void CopyFields(const TypeInfo& type, void* self, const void* source, const CloneMap& map);
Data WriteFields(const TypeInfo& type, const void* self);

/// Which class a reference field wants, be it a registered one or an interface.
struct Wanted {
    const TypeInfo* type;  // null for an interface
    bool (*matches)(Object*);
    const std::type_info* name;
};

template <class T>
Wanted Want() {
    const TypeInfo* type = nullptr;
    if constexpr (Registered<T>) type = &T::StaticType();
    return {type, [](Object* object) { return Cast<T>(object) != nullptr; }, &typeid(T)};
}

Object* ReadHandle(const Wanted& wanted, const Data& data, const ReadContext& context);
Ref<Object> ReadRef(const Wanted& wanted, const Data& data, const ReadContext& context);
Ref<Object> CopyRef(Object* source, const CloneMap& map);
Data WriteRef(const Object* object);
int ReadEnum(const EnumInfo& names, const Data& data, bool lenient);

template <class T>
constexpr auto UnboundTest() -> bool (*)(const void*) {
    if constexpr (requires(const T& field) { field.AsObject(); }) {
        return [](const void* field) { return !*static_cast<const T*>(field); };
    } else {
        return nullptr;
    }
}

template <class Map, class K, class V>
struct MapCodec {
    static void Read(Map& field, const Data& data, const ReadContext& context) {
        field = Map();
        for (const Data::Member& member : data.Members()) {
            K key{};
            FieldCodec<K>::Read(key, member.KeyAsData(), context);
            FieldCodec<V>::Read(field[key], member.value, context);
        }
    }
    static void Copy(Map& field, const Map& source, const CloneMap& map) {
        field = Map();
        for (const auto& [key, value] : source) FieldCodec<V>::Copy(field[key], value, map);
    }
    static Data Write(const Map& field) {
        std::vector<Data::Member> members;
        for (const auto& [key, value] : field) {
            members.push_back({FieldCodec<K>::Write(key).Text(), FieldCodec<V>::Write(value)});
        }
        return Data::MakeMap(std::move(members));
    }
};

template <class List>
Data WriteList(const List& list) {
    std::vector<Data> items;
    for (const auto& item : list) items.push_back(FieldCodec<typename List::value_type>::Write(item));
    return Data::MakeList(std::move(items));
}

}  // namespace detail

template <NamedEnum E>
struct FieldCodec<E> {
    static void Read(E& field, const Data& data, const ReadContext& context) {
        field = static_cast<E>(detail::ReadEnum(DescribeEnum(field), data, context.lenient));
    }
    static void Copy(E& field, const E& source, const CloneMap&) { field = source; }
    static Data Write(const E& field) { return WriteData(static_cast<int>(field)); }
};

/// A registered struct, or a registered record held by value.
template <Registered T>
struct FieldCodec<T> {
    static void Read(T& field, const Data& data, const ReadContext& context) {
        detail::ReadFields(T::StaticType(), &field, data, context);
    }
    static void Copy(T& field, const T& source, const CloneMap& map) {
        detail::CopyFields(T::StaticType(), &field, &source, map);
    }
    static Data Write(const T& field) { return detail::WriteFields(T::StaticType(), &field); }
};

/// An object or component of the same scene or template, or another template. See docs/content.md.
template <class T>
struct FieldCodec<Handle<T>> {
    static void Read(Handle<T>& field, const Data& data, const ReadContext& context) {
        field = Cast<T>(detail::ReadHandle(detail::Want<T>(), data, context));
    }
    static void Copy(Handle<T>& field, const Handle<T>& source, const CloneMap& map) {
        field = Cast<T>(map.Map(source.AsObject()));
    }
    static Data Write(const Handle<T>&) { return {}; }
};

/// An asset by path or written in place, or a record written in place, whose `type` may name a subclass. Clones share
/// assets and copy records.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& field, const Data& data, const ReadContext& context) {
        field = Cast<T>(detail::ReadRef(detail::Want<T>(), data, context).Get());
    }
    static void Copy(Ref<T>& field, const Ref<T>& source, const CloneMap& map) {
        field = Cast<T>(detail::CopyRef(source.AsObject(), map).Get());
    }
    static Data Write(const Ref<T>& field) { return detail::WriteRef(field.AsObject()); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& field, const Data& data, const ReadContext& context) {
        field.clear();
        for (const Data& item : data.Items()) {
            T value{};
            FieldCodec<T>::Read(value, item, context);
            field.push_back(std::move(value));
        }
    }
    static void Copy(std::vector<T>& field, const std::vector<T>& source, const CloneMap& map) {
        if constexpr (std::is_trivially_copyable_v<T>) {
            field = source;
        } else {
            field.resize(source.size());
            for (size_t i = 0; i < source.size(); ++i) FieldCodec<T>::Copy(field[i], source[i], map);
        }
    }
    static Data Write(const std::vector<T>& field) { return detail::WriteList(field); }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
    static void Read(std::array<T, N>& field, const Data& data, const ReadContext& context) {
        const std::vector<Data>& items = data.Items(N);
        for (size_t i = 0; i < N; ++i) FieldCodec<T>::Read(field[i], items[i], context);
    }
    static void Copy(std::array<T, N>& field, const std::array<T, N>& source, const CloneMap& map) {
        for (size_t i = 0; i < N; ++i) FieldCodec<T>::Copy(field[i], source[i], map);
    }
    static Data Write(const std::array<T, N>& field) { return detail::WriteList(field); }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& field, const Data& data, const ReadContext& context) {
        field.reset();
        if (data) FieldCodec<T>::Read(field.emplace(), data, context);
    }
    static void Copy(std::optional<T>& field, const std::optional<T>& source, const CloneMap& map) {
        field.reset();
        if (source) FieldCodec<T>::Copy(field.emplace(), *source, map);
    }
    static Data Write(const std::optional<T>& field) { return field ? FieldCodec<T>::Write(*field) : Data(); }
};

template <class K, class V>
struct FieldCodec<OrderedMap<K, V>> : detail::MapCodec<OrderedMap<K, V>, K, V> {};
template <class K, class V>
struct FieldCodec<std::map<K, V>> : detail::MapCodec<std::map<K, V>, K, V> {};
template <class K, class V>
struct FieldCodec<std::unordered_map<K, V>> : detail::MapCodec<std::unordered_map<K, V>, K, V> {};

template <class T>
inline constexpr FieldOps kFieldOps{
    [](void* field, const Data& data, const ReadContext& context) {
        FieldCodec<T>::Read(*static_cast<T*>(field), data, context);
    },
    [](void* field, const void* source, const CloneMap& map) {
        FieldCodec<T>::Copy(*static_cast<T*>(field), *static_cast<const T*>(source), map);
    },
    [](const void* field) { return FieldCodec<T>::Write(*static_cast<const T*>(field)); },
    detail::UnboundTest<T>(),
};

/// Reads any type that a field may have: `Read<std::vector<Vector2>>(data["outline"])`.
template <class T>
T Read(const Data& data, const ReadContext& context = {}) {
    T value{};
    FieldCodec<T>::Read(value, data, context);
    return value;
}

/// The same, with a default for an absent value.
template <class T>
T ReadOr(const Data& data, T fallback) {
    return data ? Read<T>(data) : fallback;
}

/// Sets the fields that `data` names, checks the required references and calls `OnFieldsRead`.
void ReadObject(Object& object, const Data& data, const ReadContext& context = {});

/// A new record or asset of the same class with copies of the registered fields.
Ref<Object> CloneObject(const Object& source);

template <class T>
Ref<T> CloneRecord(const Ref<T>& source) {
    return CloneObject(*source).template As<T>();
}

}  // namespace engine
