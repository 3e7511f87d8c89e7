#pragma once

#include "foundation/Prelude.h"

/// One zone of the jam event.
class DAZArea : public Component {
public:
    std::string GetAreaNameLocalized() const { return {}; }
};
