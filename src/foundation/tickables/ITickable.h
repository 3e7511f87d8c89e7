#pragma once

#include "engine/core/Callback.h"

namespace Tarvo {

/// Something that a container calls once a frame. Whatever implements it also derives from `engine::Object`.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class CallbackTickable : public engine::Object, public ITickable {
public:
    explicit CallbackTickable(engine::Action<> tick) : _tick(std::move(tick)) {}
    void Tick() override { _tick(); }

private:
    const engine::Action<> _tick;
};

/// Calls an action in each tick in which a condition holds.
class ConditionalInvokeTickable : public engine::Object, public ITickable {
public:
    ConditionalInvokeTickable(engine::Callback<bool()> condition, engine::Action<> action)
        : _condition(std::move(condition)), _action(std::move(action)) {}
    void Tick() override {
        if (_condition()) _action();
    }

private:
    const engine::Callback<bool()> _condition;
    const engine::Action<> _action;
};

}  // namespace Tarvo
