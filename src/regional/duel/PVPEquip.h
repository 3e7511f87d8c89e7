#pragma once

#include "ui/framework/UIMenu.h"

enum class SharkType : int;

/// Equips the shark before a duel.
class PVPEquip : public UIMenu {
public:
    void setup(SharkType /*shark*/) { PENDING(); }
};
