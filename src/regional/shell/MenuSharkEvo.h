#pragma once

#include "ui/framework/UIMenu.h"

enum class SharkType : int;

/// The evolution trial.
class MenuSharkEvo : public UIMenu {
public:
    void setup(SharkType /*sharkType*/) { PENDING(); }
};
