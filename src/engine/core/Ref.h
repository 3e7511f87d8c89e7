#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

class Object;
class TypeInfo;

namespace detail {

/// What handles share: it outlives the object and says whether that is still there.
struct Life {
    Object* object;  // null once the object is gone
    uint64_t id;
    int users;
};

[[noreturn]] void ThrowEmpty(const std::type_info& pointerType);
[[noreturn]] void ThrowNotAnObject(const std::type_info& type);

}  // namespace detail

/// The base of everything that is shared or watched: records, managers, assets and scene things. Make one with
/// `New<T>()`, share it with `Ref<T>` and watch it with `Handle<T>`. Objects belong to the main thread.
class Object {
public:
    Object() = default;
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// The registered description of the class; see Type.h.
    virtual const TypeInfo& GetType() const;
    static const TypeInfo& StaticType();
    using Self = Object;

    /// Runs when the registered fields have been filled from content or copied from another object. Throwing from it
    /// rejects the content.
    virtual void OnFieldsRead() {}

    /// A number that no other object of this process has.
    uint64_t InstanceId() const { return GetLife()->id; }

    void Retain() const { ++m_references; }
    void Unretain() const {
        if (--m_references == 0) Delete();
    }
    int ReferenceCount() const { return m_references; }
    detail::Life* GetLife() const { return m_life ? m_life : MakeLife(); }

protected:
    /// Makes every handle to this object test false, although its memory stays.
    void ExpireHandles() const { GetLife()->object = nullptr; }

private:
    void Delete() const;
    detail::Life* MakeLife() const;

    mutable detail::Life* m_life = nullptr;
    mutable int m_references = 1;  // the creator's, so that a constructor may hand out `this`
};

namespace detail {

/// The object behind a pointer to a class or to an interface that it implements.
template <class T>
Object* ObjectOf(T* pointer) {
    using Plain = std::remove_const_t<T>;
    if constexpr (std::is_base_of_v<Object, Plain>) {
        return const_cast<Plain*>(pointer);
    } else {
        if (!pointer) return nullptr;
        auto* object = dynamic_cast<Object*>(const_cast<Plain*>(pointer));
        if (!object) ThrowNotAnObject(typeid(*pointer));
        return object;
    }
}

template <class From, class To>
concept PointerConverts = !std::is_same_v<From, To> && std::is_convertible_v<From*, To*>;

}  // namespace detail

/// Shared ownership of an `Object`, or of an interface that one implements. Using an empty one throws `NullError`.
/// `T` may be incomplete wherever a `Ref<T>` is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : Ref(pointer, detail::ObjectOf(pointer)) {}
    Ref(const Ref& other) : Ref(other.m_pointer, other.m_object) {}
    Ref(Ref&& other) noexcept
        : m_pointer(std::exchange(other.m_pointer, nullptr)), m_object(std::exchange(other.m_object, nullptr)) {}
    template <detail::PointerConverts<T> U>
    Ref(const Ref<U>& other) : Ref(other.m_pointer, other.m_object) {}
    ~Ref() {
        if (m_object) m_object->Unretain();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* Get() const { return m_pointer; }
    T* operator->() const {
        if (!m_pointer) detail::ThrowEmpty(typeid(T*));
        return m_pointer;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return m_pointer != nullptr; }

    /// The same object as a `U`, or nothing when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(m_object);
    }

    Object* AsObject() const { return m_object; }

    bool operator==(std::nullptr_t) const { return !m_pointer; }
    bool operator==(const T* other) const { return m_pointer == other; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return m_object == other.m_object;
    }

private:
    template <class U>
    friend class Ref;

    Ref(T* pointer, Object* object) : m_pointer(pointer), m_object(object) {
        if (m_object) m_object->Retain();
    }

    T* m_pointer = nullptr;
    Object* m_object = nullptr;
};

template <class T, class... Args>
Ref<T> New(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    Ref<T> result(object);
    object->Object::Unretain();
    return result;
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const { return ref ? ref.AsObject()->InstanceId() : 0; }
};
