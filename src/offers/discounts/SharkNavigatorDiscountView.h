#pragma once

#include "foundation/Prelude.h"

namespace engine {
class Image;
class TweenAnimation;
}  // namespace engine

/// The badge on a discounted shark's slot in the navigator.
class SharkNavigatorDiscountView : public Component {
public:
    Handle<Image> IconImage;
    Handle<TweenAnimation> NotificationGlobeAnimation;

    REGISTERED(SharkNavigatorDiscountView, Component);
};
