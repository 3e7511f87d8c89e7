#pragma once

#include "foundation/Prelude.h"

/// Widens the box by which a spawned object is culled, for one that reaches beyond its model.
class BoundsIncreaserComponent : public Component {
public:
    int IncreaseBoundsXSize = 0;
    int IncreaseBoundsYSize = 0;

private:
    void Start() override;

    REGISTERED(BoundsIncreaserComponent, Component);
};
