#pragma once

#include "engine/core/Enum.h"

/// The playable sharks. Saves store these numbers, and resource paths use these names.
ENUM(SharkType, none = -1, reef, mako, hammerhead, tiger, greatWhite, megalodon, horror, ice, robo, alien, mosasaur,
     xeno, pyro, box, narwhal, moby, ghost, dino, vodorivovu, wereshark, devada, sharkjira, abysshark, kraken, luminite,
     hammerheadEvolved, mosasaurEvolved, sharkjiraEvolved, tigerEvolved, xenoEvolved, abyssharkEvolved, vevarara,
     viking, cookieCutter, vevararaEvolved, dinoEvolved, hyppocampus);

/// How many playable sharks there are, reef to the last: the size of every table by shark. A new shark goes last, and
/// the content check refuses one that this count leaves out.
inline constexpr int kSharkTypeCount = static_cast<int>(SharkType::hyppocampus) + 1;
