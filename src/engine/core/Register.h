#pragma once

#include <cstddef>

#include "engine/core/Argument.h"
#include "engine/core/Fields.h"
#include "engine/core/Hooks.h"
#include "engine/core/Type.h"

/// Describes a class, once, in its `.cpp` file:
///
///     REGISTER(Buoy) {
///         FIELD(m_driftSpeed);
///         OPTIONAL_FIELD(m_flag);
///         MESSAGE(OnBitten);
///     }
#define REGISTER(Type) REGISTER_AS(Type, #Type)

/// For a class whose name in content differs from its name in code, as when two namespaces use the same one.
#define REGISTER_AS(Type, name)                                                                              \
    const ::engine::TypeInfo& Type::StaticType() { ENGINE_TYPE_INFO(name); }                                 \
    [[maybe_unused]] static const bool ENGINE_UNIQUE(kType) = ::engine::detail::ListType(&Type::StaticType); \
    void Type::DescribeType([[maybe_unused]] ::engine::TypeInfo& type)

/// Registers a class template, inside its declaration and followed by the describing block. Content cannot name it.
#define REGISTERED_TEMPLATE(Type, Parent)                                       \
public:                                                                         \
    using Self = Type;                                                          \
    using Base = Parent;                                                        \
    const ::engine::TypeInfo& GetType() const override { return StaticType(); } \
    static const ::engine::TypeInfo& StaticType() { ENGINE_TYPE_INFO(#Type); }  \
    static void DescribeType([[maybe_unused]] ::engine::TypeInfo& type)

/// A data field: content sets it and clones copy it. Content must bind a `Handle` or `Ref` field.
#define FIELD(member) FIELD_AS(member, #member)
#define FIELD_AS(member, name) ENGINE_FIELD(member, name, false)

/// A reference field that may stay empty.
#define OPTIONAL_FIELD(member) OPTIONAL_FIELD_AS(member, #member)
#define OPTIONAL_FIELD_AS(member, name) ENGINE_FIELD(member, name, true)

/// A method with no parameter or one, to be called by name: by messages, clip events, buttons and the bridge.
#define MESSAGE(method) MESSAGE_AS(&Self::method, #method)
#define MESSAGE_AS(pointer, name) type.messages.push_back({name, &::engine::detail::CallHandler<Self, pointer>})

/// In templates, an object with such a component gets this kind of transform unasked, and so do its children.
#define NEEDS_TRANSFORM(Kind) type.neededTransform = &Kind::StaticType

#define ENGINE_FIELD(member, name, optional) \
    type.fields.push_back({name, offsetof(Self, member), &::engine::kFieldOps<decltype(Self::member)>, optional})

#define ENGINE_TYPE_INFO(name)                                                                             \
    static const ::engine::TypeInfo& info = ::engine::detail::MakeType<Self>(name, ENGINE_HOOKS_OF(Self)); \
    return info

namespace engine::detail {

bool ListType(const TypeInfo& (*type)());
TypeInfo& NewType(std::string_view name, const TypeInfo* base);

template <class T>
const TypeInfo& MakeType(const char* name, uint32_t hooks) {
    using Base = typename T::Base;
    const TypeInfo* base = nullptr;
    if constexpr (!std::is_void_v<Base>) base = &Base::StaticType();
    TypeInfo& type = NewType(name, base);
    type.hooks = hooks;
    if constexpr (!std::is_void_v<Base>) {
        type.toBase = [](void* self) -> void* { return static_cast<typename Base::Self*>(static_cast<T*>(self)); };
    }
    if constexpr (std::is_base_of_v<Object, T>) {
        type.fromObject = [](Object* object) -> void* { return static_cast<T*>(object); };
        if constexpr (std::is_default_constructible_v<T>) type.create = []() -> Object* { return new T(); };
    }
    T::DescribeType(type);
    return type;
}

template <class R, class C, class P>
std::remove_cvref_t<P> ParameterOf(R (C::*)(P));
template <class R, class C, class P>
std::remove_cvref_t<P> ParameterOf(R (C::*)(P) const);

template <class T, auto Method>
void CallHandler(Object& receiver, [[maybe_unused]] const Argument& argument) {
    T& self = static_cast<T&>(receiver);
    if constexpr (std::is_invocable_v<decltype(Method), T&>) {
        static_cast<void>((self.*Method)());
    } else {
        static_cast<void>((self.*Method)(argument.As<decltype(ParameterOf(Method))>()));
    }
}

}  // namespace engine::detail
