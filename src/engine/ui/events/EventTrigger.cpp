/*
 * Registers the trigger's ten events as fields under their member names; forwarding and the
 * dispatch answers live with the class.
 */
#include "engine/ui/events/EventTrigger.h"

#include "engine/core/Register.h"

namespace engine {

REGISTER(EventTrigger) {
    FIELD(onPointerEnter);
    FIELD(onPointerExit);
    FIELD(onPointerDown);
    FIELD(onPointerUp);
    FIELD(onPointerClick);
    FIELD(onBeginDrag);
    FIELD(onDrag);
    FIELD(onEndDrag);
    FIELD(onSelect);
    FIELD(onDeselect);
}

}  // namespace engine
