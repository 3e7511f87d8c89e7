#pragma once

#include "foundation/Prelude.h"

/// A small broadcast channel: the producer keeps the raising side, listeners get the listening side.
namespace MorvaneDebugPanel::Raiseables {

template <class T>
class IListenRaiseable : public Object {
public:
    virtual void SubscribeWhenRaised(Action<T> listener) = 0;
    virtual void UnsubscribeWhenRaised(const Action<T>& listener) = 0;
};

template <class T>
class IRaiseable : public IListenRaiseable<T> {
public:
    virtual void Raise(T value) = 0;
};

/// Calls every subscriber, in order of subscription; with none, raising does nothing.
template <class T>
class Raiseable : public IRaiseable<T> {
public:
    void Raise(T value) override { WhenRaised(value); }
    void SubscribeWhenRaised(Action<T> listener) override { WhenRaised += std::move(listener); }
    void UnsubscribeWhenRaised(const Action<T>& listener) override { WhenRaised -= listener; }

    Event<T> WhenRaised;
};

}  // namespace MorvaneDebugPanel::Raiseables
