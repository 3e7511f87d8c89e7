#pragma once

#include "foundation/Prelude.h"

class Edible;

/// The narwhal's tusk.
class Impaler : public Component {
public:
    bool CanImpale(const Handle<Edible>& /*edible*/) const {
        PENDING();
        return false;
    }
};
