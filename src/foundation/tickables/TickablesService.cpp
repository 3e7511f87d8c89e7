/*
 * Maps each `TickType` to its container, and runs the two containers that share the `Update` hook
 * in a fixed order, `PreUpdate` first.
 */
#include "foundation/tickables/TickablesService.h"

#include "engine/core/Register.h"

namespace Tarvo {

REGISTER(TickablesService) {}

void TickablesService::Update() {
    _preUpdateTickables.Tick();
    _updateTickables.Tick();
}

TickablesContainerTickable& TickablesService::ContainerOf(TickType type) {
    switch (type) {
        case TickType::PreUpdate: return _preUpdateTickables;
        case TickType::LateUpdate: return _lateUpdateTickables;
        case TickType::FixedUpdate: return _fixedUpdateTickables;
        // `TickType::Update` lands here, as would a value outside the enum.
        default: return _updateTickables;
    }
}

NopTickablesService* NopTickablesService::Instance() {
    static auto* instance = new NopTickablesService;
    return instance;
}

}  // namespace Tarvo
