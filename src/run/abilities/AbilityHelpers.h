#pragma once

#include <string_view>

#include "foundation/Prelude.h"

class Edible;
class UIMenu_Main;
enum class SharkType : int;

namespace Tarvo::AbilityHelpers {

/// The boasts of the shark's powers, by text key. Each does nothing while the run has no screen messages.
void ShowBigInfo(std::string_view key);
/// `Info` in the default look.
void ShowInfo(std::string_view key);
/// `Info` in the danger look.
void ShowDangerInfo(std::string_view key);
/// Drifts from a world position; `danger` picks the danger colour and material over the default ones.
void ShowFloating(std::string_view key, Vector3 position, Vector3 velocity, bool danger);
/// The pitch of a breath's loop at a world height: higher near the surface, and higher still above it.
float PitchAtHeight(float y);
/// A uniform draw in [0, 1) below `chance`.
bool Chance(float chance);
/// Circling stars from `prefab` over a stunned creature for as long as its stun lasts; none without a template.
void SpawnStunStars(const Handle<GameObject>& prefab, const Handle<Edible>& edible, float seconds);
/// Where the game's flow stands: the carousel or a run being played.
bool InFrontEnd();
bool InGame();
/// A carousel demonstration plays for a shark that is on offer or fully revealed, and only on the main menu.
bool CarouselDemoUnlocked(SharkType shark);
/// The main menu while it is the current menu; `found` keeps it once seen.
Handle<UIMenu_Main> FindMainMenu(Handle<UIMenu_Main>& found);

}  // namespace Tarvo::AbilityHelpers
