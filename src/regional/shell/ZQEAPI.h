#pragma once

#include "ui/framework/GUIRoot.h"

/// What the regional features use of the base game.
namespace QRV::ZQEAPI {

inline void SetIsSpinnerRunning(bool running) { GUIRoot::Instance()->SetSpinner(running); }

}  // namespace QRV::ZQEAPI
