#pragma once

#include "sharks/SharkType.h"
#include "ui/framework/UIMenu.h"

/// The main menu, in front of the shark carousel.
class UIMenu_Main : public UIMenu {
public:
    void UpdateSharkProgress() { PENDING(); }
    void OnTryScrollToShark(SharkType /*sharktype*/) { PENDING(); }

    SharkType CurrentShark = SharkType::reef;

    void Setup(SharkType /*shark*/, bool /*isSharkDiscount*/) { PENDING(); }
};
