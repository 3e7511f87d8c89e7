#pragma once

#include <string_view>

#include "engine/scene/GameObject.h"

/// The equipment panel's strip as the player finds it. It holds a pool of cards, so a card further along shows only
/// once the strip has been swiped to it.
namespace EquipCards {

/// The named button of the card that shows this item, swiping the strip on to it, as a player would; empty, with a
/// failure added, when no swipe brings it.
engine::Handle<engine::GameObject> ButtonOf(std::string_view item, std::string_view button);

}  // namespace EquipCards
