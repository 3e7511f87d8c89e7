/*
 * Lists the store product ids of the random shark pack's offers, which the main menu's promotion
 * code looks up to see whether one can still be bought.
 */
#pragma once

#include "foundation/Prelude.h"

/// One offer of the random shark pack.
class NewRandomSharkCell : public Component {
public:
    static constexpr const char* giftPackList[] = {
        "com.morvane.gulpychinesesimplified.New201811023", "com.morvane.gulpychinesesimplified.New201811024",
        "com.morvane.gulpychinesesimplified.New201811025", "com.morvane.gulpychinesesimplified.New201811026"};
};
