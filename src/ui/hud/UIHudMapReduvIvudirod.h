#pragma once

#include "foundation/Prelude.h"

class Invader;

/// The map's layer with one icon for each invader.
class UIHudMapReduvIvudirod : public Component {
public:
    void SetupSharkInvaderIcons(const std::vector<Ref<Invader>>& /*invaders*/) { PENDING(); }
};
