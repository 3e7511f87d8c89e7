#pragma once

#include "app/sound/SoundEffect.h"
#include "ui/hud/ScreenMessage.h"

/// Short ways for the shark to show a text and make a sound. Without a HUD no text shows.
namespace Tarvo::PlayerFeedback {

using Style = ScreenMessage::EPresetStyle;
/// Which of the HUD's pairs of colour and material a text takes.
enum class Tone { Default, Danger, Water, Multiplier };

void ShowText(Style style, Tone tone, std::string_view text);
void ShowLocalized(Style style, Tone tone, std::string_view key);
void PlayAt(SoundEffect sound, Vector3 position);

}  // namespace Tarvo::PlayerFeedback
