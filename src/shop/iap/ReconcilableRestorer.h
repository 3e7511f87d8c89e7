#pragma once

#include "foundation/Prelude.h"

namespace Tarvo::IAP {

class ReconcilableIAP;

/// Grants again the purchases recorded only in a save that lost to another, and says what came back.
class ReconcilableRestorer {
public:
    /// The message for the player: gems, coins, then the names of sharks, items and offers, between its two texts.
    static std::string RestoreAll(const std::vector<Ref<ReconcilableIAP>>& records);
};

}  // namespace Tarvo::IAP
