/*
 * Registers the common base of the JSON generators without fields.
 */
#include "foundation/json/JsonGeneratorScriptableObject.h"

namespace Tarvo {

REGISTER(BaseJsonGeneratorScriptableObject) {}

}  // namespace Tarvo
