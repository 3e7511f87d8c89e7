#include "engine/core/Register.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "offers/discounts/SharkNavigatorDiscountView.h"
#include "offers/news/NewPromoButtonView.h"

REGISTER(NewPromoButtonView) {}

REGISTER(SharkNavigatorDiscountView) {
    FIELD(IconImage);
    FIELD(NotificationGlobeAnimation);
}
