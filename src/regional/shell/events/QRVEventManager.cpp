/*
 * Logs a warning naming the repeated event and its target's type, which is left blank for a null
 * target.
 */
#include "regional/shell/events/QRVEventManager.h"

#include "engine/core/Type.h"
#include "foundation/logging/Debug.h"

void WarnOfDuplicateEventListener(const std::string& eventName, const engine::Object* target) {
    const std::string owner(target ? target->GetType().name : "");
    Debug::LogWarning("EventManager (RegisterEvent) :: Duplicate event listener: " + eventName + ", " + owner + ".");
}
