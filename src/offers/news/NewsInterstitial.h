#pragma once

#include "foundation/Prelude.h"

/// A full-screen news page that the news feed delivers.
class NewsInterstitial : public Object {
public:
    std::string sku;   // its identity
    std::string zone;  // "start_session" or "gameplay_to_menu"
};
