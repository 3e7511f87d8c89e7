#pragma once

#include "foundation/Prelude.h"

/// The model of a shark as the menus show it.
class Menu_Shark : public Component {
public:
    void ResetSkin() { PENDING(); }

private:
    void Awake() override;

    REGISTERED(Menu_Shark, Component);
};
