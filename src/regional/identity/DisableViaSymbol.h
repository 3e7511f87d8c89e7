#pragma once

#include "foundation/Prelude.h"

namespace QRV {

/// Hides its object on channels that allow no telephone customer service.
class DisableViaSymbol : public Component {
private:
    void OnEnable() override;

    REGISTERED(DisableViaSymbol, Component);
};

}  // namespace QRV
