#pragma once

#include "foundation/Prelude.h"

/// Cloaks the shark while certain enemies are near.
class CloakingAbility : public Component {
public:
    bool m_isCloaking = false;
};
