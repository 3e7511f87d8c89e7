#pragma once

#include "ui/framework/UIPopup.h"

/// The tips popup of a scripted yearly event: every tip token by category, with the claim of the ones found.
class Popup_DAZ_2023_Tips : public UIPopup {
public:
    void Setup() { PENDING(); }
};
