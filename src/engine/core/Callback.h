#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Handle.h"

namespace engine {

/// Marks an owner whose memory the callback keeps, so that it is called even after the owner's destruction:
/// `{Keep(this), [this] {...}}`.
template <class T>
struct Kept {
    T* object;
};

template <class T>
Kept<T> Keep(T* object) {
    return {object};
}

/// Stands in for the owner of a lambda that captures only values, handles and references that outlive it.
inline constexpr struct NoOwner {
} kNoOwner;

namespace detail {

/// Who a callback belongs to and which method it calls: what decides whether it runs, and what it is removed by.
class CallbackIdentity {
public:
    bool OwnerIsGone() const { return m_owner.Id() != 0 && !m_kept && !m_owner; }
    const Handle<Object>& Owner() const { return m_owner; }
    bool IsOwnedBy(const Object* owner) const { return m_owner.Id() == owner->InstanceId(); }
    bool IsSame(const CallbackIdentity& other) const { return m_owner == other.m_owner && m_method == other.m_method; }

protected:
    template <class F>
    void Identify(const F& function) {
        if constexpr (std::is_member_function_pointer_v<F> || std::is_pointer_v<F>) {
            static_assert(sizeof(F) <= sizeof(m_method));
            std::memcpy(m_method.data(), &function, sizeof(F));
        } else {
            m_method = {NextSerial(), ~uintptr_t{0}};
        }
    }

    Handle<Object> m_owner;
    Ref<Object> m_kept;

private:
    static uintptr_t NextSerial();

    std::array<uintptr_t, 2> m_method{};
};

}  // namespace detail

template <class Signature>
class Callback;

/// A function to call later, tied to an owner: `{this, &Shop::OnBought}` or `{this, [this] {...}}`. Calling one that is
/// empty, or whose owner is gone, does nothing and gives a default result. Plain functions and lambdas that capture
/// nothing need no owner.
template <class R, class... Args>
class Callback<R(Args...)> : public detail::CallbackIdentity {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(std::is_pointer_v<F> || std::is_empty_v<F>) && std::is_invocable_r_v<R, F&, Args...>
    Callback(F function) : m_function(function) {
        Identify(function);
    }

    template <class F>
        requires std::is_invocable_r_v<R, F&, Args...>
    Callback(NoOwner, F function) {
        Identify(function);
        m_function = std::move(function);
    }

    template <class T, class F>
        requires std::is_invocable_r_v<R, F&, Args...> || std::is_invocable_r_v<R, F&, T*, Args...>
    Callback(T* owner, F function) {
        static_assert(std::is_polymorphic_v<T>, "the owner of a callback derives from engine::Object");
        if (!owner) detail::ThrowEmpty(typeid(T*));
        m_owner = detail::ObjectOf(owner);
        Identify(function);
        if constexpr (std::is_member_function_pointer_v<F>) {
            m_function = [owner, function](Args... args) -> R {
                return static_cast<R>((owner->*function)(std::forward<Args>(args)...));
            };
        } else {
            m_function = std::move(function);
        }
    }

    template <class T, class F>
    Callback(const Handle<T>& owner, F function) : Callback(owner.Get(), std::move(function)) {}

    template <class T, class F>
    Callback(const Ref<T>& owner, F function) : Callback(owner.Get(), std::move(function)) {}

    template <class T, class F>
    Callback(Kept<T> owner, F function) : Callback(owner.object, std::move(function)) {
        m_kept = detail::ObjectOf(owner.object);
    }

    explicit operator bool() const { return m_function && !OwnerIsGone(); }
    bool operator==(const Callback& other) const { return IsSame(other); }

    R operator()(Args... args) const {
        if (!*this) {
            if constexpr (std::is_void_v<R> || std::is_default_constructible_v<R>) {
                return R();
            } else {
                detail::ThrowEmpty(typeid(Callback*));
            }
        }
        // The call may reassign this callback or drop its owner; both must last until it returns.
        const Ref<Object> owner = m_kept ? m_kept : m_owner.Lock();
        const auto function = m_function.shared;
        return (*function)(std::forward<Args>(args)...);
    }

private:
    struct SharedFunction {
        SharedFunction() = default;
        template <class F>
            requires(!std::is_same_v<F, SharedFunction>)
        SharedFunction(F function) : shared(Share(std::move(function))) {}
        explicit operator bool() const { return shared != nullptr; }

        std::shared_ptr<std::function<R(Args...)>> shared;
    };

    static std::shared_ptr<std::function<R(Args...)>> Share(std::function<R(Args...)> function) {
        return function ? std::make_shared<std::function<R(Args...)>>(std::move(function)) : nullptr;
    }

    SharedFunction m_function;
};

template <class... Args>
using Action = Callback<void(Args...)>;

/// A list of callbacks. Raising it calls those that were listed when it began, in order; an exception ends only the
/// listener that threw it, and is logged. `+= {this, &X::OnIt}` adds, and `-=` with the same pair removes one.
template <class... Args>
class Event {
public:
    using Listener = Action<Args...>;

    void operator+=(Listener listener) {
        if (!listener) return;
        auto& listeners = Edit();
        std::erase_if(listeners, [](const Listener& entry) { return entry.OwnerIsGone(); });
        listeners.push_back(std::move(listener));
    }

    /// Removes the last entry with this owner and method, or the last copy of this very callback.
    void operator-=(const Listener& listener) {
        for (size_t i = m_listeners ? m_listeners->size() : 0; i-- > 0;) {
            if ((*m_listeners)[i] == listener) {
                auto& listeners = Edit();
                listeners.erase(listeners.begin() + static_cast<ptrdiff_t>(i));
                return;
            }
        }
    }

    void RemoveAll(const Object* owner) {
        std::erase_if(Edit(), [owner](const Listener& entry) { return entry.IsOwnedBy(owner); });
    }
    void Clear() { m_listeners = nullptr; }

    bool Contains(const Listener& listener) const {
        if (!m_listeners) return false;
        for (const Listener& entry : *m_listeners) {
            if (entry == listener) return true;
        }
        return false;
    }

    int Count() const {
        int count = 0;
        if (m_listeners) {
            for (const Listener& entry : *m_listeners) count += entry ? 1 : 0;
        }
        return count;
    }
    explicit operator bool() const { return Count() > 0; }

    void operator()(Args... args) const {
        const auto snapshot = m_listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            try {
                listener(args...);
            } catch (...) {
                LogCurrentException("an event listener");
            }
        }
    }

private:
    std::vector<Listener>& Edit() {
        if (!m_listeners) m_listeners = std::make_shared<std::vector<Listener>>();
        if (m_listeners.use_count() > 1) m_listeners = std::make_shared<std::vector<Listener>>(*m_listeners);
        return *m_listeners;
    }

    std::shared_ptr<std::vector<Listener>> m_listeners;
};

}  // namespace engine
