/*
 * Looks handlers up by name on each call instead of keeping pointers to them.
 */
#include "foundation/extensions/MethodInfoExtensions.h"

#include "engine/core/Argument.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"

using namespace engine;

namespace Tarvo::MethodInfoExtensions {

bool IsOverriden(const MethodInfo& method) {
    const MessageInfo* nearest = method.type.FindMessage(method.name);
    for (const TypeInfo* base = method.type.base; base; base = base->base) {
        const MessageInfo* inherited = base->FindMessage(method.name);
        // Compared by address, so the same handler found again from a base does not count as a
        // replacement.
        if (inherited && inherited != nearest) return true;
    }
    return false;
}

void Invoke(const MethodInfo& method, Object& object) {
    const TypeInfo& type = object.GetType();
    // Searching the object's own type lets a derived class's replacement run.
    const MessageInfo* handler = type.IsA(method.type) ? type.FindMessage(method.name) : nullptr;
    if (!handler) throw ArgumentError(Format("{0} has no method {1}.{2}", type.name, method.type.name, method.name));
    handler->call(object, {});
}

}  // namespace Tarvo::MethodInfoExtensions
