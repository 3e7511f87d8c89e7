/*
 * Registers the component with its template handle as an optional field.
 */
#include "foundation/loading/PrefabInstance.h"

#include "engine/core/Register.h"

REGISTER(PrefabInstance) { OPTIONAL_FIELD(m_prefab); }
