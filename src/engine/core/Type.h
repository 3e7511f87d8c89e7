#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

#define ENGINE_JOIN_(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_(a, b)
#define ENGINE_UNIQUE(prefix) ENGINE_JOIN(prefix, __COUNTER__)

/// Ends the declaration of every component, asset and record class. `REGISTER` (Register.h) goes beside its code.
#define REGISTERED(Type, Parent)                                                \
public:                                                                         \
    using Self = Type;                                                          \
    using Base = Parent;                                                        \
    const ::engine::TypeInfo& GetType() const override { return StaticType(); } \
    static const ::engine::TypeInfo& StaticType();                              \
    static void DescribeType(::engine::TypeInfo& type)

/// The same for a plain struct that is held by value. Its parent, if it has one, is the second argument.
#define REGISTERED_STRUCT(Type, ...)                         \
public:                                                      \
    using Self = Type;                                       \
    using Base = ::engine::detail::FirstOrVoid<__VA_ARGS__>; \
    static const ::engine::TypeInfo& StaticType();           \
    static void DescribeType(::engine::TypeInfo& type)

namespace engine {

class Argument;
struct FieldOps;

namespace detail {
template <class T = void>
using FirstOrVoid = T;
}

struct FieldInfo {
    const char* name;
    size_t offset;
    const FieldOps* ops;
    bool optional;
};

struct MessageInfo {
    const char* name;
    void (*call)(Object& receiver, const Argument& argument);
};

/// What a class has declared about itself. Loading, cloning, checking and named messages all read it.
class TypeInfo {
public:
    std::string_view name;
    const TypeInfo* base = nullptr;
    std::vector<const TypeInfo*> lineage;  // from the topmost base down to this type
    std::vector<FieldInfo> fields;         // without the base's
    std::vector<MessageInfo> messages;     // without the base's
    uint32_t hooks = 0;
    const TypeInfo& (*neededTransform)() = nullptr;

    Object* (*create)() = nullptr;  // null for abstract classes and structs
    void* (*fromObject)(Object*) = nullptr;
    void* (*toBase)(void*) = nullptr;

    bool IsA(const TypeInfo& other) const {
        const size_t depth = other.lineage.size() - 1;
        return depth < lineage.size() && lineage.data()[depth] == &other;
    }

    /// Throws when the class is abstract.
    Ref<Object> Create() const;
    /// The nearest handler of this name, going from this class up to its bases.
    const MessageInfo* FindMessage(std::string_view message) const;

    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();
};

/// True for a class that has a registration of its own, not just an inherited one.
template <class T>
concept Registered = std::is_same_v<typename T::Self, T>;

/// `dynamic_cast`, but quick for registered classes.
template <class T>
T* Cast(Object* object) {
    if constexpr (Registered<T>) {
        return object && object->GetType().IsA(T::StaticType()) ? static_cast<T*>(object) : nullptr;
    } else {
        return dynamic_cast<T*>(object);
    }
}

/// Something that content describes and many users share. Fields name one by path; clones share it.
class Asset : public Object {
public:
    /// The last piece of the path that it was loaded from, or whatever its maker called it.
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    std::string m_name;

    REGISTERED(Asset, Object);
};

}  // namespace engine
