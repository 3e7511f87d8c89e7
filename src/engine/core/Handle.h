#pragma once

#include "engine/core/Ref.h"

namespace engine {

/// Watches an `Object`, or an interface that one implements, without owning it. It tests false from the moment the
/// object is destroyed, and using an empty or expired one throws `NullError`. `T` may be incomplete wherever a handle
/// is only stored, copied or tested.
///
/// Two handles are equal when they were made from the same object, also after it has gone, so they can be map keys.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* pointer) : Handle(pointer, pointer ? detail::ObjectOf(pointer)->GetLife() : nullptr) {}
    Handle(const Handle& other) : Handle(other.m_pointer, other.m_life) {}
    Handle(Handle&& other) noexcept
        : m_pointer(std::exchange(other.m_pointer, nullptr)), m_life(std::exchange(other.m_life, nullptr)) {}
    template <detail::PointerConverts<T> U>
    Handle(const Handle<U>& other) : Handle(other.Get(), other.m_life) {}
    Handle(const Ref<T>& ref) : Handle(ref.Get(), ref ? ref.AsObject()->GetLife() : nullptr) {}
    template <detail::PointerConverts<T> U>
    Handle(const Ref<U>& ref) : Handle(Ref<T>(ref)) {}
    ~Handle() {
        if (m_life && --m_life->users == 0) delete m_life;
    }

    Handle& operator=(Handle other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_life, other.m_life);
        return *this;
    }

    /// Null when empty or expired. Do not keep the pointer beyond the function that asked.
    T* Get() const { return *this ? m_pointer : nullptr; }
    T* operator->() const {
        if (!*this) detail::ThrowEmpty(typeid(T*));
        return m_pointer;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return m_life && m_life->object; }

    /// The same object as a `U`, or nothing when it is not one.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(AsObject());
    }

    /// Keeps the object's memory for as long as the result is held.
    Ref<T> Lock() const { return Get(); }

    Object* AsObject() const { return m_life ? m_life->object : nullptr; }

    /// The object's `InstanceId`, also after it has gone; 0 for a handle that never had one.
    uint64_t Id() const { return m_life ? m_life->id : 0; }

    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* other) const { return Get() == other; }
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return m_life == other.m_life;
    }
    bool operator<(const Handle& other) const { return Id() < other.Id(); }

private:
    template <class U>
    friend class Handle;

    Handle(T* pointer, detail::Life* life) : m_pointer(pointer), m_life(life) {
        if (m_life) ++m_life->users;
    }

    T* m_pointer = nullptr;
    detail::Life* m_life = nullptr;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
    size_t operator()(const engine::Handle<T>& handle) const { return handle.Id(); }
};
