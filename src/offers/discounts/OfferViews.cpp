/*
 * Registers the two fields of SharkNavigatorDiscountView with the engine; it holds no logic.
 */
#include "engine/core/Register.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "offers/discounts/SharkNavigatorDiscountView.h"

REGISTER(SharkNavigatorDiscountView) {
    FIELD(IconImage);
    FIELD(NotificationGlobeAnimation);
}
