/*
 * Takes an input hold on enable and releases it on disable.
 */
#include "ui/framework/HoldsInput.h"

#include "engine/core/Register.h"
#include "engine/input/Input.h"

REGISTER(HoldsInput) {}

void HoldsInput::OnEnable() { Input::Hold(this); }

void HoldsInput::OnDisable() { Input::Release(this); }
