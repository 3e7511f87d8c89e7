#pragma once

#include "sharks/SharkType.h"

namespace tool {

void RunFrames(int count);
/// Whether the frames that these functions play wait for the frame cap, as a player's game does in a window. Off at
/// first: they run as fast as they can.
void PaceFrames(bool on);
bool ArePacingFrames();
/// Clicks the button that takes away the popup or the menu in the way of the next run, as a player does, once it
/// stands still, and runs the frames of the click.
void ClosePopup();

/// Boots the real game headless and plays through to a running shark.
void StartRun();

/// Whether a menu is up and its Play button takes clicks, which it does while the busy screen fades.
bool IsPlayTakingClicks();
/// The same, once the busy screen has gone: where runs start from, so that each bench plays the same run.
bool IsPlayOffered();
/// From wherever the game is outside a run: closes popups until a menu offers Play.
void GoToPlayButton();
/// Presses Play until the shark swims.
void EnterRun();
/// From the main menu, plays the game event's run as its Play on the menu does.
void EnterEventRun();
/// From the main menu of a new player: plays the first run, makes `shark` the player's own as bought and turns the
/// carousel to it, switching to its evolved look for an evolved form.
void ChooseShark(SharkType shark);
/// From the main menu: makes the shark that the shark home asks for the player's own and presses the home's button.
void OpenTheSharkHome();
/// From the shark home: closes it as its close button does, and waits for the main menu's Play.
void LeaveTheSharkHome();
/// From the main menu: turns the carousel to the next shark with its right arrow, `turns` times, each once the one
/// before has come to rest.
void TurnTheCarousel(int turns);
/// Ends the run as the shark's death does, and waits for the results.
void EndRun();
/// Call before each frame that the bot plays: closes popups, starts a new run after a death and switches the bot on.
void KeepBotPlaying();
/// The same for a newcomer at the keys in place of the bot.
void KeepNewcomerPlaying();

}  // namespace tool
