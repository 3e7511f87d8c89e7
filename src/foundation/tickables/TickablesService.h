/*
 * Sorts tickables by frame phase behind one interface. `Add`, `Remove` and `RemoveNow` go through
 * `ContainerOf` to the container of the given type, and the frame's hooks tick those containers;
 * the `Nop` variant drops these calls.
 */
#pragma once

#include "foundation/Prelude.h"
#include "foundation/tickables/TickablesContainerTickable.h"

namespace Tarvo {

ENUM(TickType, PreUpdate, Update, LateUpdate, FixedUpdate);

class ITickablesService {
public:
    virtual ~ITickablesService() = default;
    virtual void Add(const Ref<ITickable>& tickable, TickType type) = 0;
    // The type must be the one given to `Add`: removing a `LateUpdate` item as `Update` finds
    // nothing and leaves it ticking.
    virtual void Remove(const Ref<ITickable>& tickable, TickType type) = 0;
    virtual void RemoveNow(const Ref<ITickable>& tickable, TickType type) = 0;
};

/// Ticks one container for each tick type from the frame's hooks.
class TickablesService : public Component, public ITickablesService {
public:
    // An item may be added under several types, and is then called by each of those containers.
    void Add(const Ref<ITickable>& tickable, TickType type) override { ContainerOf(type).Add(tickable); }
    void Remove(const Ref<ITickable>& tickable, TickType type) override { ContainerOf(type).Remove(tickable); }
    void RemoveNow(const Ref<ITickable>& tickable, TickType type) override { ContainerOf(type).RemoveNow(tickable); }

private:
    void Update() override;
    void LateUpdate() override { _lateUpdateTickables.Tick(); }
    void FixedUpdate() override { _fixedUpdateTickables.Tick(); }
    TickablesContainerTickable& ContainerOf(TickType type);

    TickablesContainerTickable _preUpdateTickables;
    TickablesContainerTickable _updateTickables;
    TickablesContainerTickable _lateUpdateTickables;
    TickablesContainerTickable _fixedUpdateTickables;

    REGISTERED(TickablesService, Component);
};

/// A service that ticks nothing.
class NopTickablesService : public Object, public ITickablesService {
public:
    static NopTickablesService* Instance();

    // Even a null item passes without an error here, while `TickablesService` throws
    // `ArgumentError` for it.
    void Add(const Ref<ITickable>&, TickType) override {}
    void Remove(const Ref<ITickable>&, TickType) override {}
    void RemoveNow(const Ref<ITickable>&, TickType) override {}
};

}  // namespace Tarvo
