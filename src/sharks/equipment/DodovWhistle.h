#pragma once

#include "foundation/Prelude.h"

/// Marks the whistle accessory. It has no behaviour of its own.
class DodovWhistle : public Component {
    REGISTERED(DodovWhistle, Component);
};
