#include "engine/core/Register.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "offers/discounts/SharkDiscountView.h"
#include "offers/discounts/SharkNavigatorDiscountView.h"
#include "offers/news/NewPromoButtonView.h"

REGISTER(SharkDiscountView) {}
REGISTER(NewPromoButtonView) {}

REGISTER(SharkNavigatorDiscountView) {
    FIELD(IconImage);
    FIELD(NotificationGlobeAnimation);
}
