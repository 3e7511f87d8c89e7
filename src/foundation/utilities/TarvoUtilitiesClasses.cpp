/*
 * Maps class names to creating functions, which are registered during static initialisation and
 * looked up later.
 */
#include "foundation/utilities/TarvoUtilitiesClasses.h"

#include "engine/core/OrderedMap.h"

using namespace engine;

namespace Tarvo::TarvoUtilities {
namespace {

// A local static is built on first use, so registrations from other source files work whatever
// order their statics initialise in.
auto& Factories() {
    static OrderedMap<std::string, Ref<Object> (*)()> factories;
    return factories;
}

}  // namespace

Ref<Object> GetInstance(std::string_view className) {
    auto create = Factories().GetOr(className);
    return create ? create() : nullptr;
}

// The result exists so that a static variable's initializer can make the call.
bool AddFactory(const char* className, Ref<Object> (*create)()) {
    Factories().Add(className, create);
    return true;
}

}  // namespace Tarvo::TarvoUtilities
