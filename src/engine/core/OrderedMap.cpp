/*
 * Builds the messages and throws the errors for OrderedMap, so its header does not need Errors.h.
 */
#include "engine/core/OrderedMap.h"

#include "engine/core/Errors.h"

namespace engine::detail {

void ThrowMissingKey(std::string_view key) { throw KeyError("There is no key '" + std::string(key) + "'"); }

void ThrowDuplicateKey(std::string_view key) {
    throw ArgumentError("The key '" + std::string(key) + "' has already been added");
}

}  // namespace engine::detail
