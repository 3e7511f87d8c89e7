#pragma once

#include <string>
#include <vector>

#include "engine/core/Argument.h"
#include "engine/core/Callback.h"

namespace engine {

class CloneMap;
class Data;
class GameObject;
struct ReadContext;
template <class T>
struct FieldCodec;

/// The calls that a template has bound to an event: `OnButton_Play`, `{call: OnTab, with: Skins, on: Panel}` or a list
/// of those. Each names a registered `MESSAGE`, which is looked for on the object given by `on` (else the event's own)
/// and then on its ancestors. The handler gets the constant `with`, the object `withObject`, or else the event's value.
class BoundCalls {
public:
    void Read(const Data& data, const ReadContext& context);
    void CopyFrom(const BoundCalls& source, const CloneMap& map);
    void Run(const Argument& value) const;
    bool Empty() const { return m_calls.empty(); }

private:
    struct Call {
        Handle<GameObject> from;
        std::string message;
        Argument constant;
        Handle<GameObject> object;
    };

    static Call ReadCall(const Data& data, const ReadContext& context);
    static void Deliver(const Call& call, const Argument& value);

    std::vector<Call> m_calls;
};

/// An `Event` of at most one argument that is also a field. Raising it runs the template's calls, then the listeners.
/// `Clear` removes only the listeners.
template <class... Args>
class BoundEvent : public Event<Args...> {
public:
    void operator()(Args... args) const {
        if (!bound.Empty()) bound.Run(Argument(args...));
        Event<Args...>::operator()(args...);
    }
    explicit operator bool() const { return !bound.Empty() || this->Count() > 0; }

    BoundCalls bound;
};

template <class... Args>
struct FieldCodec<BoundEvent<Args...>> {
    static void Read(BoundEvent<Args...>& field, const Data& data, const ReadContext& context) {
        field.bound.Read(data, context);
    }
    static void Copy(BoundEvent<Args...>& field, const BoundEvent<Args...>& source, const CloneMap& map) {
        field.bound.CopyFrom(source.bound, map);
    }
    template <class Nothing = Data>
    static Nothing Write(const BoundEvent<Args...>&) {
        return {};
    }
};

}  // namespace engine
