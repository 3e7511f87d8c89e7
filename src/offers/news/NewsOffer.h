#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"

/// An offer that the news feed delivers.
class NewsOffer : public Object {
public:
    int32_t numberOfViews = 0;
    DateTime endDateTime;
};
