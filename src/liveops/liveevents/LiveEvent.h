#pragma once

#include "foundation/Prelude.h"

namespace Tarvo {

/// One timed competition.
class LiveEvent : public Object {
public:
    std::string m_targetEnemyType;
};

}  // namespace Tarvo
