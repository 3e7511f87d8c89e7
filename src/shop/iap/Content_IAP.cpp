#include "shop/iap/Content_IAP.h"

#include "engine/core/Register.h"

REGISTER(Content_IAP) { PENDING(); }
