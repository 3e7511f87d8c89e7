#pragma once

#include "foundation/Prelude.h"

namespace QRV {

/// Leads into and out of the duel screens.
class PVPUIManager : public Object {
public:
    static void gotoPVPFromGame() {
        PENDING();
        isPVP = false;
    }
    static bool isEnablePVPMode() {
        PENDING();
        return false;
    }

    static inline bool isPVP = false;  // a duel run is being played
};

}  // namespace QRV
