#pragma once

#include "foundation/Prelude.h"

/// The settings asset that lists the real-money products.
class Content_IAP : public Asset {
    REGISTERED(Content_IAP, Asset);
};
