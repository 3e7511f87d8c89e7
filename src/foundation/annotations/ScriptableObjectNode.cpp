/*
 * Registers the node base type with no fields of its own.
 */
#include "foundation/annotations/ScriptableObjectNode.h"

#include "engine/core/Register.h"

namespace NodeInspector {

REGISTER(ScriptableObjectNode) {}

}  // namespace NodeInspector
