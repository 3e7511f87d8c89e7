#pragma once

#include "foundation/Prelude.h"

namespace QRV {

/// The reminder mark on the main menu's button for the privilege cards.
class CardButton : public Component {
public:
    static inline bool hasExclamation = true;

private:
    void Start() override { PENDING(); }
};

}  // namespace QRV
